"show alarms" on architecture 8: the UTC date column, debug events left
out, reverse order, and the events a unit's task posts on the virtual
clock.

  $ export TZ=UTC
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ zt_vhost create blank8 system.json && export ZT_SIM_SYSTEM=$PWD/system.json
  $ python3 -c "
  > import json; d=json.load(open('system.json')); c=d['controllers'][0]
  > info=dict(c['events'][0], time=0)
  > c['events']=[info, dict(info, seq=2, time=60, severity=4), dict(info, seq=3, time=120, code=0x31)]
  > json.dump(d, open('system.json','w'))"
  $ run /c0 show alarms
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Thu Jan 01 1970 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  $ run /c0 add type=raid1 disk=0-1
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ zt_vhost advance system.json 3600
  $ run /c0 show events
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Thu Jan 01 1970 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x000C): Initialize started: unit=0
  c0   [Thu Jan 01 2026 01:00:00]  INFO      (0x04:0x0007): Initialize completed: unit=0
  
  $ run /c0 show aens reverse anything
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Thu Jan 01 2026 01:00:00]  INFO      (0x04:0x0007): Initialize completed: unit=0
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x000C): Initialize started: unit=0
  c0   [Thu Jan 01 1970 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  $ run /c0 show alarms bogus
  Error: (CLI:031) Invalid controller command.
  
  
  [1]
  $ run show alarms bogus
  
  Ctl  Date                        Severity  Alarm Message
  ------------------------------------------------------------------------------
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
