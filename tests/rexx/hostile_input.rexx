/* Whatever a REXX program passes, VESKIN answers sensibly and the
   interpreter goes on: huge arguments, every byte value, omitted and empty
   arguments in every position, and many arguments.
   usage: hostile_input.rexx DIRECTIVE_LETTERS_IN_HEX
   (the formatter's list; each letter's answer is a row of the call table) */
signal on syntax
parse arg letters_hex .
if letters_hex = '' | \datatype(letters_hex, 'X') then do
  say 'usage: hostile_input.rexx DIRECTIVE_LETTERS_IN_HEX'
  exit 2
end
letters = x2c(letters_hex)
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
failures = 0
today = VESKIN()
this_year = VESKIN(, '%Y')

/* One megabyte arguments. */
mb = 1000000
call check VESKIN(copies('7', mb)), -1, 'a million digits'
call check VESKIN(copies(' ', mb)), 0, 'a million spaces'
call check VESKIN(copies('x', mb) || '12/25/95'), 9489, 'a date after a million bytes'
call check VESKIN('12/25/95' || copies('y', mb)), 9489, 'a million bytes after a date'
call check VESKIN('12/25/95', copies('%', mb)), '', 'a million % signs'
call check VESKIN('12/25/95', copies('%Y', mb)), '', 'a pattern far too long'
call check VESKIN('12/25/95', copies('%Z', 85)), copies('EST', 85), 'exactly 255 characters'
call check VESKIN(copies('-', mb)), 0, 'a million minus signs'
call check VESKIN('-' || copies('9', mb)), -1, 'a huge negative number'

/* Every byte value alone, as a date text and as a pattern. */
do b = 1 to 255
  c = d2c(b)
  select
    when datatype(c, 'W') then expected = c
    otherwise expected = 0
  end
  call check VESKIN(c), expected, 'byte' b 'as a date'
  if c == '%' then expected = ''
  else expected = c
  call check VESKIN('12/25/95', c), expected, 'byte' b 'as a pattern'
  got = VESKIN('12/25/95', '%' || c)
  if pos(c, letters) = 0 then call check got, c, 'byte' b 'after %'
  else if c == '%' then call check got, '%', '%%'
  else if got == c | got == '' then call check got, 'a directive''s text', 'byte' b 'after %'
end
/* A zero byte ends the text: the part before it counts. */
call check VESKIN('9489' || '00'x || '/1/1'), 9489, 'a zero byte after a day number'
call check VESKIN('12/25/95', '%Y' || '00'x || '%m'), '1995', 'a zero byte in a pattern'
/* A date text of a zero byte reads as empty, yet is given: not today. */
call check VESKIN('00'x), 0, 'a date text of a zero byte'
call check VESKIN('00'x || '12/25/95', '%x'), 'Error converting date', 'a zero byte before a date text'

/* Omitted and empty arguments in every position. */
call check_now VESKIN(,), today, 'VESKIN(,)'
call check VESKIN(, ''), '', "VESKIN(, '')"
call check VESKIN('', ''), '', "VESKIN('', '')"
call check VESKIN('', , ''), '', "VESKIN('', , '')"
call check VESKIN(, , '%Y'), '', "VESKIN(, , '%Y')"
call check VESKIN('12/25/95', , '%Y'), '', "VESKIN('12/25/95', , '%Y')"
call check VESKIN('12/25/95', , , '%Y'), '', "VESKIN('12/25/95', , , '%Y')"
call check_now VESKIN(, '%Y', , ), this_year, "VESKIN(, '%Y', , )"
call check_now VESKIN(, , , , , , , , , , , ), today, 'twelve omitted arguments'

/* A dozen arguments: the third and later change nothing. */
call check VESKIN('12/25/95', '%d %B %Y', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), '25 December 1995', 'twelve arguments'
call check VESKIN('12/25/95', '%j', , 'x', , 'y', , , , , , 'z'), '359', 'twelve mixed arguments'

if failures > 0 then do
  say failures 'failure(s)'
  exit 1
end
say 'hostile input: all passed'
exit 0

/* A reading of the clock: the day or the year read at the start, or the
   next one if it turned during the run. */
check_now: procedure expose failures
  parse arg got, start, what
  if got == start + 1 then return
  call check got, start, what
  return

check: procedure expose failures
  parse arg got, expected, what
  if got \== expected then do
    say 'FAIL:' what': got "'left(got, 60)'", expected "'left(expected, 60)'"'
    failures = failures + 1
  end
  return

syntax:
  say 'FAIL: SYNTAX error' rc 'at line' sigl':' errortext(rc)
  exit 1
