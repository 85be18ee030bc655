The focus is the current position; the prompt follows it, relative lines are
completed with it, and a move that names nothing leaves it where it was.

  $ cp "$FIXTURES/twelve_controllers.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ session() { printf '%s\n' "$@" | zt_cli_sim 2>&1; }

Moves: down by name, up with "..", back to the root with "/", by a path
below the root, by a full path with the host.

  $ session 'focus c10' 'focus ..' 'focus ..' 'cf /c2' 'focus /' 'focus //lab7/c11' \
  >   'focus //lab7.example.net' 'focus /c0' 'focus /'
  //lab7> 
  //lab7/c10> 
  //lab7> 
  //lab7> 
  //lab7/c2> 
  //lab7> 
  //lab7/c11> 
  //lab7.example.net> 
  //lab7.example.net/c0> 
  //lab7.example.net>  (no-eol)

Errors, each leaving the focus unchanged: no word or two words (42), a target
that names no position (44), another host (54), an
object that does not exist (its lookup's error).

  $ session 'focus c1' 'focus' 'focus c2 c3' 'focus /x' 'focus //' 'focus //other/c0' \
  >   'focus c9' 'focus /c12' 'focus u0' 'focus ..'
  //lab7> 
  //lab7/c1> Error: (CLI:042) Invalid shell command URI specified.
  
  //lab7/c1> Error: (CLI:042) Invalid shell command URI specified.
  
  //lab7/c1> Error: (CLI:044) Invalid shell command value.
  
  //lab7/c1> Error: (CLI:044) Invalid shell command value.
  
  //lab7/c1> Error: (CLI:054) Remote services are not supported with this software.
  
  //lab7/c1> Error: (CLI:002) Syntax Error.
  
  //lab7/c1> Error: (CLI:003) Specified controller does not exist.
  
  //lab7/c1> 
  //lab7/c1/u0> 
  //lab7/c1>  (no-eol)

A host name with capitals is still the local host, although typed lines are
lower-cased.

  $ printf '{"host": {"name": "Mixed-Case.Example", "uid": 0, "machine": "x86_64"}}\n' > mixed.json
  $ printf 'focus //Mixed-Case\nfocus //MIXED-CASE.EXAMPLE\nfocus //mixed\n' |
  >   ZT_SIM_SYSTEM=$PWD/mixed.json zt_cli_sim 2>&1
  //Mixed-Case> 
  //mixed-case> 
  //mixed-case.example> Error: (CLI:054) Remote services are not supported with this software.
  
  //mixed-case.example>  (no-eol)

".." at the root stays at the root; "/" from any depth goes back to it.

  $ session 'focus ..' 'focus c0' 'focus /'
  //lab7> 
  //lab7> 
  //lab7/c0> 
  //lab7>  (no-eol)

Relative lines: with the focus at a controller a bare command goes to that
controller, "./" names a child of it, and an absolute path ignores the focus.

  $ session 'focus c0' 'bogus' '' './u1 show' '/c12 show' '/c1 bogus'
  //lab7> 
  //lab7/c0> Error: (CLI:031) Invalid controller command.
  
  //lab7/c0> //lab7/c0> 
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-1    DEGRADED       -       -       -     -       931.513   
  u1-0     DISK      OK             -       -       p2    -       931.513   
  u1-1     DISK      DEGRADED       -       -       -     -       0         
  u1/v0    Volume    -              -       -       -     -       931.513   
  
  //lab7/c0> Error: (CLI:003) Specified controller does not exist.
  
  //lab7/c0> Error: (CLI:031) Invalid controller command.
  
  //lab7/c0>  (no-eol)

The focus command works in the one-command and command-file runs too.

  $ zt_cli_sim focus c3 < /dev/null
  
  $ printf 'focus c3\nfocus ./x\n' > commands
  $ zt_cli_sim -f commands < /dev/null
  //lab7> focus c3
  
  //lab7/c3> focus ./x
  Error: (CLI:002) Syntax Error.
  
  
  [1]

In the old input style there is no focus.

  $ ZT_CLI_INPUT_STYLE=OLD zt_cli_sim cf c0 < /dev/null
  Error: (CLI:055) Invalid feature, only available with ZT_CLI_INPUT_STYLE=new
  
  
  [1]
