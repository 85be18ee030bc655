A unit's "show": its rows of the unit table with subunits, drives and
volumes, single attribute lines, and "show all", for units of every kind
and state the presets hold.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

Architecture 4: a RAID-5 never initialized, a RAID-1 being rebuilt, a
spare. No volume rows below architecture 5, but a volume count, read from the
unit's volume list.

  $ use arch4
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is not initialized.
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 1
  /c0/u0 name = data                 
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    OK             -       -       -     64K     1863.03   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      OK             -       -       p1    -       931.513   
  u0-2     DISK      OK             -       -       p2    -       931.513   
  
  $ run /c0/u1 show all
  /c0/u1 status = REBUILDING
  /c0/u1 is rebuilding with percent completion = 34%
  /c0/u1 is not verifying, its current state is REBUILDING
  /c0/u1 is initialized.
  /c0/u1 Write Cache = on
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-1    REBUILDING     34%     -       -     -       931.513   
  u1-0     DISK      OK             -       -       p3    -       931.513   
  u1-1     DISK      REBUILDING     -       -       p4    -       931.513   
  
  $ run /c0/u2 show all
  /c0/u2 status = OK
  /c0/u2 is not rebuilding, its current state is OK
  /c0/u2 is not verifying, its current state is OK
  /c0/u2 is initialized.
  /c0/u2 Write Cache = on
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       SPARE     OK             -       -       p5    -       931.513   
  

Architecture 6: a degraded RAID-10, a RAID-0 whose initialization is paused,
a single disk, a JBOD, a RAID-5 whose verify is paused, and a unit of a
configuration without a class name.

  $ use arch6
  $ run /c0/u0 show all
  /c0/u0 status = DEGRADED
  /c0/u0 is not rebuilding, its current state is DEGRADED
  /c0/u0 is not verifying, its current state is DEGRADED
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 1
  /c0/u0 name = mail                 
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = protection  
  /c0/u0 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-10   DEGRADED       -       -       -     64K     3726.03   
  u0-0     RAID-1    OK             -       -       -     -       -         
  u0-0-0   DISK      OK             -       -       p0    -       1863.02   
  u0-0-1   DISK      OK             -       -       p1    -       1863.02   
  u0-1     RAID-1    DEGRADED       -       -       -     -       -         
  u0-1-0   DISK      OK             -       -       p2    -       1863.02   
  u0-1-1   DISK      DEGRADED       -       -       -     -       0         
  u0/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u1 show all
  /c0/u1 status = INIT-PAUSED
  /c0/u1 is not rebuilding, its current state is INIT-PAUSED
  /c0/u1 is not verifying, its current state is INIT-PAUSED
  /c0/u1 is initializing with Percent Completion = 11%
  /c0/u1 Write Cache = on
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Auto Verify Policy = off       
  /c0/u1 Datasafe Policy = protection  
  /c0/u1 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-0    INIT-PAUSED    -       11%     -     256K    3726.03   
  u1-0     DISK      OK             -       -       p4    -       1863.02   
  u1-1     DISK      OK             -       -       p5    -       1863.02   
  u1/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u2 show all
  /c0/u2 status = OK
  /c0/u2 is not rebuilding, its current state is OK
  /c0/u2 is not verifying, its current state is OK
  /c0/u2 is initialized.
  /c0/u2 Write Cache = on
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Auto Verify Policy = off       
  /c0/u2 Datasafe Policy = protection  
  /c0/u2 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       SINGLE    OK             -       -       p6    -       1863.02   
  
  $ run /c0/u3 show all
  /c0/u3 status = OK
  /c0/u3 is not rebuilding, its current state is OK
  /c0/u3 is not verifying, its current state is OK
  /c0/u3 is initialized.
  /c0/u3 Write Cache = on
  /c0/u3 volume(s) = 1
  /c0/u3 name =                      
  /c0/u3 serial number = U0000103             
  /c0/u3 Auto Verify Policy = off       
  /c0/u3 Datasafe Policy = protection  
  /c0/u3 Command Queuing Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       JBOD      OK             -       -       p7    -       1863.02   
  
  $ run /c0/u4 show all
  /c0/u4 status = VERIFY-PAUSED
  /c0/u4 is not rebuilding, its current state is VERIFY-PAUSED
  /c0/u4 is verifying with percent completion = 70%
  /c0/u4 is initialized.
  /c0/u4 Write Cache = on
  /c0/u4 volume(s) = 1
  /c0/u4 name =                      
  /c0/u4 serial number = U0000104             
  /c0/u4 Ignore ECC policy = off       
  /c0/u4 Auto Verify Policy = on        
  /c0/u4 Datasafe Policy = protection  
  /c0/u4 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u4       RAID-5    VERIFY-PAUSED  -       70%     -     16K     1863.03   
  u4-0     DISK      OK             -       -       p10   -       931.513   
  u4-1     DISK      OK             -       -       p11   -       931.513   
  u4-2     DISK      OK             -       -       p12   -       931.513   
  u4/v0    Volume    -              -       -       -     -       1863.03   
  
  $ run /c0/u5 show all
  /c0/u5 status = OK
  /c0/u5 is not rebuilding, its current state is OK
  /c0/u5 is not verifying, its current state is OK
  /c0/u5 is initialized.
  /c0/u5 Write Cache = on
  /c0/u5 volume(s) = 1
  /c0/u5 name =                      
  /c0/u5 serial number = U0000105             
  /c0/u5 Ignore ECC policy = off       
  /c0/u5 Auto Verify Policy = off       
  /c0/u5 Datasafe Policy = protection  
  /c0/u5 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u5       UNKNOWN   OK             -       -       p13   -       931.513   
  

Architecture 7: a RAID-6 whose status is composed from its components: two
rebuilding (25% running, 75% paused) and one missing; an initialization and
a verify that run; a single drive becoming a mirror, its migration paused.

  $ use arch7
  $ run /c0/u0 show all
  /c0/u0 status = DEGRADED-RBLD
  /c0/u0 is rebuilding with percent completion = 50%(A)
  /c0/u0 is not verifying, its current state is DEGRADED-RBLD
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Basic
  /c0/u0 volume(s) = 1
  /c0/u0 name = archive              
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = protection  
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Fast Resync Tracking setting = rebuild
  /c0/u0 Parity Number = 2         
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-6    DEGRADED-RBLD  50%(A)  -       -     64K     14904.1   
  u0-0     DISK      OK             -       -       p0    -       3726.02   
  u0-1     DISK      OK             -       -       p1    -       3726.02   
  u0-2     DISK      REBUILDING     -       -       p2    -       3726.02   
  u0-3     DISK      REBUILD-PAUSED -       -       p3    -       3726.02   
  u0-4     DISK      DEGRADED       -       -       -     -       0         
  u0-5     DISK      OK             -       -       p5    -       3726.02   
  u0/v0    Volume    -              -       -       -     -       14904.1   
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 50%
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = off       
  /c0/u2 Datasafe Policy = protection  
  /c0/u2 Command Queuing Policy = on        
  /c0/u2 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-5    INITIALIZING   -       50%     -     256K    7452.05   
  u2-0     DISK      OK             -       -       p8    -       3726.02   
  u2-1     DISK      OK             -       -       p9    -       3726.02   
  u2-2     DISK      OK             -       -       p10   -       3726.02   
  u2/v0    Volume    -              -       -       -     -       7452.05   
  
  $ run /c0/u3 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       RAID-1    VERIFYING      -       25%     -     -       3726.02   
  u3-0     DISK      OK             -       -       p11   -       3726.02   
  u3-1     DISK      OK             -       -       p12   -       3726.02   
  u3/v0    Volume    -              -       -       -     -       3726.02   
  
  $ run /c0/u4 show all
  /c0/u4 status = MIGRATE-PAUSED
  /c0/u4 is not rebuilding, its current state is MIGRATE-PAUSED
  /c0/u4 is not verifying, its current state is MIGRATE-PAUSED
  /c0/u4 is initialized.
  /c0/u4 Write Cache = on
  /c0/u4 Read Cache = Intelligent
  /c0/u4 volume(s) = 1
  /c0/u4 name =                      
  /c0/u4 serial number = U0000104             
  /c0/u4 Ignore ECC policy = off       
  /c0/u4 Auto Verify Policy = off       
  /c0/u4 Datasafe Policy = protection  
  /c0/u4 Command Queuing Policy = on        
  /c0/u4 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u4       Migrator  MIGRATE-PAUSED -       75%     -     -       -         
  
  su0      SINGLE    MIGRATING      -       -       p13   -       3726.02   
  
  du1      RAID-1    MIGRATING      -       75%     -     -       3726.02   
  du1-0    DISK      OK             -       -       p13   -       3726.02   
  du1-1    DISK      OK             -       -       p14   -       3726.02   
  du1/v0   Volume    -              -       -       -     -       N/A       
  

Architecture 8: a RAID-50 carved into two volumes, a migration in progress
(its source and destination halves; the destination's volume has no size
yet), an inoperable RAID-5 whose flag byte marks its status with "*", a
RAID-1 in recovery.

  $ use arch8
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 2
  /c0/u0 name = warehouse            
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = protection  
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-50   OK             -       -       -     -       22356.1   
  u0-0     RAID-5    OK             -       -       -     256K    -         
  u0-0-0   DISK      OK             -       -       p0    -       5589.03   
  u0-0-1   DISK      OK             -       -       p1    -       5589.03   
  u0-0-2   DISK      OK             -       -       p2    -       5589.03   
  u0-1     RAID-5    OK             -       -       -     256K    -         
  u0-1-0   DISK      OK             -       -       p3    -       5589.03   
  u0-1-1   DISK      OK             -       -       p4    -       5589.03   
  u0-1-2   DISK      OK             -       -       p5    -       5589.03   
  u0/v0    Volume    -              -       -       -     -       4096      
  u0/v1    Volume    -              -       -       -     -       7082.08   
  
  $ run /c0/u1 show all
  /c0/u1 status = MIGRATING
  /c0/u1 is not rebuilding, its current state is MIGRATING
  /c0/u1 is not verifying, its current state is MIGRATING
  /c0/u1 is initialized.
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = off       
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       Migrator  MIGRATING      -       19%     -     -       -         
  
  su0      RAID-1    MIGRATING      -       19%     -     -       1863.02   
  su0-0    DISK      OK             -       -       p6    -       1863.02   
  su0-1    DISK      OK             -       -       p7    -       1863.02   
  su0/v0   Volume    -              -       -       -     -       3726.03   
  
  du1      RAID-5    MIGRATING      -       19%     -     64K     3726.03   
  du1-0    DISK      OK             -       -       p6    -       1863.02   
  du1-1    DISK      OK             -       -       p7    -       1863.02   
  du1-2    DISK      OK             -       -       p8    -       1863.02   
  du1/v0   Volume    -              -       -       -     -       N/A       
  
  $ run /c0/u2 show all
  /c0/u2 status = INOPERABLE
  /c0/u2 is not rebuilding, its current state is INOPERABLE
  /c0/u2 is not verifying, its current state is INOPERABLE
  /c0/u2 is initialized.
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = off       
  /c0/u2 Datasafe Policy = protection  
  /c0/u2 Command Queuing Policy = on        
  /c0/u2 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-5    INOPERABLE*    -       -       -     16K     3726.03   
  u2-0     DISK      OK             -       -       p9    -       1863.02   
  u2-1     DISK      DEGRADED       -       -       -     -       0         
  u2-2     DISK      OK             -       -       -     -       0         
  u2/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u4 show all
  /c0/u4 status = RECOVERY
  /c0/u4 is not rebuilding, its current state is RECOVERY
  /c0/u4 is not verifying, its current state is RECOVERY
  /c0/u4 is initialized.
  /c0/u4 Write Cache = on
  /c0/u4 Read Cache = Intelligent
  /c0/u4 volume(s) = 1
  /c0/u4 name =                      
  /c0/u4 serial number = U0000104             
  /c0/u4 Ignore ECC policy = off       
  /c0/u4 Auto Verify Policy = off       
  /c0/u4 Datasafe Policy = protection  
  /c0/u4 Command Queuing Policy = on        
  /c0/u4 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u4       RAID-1    RECOVERY       -       -       -     -       931.513   
  u4-0     DISK      OK             -       -       p12   -       931.513   
  u4-1     DISK      OK             -       -       p13   -       931.513   
  u4/v0    Volume    -              -       -       -     -       931.513   
  

Architecture 10: a RAID-5 of two volumes, a RAID-10 being rebuilt, a spare.

  $ use arch10
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 2
  /c0/u0 name = vmstore              
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = protection  
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    OK             -       -       -     64K     11178.1   
  u0-0     DISK      OK             -       -       p0    -       3726.02   
  u0-1     DISK      OK             -       -       p1    -       3726.02   
  u0-2     DISK      OK             -       -       p2    -       3726.02   
  u0-3     DISK      OK             -       -       p3    -       3726.02   
  u0/v0    Volume    -              -       -       -     -       2048      
  u0/v1    Volume    -              -       -       -     -       9129.59   
  
  $ run /c0/u1 show all
  /c0/u1 status = REBUILDING
  /c0/u1 is rebuilding with percent completion = 73%
  /c0/u1 is not verifying, its current state is REBUILDING
  /c0/u1 is initialized.
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = off       
  /c0/u1 Datasafe Policy = protection  
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-10   REBUILDING     73%     -       -     64K     7452.05   
  u1-0     RAID-1    OK             -       -       -     -       -         
  u1-0-0   DISK      OK             -       -       p4    -       3726.02   
  u1-0-1   DISK      OK             -       -       p5    -       3726.02   
  u1-1     RAID-1    REBUILDING     47%     -       -     -       -         
  u1-1-0   DISK      OK             -       -       p6    -       3726.02   
  u1-1-1   DISK      REBUILDING     -       -       p7    -       3726.02   
  u1/v0    Volume    -              -       -       -     -       7452.05   
  
  $ run /c0/u3 show all
  /c0/u3 status = OK
  /c0/u3 is not rebuilding, its current state is OK
  /c0/u3 is not verifying, its current state is OK
  /c0/u3 is initialized.
  /c0/u3 Write Cache = on
  /c0/u3 volume(s) = 1
  /c0/u3 name =                      
  /c0/u3 serial number = U0000103             
  /c0/u3 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       SPARE     OK             -       -       p9    -       3726.02   
  

Single attributes in the order given; a word that names nothing gets its
line and the words after it still follow.

  $ run /c0/u0 show status bogus name
  /c0/u0 status = OK
  'bogus' is not a valid unit parameter of the show command.
  /c0/u0 name = vmstore              
  
  $ run /c0/u1 show rebuildstatus verifystatus initializestatus identify parity
  /c0/u1 is rebuilding with percent completion = 73%
  /c0/u1 is not verifying, its current state is REBUILDING
  /c0/u1 is initialized.
  /c0/u1 Identify status = off
  /c0/u1 Parity Number = Not Supported
  

  $ run /c0/u0 show cache rdcache autoverify ignoreecc qpolicy datasafe frt volumes serial
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Datasafe Policy = protection  
  /c0/u0 Fast Resync Tracking setting = rebuild
  /c0/u0 volume(s) = 2
  /c0/u0 serial number = U0000100             
  

Refusals by architecture and feature: the power-save and ignore-BBU lines
need architecture 7 and above (24), the datasafe policy 6 and above (109),
the queuing policy 6 and above (107); a further word after a power-save
keyword is error 56.

  $ use arch6
  $ run /c0/u0 show psstatus
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/u0 show ignorebbu
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ use arch4
  $ run /c0/u0 show datasafe
  Error: (CLI:109) Invalid unit show datasafe policy command.
  
  
  [1]
  $ run /c0/u0 show qpolicy
  Error: (CLI:107) Invalid unit show queuing policy command.
  
  
  [1]
  $ run /c0/u0 show rdcache
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ use arch8
  $ run /c0/u0 show psstandbytimer now
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]

The unit's command words: nothing (39), an unknown word (38), "show all"
followed by anything (66, before anything is printed), "show help" followed
by anything (13), "import" (accepted, does nothing), and the commands whose
area this build does not carry out (25).

  $ run /c0/u0
  Error: (CLI:039) Invalid unit command syntax.
  
  
  [1]
  $ run /c0/u0 bogus
  Error: (CLI:038) Invalid unit command.
  
  
  [1]
  $ run /c0/u0 show all status
  Error: (CLI:066) Invalid unit show command.
  
  
  [1]
  $ run /c0/u0 show help status
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]
  $ run /c0/u0 import
  
  $ run /c0/u0 migrate stripe=64
  Error: (CLI:040) Invalid unit command value.
  
  
  [1]
  $ run /c0/u9 show
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
  $ run /c0/u3 show
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
