/* Days between two dates.
   usage: regina ./days_between.rexx FIRST SECOND     e.g. 12/25/95 2000/1/1
   Each date is month/day/year or year/month/day, from 1970 to 2037. */
parse arg first second extra
if first = '' | second = '' | extra \= '' then do
  say 'usage: days_between.rexx FIRST SECOND   (for example 12/25/95 2000/1/1)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  if added = 60 then  /* Regina's rexx command, linked statically */
    say 'This interpreter cannot load modules: run the program with regina.'
  else say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
problem = date_problem(first)
if problem = '' then problem = date_problem(second)
if problem \= '' then do
  say problem
  exit 1
end
a = VESKIN(first)
b = VESKIN(second)
say VESKIN(first, '%A, %B %d, %Y') 'to' VESKIN(second, '%A, %B %d, %Y') ,
    'is' abs(b - a) 'day(s).'
exit 0

/* Why VESKIN cannot read a date text as written, or '' when it can.
   VESKIN carries a day or month that does not exist into the next one, so
   25/12/95 (day first) would quietly be a day in 2026: the date it reads
   must show the numbers that were written. */
date_problem: procedure
  parse arg text
  not_digits = xrange('00'x, '2F'x) || xrange('3A'x, 'FF'x)
  parse value translate(text, '', not_digits) with n1 n2 n3 .
  if n3 = '' then
    return shown(text) 'is not a date: write month/day/year or year/month/day.'
  if VESKIN(text) < 0 then
    return shown(text) 'is not a date from 1970 to 2037.'
  if n1 > 12 then parse value n1 n2 n3 with y m d
  else parse value n1 n2 n3 with m d y
  parse value VESKIN(text, '%m %d %y') with vm vd vy
  if vm \= m | vd \= d | vy \= y // 100 then
    return shown(text) 'is no day of the calendar (month/day/year or year/month/day).'
  return ''

/* A text as a message may show it: each control byte as '?' (00-1F, 7F and
   80-9F, the C1 controls, which some terminals act on as well), and no more
   than 40 characters. */
shown: procedure
  parse arg text
  controls = xrange('00'x, '1F'x) || '7F'x || xrange('80'x, '9F'x)
  text = translate(text, copies('?', length(controls)), controls)
  if length(text) > 40 then text = left(text, 37)'...'
  return text
