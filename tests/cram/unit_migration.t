Migrating a unit on the virtual host: a mirror grows into a RAID 5 with an
added drive and runs as a migration on the virtual clock until it is the new
unit; a mirror splits into two single drives. Refusals come before anything
is sent; every change writes its line in the operation log.

  $ zt_vhost create blank6 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ run() { rm -f trace; zt_cli_sim "$@" < /dev/null; }
  $ log() { cut -c25- system.json.d/var/log/zt_mgmt.log; }
  $ reconfigures() { grep -c ' packet 0x6F ' trace; }
  $ run /c0 add type=raid1 disk=0-1 > /dev/null

A unit still initializing does not migrate.

  $ run /c0/u0 migrate type=raid5 disk=2
  Error: (CLI:019) Invalid operation for the current state of the specified unit.
  
  
  [1]
  $ zt_vhost advance system.json 100000
  $ : > system.json.d/var/log/zt_mgmt.log

The words are checked first, then the path from the unit's type to the
target, then the target's own rules (drive count, stripe).

  $ run /c0/u0 migrate disk=2
  Error: (CLI:040) Invalid unit command value.
  
  
  [1]
  $ run /c0/u0 migrate type=jbod disk=2
  Error: (CLI:046) Invalid unit migration RAID type.
  
  
  [1]
  $ run /c0/u0 migrate type=raid1 disk=2
  Error: (CLI:045) Invalid unit migration path.
  
  
  [1]
  $ run /c0/u0 migrate type=raid5 disk=2 group=3
  Error: (CLI:040) Invalid unit command value.
  
  
  [1]
  $ run /c0/u0 migrate type=raid5 disk=2 stripe=32
  Error: (CLI:027) Invalid stripe size specified.
  
  
  [1]
  $ run /c0/u0 migrate type=raid10 disk=2
  Error: (CLI:010) Invalid number of ports/drives specified.
  
  
  [1]

The drives listed join the unit's. A list that names one of the unit's
drives but leaves out the other would drop data: it is refused and nothing
is sent to the controller.

  $ run /c0/u0 migrate type=raid5 disk=0:2
  Error: (CLI:047) Invalid migration excluded drive(s).
  
  
  [1]
  $ reconfigures
  0
  [1]
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    OK             -       -       -     -       1863.02   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      OK             -       -       p1    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       1863.02   
  

RAID 1 to RAID 5 with an added drive: the unit shows as a migrator with the
unit as it was ("su") and as it becomes ("du") until the task ends.

  $ run /c0/u0 migrate type=raid5 disk=2 stripe=64
  Sending migration message to /c0/u0 ... Done.
  
  $ reconfigures
  1
  $ zt_vhost advance system.json 3600
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       Migrator  MIGRATING      -       50%     -     -       -         
  
  su0      RAID-1    MIGRATING      -       50%     -     -       1863.02   
  su0-0    DISK      OK             -       -       p0    -       1863.02   
  su0-1    DISK      OK             -       -       p1    -       1863.02   
  su0/v0   Volume    -              -       -       -     -       1863.02   
  
  du1      RAID-5    MIGRATING      -       50%     -     64K     3726.03   
  du1-0    DISK      OK             -       -       p0    -       1863.02   
  du1-1    DISK      OK             -       -       p1    -       1863.02   
  du1-2    DISK      OK             -       -       p2    -       1863.02   
  du1/v0   Volume    -              -       -       -     -       N/A       
  
  $ run /c0/u0 migrate type=raid5 disk=3
  Error: (CLI:019) Invalid operation for the current state of the specified unit.
  
  
  [1]
  $ zt_vhost advance system.json 3600
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     3726.03   ON     OFF    
  
  $ log
   CLI [Start Migrate Unit(controller=0, unit=0, drives=0 1 2, type=RAID 5, stripe=64, make os aware=yes): Success]

Migrating to the same layout is the controller's refusal.

  $ run /c0/u0 migrate type=raid5
  Sending migration message to /c0/u0 ... Failed.
  (0x0B:0x005B): Source and destination units have the same drives, configuration and stripe size
  
  
  [1]

A RAID 5 does not become a mirror, nor a JBOD a RAID 5.

  $ run /c0/u0 migrate type=raid1
  Error: (CLI:045) Invalid unit migration path.
  
  
  [1]
  $ run /c0 add type=jbod disk=9 > /dev/null
  $ run /c0/u1 migrate type=raid5 disk=10-11
  Error: (CLI:045) Invalid unit migration path.
  
  
  [1]
  $ run /c0/u1 del quiet > /dev/null

"type=single" splits a mirror into two single drives; the halves keep the
mirror's write cache and auto-verify settings.

  $ run /c0 add type=raid1 disk=5-6 > /dev/null
  $ zt_vhost advance system.json 100000
  $ : > system.json.d/var/log/zt_mgmt.log
  $ run /c0/u1 migrate type=single disk=7
  Error: (CLI:040) Invalid unit command value.
  
  
  [1]
  $ run /c0/u1 migrate type=single noscan
  Sending migration message to /c0/u1 ... Done.
  Split or migrate u1 to [u1, u2].
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     3726.03   ON     OFF    
  u1    SINGLE    OK             -       -       -       1863.02   ON     OFF    
  u2    SINGLE    OK             -       -       -       1863.02   ON     OFF    
  
  $ log
   CLI [Split Mirror(controller=0, unit=1, make os aware=no): Success]
   CLI [Enable Write Cache(controller=0, unit=1): Success]
   CLI [Disable Auto Verify(controller=0, unit=1): Success]

The oldest series does not migrate units.

  $ zt_vhost create arch3 old.json
  $ ZT_SIM_SYSTEM=$PWD/old.json zt_cli_sim /c0/u0 migrate type=raid5 disk=3 < /dev/null
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
