The shell-level commands act on every controller at once; each has its own
error code for a word it does not know. Every command that ran ends with an
empty line.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }

Comments and quit words
-----------------------

Only "#" standing alone makes a comment; a word that merely begins with "#"
reaches the shell and is not one of its commands.

  $ run '#' show
  $ run '#abc'
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ printf '# a comment\nexit\nshow\n' | zt_cli_sim
  //lab7> //lab7>  (no-eol)

Without a controller
--------------------

  $ run show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ run show bogus
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ run show diag rebuild verify selftest
  
  $ run show alarms
  

The alarm header is written before the word after "alarms" is looked at;
with no controller nothing judges that word.

  $ run show alarms reverse
  
  Ctl  Date                        Severity  Alarm Message
  ------------------------------------------------------------------------------
  
  $ run show alarms xyz
  
  Ctl  Date                        Severity  Alarm Message
  ------------------------------------------------------------------------------
  
  $ run flush
  
  $ run flush now
  Error: (CLI:091) Invalid flush command.
  
  
  [1]
  $ run update
  Error: (CLI:092) Invalid update command.
  
  
  [1]
  $ run update force fw=image.bin
  Error: (CLI:092) Invalid update command.
  
  
  [1]
  $ run update fw=image.bin
  Error: (CLI:023) No controller detected.
  Make sure respective device drivers are loaded.
  
  
  [1]
  $ run commit
  
  $ run commit c0
  Error: (CLI:093) Invalid commit command.
  
  
  [1]
  $ run rescan
  
  $ run rescan noscan
  
  $ run rescan c0 noscan
  Error: (CLI:089) Invalid rescan command.
  
  
  [1]

Each command's help word shows its page instead.

  $ run show help
  
    show          
    show ver      
    show alarms [reverse]
    show events [reverse]
    show AENs [reverse]
    show diag     
    show rebuild                                          (5000 series)
    show verify                                           (5000 series)
    show selftest                                         (5000 series)
  
  $ run flush '?'
  
    flush      
  
  $ run update help
  
    update fw=filename_with_path [force]                  (5000 series)
  
  $ run commit help
  
    commit                        (Windows only) (Also known as shutdown)
  
  $ run rescan noscan help
  
    rescan [noscan]
  

The older command syntax: "info" is a first word of any line and shows the
(here empty) summary; "set" looks its controller up; "createunit" is a shell
command only in the old input style.

  $ run info
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ run set rebuild c0 2
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run createunit c0
  Error: (CLI:041) Invalid shell command.
  
  
  [1]

Old input style
---------------

The shell-level words are the dispatcher's own; there is no focus.

  $ export ZT_CLI_INPUT_STYLE=old
  $ run show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ run //lab7 show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ run bogus
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ run focus c0
  Error: (CLI:055) Invalid feature, only available with ZT_CLI_INPUT_STYLE=new
  
  
  [1]
  $ run cf /
  Error: (CLI:055) Invalid feature, only available with ZT_CLI_INPUT_STYLE=new
  
  
  [1]

"rescan" takes controller names here, and writes one more empty line.

  $ run rescan
  
  
  $ run rescan c0 noscan
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run rescan x1
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run update
  Error: (CLI:092) Invalid update command.
  
  
  [1]

"commit" and "flush" name a controller in the older syntax; with a help word
anywhere in the line they are the shell's.

  $ run commit
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run commit help
  
    commit                        (Windows only) (Also known as shutdown)
  
  $ run shutdown '?'
  
    commit                        (Windows only) (Also known as shutdown)
  
  $ run flush '?'
  
    flush      
  
