/* The cases of the reference's routine is_date, which run_snippet.sh puts
   after this program: each text and whether it is a date. */
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') \= 0 then do
  say 'FAIL: VESKIN could not be registered from TOLMIRAN'
  exit 1
end
cases = '12/25/95=1 12-25-1995=1 2/29/96=1 1/1/70=1 12/31/37=1',
        '2/30/95=0 2/29/95=0 13/1/95=0 1995/12/25=0 12/25=0 abc=0 1/1/38=0',
        '1/0/70=0 1/1/99999999999=0 12/25/95/1=0 -12/25/95=0'
failures = 0
do i = 1 to words(cases)
  parse value word(cases, i) with text '=' expected
  if is_date(text) \== expected then do
    say 'FAIL is_date('text') is' is_date(text)', not' expected
    failures = failures + 1
  end
end
if is_date('') \== 0 | is_date('12/25/95 10:30') \== 0 then do
  say 'FAIL is_date of an empty text or one with a time is not 0'
  failures = failures + 1
end
say words(cases) + 2 'texts checked,' failures 'wrong'
if failures > 0 then exit 1
exit 0

