/* Cost of one call through the interpreter: VESKIN beside a no-op external
   function of the same arity and the built-in DATE conversion.
   usage: regina calls.rexx [ITERATIONS] */
parse arg n .
if n = '' then n = 200000
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'
call RxFuncAdd 'NOOP', 'NOOPBENCH', 'NOOP'

/* What is timed must answer rightly first. */
wrong = 0
if VESKIN('12/25/95') \== 9489 then wrong = wrong + 1
if VESKIN('12/25/95', '%d %B %Y') \== '25 December 1995' then wrong = wrong + 1
if \datatype(VESKIN(), 'W') | VESKIN() < 20000 then wrong = wrong + 1
if NOOP('12/25/95', '%d %B %Y') \== '0' then wrong = wrong + 1
if DATE('B', '19951225', 'S') \== 728651 then wrong = wrong + 1
if wrong > 0 then do
  say wrong 'of the timed calls answered wrongly'
  exit 1
end

empty = loop_time('empty', n)
noop0 = loop_time('noop0', n) - empty
noop1 = loop_time('noop1', n) - empty
noop2 = loop_time('noop2', n) - empty
v0 = loop_time('veskin0', n) - empty
v1 = loop_time('veskin1', n) - empty
v2 = loop_time('veskin2', n) - empty
dt = loop_time('date', n) - empty

say 'iterations:' n '(times in ns per call, loop overhead removed)'
call show "VESKIN()", v0, noop0
call show "VESKIN('12/25/95')", v1, noop1
call show "VESKIN('12/25/95', '%d %B %Y')", v2, noop2
say left("DATE('B', '19951225', 'S')", 34) right(format(dt * 1e9 / n, , 0), 7)
say left('', 34) '  VESKIN(''12/25/95'') / DATE:' format(v1 / dt, , 2)
exit 0

show: procedure expose n
  parse arg what, ours, floor
  say left(what, 34) right(format(ours * 1e9 / n, , 0), 7) ,
      '  no-op of same arity' right(format(floor * 1e9 / n, , 0), 6) ,
      '  ratio' format(ours / floor, , 2)
  return

/* Seconds for n calls of one form, best of three runs. */
loop_time: procedure
  parse arg form, n
  best = ''
  do 3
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
    elapsed = time('E')
    if best = '' | elapsed < best then best = elapsed
  end
  return best
