/* Prints the value of the REXX expression given as the argument. */
parse arg expression
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
interpret 'say' expression
