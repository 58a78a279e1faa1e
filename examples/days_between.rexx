/* Days between two dates.
   usage: regina days_between.rexx FIRST SECOND     e.g. 12/25/95 2000/1/1 */
parse arg first second .
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
if second = '' then do
  say 'usage: days_between.rexx FIRST SECOND'
  exit 2
end
a = VESKIN(first)
b = VESKIN(second)
if a < 0 | b < 0 then do
  say 'Only dates from 1970 to 2037 can be counted.'
  exit 1
end
say VESKIN(first, '%A, %B %d, %Y') 'to' VESKIN(second, '%A, %B %d, %Y') ,
    'is' abs(b - a) 'day(s).'
exit 0
