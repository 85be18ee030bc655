The three run modes, the root check and the errors that reach the top.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json

Interactive run
---------------

No words: the prompt is "//", the short host name and "> ". End of input
ends the run with status 0.

  $ zt_cli_sim < /dev/null
  //lab7>  (no-eol)

QUIT is folded to quit and ends the run; the lines after it are not read.

  $ printf 'QUIT\n/x0 show\n' | zt_cli_sim 2>&1
  //lab7>  (no-eol)
  $ printf 'Exit\n' | zt_cli_sim
  //lab7>  (no-eol)
  $ printf 'q\n' | zt_cli_sim
  //lab7>  (no-eol)

Empty lines only prompt again. A failing command prints its error on
standard error, an empty line after it, and the next prompt follows.

  $ printf '\n   \n/x0 show\nquit\n' | zt_cli_sim 2>&1
  //lab7> //lab7> //lab7> Error: (CLI:002) Syntax Error.
  
  //lab7>  (no-eol)
  $ printf '/x0 show\n' | zt_cli_sim 2>/dev/null
  //lab7> //lab7>  (no-eol)

A last line without a newline is still run.

  $ printf '/x0 show' | zt_cli_sim 2>&1
  //lab7> Error: (CLI:002) Syntax Error.
  

A line of 254 characters is run; a longer one is reported and not run at
all (a cut command could act on the wrong drives), and reading goes on.

  $ long254=$(printf '%-254s' '/x0 show'); long255=$(printf '%-255s' '/x0 show')
  $ printf '%s\n' "$long254" | zt_cli_sim 2>&1
  //lab7> Error: (CLI:002) Syntax Error.
  
  //lab7>  (no-eol)
  $ printf '%s\n' "$long255" "$long255$long255" '/x0 show' quit | zt_cli_sim 2>&1
  //lab7> Error: Command line longer than 254 characters; it was not executed.
  
  //lab7> Error: Command line longer than 254 characters; it was not executed.
  
  //lab7> Error: (CLI:002) Syntax Error.
  
  //lab7>  (no-eol)

Ctrl-C (SIGINT) at the prompt abandons the line and prompts again; the
run goes on and ends normally.

  $ mkfifo typed
  $ zt_cli_sim < typed > session.out 2>&1 & session=$!
  $ exec 8> typed
  $ until grep -q 'lab7>' session.out; do sleep 0.1; done
  $ kill -INT $session
  $ until [ "$(grep -o 'lab7>' session.out | wc -l)" = 2 ]; do sleep 0.1; done
  $ echo 'show ver' >&8; exec 8>&-; wait $session
  $ cat session.out
  //lab7> 
  //lab7> CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  
  //lab7>  (no-eol)
  $ rm typed

One command
-----------

All words are one command line; its error goes to standard error with two
empty lines after it, and the status is 1.

  $ zt_cli_sim /X0 SHOW
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ zt_cli_sim QUIT
  $ zt_cli_sim '#' a comment

-F is not the file option, nor are three words that begin with -f.

  $ printf 'quit\n' > commands
  $ zt_cli_sim -F commands
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ zt_cli_sim -f commands again
  Error: (CLI:041) Invalid shell command.
  
  
  [1]

Command file
------------

Each line is spaced but not case-folded, and echoed after the prompt. An
empty line, like the one after the last newline, echoes a bare prompt.

  $ printf '# a comment\n\n  #   spaced  name = Keep-Case  \n' > commands
  $ zt_cli_sim -f commands
  //lab7> # a comment
  //lab7> 
  //lab7> # spaced name=Keep-Case
  //lab7> 

Any first word beginning with -f selects the file; quit ends it early.

  $ printf '#\nquit\n/x0 show\n' > commands
  $ zt_cli_sim -fx commands
  //lab7> #
  //lab7> quit
  $ zt_cli_sim -file commands
  //lab7> #
  //lab7> quit

Keywords are not folded, so QUIT is no quit word here. The first error ends
the run with status 1 and the remaining lines are not run.

  $ printf '#\nQUIT\n#\n' > commands
  $ zt_cli_sim -f commands
  //lab7> #
  //lab7> QUIT
  Error: (CLI:041) Invalid shell command.
  
  
  [1]

A missing file, or one that cannot be read, ends the run with status 1.

  $ zt_cli_sim -f missing
  Failed to open input command file
  
  
  [1]
  $ mkdir folder
  $ zt_cli_sim -f folder
  Failed to open input command file
  
  
  [1]

Only root
---------

Any other user gets error 1 and status 1, whatever the command, before
anything else is looked at.

  $ cp "$FIXTURES/nonroot.json" system.json
  $ zt_cli_sim help
  Error: (CLI:001) Only root/administrator can run this program.
  
  
  [1]
  $ zt_cli_sim quit 2>/dev/null
  [1]
  $ zt_cli_sim -f missing
  Error: (CLI:001) Only root/administrator can run this program.
  
  
  [1]
  $ printf 'quit\n' | zt_cli_sim
  Error: (CLI:001) Only root/administrator can run this program.
  
  
  [1]
