/* What the call table (tests/calls.tsv) cannot say: the interpreters' own
   codes, today at the true clock, and texts built by REXX. */
signal on syntax
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') <> 0 then call fail 'RxFuncAdd failed'
failures = 0

/* A module that is not there: each interpreter tells it apart by its own
   code, which the test runner hands over (40 from Regina, 1 from ooRexx). */
expected = value('TOLMIRAN_REXX_MISSING', , 'ENVIRONMENT')
if datatype(expected, 'W') = 0 then call fail 'TOLMIRAN_REXX_MISSING is not set'
missing = RxFuncAdd('NOSUCHFUNCTION', 'NOSUCHMODULE', 'NOSUCHFUNCTION')
call check missing, expected, 'RxFuncAdd of a missing module'

/* The current day counted in universal time. */
call check_today VESKIN(), 'VESKIN()'
call check_today VESKIN(,), 'VESKIN(,)'
call check_today VESKIN(''), "VESKIN('')"

/* The local year may still be last year, or already next year, beside the
   machine's own time zone around New Year. */
year = VESKIN(, '%Y')
if datatype(year, 'W') = 0 | abs(year - left(date('S'), 4)) > 1 then do
  say 'FAIL:' "VESKIN(, '%Y')"': got' year
  failures = failures + 1
end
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
    say 'FAIL:' what': got' got', expected about' today
    failures = failures + 1
  end
  return

check: procedure expose failures
  parse arg got, expected, what
  if got \== expected then do
    say 'FAIL:' what': got "'got'", expected "'expected'"'
    failures = failures + 1
  end
  return

fail:
  say 'FAIL:' arg(1)
  exit 1

syntax:
  say 'FAIL: SYNTAX error' rc 'at line' sigl':' errortext(rc)
  exit 1
