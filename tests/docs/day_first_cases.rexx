/* The cases of the reference's routine day_first, which run_snippet.sh puts
   after this program: each day-first text and the day number VESKIN gives
   for it written month first. */
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') \= 0 then do
  say 'FAIL: VESKIN could not be registered from TOLMIRAN'
  exit 1
end
cases = '25/12/95=9489 25.12.1995=9489 25-12-95=9489 4/7/1995=9315',
        '01/01/1970=0 31/12/2037=24836 1/1/38=-1 29/2/96=9555 30/2/95=9191'
failures = 0
do i = 1 to words(cases)
  parse value word(cases, i) with text '=' expected
  if day_first(text) \== expected then do
    say 'FAIL day_first('text') is' day_first(text)', not' expected
    failures = failures + 1
  end
end
say words(cases) 'texts checked,' failures 'wrong'
if failures > 0 then exit 1
exit 0

