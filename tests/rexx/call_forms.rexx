/* The call forms of VESKIN through the interpreter. */
signal on syntax
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') <> 0 then call fail 'RxFuncAdd failed'
failures = 0

/* A module that is not there: the interpreters tell it apart by their own
   codes, 40 from Regina and 1 from ooRexx. */
parse version interpreter .
missing = RxFuncAdd('NOSUCHFUNCTION', 'NOSUCHMODULE', 'NOSUCHFUNCTION')
if pos('ooRexx', interpreter) > 0 then call check missing, 1, 'RxFuncAdd of a missing module'
else call check missing, 40, 'RxFuncAdd of a missing module'

/* The current day counted in universal time. */
call check_today VESKIN(), 'VESKIN()'
call check_today VESKIN(,), 'VESKIN(,)'
call check_today VESKIN(''), "VESKIN('')"

call check VESKIN('12/25/95'), 9489, "VESKIN('12/25/95')"
call check VESKIN('1995/12/25'), 9489, "VESKIN('1995/12/25')"
call check VESKIN('9489'), 9489, "VESKIN('9489')"
call check VESKIN(9489), 9489, 'VESKIN(9489)'
call check VESKIN('-5'), -5, "VESKIN('-5')"
call check VESKIN('abc'), 0, "VESKIN('abc')"
call check VESKIN('1/1/70'), 0, "VESKIN('1/1/70')"
call check VESKIN('1/1/38'), -1, "VESKIN('1/1/38')"
call check VESKIN('12/25/95', '%d %B %Y'), '25 December 1995', "'%d %B %Y'"
call check VESKIN('9489', '%x'), '12/25/95', "VESKIN('9489', '%x')"
call check VESKIN('1', '%H'), '07', "VESKIN('1', '%H')"
call check VESKIN('7/4/95', '%H:%M %Z'), '00:00 EDT', "'%H:%M %Z'"
call check VESKIN('12/25/95', '%A, %B %d, %Y'), 'Monday, December 25, 1995', "'%A, %B %d, %Y'"
/* The local year may still be last year, or already next year, beside the
   machine's own time zone around New Year. */
year = VESKIN(, '%Y')
if datatype(year, 'W') = 0 | abs(year - left(date('S'), 4)) > 1 then do
  say 'FAIL' "VESKIN(, '%Y')"': got' year
  failures = failures + 1
end
call check VESKIN('0', '%x'), 'Error converting date', "VESKIN('0', '%x')"
call check VESKIN('1/1/38', '%x'), 'Error converting date', "VESKIN('1/1/38', '%x')"
call check VESKIN('12/25/95', ''), '', "empty pattern"
call check VESKIN('12/25/95', , 'x'), '', "omitted pattern"
call check VESKIN('12/25/95', '%Y', 'x', 'y'), '1995', "extra arguments"
call check VESKIN('12/25/95', copies('z', 255)), copies('z', 255), "255 characters"
call check VESKIN('12/25/95', copies('z', 256)), '', "256 characters"

if failures > 0 then do
  say failures 'failure(s)'
  exit 1
end
say 'call forms: all passed'
exit 0

check_today: procedure expose failures
  parse arg got, what
  /* Days since 1970-01-01 from the interpreter's own clock; either side of
     a midnight passing between the two readings is right. */
  today = time('T') % 86400
  if got <> today & got <> today - 1 then do
    say 'FAIL' what': got' got', expected about' today
    failures = failures + 1
  end
  return

check: procedure expose failures
  parse arg got, expected, what
  if got \== expected then do
    say 'FAIL' what': got "'got'", expected "'expected'"'
    failures = failures + 1
  end
  return

fail:
  say 'FAIL' arg(1)
  exit 1

syntax:
  say 'SYNTAX error' rc 'at line' sigl':' errortext(rc)
  exit 1
