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
