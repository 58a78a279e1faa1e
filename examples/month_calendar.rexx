/* A month's calendar, weeks beginning on Sunday.
   usage: regina ./month_calendar.rexx [MONTH YEAR]   e.g. 2 1996
   MONTH is 1 to 12 and YEAR 1970 to 2037; without them, this month. */
parse arg month year extra
if (month \= '' & year = '') | extra \= '' then do
  say 'usage: month_calendar.rexx [MONTH YEAR]   (for example 2 1996)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  if added = 60 then  /* Regina's rexx command, linked statically */
    say 'This interpreter cannot load modules: run the program with regina.'
  else say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
if month = '' then do
  today = VESKIN(, '%m %Y')
  if today = 'Error converting date' then do
    say 'The clock shows no date from 1970 to 2037.'
    exit 1
  end
  parse var today month year
end
/* Numbers of any length are compared as numbers; whole is asked last, as
   REXX takes a number longer than its nine digits for no whole number. */
if \datatype(month, 'N') | \datatype(year, 'N') then do
  say 'MONTH and YEAR are whole numbers, not' shown(month year)'.'
  exit 1
end
if month < 1 | month > 12 then do
  say 'MONTH is 1 to 12, not' shown(month)'.'
  exit 1
end
if year < 1970 | year > 2037 then do
  say 'YEAR is 1970 to 2037, not' shown(year)'.'
  exit 1
end
if \datatype(month, 'W') | \datatype(year, 'W') then do
  say 'MONTH and YEAR are whole numbers, not' shown(month year)'.'
  exit 1
end
month = month % 1   /* 02 or 2.0 is 2 */
year = year % 1

/* Date texts, not day numbers, are written out: a date text stands for
   local midnight, and 1 January 1970 as day number 0 has no formatted date. */
first = month'/1/'year
if month = 12 then days = 31
else days = VESKIN(month + 1'/1/'year) - VESKIN(first)
say strip(centre(VESKIN(first, '%B %Y'), 20), 'T')
say 'Su Mo Tu We Th Fr Sa'
weekday = VESKIN(first, '%w')
line = copies(' ', 3 * weekday)
do day = 1 to days
  line = line || right(day, 2) || ' '
  weekday = (weekday + 1) // 7
  if weekday = 0 then do
    say strip(line, 'T')
    line = ''
  end
end
if line \= '' then say strip(line, 'T')
exit 0

/* A text as a message may show it: each control byte as '?' (00-1F, 7F and
   80-9F, the C1 controls, which some terminals act on as well), and no more
   than 40 characters. */
shown: procedure
  parse arg text
  controls = xrange('00'x, '1F'x) || '7F'x || xrange('80'x, '9F'x)
  text = translate(text, copies('?', length(controls)), controls)
  if length(text) > 40 then text = left(text, 37)'...'
  return text
