/* Evaluates each line "call<TAB>expected answer" of a file (the call table's
   rows, or a page's examples) and compares; a file with no line fails, so
   that a run that checked nothing never passes. With "answers" after the
   file's name it compares nothing and writes each answer on a line. */
parse arg file mode
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') \= 0 then do
  say 'FAIL: VESKIN could not be registered from TOLMIRAN'
  exit 1
end
failures = 0
checked = 0
do while lines(file) > 0
  parse value linein(file) with call '09'x expected
  interpret 'got =' call
  checked = checked + 1
  if mode = 'answers' then do
    say got
    iterate
  end
  if got \== expected then do
    say 'FAIL:' call': got "'got'", expected "'expected'"'
    failures = failures + 1
  end
end
if mode \= 'answers' then say checked 'calls checked,' failures 'wrong'
if checked = 0 then do
  say 'FAIL: no call in' file
  exit 1
end
if failures > 0 then exit 1
exit 0
