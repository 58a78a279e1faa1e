/* ooRexx: VESKIN from the module loaded as a package: nothing registered,
   nothing kept, no look-up through ooRexx's rxapi daemon.
   usage: rexx routine.rex   (ooRexx only) */
parse version version
if pos('ooRexx', version) = 0 then do
  say 'This program needs ooRexx; in Regina, register VESKIN with RxFuncAdd.'
  exit 2
end
/* The directive required as the program runs, so that a module that cannot
   be loaded raises a condition caught here instead of stopping the program
   before its first line; given to interpret, so that Regina can read it. */
declaration = "::requires 'TOLMIRAN' LIBRARY"
signal on syntax name not_loaded
interpret ".context~package~addPackage(.Package~new('TOLMIRAN', declaration))"
signal off syntax
say VESKIN('12/25/95', '%A, %B %d, %Y')
say VESKIN('12/25/95')
say VESKIN(, '%Y') > 1995
exit 0

not_loaded:
  say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
