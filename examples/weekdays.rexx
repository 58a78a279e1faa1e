/* The weekday of each date in a file, one date per line.
   usage: regina ./weekdays.rexx FILE          e.g. dates.txt
   Ends with 1 when a line holds no date VESKIN can read as written, or
   when the file holds no date at all. It reads a plain file of lines of
   up to 100 characters, and reads no more of a file than that: a device
   such as /dev/zero, a pipe, or a file of one endless line ends it with a
   message, never with the interpreter's memory. */
parse arg file
if file = '' then do
  say 'usage: weekdays.rexx FILE   (one date per line, for example 12/25/95)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  if added = 60 then  /* Regina's rexx command, linked statically */
    say 'This interpreter cannot load modules: run the program with regina.'
  else say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
/* A device, a pipe and, in ooRexx, a folder have the size 0, as an empty
   file has: none is opened, since /dev/zero never ends and a pipe waits
   for a writer. Regina gives a folder a size, and reads it as nothing. */
size = stream(file, 'C', 'QUERY SIZE')
if size = '' then do
  say file 'is not a file that can be read.'
  exit 1
end
if size = 0 then call no_plain_file
if stream(file, 'C', 'OPEN READ') \= 'READY:' then do
  say file 'is not a file that can be read.'
  exit 1
end
longest = 100   /* characters in a line */
status = 0
dates = 0
got = 0         /* characters read */
rest = ''       /* read, not yet taken as lines */
at_end = 0
do line_number = 1 until at_end & rest == ''
  /* Read in pieces of a bounded size until a whole line is in, or more
     than a line may hold. */
  do while pos('0A'x, rest) = 0 & length(rest) <= longest & \at_end
    piece = charin(file, , 1000)
    if piece == '' then at_end = 1
    got = got + length(piece)
    rest = rest || piece
  end
  line_end = pos('0A'x, rest)
  if line_end = 0 then line_end = length(rest) + 1
  if line_end > longest + 1 then do
    say file 'line' line_number 'is longer than' longest ,
        'characters: no file of dates.'
    exit 1
  end
  date = strip(strip(left(rest, line_end - 1), 'T', '0D'x))  /* CR LF too */
  rest = substr(rest, line_end + 1)
  if date = '' then iterate
  dates = dates + 1
  problem = date_problem(date)
  if problem \= '' then do
    say problem
    status = 1
  end
  else say left(shown(date), 12) VESKIN(date, '%A, %d %B %Y')
end
call stream file, 'C', 'CLOSE'
if got = 0 then call no_plain_file
if dates = 0 then do
  say file 'holds no date.'
  exit 1
end
exit status

no_plain_file:
  say file 'is empty, or is no plain file (a device, a pipe or a folder is not read).'
  exit 1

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
