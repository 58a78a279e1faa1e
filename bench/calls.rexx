/* Cost of one call through the interpreter: VESKIN beside a no-op external
   function of the same arity and the built-in DATE conversion. The forms
   take turns, five rounds of n calls each, and each keeps its best round, so
   that a change in the machine's pace touches all of them alike.
   usage: regina calls.rexx [ITERATIONS]
   Prints one line a form: its name and nanoseconds per call, the empty
   loop's time taken off. */
parse arg n .
if n = '' then n = 200000
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
call RxFuncAdd 'NOOP', 'NOOPBENCH', 'NOOP'

/* What is timed must answer rightly first: as the call table's rows say,
   tests/calls.tsv beside this folder. */
parse source . . program
table = left(program, lastpos('/', program)) || '../tests/calls.tsv'
answers. = ''
do while lines(table) > 0
  parse value linein(table) with clock '09'x row_call '09'x answer '09'x .
  if clock == '' then answers.row_call = answer
end
call stream table, 'C', 'CLOSE'
day_call = "'12/25/95'"
text_call = "'12/25/95', '%d %B %Y'"
if answers.day_call == '' | answers.text_call == '' then do
  say 'no rows for the timed calls in' table
  exit 1
end
wrong = 0
if VESKIN('12/25/95') \== answers.day_call then wrong = wrong + 1
if VESKIN('12/25/95', '%d %B %Y') \== answers.text_call then wrong = wrong + 1
if \datatype(VESKIN(), 'W') | VESKIN() < 20000 then wrong = wrong + 1
if NOOP('12/25/95', '%d %B %Y') \== '0' then wrong = wrong + 1
if DATE('B', '19951225', 'S') \== 728651 then wrong = wrong + 1
if wrong > 0 then do
  say wrong 'of the timed calls answered wrongly'
  exit 1
end

forms = 'empty noop0 noop1 noop2 veskin0 veskin1 veskin2 date'
rounds = 5
best. = ''
do rounds
  do f = 1 to words(forms)
    form = word(forms, f)
    elapsed = loop_time(form, n)
    if best.form = '' | elapsed < best.form then best.form = elapsed
  end
end
parse version version
say 'version' version
say 'rounds' rounds
say 'iterations' n
e = 'empty'
do f = 2 to words(forms)
  form = word(forms, f)
  say form format((best.form - best.e) * 1e9 / n, , 1)
end
exit 0

/* Seconds for n calls of one form. */
loop_time: procedure
  parse arg form, n
  call time 'R'
  select
    when form = 'empty' then do i = 1 to n; x = i; end
    when form = 'noop0' then do i = 1 to n; x = NOOP(); end
    when form = 'noop1' then do i = 1 to n; x = NOOP('12/25/95'); end
    when form = 'noop2' then do i = 1 to n; x = NOOP('12/25/95', '%d %B %Y'); end
    when form = 'veskin0' then do i = 1 to n; x = VESKIN(); end
    when form = 'veskin1' then do i = 1 to n; x = VESKIN('12/25/95'); end
    when form = 'veskin2' then do i = 1 to n; x = VESKIN('12/25/95', '%d %B %Y'); end
    when form = 'date' then do i = 1 to n; x = DATE('B', '19951225', 'S'); end
  end
  return time('E')
