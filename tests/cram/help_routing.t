Where help is routed: "help" or "?" first on a line goes to the help provider
before any controller is looked at; the summary lists "focus" only in the
interactive run. The shell object's own help word shows the focus summary.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }

  $ run help
  
  Norvik/zelto CLI (version 2.00.11.022)
  
  
  Commands  Description
  -------------------------------------------------------------------
  show      Displays information about controller(s), unit(s) and port(s).
  flush     Flush write cache data to units in the system.
  rescan    Rescan all empty ports for new unit(s) and disk(s).
  update    Update controller firmware from an image file.
  commit    Commit dirty DCB to storage on controller(s).     (Windows only)
  /cx       Controller specific commands.
  /cx/ux    Unit specific commands.
  /cx/px    Port specific commands.
  /cx/phyx  Phy specific commands.
  /cx/bbu   BBU specific commands.                             (5000 series)
  /cx/ex    Enclosure specific commands.                      (5400P, 5600)
  /ex       Enclosure specific commands.                    (5200M, 5300N)
  
  Certain commands are qualified with constraints of controller type/model
  support.  Please consult the zt_cli documentation for explanation of the
  controller-qualifiers.
  
  Type help <command> to get more details about a particular command.
  For more detail information see zt_cli's documentation. 
  
  $ printf '?\n' | zt_cli_sim | grep -n focus
  7:focus     Changes from one object to another.  For Interactive Mode Only!
  $ run //lab7 help | grep -c focus
  1

Topics after the help word; a word that is no topic is error 13.

  $ run help show rescan
  
    show          
    show ver      
    show alarms [reverse]
    show events [reverse]
    show AENs [reverse]
    show diag     
    show rebuild                                          (5000 series)
    show verify                                           (5000 series)
    show selftest                                         (5000 series)
  
    rescan [noscan]
  $ run //lab7 '?' focus
  
    focus URI    
  
  $ run help bogus
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]

"help error" lists the whole catalog, one message per line (three messages
run on to a second line).

  $ run help error | sed -n '1p;2p;23,24p;$p'
  Error: (CLI:001) Only root/administrator can run this program.
  Error: (CLI:002) Syntax Error.
  Error: (CLI:023) No controller detected.
  Make sure respective device drivers are loaded.
  Error: (CLI:175) Specified drive does not exist.
  $ run help error | wc -l
  178
