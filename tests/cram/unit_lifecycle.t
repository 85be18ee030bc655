A unit's life on the virtual host: it initialises as the virtual clock
moves on, runs degraded when a member is pulled, and rebuilds onto a spare
made from a drive put into an empty bay. Every change writes its line in
the operation log and the controller posts its events.

  $ zt_vhost create blank6 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ events() { python3 -c "import json; [print(e['seq'], e['time'], hex(e['code']), e['param']) for e in json.load(open('system.json'))['controllers'][0]['events'] if e['seq'] > 5]"; }

  $ run /c0 add type=raid5 disk=0-2 stripe=64
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    INITIALIZING   -       0%      -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      OK             -       -       p1    -       1863.02   
  u0-2     DISK      OK             -       -       p2    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  
  $ zt_vhost advance system.json 1800
  $ run /c0/u0 show status
  /c0/u0 status = INITIALIZING
  
  $ run /c0/u0 show initializestatus
  /c0/u0 is initializing with Percent Completion = 50%
  
  $ zt_vhost advance system.json 1800
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    OK             -       -       -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      OK             -       -       p1    -       1863.02   
  u0-2     DISK      OK             -       -       p2    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  

A member is pulled: the unit runs degraded; the drive's port is empty.

  $ zt_vhost pull system.json host=0 port=1
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    DEGRADED       -       -       -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      DEGRADED       -       -       -     -       0         
  u0-2     DISK      OK             -       -       p2    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/p1 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p1     NOT-PRESENT      -      -           -             -
  

A new drive goes into the empty bay p15 and becomes a spare; on the next
tick the controller rebuilds onto it.

  $ zt_vhost insert system.json host=0 port=15
  $ run /c0 add type=spare disk=15
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  WARNING: This Spare unit may replace failed drive of same interface type only.
  
  $ zt_vhost advance system.json 60
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    REBUILDING     3%      -       -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      REBUILDING     -       -       p15   -       1863.02   
  u0-2     DISK      OK             -       -       p2    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  
  $ zt_vhost advance system.json 1800
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    OK             -       -       -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      OK             -       -       p15   -       1863.02   
  u0-2     DISK      OK             -       -       p2    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  

A failed drive degrades the unit too; with no spare left it stays degraded.

  $ zt_vhost fail system.json host=0 port=2
  $ run /c0/u0 show status
  /c0/u0 status = DEGRADED
  
  $ zt_vhost advance system.json 600
  $ run /c0/u0 show status
  /c0/u0 status = DEGRADED
  

The events the controller posted, and the tester's mistakes.

  $ events
  6 1767225600 0xc unit=0
  7 1767229200 0x7 unit=0
  8 1767229200 0x2 unit=0
  9 1767229200 0x19 port=1
  10 1767229200 0x1a port=15
  11 1767229260 0xb unit=0
  12 1767231060 0x5 unit=0
  13 1767231060 0xa port=2
  14 1767231060 0x2 unit=0
  $ zt_vhost pull system.json host=0 port=1
  zt_vhost: no drive on port 1
  [1]
  $ zt_vhost insert system.json host=0 port=0
  zt_vhost: port 0 is taken
  [1]
  $ zt_vhost pull system.json host=0 port=7 extra
  zt_vhost: unknown word "extra"
  [1]
  $ zt_vhost advance system.json soon
  zt_vhost: bad number of seconds "soon"
  [1]

The operation log: one line per change, the creation's and its settings'.

  $ cut -c25- system.json.d/var/log/zt_mgmt.log
   CLI [Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=64, make os aware=yes, unit created=0): Success]
   CLI [Set DataSafe Mode(controller=0, unit=0, mode=balance): Success]
   CLI [Enabled Unit Queuing(controller=0, unit=0): Success]
   CLI [Create Unit(controller=0 drives=15, type=SPARE, stripe=n/a, make os aware=yes, unit created=1): Success]
