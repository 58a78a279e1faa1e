/* The weekday of each date in a file, one date per line.
   usage: regina ./weekdays.rexx FILE          e.g. dates.txt
   Ends with 1 when a line holds no date VESKIN can read as written, or
   when the file holds no date at all. */
parse arg file
if file = '' then do
  say 'usage: weekdays.rexx FILE   (one date per line, for example 12/25/95)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
if stream(file, 'C', 'OPEN READ') \= 'READY:' then do
  say file 'is not a file that can be read.'
  exit 1
end
status = 0
dates = 0
unread = -1
do while lines(file) > 0
  date = strip(linein(file))
  if date = '' then do
    /* A folder reads as empty lines for ever: every empty line read must
       leave less to read than the one before. */
    if chars(file) = 0 then leave
    if chars(file) = unread then do
      say file 'is not a file that can be read.'
      exit 1
    end
    unread = chars(file)
    iterate
  end
  dates = dates + 1
  problem = date_problem(date)
  if problem \= '' then do
    say problem
    status = 1
  end
  else say left(date, 12) VESKIN(date, '%A, %d %B %Y')
end
call stream file, 'C', 'CLOSE'
if dates = 0 then do
  say file 'holds no date.'
  exit 1
end
exit status

/* Why VESKIN cannot read a date text as written, or '' when it can.
   VESKIN carries a day or month that does not exist into the next one, so
   25/12/95 (day first) would quietly be a day in 2026: the date it reads
   must show the numbers that were written. */
date_problem: procedure
  parse arg text
  not_digits = xrange('00'x, '2F'x) || xrange('3A'x, 'FF'x)
  parse value translate(text, '', not_digits) with n1 n2 n3 .
  if n3 = '' then
    return text 'is not a date: write month/day/year or year/month/day.'
  if VESKIN(text) < 0 then
    return text 'is not a date from 1970 to 2037.'
  if n1 > 12 then parse value n1 n2 n3 with y m d
  else parse value n1 n2 n3 with m d y
  parse value VESKIN(text, '%m %d %y') with vm vd vy
  if vm \= m | vd \= d | vy \= y // 100 then
    return text 'is no day of the calendar (month/day/year or year/month/day).'
  return ''
