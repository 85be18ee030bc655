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

The ring holds 256 events: event N sits in slot (N - 1) mod 256, so once it
is full the newest overwrite the oldest, and the listing still runs from
the oldest kept to the newest.

  $ zt_vhost create blank8 system.json
  $ zt_vhost post system.json count=255
  $ zt_vhost post system.json count=2 code=0x0044
  $ python3 -c "
  > import json; c=json.load(open('system.json'))['controllers'][0]
  > print(len(c['events']), [(e['seq'], e['slot']) for e in c['events'] if e['slot'] in (0, 1, 2, 255)])"
  256 [(256, 255), (257, 0), (258, 1), (259, 2)]
  $ run /c0 show alarms | grep -c INFO
  256
  $ run /c0 show alarms | sed -n 4p
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  $ run /c0 show alarms | tail -3
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0044): Battery voltage is normal
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0044): Battery voltage is normal
  
  $ run /c0 show alarms reverse | sed -n 4,6p
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0044): Battery voltage is normal
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0044): Battery voltage is normal
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred

"show alarms" at shell level: every controller in turn, the newer families
with their header and without debug events or code 0x31 (the controller of
architecture 8, c1, has two more events than it lists), the oldest family
(c4) newest first; "reverse" prints one header first. Reading the oldest
family's queue empties it, so the second listing has nothing of c4. The
older "alarms" takes no word.

  $ zt_vhost create default system.json
  $ python3 -c "
  > import json; d=json.load(open('system.json'))
  > for c in d['controllers']:
  >   if c.get('archId') == 8:
  >     e=c['events'][-1]; c['events'] += [dict(e, seq=e['seq']+1, severity=4), dict(e, seq=e['seq']+2, code=0x31)]
  > json.dump(d, open('system.json','w'))
  > print([(c.get('archId'), len(c['events'])) for c in d['controllers']])"
  [(10, 5), (8, 7), (6, 5), (5, 5), (None, 2)]
  $ run show alarms
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c0   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c0   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c0   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c1   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c1   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c1   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c1   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c2   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c2   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c2   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c2   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c3   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c3   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c3   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c3   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  c4   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
  c4   -                           INFO      (0x0F:0x0001): Soft reset occurred
  
  $ run show alarms reverse
  
  Ctl  Date                        Severity  Alarm Message
  ------------------------------------------------------------------------------
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  c0   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c0   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c0   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c1   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  c1   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c1   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c1   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c2   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  c2   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c2   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c2   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c3   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  c3   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c3   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c3   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  
  $ run alarms c0
  Error: (CLI:015) Invalid argument in alarms command.
  
  
  [1]
