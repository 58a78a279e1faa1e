/* Today, as day numbers and in a few formats.
   usage: regina ./today.rexx */
if arg(1) \= '' then do
  say 'usage: today.rexx   (it takes no arguments)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  if added = 60 then  /* Regina's rexx command, linked statically */
    say 'This interpreter cannot load modules: run the program with regina.'
  else say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
today = VESKIN()
local = VESKIN(, '%A, %B %d, %Y')
if today < 0 | local = 'Error converting date' then do
  say 'The clock shows no date from 1970 to 2037.'
  exit 1
end

say 'Day number (UTC):    ' today
say 'Today (local):       ' local
say 'Time (local):        ' VESKIN(, '%X %p %Z')
say 'Christmas 1995 is day' VESKIN('12/25/95') || ',' VESKIN('12/25/95', '%A')
exit 0
