The system file is the user's test bench: runs on it never lose, overwrite
or half-write what it holds.

  $ zt_vhost create arch8 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ slots() { python3 -c "import json; d=json.load(open('system.json')); print(''.join('1' if s.get('identify') else '.' for s in d['controllers'][0]['enclosures'][0]['subEnclosures'][0]['slots']))"; }

Runs on one file take turns: each holds the file's lock from reading the
state to writing it back. Twenty pairs of runs, the two of a pair at once,
each setting the identify of a slot of its own: every change is kept.

  $ for round in $(seq 0 19); do
  >   state=$( [ $((round / 8 % 2)) = 0 ] && echo on || echo off )
  >   zt_cli_sim /c0/e0/slot$((2 * round % 16)) set identify=$state >/dev/null & first=$!
  >   zt_cli_sim /c0/e0/slot$((2 * round % 16 + 1)) set identify=$state >/dev/null & second=$!
  >   wait $first && wait $second || echo "round $round failed"
  >   slots
  > done
  11..............
  1111............
  111111..........
  11111111........
  1111111111......
  111111111111....
  11111111111111..
  1111111111111111
  ..11111111111111
  ....111111111111
  ......1111111111
  ........11111111
  ..........111111
  ............1111
  ..............11
  ................
  11..............
  1111............
  111111..........
  11111111........

A state that cannot be written is a failed run, whatever the command said
before: the error goes to standard error, the status is 1 and the file keeps
what it had. Here the file may not grow beyond 1 KB (as on a full disk).

  $ cp system.json before.json
  $ (trap '' XFSZ; ulimit -f 1; zt_cli_sim /c0/e0/slot15 set identify=on)
  Setting Slot Identify on /c0/e0/slot15 to [on] ... Done.
  
  zt_cli_sim: cannot save system file */system.json: File too large; the changes of this run are lost (glob)
  [1]
  $ cmp system.json before.json
  $ ls
  before.json
  system.json
  system.json.lock

The temporary file is made exclusively: a link planted at its name (the
process's own number) is removed, never followed, and its target stays as
it was. Temporary files a killed run left behind go as well; other files
stay.

  $ echo precious > target
  $ touch system.json.tmp.999999999 system.json.tmp.notes
  $ bash -c 'ln -s $PWD/target system.json.tmp.$$; exec zt_cli_sim /c0/e0/slot15 set identify=on'
  Setting Slot Identify on /c0/e0/slot15 to [on] ... Done.
  
  $ cat target
  precious
  $ ls
  before.json
  system.json
  system.json.lock
  system.json.tmp.notes
  target
  $ slots
  11111111.......1

A file that is not a system is refused with its name and the key, and left
untouched.

  $ refuse() {
  >   printf '%s' "$1" > bad.json; cp bad.json bad.copy
  >   ZT_SIM_SYSTEM=$PWD/bad.json zt_cli_sim show > said 2>&1; echo "status $?"
  >   sed "s|$PWD/||" said; cmp bad.json bad.copy && echo unchanged
  > }
  $ refuse '[1, 2]'
  status 2
  zt_cli_sim: system file bad.json: (top level): expected an object
  unchanged
  $ refuse '"text"'
  status 2
  zt_cli_sim: system file bad.json: (top level): expected an object
  unchanged
  $ refuse 'null'
  status 2
  zt_cli_sim: system file bad.json: (top level): expected an object
  unchanged
  $ refuse '{"host": 5}'
  status 2
  zt_cli_sim: system file bad.json: host: expected an object
  unchanged
  $ refuse '{"controllers": {"driver": "zw-sas"}}'
  status 2
  zt_cli_sim: system file bad.json: controllers: expected an array
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "drives": [{"port": "three"}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].drives[0].port: expected a number
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "units": [{"number": 0, "members": 5}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].units[0].members: expected an array
  unchanged
  $ refuse '{"host": {"name": ["vhost"]}}'
  status 2
  zt_cli_sim: system file bad.json: host.name: expected a text
  unchanged
  $ refuse '{"host": {"clock": 1e30}}'
  status 2
  zt_cli_sim: system file bad.json: host.clock: number out of range
  unchanged
  $ refuse '{"host": {"clock": -5}}'
  status 2
  zt_cli_sim: system file bad.json: host.clock: expected 0 to 253402300799
  unchanged
  $ refuse '{"host": {"uid": 18446744073709551615}}'
  status 2
  zt_cli_sim: system file bad.json: host.uid: number out of range
  unchanged
  $ refuse '{"notes": {"size": -1e300}}'
  status 2
  zt_cli_sim: system file bad.json: notes.size: number out of range
  unchanged
  $ refuse "$(python3 -c "print('[' * 100000 + ']' * 100000)")"
  status 2
  zt_cli_sim: system file bad.json nests deeper than 64 levels
  unchanged
  $ refuse '{"host": '
  status 2
  zt_cli_sim: system file bad.json is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 10: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal
  unchanged

Faults that could never be used are refused too, when the file is loaded
and when zt_vhost is asked to add them.

  $ refuse '{"faults": [{"op": "ioctl", "errno": "EIO"}, {"op": "frob", "errno": "EIO"}]}'
  status 2
  zt_cli_sim: system file bad.json: faults[1].op: unknown op "frob" (ioctl, open, read or write)
  unchanged
  $ refuse '{"faults": [{"errno": "EWHAT"}]}'
  status 2
  zt_cli_sim: system file bad.json: faults[0].errno: unknown errno "EWHAT"
  unchanged
  $ refuse '{"faults": [{"errno": "EIO", "times": 0}]}'
  status 2
  zt_cli_sim: system file bad.json: faults[0].times: expected at least 1
  unchanged
  $ refuse '{"faults": [{"parameter": "table 4", "firmwareError": 268}]}'
  status 2
  zt_cli_sim: system file bad.json: faults[0].parameter: expected 0xTTTT:I, not "table 4"
  unchanged
  $ refuse '{"faults": [{"op": "open", "path": "/proc/devices"}]}'
  status 2
  zt_cli_sim: system file bad.json: faults[0]: no effect: give errno, driverStatus, firmwareError or legacyStatus
  unchanged

  $ cp system.json before.json
  $ zt_vhost fault system.json op=frob errno=EIO
  zt_vhost: unknown op "frob" (ioctl, open, read or write)
  [1]
  $ zt_vhost fault system.json errno=EIO times=0
  zt_vhost: faults[0].times: expected at least 1
  [1]
  $ zt_vhost fault system.json parameter=0x402 firmware-error=0x010C
  zt_vhost: expected 0xTTTT:I, not "0x402"
  [1]
  $ cmp system.json before.json

A run that finds the lock held waits, says so after a second, naming the
number the holder wrote into the lock file, and gives up after
$ZT_SIM_LOCK_TIMEOUT seconds (60 without it), changing nothing.

  $ python3 -c "
  > import fcntl, time
  > lock = open('system.json.lock', 'w')
  > fcntl.flock(lock, fcntl.LOCK_EX)
  > lock.write('4242\n'); lock.flush()
  > time.sleep(120)" & holder=$!
  $ while ! grep -qs 4242 system.json.lock; do sleep 0.1; done
  $ cp system.json before.json
  $ ZT_SIM_LOCK_TIMEOUT=2 zt_cli_sim /c0/e0/slot3 set identify=on 2>&1 | sed "s|$PWD/||g"; echo "status ${PIPESTATUS[0]}"
  waiting for system.json.lock (held by pid 4242)
  zt_cli_sim: cannot lock system file system.json: system.json.lock is held by pid 4242; gave up after 2 seconds
  status 2
  $ cmp system.json before.json
  $ kill $holder; wait $holder 2>/dev/null || true

A run that needs no controller (help) does not wait: it reads no more than
the file's host section. A refused shell word answers at once with its own
error: it is looked up before any controller is.

  $ python3 -c "
  > import fcntl, time
  > lock = open('system.json.lock', 'w')
  > fcntl.flock(lock, fcntl.LOCK_EX)
  > lock.write('4242\n'); lock.flush()
  > time.sleep(120)" & holder=$!
  $ while ! grep -qs 4242 system.json.lock; do sleep 0.1; done
  $ ZT_SIM_LOCK_TIMEOUT=0 zt_cli_sim help | head -1
  
  $ ZT_SIM_LOCK_TIMEOUT=0 zt_cli_sim frobnicate
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ ZT_SIM_LOCK_TIMEOUT=0 ZT_CLI_INPUT_STYLE=old zt_cli_sim frobnicate 2>&1
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ kill $holder; wait $holder 2>/dev/null || true

An interactive run and a command file hold the lock for one command at a
time: between commands, and while the session waits for its next line,
other runs go ahead.

  $ mkfifo typed
  $ zt_cli_sim < typed > session.out 2>&1 & session=$!
  $ exec 8> typed
  $ echo "/c0/e0/slot4 set identify=on" >&8
  $ until [ "$(slots | cut -c5)" = 1 ]; do sleep 0.1; done
  $ ZT_SIM_LOCK_TIMEOUT=10 zt_cli_sim /c0/e0/slot5 set identify=on
  Setting Slot Identify on /c0/e0/slot5 to [on] ... Done.
  
  $ echo "/c0/e0/slot6 set identify=on" >&8
  $ exec 8>&-; wait $session
  $ grep -c Done session.out
  2
  $ slots
  11111111.......1
  $ printf '/c0/e0/slot4 set identify=off\n/c0/e0/slot5 set identify=off\n' > commands
  $ zt_cli_sim -f commands | grep -c Done
  2
  $ slots
  1111..11.......1

A command file run for JSON saves each line's changes when the line ends,
as the text run does: while its second line waits for an answer, the first
line's change is already in the file.

  $ printf '/c0/e0/slot4 set identify=on\n/c0/u0 del\n' > commands
  $ mkfifo answer
  $ zt_cli_sim --json -f commands < answer > document & run=$!
  $ exec 8> answer
  $ for _ in $(seq 100); do [ "$(slots | cut -c5)" = 1 ] && break; sleep 0.1; done
  $ slots
  11111.11.......1
  $ echo n >&8; exec 8>&-; wait $run
  $ grep -o '"outcome":"[a-z]*"' document
  "outcome":"done"
  "outcome":"declined"

A 0600 system file stays 0600 when a change is saved.

  $ chmod 600 system.json
  $ zt_cli_sim /c0/e0/slot6 set identify=off > /dev/null
  $ stat -c %a system.json
  600

A unit name that is not UTF-8 is kept as the firmware keeps it: the file
holds its bytes in hexadecimal, and the next run shows it back. Every change
of a command file is saved with it; no temporary file stays.

  $ zt_vhost create default bytes.json
  $ printf '/c0/u0 set name=\xff\xfe\n/c0/u1 set name=ok\n' > named
  $ ZT_SIM_SYSTEM=$PWD/bytes.json zt_cli_sim -f named | cat -v
  //vhost01> /c0/u0 set name=M-^?M-~
  Naming unit /c0/u0 to [M-^?M-~] ... Done.
  
  //vhost01> /c0/u1 set name=ok
  Naming unit /c0/u1 to [ok] ... Done.
  
  //vhost01> 
  $ grep -c '"nonUtf8Bytes": "fffe"' bytes.json
  1
  $ ZT_SIM_SYSTEM=$PWD/bytes.json zt_cli_sim /c0/u0 show name | cat -v
  /c0/u0 name = M-^?M-~                   
  
  $ ZT_SIM_SYSTEM=$PWD/bytes.json zt_cli_sim /c0/u1 show name
  /c0/u1 name = ok                   
  
  $ ls -d bytes.json*
  bytes.json
  bytes.json.d
  bytes.json.lock
  $ zt_vhost fault bytes.json parameter=$'\xff' errno=EIO 2>&1 | cat -v
  zt_vhost: expected 0xTTTT:I, not "M-oM-?M-="

When the state cannot be saved, the operation log, which already says the
change succeeded, says it was lost.

  $ (trap '' XFSZ; ulimit -f 1; ZT_SIM_SYSTEM=$PWD/bytes.json zt_cli_sim /c0/u1 set name=gone 2>/dev/null)
  Naming unit /c0/u1 to [gone] ... Done.
  
  [1]
  $ tail -2 bytes.json.d/var/log/zt_mgmt.log | cut -c26-
  CLI [Set Unit Name(controller=0, unit=1, name=gone): Success]
  zt_cli_sim [cannot save system file */bytes.json: File too large; the changes this run logged are lost] (glob)

The log's folders are made 0755 whatever the umask, and a link planted for
the log or one of its folders is never followed.

  $ zt_vhost create default fresh.json
  $ (umask 000; ZT_SIM_SYSTEM=$PWD/fresh.json zt_cli_sim /c0/u0 set name=one > /dev/null)
  $ stat -c %a fresh.json.d fresh.json.d/var fresh.json.d/var/log
  755
  755
  755
  $ echo precious > target
  $ rm fresh.json.d/var/log/zt_mgmt.log; ln -s $PWD/target fresh.json.d/var/log/zt_mgmt.log
  $ ZT_SIM_SYSTEM=$PWD/fresh.json zt_cli_sim /c0/u0 set name=two
  Naming unit /c0/u0 to [two] ... Error: Could not open file /var/log/zt_mgmt.log
  Done.
  
  $ rm -r fresh.json.d/var/log; ln -s $PWD fresh.json.d/var/log
  $ ZT_SIM_SYSTEM=$PWD/fresh.json zt_cli_sim /c0/u0 set name=three
  Naming unit /c0/u0 to [three] ... Error: Could not open file /var/log/zt_mgmt.log
  Done.
  
  $ cat target
  precious
  $ ls zt_mgmt.log
  ls: cannot access 'zt_mgmt.log': No such file or directory
  [2]

Values the firmware bounds are bounded in the file too: the capture
buffer, the lists of drives out of the bays, a unit's type and members (in
the controller's list and carried by exported drives), and its number,
used once per controller.

  $ refuse '{"controllers": [{"driver": "zw-sas", "captureSegments": 4000000000}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].captureSegments: expected 0 to 1024
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "captureSegmentBytes": 4000000000}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].captureSegmentBytes: expected 0 to 65536
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "pulled": [5]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].pulled[0]: expected an object
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "unseen": [{"port": -1}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].unseen[0].port: expected 0 to 65535
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "units": [{"number": 0, "type": "raid7"}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].units[0].type: expected a unit type (raid0, raid1, raid5, raid6, raid10, raid50, single, disk, spare, jbod, migrating) or its code 0 to 255
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "units": [{"number": 0, "members": [0, null, {"port": 3}, 70000]}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].units[0].members[3]: expected 0 to 65535
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "units": [{"number": 0, "members": ["two"]}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].units[0].members[0]: expected a port number, null or an object
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "drives": [{"port": 1, "carries": {"number": 0, "type": "nothing"}}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].drives[0].carries.type: expected a unit type (raid0, raid1, raid5, raid6, raid10, raid50, single, disk, spare, jbod, migrating) or its code 0 to 255
  unchanged
  $ refuse '{"controllers": [{"driver": "zw-sas", "units": [{"number": 0}, {"number": 1}, {"number": 0}]}]}'
  status 2
  zt_cli_sim: system file bad.json: controllers[0].units[2].number: unit 0 is already units[0]
  unchanged
