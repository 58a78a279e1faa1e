/* Checks that VESKIN can be used here, as any program would use it, and
   says which interpreter found it.
   usage: regina ./check_install.rexx   (ooRexx: rexx check_install.rexx) */
if arg(1) \= '' then do
  say 'usage: check_install.rexx   (it takes no arguments)'
  exit 2
end
added = RxFuncAdd('VESKIN', 'TOLMIRAN', 'VESKIN')
if added \= 0 & added \= 10 then do  /* 10: registered already */
  if added = 60 then  /* Regina's rexx command, linked statically */
    say 'This interpreter cannot load modules: run the program with regina.'
  else say 'VESKIN is not available: the module TOLMIRAN could not be loaded.'
  exit 3
end
answer = VESKIN('12/25/95', '%A, %B %d, %Y')
if answer \== 'Monday, December 25, 1995' then do
  say 'VESKIN answered' answer 'for 12/25/95, not Monday, December 25, 1995.'
  exit 1
end
parse version version
say 'found' answer 'with' version
exit 0
