/* Today, as day numbers and in a few formats, for ooRexx: the ::requires
   directive at the end loads the module as a package, so VESKIN needs no
   RxFuncAdd and nothing stays registered after the program.
   usage: rexx today.rex */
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

::requires 'TOLMIRAN' LIBRARY
