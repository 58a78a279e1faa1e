/* The weekday of each date in a file, one date per line.
   usage: regina weekdays.rexx FILE */
parse arg file
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
if file = '' then do
  say 'usage: weekdays.rexx FILE'
  exit 2
end
do while lines(file) > 0
  date = strip(linein(file))
  if date = '' then iterate
  day = VESKIN(date)
  if day < 0 then say left(date, 12) 'is not a date from 1970 to 2037'
  else say left(date, 12) VESKIN(date, '%A, %d %B %Y')
end
call stream file, 'C', 'CLOSE'
exit 0
