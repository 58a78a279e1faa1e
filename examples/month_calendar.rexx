/* A month's calendar, weeks beginning on Sunday.
   usage: regina month_calendar.rexx [MONTH YEAR]   (default: this month) */
parse arg month year .
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
if month = '' then parse value VESKIN(, '%m %Y') with month year
first = VESKIN(month'/1/'year)
if first < 0 then do
  say 'Only months from 1970 to 2037 can be shown.'
  exit 1
end
/* The day number of the first of the next month ends the loop. */
if month = 12 then next = VESKIN('1/1/'year + 1)
else next = VESKIN(month + 1'/1/'year)
if next < 0 then next = first + 31   /* December 2037 */

say strip(centre(VESKIN(first, '%B %Y'), 20), 'T')
say 'Su Mo Tu We Th Fr Sa'
line = copies(' ', 3 * VESKIN(first, '%w'))
do day = first to next - 1
  line = line || right(VESKIN(day, '%d') + 0, 2) || ' '
  if VESKIN(day, '%w') = 6 then do
    say strip(line, 'T')
    line = ''
  end
end
if line \= '' then say strip(line, 'T')
exit 0
