/* ooRexx: VESKIN through ::requires gives, for every argument, the answer
   (or the error) of the module's classic entry, which ooRexx hands each
   argument's string value: objects that are not strings, numbers that
   ooRexx holds in its own form, stems, strings with a zero byte, left-out
   and further arguments. The classic entry is VESKINC of the benchmark's
   package (bench/oorexx_noop_package.cpp), the exported VESKIN as a classic
   routine; its answers are the expected ones, taken at run time.
   usage: rexx object_arguments.rex (with both packages where ooRexx finds them)
   Prints one line a call: what it passes, then the typed routine's answer
   and the classic entry's. */
rows = .array~new

named = .object~new
named~objectName = '12/25/95'
named_pattern = .object~new
named_pattern~objectName = '%d %B %Y'
stem. = '12/25/95'
pattern_stem. = '%Y'
drop bare.
loop_integer = 0
do loop_integer = 9488 to 9488; end  /* it ends at 9489 */
own_string = .object~subclass('OwnString')  /* a STRING method of its own */
own_string~define('STRING', 'return "12/25/95"')
own_makestring = .object~subclass('OwnMakeString')  /* and a MAKESTRING */
own_makestring~define('MAKESTRING', 'return "12/25/95"')
own_name = .object~subclass('OwnName')  /* an OBJECTNAME method of its own */
own_name~define('OBJECTNAME', 'return "12/25/95"')
failing_name = .object~subclass('FailingName')
failing_name~define('OBJECTNAME', 'raise syntax 93.900 array("no name here")')
string_subclass = .string~subclass('DateString')

call add 'no argument', .array~new
call add '.object~new', .array~of(.object~new)
call add 'an object with objectName 12/25/95', .array~of(named)
call add ".array~of('12/25/95')", .array~of(.array~of('12/25/95'))
call add '.array~new', .array~of(.array~new)
call add '9000+489, computed', .array~of(9000 + 489)
call add 'a loop counter at 9489', .array~of(loop_integer)
call add '1e3, a literal', .array~of(1e3)
call add '1e3+0, computed', .array~of(1e3 + 0)
call add '0.5+0.5, computed', .array~of(0.5 + 0.5)
call add '0.5+0.5, computed, with %Y', .array~of(0.5 + 0.5, '%Y')
call add '.nil', .array~of(.nil)
call add 'a stem whose value is 12/25/95', .array~of(stem.)
call add 'a stem with no value', .array~of(bare.)
call add ".DateTime~new (its own STRING)", .array~of(.DateTime~new)
call add 'an object with a STRING method answering 12/25/95', .array~of(own_string~new)
call add 'an object with a MAKESTRING method answering 12/25/95', .array~of(own_makestring~new)
call add 'an object with an OBJECTNAME method answering 12/25/95', .array~of(own_name~new)
call add 'an object whose OBJECTNAME method fails', .array~of(failing_name~new)
call add "a String subclass's 12/25/95", .array~of(string_subclass~new('12/25/95'))
call add ".mutableBuffer~new('12/25/95')", .array~of(.mutableBuffer~new('12/25/95'))
call add "'00'x", .array~of('00'x)
call add "'00'x || '12/25/95'", .array~of('00'x || '12/25/95')
call add "'12/25/95' || '00'x || '99'", .array~of('12/25/95' || '00'x || '99')
call add "'12/25/95' || '00'x, '%x'", .array~of('12/25/95' || '00'x, '%x')
call add "'12/25/95', '%Y' || '00'x || '%m'", .array~of('12/25/95', '%Y' || '00'x || '%m')
call add "'12/25/95', '00'x", .array~of('12/25/95', '00'x)
call add "'12/25/95', .object~new", .array~of('12/25/95', .object~new)
call add "'12/25/95', .array~of('%Y')", .array~of('12/25/95', .array~of('%Y'))
call add "'12/25/95', an object with objectName '%d %B %Y'", .array~of('12/25/95', named_pattern)
call add "'12/25/95', a stem whose value is '%Y'", .array~of('12/25/95', pattern_stem.)
call add "'12/25/95', .nil", .array~of('12/25/95', .nil)
call add "'12/25/95', 1+1, computed", .array~of('12/25/95', 1 + 1)
call add "'12/25/95', .DateTime~new", .array~of('12/25/95', .DateTime~new)
call add "'12/25/95', a failing OBJECTNAME", .array~of('12/25/95', failing_name~new)
call add "'12/25/95', .mutableBuffer~new('%Y')", .array~of('12/25/95', .mutableBuffer~new('%Y'))
call add "a left-out date, '%Y'", .array~of(, '%Y')
call add "'12/25/95', a left-out pattern, 'x'", .array~of('12/25/95', , 'x')
call add "'12/25/95', two left out, '%Y'", .array~of('12/25/95', , , '%Y')
call add "'12/25/95', '%Y', 'x', 'y'", .array~of('12/25/95', '%Y', 'x', 'y')
call add "'12/25/95', '%Y', .object~new", .array~of('12/25/95', '%Y', .object~new)
call add "an object with objectName 12/25/95, a left-out pattern, .nil", .array~of(named, , .nil)

differ = 0
do row over rows
  typed = answer_of('VESKIN', row[2])
  classic = answer_of('VESKINC', row[2])
  say row[1] '->' typed '(classic entry:' classic || ')'
  if typed \== classic then do
    say 'FAIL: the typed routine answered' typed 'where the classic entry answered' classic
    differ = differ + 1
  end
end
if rows~items == 0 then do
  say 'FAIL: no call was made'
  exit 1
end
if differ > 0 then do
  say 'FAIL:' differ 'of' rows~items 'calls answered otherwise than the classic entry'
  exit 1
end
say rows~items 'calls answered as the classic entry answers them'
exit 0

add: procedure expose rows
  use arg label, arguments
  rows~append(.array~of(label, arguments))
  return

/* What NAME answers to the arguments, each passed as the object it is and
   left out where the array has no item, or the error it raised. */
answer_of: procedure
  use arg name, arguments
  call_text = 'answer =' name || '('
  do i = 1 to arguments~size
    if i > 1 then call_text = call_text || ', '
    if arguments~hasIndex(i) then call_text = call_text || 'arguments[' || i || ']'
  end
  call_text = call_text || ')'
  signal on syntax name failed
  interpret call_text
  return "'" || answer || "'"
failed:
  return 'error' condition('O')~code

::requires 'NOOPPACKAGE' LIBRARY
::requires 'TOLMIRAN' LIBRARY
