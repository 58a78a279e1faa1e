/* Today, as day numbers and in a few formats.
   usage: regina ./today.rexx */
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') \= 0 then do
  say 'VESKIN is not available: the module TOLMIRAN was not found.'
  exit 3
end

say 'Day number (UTC):    ' VESKIN()
say 'Today (local):       ' VESKIN(, '%A, %B %d, %Y')
say 'Time (local):        ' VESKIN(, '%X %p %Z')
say 'Christmas 1995 is day' VESKIN('12/25/95') || ',' VESKIN('12/25/95', '%A')
exit 0
