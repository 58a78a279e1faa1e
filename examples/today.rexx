/* Today, as day numbers and in a few formats. */
call RxFuncAdd 'VESKIN', 'TOLMIRAN', 'VESKIN'

say 'Day number (UTC):    ' VESKIN()
say 'Today (local):       ' VESKIN(, '%A, %B %d, %Y')
say 'Time (local):        ' VESKIN(, '%X %p %Z')
say 'Christmas 1995 is day' VESKIN('12/25/95') || ',' VESKIN('12/25/95', '%A')
