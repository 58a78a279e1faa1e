/* ooRexx: VESKIN from the module loaded as a package by the ::requires
   directive, and called directly: nothing registered, nothing kept. */
say VESKIN('12/25/95', '%A, %B %d, %Y')
say VESKIN('12/25/95')
say VESKIN(, '%Y') > 1995

::requires 'TOLMIRAN' LIBRARY
