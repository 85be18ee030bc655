Object paths name one object of the command's tree; every lookup that fails
has its own error code, and a malformed path is a syntax error.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }

Without a controller
--------------------

  $ run / show
  Error: (CLI:043) Invalid shell command syntax.
  
  
  [1]
  $ run /x0 show
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c9 show
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run /cx show
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run /e0 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]

Below a shell-level enclosure only "slot" names slots, so /e0/slt1 is
malformed before any enclosure is looked up; below a controller "slt" is a
slot too, and the controller is looked up first.

  $ run /e0/slt1 show
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c0/e0/slt1 show
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]

Another machine's name is refused; the local short or full name is the shell.

  $ run //other/c0 show
  Error: (CLI:054) Remote services are not supported with this software.
  
  
  [1]
  $ run //lab7/x0 show
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run //lab7.example.net/c0 show
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run //lab7
  Error: (CLI:043) Invalid shell command syntax.
  
  
  [1]
  $ run //lab7 show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ run //lab7.example.net show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  

In a command file nothing is case-folded: the host is still compared without
regard to case, object names exactly.

  $ printf '//LAB7 show\n//Lab7.Example.NET show\n' > commands
  $ zt_cli_sim -f commands < /dev/null
  //lab7> //LAB7 show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  //lab7> //Lab7.Example.NET show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  //lab7> 
  $ printf '/C0 show\n' > commands
  $ zt_cli_sim -f commands < /dev/null
  //lab7> /C0 show
  Error: (CLI:002) Syntax Error.
  
  
  [1]

With controllers
----------------

  $ cp "$FIXTURES/twelve_controllers.json" system.json

A controller path alone is an incomplete controller command; a word it does
not know is an invalid one.

  $ run /c0
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c10 bogus
  Error: (CLI:031) Invalid controller command.
  
  
  [1]
  $ run /c12 show
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]

Components below a controller are classified by their first characters, so
a malformed one reaches a lookup and fails with that lookup's code.

  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    OK             -       -       -     -       931.513   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      OK             -       -       p1    -       931.513   
  u0/v0    Volume    -              -       -       -     -       931.513   
  
  $ run /c0/pfoo show
  Error: (CLI:009) Invalid port specified.
  
  
  [1]
  $ run /c0/phyx show
  Error: (CLI:136) Invalid phy specified.
  
  
  [1]
  $ run /c0/e0 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ run /c0/x show
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c0/u0/x show
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c0/e0/slot1/x show
  Error: (CLI:002) Syntax Error.
  
  
  [1]

A controller without a battery unit object has nothing to address at
/cN/bbu; words after "bbu" are ignored.

  $ run /c0/bbu show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       0                   
  
  $ run /c0/bbu/x show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       0                   
  

An element path reaches its lookups whether or not it is written with the
host part, and whatever the length of the names in it.

  $ run /c0/e0/slt1 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ run //lab7/c0/e0/slot1 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ run //lab7.example.net/c11/e0/fan1 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ printf 'focus c10\n./e0/slot1 show\n' | zt_cli_sim 2>&1
  //lab7> 
  //lab7/c10> Error: (CLI:112) Specified enclosure does not exist.
  
  //lab7/c10>  (no-eol)

A controller of an architecture that has no controller class stops every
command that builds the object tree; help does not build it.

  $ zt_vhost create arch9 system.json
  $ run show
  Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
  
  
  [1]
  $ run //vhost01 show
  Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
  
  
  [1]
  $ run help show | head -2
  
    show          
