/* An installed module, found with nothing set up: registers VESKIN and
   checks one answer. */
if RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN') <> 0 then exit 1
if VESKIN('12/25/95', '%d %B %Y') \== '25 December 1995' then exit 2
parse version version
say 'found' VESKIN('12/25/95', '%A, %B %d, %Y') 'with' version
