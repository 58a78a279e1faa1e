/* ooRexx: VESKIN declared as an external routine of the program, which
   ooRexx calls directly, with no look-up through its rxapi daemon. */
say VESKIN('12/25/95', '%A, %B %d, %Y')
say VESKIN('12/25/95')
say VESKIN(, '%Y') > 1995

::routine VESKIN external "REGISTERED TOLMIRAN VESKIN"
