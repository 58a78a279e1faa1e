/* Evaluates each line "call<TAB>expected" of a file and compares. */
parse arg file
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
failures = 0
checked = 0
do while lines(file) > 0
  parse value linein(file) with call '09'x expected
  interpret 'got =' call
  checked = checked + 1
  if got \== expected then do
    say 'FAIL' call': got "'got'", documented "'expected'"'
    failures = failures + 1
  end
end
say checked 'calls checked,' failures 'wrong'
if failures > 0 then exit 1
exit 0
