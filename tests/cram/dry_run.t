A dry run (--dry-run) makes every check and every read of a change command
and changes nothing: the system file stays the same byte for byte, the
trace holds reads only, no question is asked and the operation log stays
empty. A check that would stop the real command stops the dry run with the
same error text and exit status.

  $ zt_vhost create default system.json
  $ zt_vhost image controller other.img arch=8
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ dry() {
  >   cp system.json before.json; rm -f trace
  >   zt_cli_sim --dry-run "$@" < /dev/null; status=$?
  >   cmp -s system.json before.json && echo "(system file unchanged)" || echo "(SYSTEM FILE CHANGED)"
  >   return $status
  > }
  $ changes() { grep -vE '^(open \S+ r|ioctl \S+ (0x10[1-5]|0x108 read|0x108 scsi \S+ (INQUIRY|RECEIVE DIAGNOSTIC|READ BUFFER)|0x1C|0x1F packet 0x52 read))( |$)' trace | wc -l; }

A fresh system file has no device nodes yet, and a dry run makes none: the
program refuses the node it would make where it meets the OS, as it refuses
every change that gets that far in a dry run, and says so as its own fault.

  $ dry show
  internal error: a dry run tried to send a device-node creation (/dev/zte0)
  (system file unchanged)
  [70]
  $ zt_cli_sim show > /dev/null

A read-only command runs as usual.

  $ dry /c0/u0 show cache
  /c0/u0 Write Cache = on
  
  (system file unchanged)

The oldest series hands each event out once: reading them empties its queue,
and the virtual host would save that. After a dry run it saves nothing.

  $ dry /c4 show alarms | tail -3
  c4   -                           INFO      (0x0F:0x0001): Soft reset occurred
  
  (system file unchanged)
  $ changes
  0

A change: its action lines close with "(dry run)" and nothing is sent.

  $ dry /c0/u0 set cache=off
  Setting Write Cache Policy on /c0/u0 to [off] ... (dry run)
  
  (system file unchanged)
  $ changes
  0

No question is asked: nothing is at risk. And the operation log, a
record of changes made, has nothing to record.

  $ dry /c0/p8 remove
  Removing port /c0/p8 ... (dry run)
  
  
  (system file unchanged)
  $ ls system.json.d/var/log 2>/dev/null | wc -l
  0

A unit that the controller would take: its drive checks pass, nothing is
created (the settings that follow a real creation have no unit to go to).
With --json the action says what it would change and that it was a dry run.

  $ dry /c0 add type=single disk=8 name=scratch
  Creating new unit on controller /c0 ... (dry run)
  
  (system file unchanged)
  $ changes
  0
  $ zt_cli_sim --dry-run --json /c0/u0 set cache=off < /dev/null | python3 "$TESTDIR/../json_report.py"
  valid zt_cli/1
  command: /c0/u0 set cache=off
    action {"action": "Setting Write Cache Policy on /c0/u0 to [off] ...", "path": "/c0/u0", "key": "write_cache", "value": false, "outcome": "dry-run"}

Stopped by a check, with the real command's error: a drive in use...

  $ dry /c0 add type=raid1 disk=0-1
  Creating new unit on controller /c0 ... (0x0B:0x001F): One or more of the specified drives belong to another unit
  
  
  (system file unchanged)
  [1]
  $ changes
  0
  $ zt_cli_sim /c0 add type=raid1 disk=0-1
  Creating new unit on controller /c0 ... (0x0B:0x001F): One or more of the specified drives belong to another unit
  
  
  [1]

...a refusal of the unit's type (a spare is never rebuilt)...

  $ dry /c0/u3 start rebuild disk=8
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  (system file unchanged)
  [1]
  $ zt_cli_sim /c0/u3 start rebuild disk=8
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  [1]

...and a firmware image for another architecture.

  $ dry /c0 update fw=other.img 2>&1 | tail -5
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0068): Incompatible firmware architecture.
  
  
  (system file unchanged)
  $ changes
  0
  $ zt_cli_sim /c0 update fw=other.img < /dev/null 2>&1 | tail -4
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0068): Incompatible firmware architecture.
  
  

A command file: every command is a dry run, the first error ends it.

  $ printf '/c0/u0 show cache\n/c0/u9 set cache=off\n/c0/u0 set cache=off\n' > commands
  $ dry -f commands
  //vhost01> /c0/u0 show cache
  /c0/u0 Write Cache = on
  
  //vhost01> /c0/u9 set cache=off
  Error: (CLI:006) Specified unit does not exist.
  
  
  (system file unchanged)
  [1]

--dry-run comes first (or right after --json); alone it is refused.

  $ zt_cli_sim --dry-run
  Error: --dry-run needs a command or -f and a command file.
  
  [1]
  $ zt_cli_sim --json --dry-run /c0/u0 show cache | python3 -c 'import json,sys; d=json.load(sys.stdin); print(d["exit_status"], d["command"]["attributes"][0]["value"])'
  0 True
