Every way a command changes the virtual host's state reaches the saved file.
After each command below the state the run ended with (written to
$ZT_SIM_FINAL_STATE) is the state in the system file, and the file changed:
device nodes made, parameters written, units made, migrated, verified,
rebuilt, deleted, exported and imported, drives taken out and found again,
enclosure and drive identify lights, firmware images staged on the
controller and on a drive, a battery test, the oldest series' commands, the
SCSI layer's device list, injected faults used up, the management lock.

  $ zt_vhost create default system.json
  $ zt_vhost image controller ctl.img
  $ zt_vhost image drive drive.img model="Brennic BX4T-SAS6"
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_FINAL_STATE=$PWD/final.json
  $ check() {
  >   cp system.json before.json; rm -f final.json
  >   zt_cli_sim "$@" > said 2>&1 < /dev/null
  >   python3 - "$*" <<'PY'
  > import json, sys
  > saved = json.load(open('system.json'))
  > final = json.load(open('final.json'))
  > changed = saved != json.load(open('before.json'))
  > print(('saved' if saved == final else 'LOST') + ('' if changed else ' (nothing changed)') + ': ' + sys.argv[1])
  > PY
  > }
  $ check show
  saved: show
  $ check /c0/u0 set cache=off
  saved: /c0/u0 set cache=off
  $ check /c0/u0 start verify
  saved: /c0/u0 start verify
  $ check /c0/u0 stop verify
  saved: /c0/u0 stop verify
  $ check /c0/p8 remove quiet
  saved: /c0/p8 remove quiet
  $ check /c0 rescan
  saved: /c0 rescan
  $ check /c0/u3 remove quiet
  saved: /c0/u3 remove quiet
  $ check /c0 rescan
  saved: /c0 rescan
  $ check /c0/u2 del quiet
  saved: /c0/u2 del quiet
  $ check /c0 add type=single disk=9
  saved: /c0 add type=single disk=9
  $ check /c0/e0/slot11 set identify=on
  saved: /c0/e0/slot11 set identify=on
  $ check /c0/p1 set identify=on
  saved: /c0/p1 set identify=on
  $ check /c0 set rebuild=disable
  saved: /c0 set rebuild=disable
  $ check /c0 set capture=enable
  saved: /c0 set capture=enable
  $ check /c0 update fw=ctl.img force
  saved: /c0 update fw=ctl.img force
  $ check /c0/p0 update fw=drive.img force
  saved: /c0/p0 update fw=drive.img force
  $ check /c0/bbu test quiet
  saved: /c0/bbu test quiet
  $ check /c0/u0 migrate type=raid5 disk=8
  saved: /c0/u0 migrate type=raid5 disk=8
  $ check /c1/u4 del quiet
  saved: /c1/u4 del quiet
  $ check /c4/u0 start verify
  saved: /c4/u0 start verify
  $ check /c4/u0 set cache=off
  saved: /c4/u0 set cache=off
  $ zt_vhost fault system.json request=0x108 errno=EBUSY times=1
  $ check /c1 show
  saved: /c1 show
  $ zt_vhost fault system.json lock-held host=0 holder=elsewhere
  $ check /c0/u0 set cache=on
  saved: /c0/u0 set cache=on

A command that changes nothing saves nothing.

  $ check /c0 show
  saved (nothing changed): /c0 show
