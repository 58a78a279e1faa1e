/* Runs an example program as an external routine of a program that has
   registered VESKIN already, as a program that calls another one does:
   the example's own registration must take that in its stride.
   usage: registered_first.rexx PROGRAM [ARGUMENTS] */
parse arg program arguments
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
interpret 'call "'program'" arguments'
exit result
