/* ooRexx: cost of one call of VESKIN loaded as a package, beside routines
   loaded the same way (bench/oorexx_noop_package.cpp): NOOPT, a no-op of
   ooRexx's typed kind with the signature of VESKIN's routine; NOOPC, a
   no-op of the classic kind; VESKINC, the module's classic entry as a
   classic routine; and the built-in DATE conversion. Each with no argument,
   one, two, and two with a third after them. The forms take turns, five
   rounds of n calls each, and each keeps its best round.
   usage: rexx oorexx_calls.rex [ITERATIONS]
   Prints one line a form: its name and nanoseconds per call, the empty
   loop's time taken off. */
parse arg n .
if n = '' then n = 200000

/* What is timed must answer rightly first: as the rows without a clock of
   the call table, tests/calls.tsv beside this folder, say. */
parse source . . program
answers = .directory~new
do row over .stream~new(left(program, lastpos('/', program))'../tests/calls.tsv')~arrayIn
  parse var row clock '09'x row_call '09'x answer '09'x .
  if clock == '' then answers[row_call] = answer
end
day_answer = answers["'12/25/95'"]
text_answer = answers["'12/25/95', '%d %B %Y'"]
if day_answer == .nil | text_answer == .nil then do
  say 'the call table has no rows for the timed calls'
  exit 1
end
wrong = 0
do entry = 1 to 2
  if entry = 1 then name = 'VESKIN'
  else name = 'VESKINC'
  if entry_call(name, '12/25/95') \== day_answer then wrong = wrong + 1
  if entry_call(name, '12/25/95', '%d %B %Y') \== text_answer then wrong = wrong + 1
  if entry_call(name, '12/25/95', '%d %B %Y', 'x') \== text_answer then wrong = wrong + 1
  day = entry_call(name)
  if \datatype(day, 'W') | day < 20000 then wrong = wrong + 1
end
if NOOPT('12/25/95', '%d %B %Y', 'x') \== '0' | NOOPC('12/25/95') \== '0' then wrong = wrong + 1
if DATE('B', '19951225', 'S') \== 728651 then wrong = wrong + 1
if wrong > 0 then do
  say wrong 'of the timed calls answered wrongly'
  exit 1
end

forms = 'empty typed0 typed1 typed2 typed3 classic0 classic1 classic2',
  'veskin0 veskin1 veskin2 veskin3 veskinc0 veskinc1 veskinc2 veskinc3 date'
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

/* VESKIN or VESKINC with the arguments after the name. */
entry_call: procedure
  parse arg name
  select
    when name == 'VESKIN' & arg() = 1 then return VESKIN()
    when name == 'VESKIN' & arg() = 2 then return VESKIN(arg(2))
    when name == 'VESKIN' & arg() = 3 then return VESKIN(arg(2), arg(3))
    when name == 'VESKIN' then return VESKIN(arg(2), arg(3), arg(4))
    when arg() = 1 then return VESKINC()
    when arg() = 2 then return VESKINC(arg(2))
    when arg() = 3 then return VESKINC(arg(2), arg(3))
    otherwise return VESKINC(arg(2), arg(3), arg(4))
  end

/* Seconds for n calls of one form. */
loop_time: procedure
  parse arg form, n
  call time 'R'
  select
    when form = 'empty' then do i = 1 to n; x = i; end
    when form = 'typed0' then do i = 1 to n; x = NOOPT(); end
    when form = 'typed1' then do i = 1 to n; x = NOOPT('12/25/95'); end
    when form = 'typed2' then do i = 1 to n; x = NOOPT('12/25/95', '%d %B %Y'); end
    when form = 'typed3' then do i = 1 to n; x = NOOPT('12/25/95', '%d %B %Y', 'x'); end
    when form = 'classic0' then do i = 1 to n; x = NOOPC(); end
    when form = 'classic1' then do i = 1 to n; x = NOOPC('12/25/95'); end
    when form = 'classic2' then do i = 1 to n; x = NOOPC('12/25/95', '%d %B %Y'); end
    when form = 'veskin0' then do i = 1 to n; x = VESKIN(); end
    when form = 'veskin1' then do i = 1 to n; x = VESKIN('12/25/95'); end
    when form = 'veskin2' then do i = 1 to n; x = VESKIN('12/25/95', '%d %B %Y'); end
    when form = 'veskin3' then do i = 1 to n; x = VESKIN('12/25/95', '%d %B %Y', 'x'); end
    when form = 'veskinc0' then do i = 1 to n; x = VESKINC(); end
    when form = 'veskinc1' then do i = 1 to n; x = VESKINC('12/25/95'); end
    when form = 'veskinc2' then do i = 1 to n; x = VESKINC('12/25/95', '%d %B %Y'); end
    when form = 'veskinc3' then do i = 1 to n; x = VESKINC('12/25/95', '%d %B %Y', 'x'); end
    when form = 'date' then do i = 1 to n; x = DATE('B', '19951225', 'S'); end
  end
  return time('E')

::requires 'TOLMIRAN' LIBRARY
::requires 'NOOPPACKAGE' LIBRARY
