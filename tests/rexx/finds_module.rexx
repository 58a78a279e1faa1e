/* Says "found" when the interpreter finds the module TOLMIRAN with nothing
   added to its search path and VESKIN answers, else "missing". VESKIN is
   called only once RxFuncAdd has registered it: a call left unresolved
   sends some interpreters looking for a program of that name. */
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  say 'missing'
  exit 0
end
signal on syntax
if datatype(VESKIN('12/25/95'), 'W') then say 'found'
else say 'missing'
exit 0

syntax:
say 'missing'
exit 0
