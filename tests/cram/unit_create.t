Creating units with "/cN add type=...": a unit of every type each
architecture allows, on benches whose drives are all free, shown by the
controller and by the unit.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

Architecture 4: seven drives, no RAID 6 (error 29 before the drives are
counted), no Datasafe or queuing policies to set.

  $ use blank4
  $ run /c0 add type=raid0 disk=0-1
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  
  $ run /c0 add type=raid1 disk=2:3 name=Mirror
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Naming unit /c0/u1 to [Mirror] ... Done.
  
  $ run /c0 add type=raid5 disk=4-6 stripe=16
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  
  $ run /c0 add type=raid6 disk=0-1
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  
  
  [1]
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    1863.03   ON     OFF    
  u1    RAID-1    INITIALIZING   -       0%      -       931.513   ON     OFF    
  u2    RAID-5    INITIALIZING   -       0%      16K     1863.03   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     INITIALIZING     u1     931.51 GB   1953525168    HV0001002           
  p3     INITIALIZING     u1     931.51 GB   1953525168    HV0001003           
  p4     INITIALIZING     u2     931.51 GB   1953525168    HV0001004           
  p5     INITIALIZING     u2     931.51 GB   1953525168    HV0001005           
  p6     INITIALIZING     u2     931.51 GB   1953525168    HV0001006           
  p7     NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-0    OK             -       -       -     256K    1863.03   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      OK             -       -       p1    -       931.513   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 volume(s) = 1
  /c0/u1 name = Mirror               
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-1    INITIALIZING   -       0%      -     -       931.513   
  u1-0     DISK      OK             -       -       p2    -       931.513   
  u1-1     DISK      OK             -       -       p3    -       931.513   
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 0%
  /c0/u2 Write Cache = on
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-5    INITIALIZING   -       0%      -     16K     1863.03   
  u2-0     DISK      OK             -       -       p4    -       931.513   
  u2-1     DISK      OK             -       -       p5    -       931.513   
  u2-2     DISK      OK             -       -       p6    -       931.513   
  
  $ use blank4
  $ run /c0 add type=raid10 disk=0-3 nocache
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting write cache = OFF for the new unit ... Done.
  
  $ run /c0 add type=single disk=4
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  
  $ run /c0 add type=spare disk=5
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  WARNING: This Spare unit may replace failed drive of same interface type only.
  
  $ run /c0 add type=jbod disk=6
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u3.
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-10   INITIALIZING   -       0%      256K    1863.03   OFF    OFF    
  u1    SINGLE    OK             -       -       -       931.513   ON     OFF    
  u2    SPARE     OK             -       -       -       931.513   -      OFF    
  u3    JBOD      OK             -       -       -       931.513   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     INITIALIZING     u0     931.51 GB   1953525168    HV0001000           
  p1     INITIALIZING     u0     931.51 GB   1953525168    HV0001001           
  p2     INITIALIZING     u0     931.51 GB   1953525168    HV0001002           
  p3     INITIALIZING     u0     931.51 GB   1953525168    HV0001003           
  p4     OK               u1     931.51 GB   1953525168    HV0001004           
  p5     OK               u2     931.51 GB   1953525168    HV0001005           
  p6     OK               u3     931.51 GB   1953525168    HV0001006           
  p7     NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = INITIALIZING
  /c0/u0 is not rebuilding, its current state is INITIALIZING
  /c0/u0 is not verifying, its current state is INITIALIZING
  /c0/u0 is initializing with Percent Completion = 0%
  /c0/u0 Write Cache = off
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-10   INITIALIZING   -       0%      -     256K    1863.03   
  u0-0     RAID-1    INITIALIZING   0%      -       -     -       -         
  u0-0-0   DISK      OK             -       -       p0    -       931.513   
  u0-0-1   DISK      OK             -       -       p1    -       931.513   
  u0-1     RAID-1    INITIALIZING   0%      -       -     -       -         
  u0-1-0   DISK      OK             -       -       p2    -       931.513   
  u0-1-1   DISK      OK             -       -       p3    -       931.513   
  
  $ run /c0/u1 show all
  /c0/u1 status = OK
  /c0/u1 is not rebuilding, its current state is OK
  /c0/u1 is not verifying, its current state is OK
  /c0/u1 is initialized.
  /c0/u1 Write Cache = on
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       SINGLE    OK             -       -       p4    -       931.513   
  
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
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       JBOD      OK             -       -       p6    -       931.513   
  
  $ use blank4
  $ run /c0 add type=raid50 disk=0-5
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  
  $ run /c0/u0 show all
  /c0/u0 status = INITIALIZING
  /c0/u0 is not rebuilding, its current state is INITIALIZING
  /c0/u0 is not verifying, its current state is INITIALIZING
  /c0/u0 is initializing with Percent Completion = 0%
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-50   INITIALIZING   -       0%      -     -       3726.05   
  u0-0     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u0-0-0   DISK      OK             -       -       p0    -       931.513   
  u0-0-1   DISK      OK             -       -       p1    -       931.513   
  u0-0-2   DISK      OK             -       -       p2    -       931.513   
  u0-1     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u0-1-0   DISK      OK             -       -       p3    -       931.513   
  u0-1-1   DISK      OK             -       -       p4    -       931.513   
  u0-1-2   DISK      OK             -       -       p5    -       931.513   
  

Architecture 6: the default Datasafe and queuing policies follow every
creation but a spare's; RAID 6 is not made here (error 26).

  $ use blank6
  $ run /c0 add type=raid0 disk=0-1 stripe=64 noqpolicy frt=all
  Fast Resync Tracking is not supported for this array type.
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting Command Queuing policy for unit /c0/u0 to [off] ... Done.
  
  $ run /c0 add type=raid1 disk=2-3 autoverify ignoreecc
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting IgnoreECC=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 add type=raid5 disk=4-6 datasafe=perform
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  Setting Datasafe policy to [perform] for the new unit ... Done.
  Warning: New unit /c0/u2 datasafe policy is set to Performance which may
  cause data loss in the event of power failure.
  Setting default Command Queuing policy for unit /c0/u2 to [on] ... Done.
  
  $ run /c0 add type=raid10 disk=7-10 nordcache
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u3.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u3 to [on] ... Done.
  
  $ run /c0 add type=single disk=11
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u4.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u4 to [on] ... Done.
  
  $ run /c0 add type=spare disk=12
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u5.
  WARNING: This Spare unit may replace failed drive of same interface type only.
  
  $ run /c0 add type=jbod disk=13
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u6.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u6 to [on] ... Done.
  
  $ run /c0 add type=raid6 disk=0-4
  Error: (CLI:026) Invalid RAID type or invalid RAID type for controller specified.
  
  
  [1]
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       64K     3726.03   ON     OFF    
  u1    RAID-1    INITIALIZING   -       0%      -       1863.02   ON     ON     
  u2    RAID-5    INITIALIZING   -       0%      256K    3726.03   ON     OFF    
  u3    RAID-10   INITIALIZING   -       0%      256K    894.263   ON     OFF    
  u4    SINGLE    OK             -       -       -       931.513   ON     OFF    
  u5    SPARE     OK             -       -       -       931.513   -      OFF    
  u6    JBOD      OK             -       -       -       931.513   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     1.82 TB     3907029168    OR0001000           
  p1     OK               u0     1.82 TB     3907029168    OR0001001           
  p2     INITIALIZING     u1     1.82 TB     3907029168    OR0001002           
  p3     INITIALIZING     u1     1.82 TB     3907029168    OR0001003           
  p4     INITIALIZING     u2     1.82 TB     3907029168    OR0001004           
  p5     INITIALIZING     u2     1.82 TB     3907029168    OR0001005           
  p6     INITIALIZING     u2     1.82 TB     3907029168    OR0001006           
  p7     INITIALIZING     u3     1.82 TB     3907029168    OR0001007           
  p8     INITIALIZING     u3     447.13 GB   937703088     QS0001008           
  p9     INITIALIZING     u3     447.13 GB   937703088     QS0001009           
  p10    INITIALIZING     u3     931.51 GB   1953525168    HV0001010           
  p11    OK               u4     931.51 GB   1953525168    HV0001011           
  p12    OK               u5     931.51 GB   1953525168    HV0001012           
  p13    OK               u6     931.51 GB   1953525168    HV0001013           
  p14    OK               -      931.51 GB   1953525168    HV0001014           
  p15    NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-0    OK             -       -       -     64K     3726.03   
  u0-0     DISK      OK             -       -       p0    -       1863.02   
  u0-1     DISK      OK             -       -       p1    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = on        
  /c0/u1 Auto Verify Policy = on        
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-1    INITIALIZING   -       0%      -     -       1863.02   
  u1-0     DISK      OK             -       -       p2    -       1863.02   
  u1-1     DISK      OK             -       -       p3    -       1863.02   
  u1/v0    Volume    -              -       -       -     -       1863.02   
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 0%
  /c0/u2 Write Cache = on
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = off       
  /c0/u2 Datasafe Policy = performance 
  /c0/u2 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-5    INITIALIZING   -       0%      -     256K    3726.03   
  u2-0     DISK      OK             -       -       p4    -       1863.02   
  u2-1     DISK      OK             -       -       p5    -       1863.02   
  u2-2     DISK      OK             -       -       p6    -       1863.02   
  u2/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u3 show all
  /c0/u3 status = INITIALIZING
  /c0/u3 is not rebuilding, its current state is INITIALIZING
  /c0/u3 is not verifying, its current state is INITIALIZING
  /c0/u3 is initializing with Percent Completion = 0%
  /c0/u3 Write Cache = on
  /c0/u3 volume(s) = 1
  /c0/u3 name =                      
  /c0/u3 serial number = U0000103             
  /c0/u3 Ignore ECC policy = off       
  /c0/u3 Auto Verify Policy = off       
  /c0/u3 Datasafe Policy = balance     
  /c0/u3 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       RAID-10   INITIALIZING   -       0%      -     256K    894.263   
  u3-0     RAID-1    INITIALIZING   0%      -       -     -       -         
  u3-0-0   DISK      OK             -       -       p7    -       1863.02   
  u3-0-1   DISK      OK             -       -       p8    -       447.132   
  u3-1     RAID-1    INITIALIZING   0%      -       -     -       -         
  u3-1-0   DISK      OK             -       -       p9    -       447.132   
  u3-1-1   DISK      OK             -       -       p10   -       931.513   
  u3/v0    Volume    -              -       -       -     -       894.263   
  
  $ run /c0/u4 show all
  /c0/u4 status = OK
  /c0/u4 is not rebuilding, its current state is OK
  /c0/u4 is not verifying, its current state is OK
  /c0/u4 is initialized.
  /c0/u4 Write Cache = on
  /c0/u4 volume(s) = 1
  /c0/u4 name =                      
  /c0/u4 serial number = U0000104             
  /c0/u4 Auto Verify Policy = off       
  /c0/u4 Datasafe Policy = balance     
  /c0/u4 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u4       SINGLE    OK             -       -       p11   -       931.513   
  
  $ run /c0/u5 show all
  /c0/u5 status = OK
  /c0/u5 is not rebuilding, its current state is OK
  /c0/u5 is not verifying, its current state is OK
  /c0/u5 is initialized.
  /c0/u5 Write Cache = on
  /c0/u5 volume(s) = 1
  /c0/u5 name =                      
  /c0/u5 serial number = U0000105             
  /c0/u5 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u5       SPARE     OK             -       -       p12   -       931.513   
  
  $ run /c0/u6 show all
  /c0/u6 status = OK
  /c0/u6 is not rebuilding, its current state is OK
  /c0/u6 is not verifying, its current state is OK
  /c0/u6 is initialized.
  /c0/u6 Write Cache = on
  /c0/u6 volume(s) = 1
  /c0/u6 name =                      
  /c0/u6 serial number = U0000106             
  /c0/u6 Auto Verify Policy = off       
  /c0/u6 Datasafe Policy = balance     
  /c0/u6 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u6       JBOD      OK             -       -       p13   -       931.513   
  
  $ use blank6
  $ run /c0 add type=raid50 disk=0-7 vol=1:2
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0/u0 show all
  /c0/u0 status = INITIALIZING
  /c0/u0 is not rebuilding, its current state is INITIALIZING
  /c0/u0 is not verifying, its current state is INITIALIZING
  /c0/u0 is initializing with Percent Completion = 0%
  /c0/u0 Write Cache = on
  /c0/u0 volume(s) = 2
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = off       
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-50   INITIALIZING   -       0%      -     -       11178.1   
  u0-0     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u0-0-0   DISK      OK             -       -       p0    -       1863.02   
  u0-0-1   DISK      OK             -       -       p1    -       1863.02   
  u0-0-2   DISK      OK             -       -       p2    -       1863.02   
  u0-0-3   DISK      OK             -       -       p3    -       1863.02   
  u0-1     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u0-1-0   DISK      OK             -       -       p4    -       1863.02   
  u0-1-1   DISK      OK             -       -       p5    -       1863.02   
  u0-1-2   DISK      OK             -       -       p6    -       1863.02   
  u0-1-3   DISK      OK             -       -       p7    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       1         
  u0/v1    Volume    -              -       -       -     -       2         
  

Architecture 8: RAID 6; SAS (p0..p5) and SATA (p6..p13) drives do not mix,
and a JBOD takes only a SATA drive.

  $ use blank8
  $ run /c0 add type=raid6 disk=0-4 frt=rebuild
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting Fast Resync Tracking policy on /c0/u0 to [rebuild] ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0 add type=raid10 disk=6-9
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 add type=raid1 disk=10-11
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u2 to [on] ... Done.
  
  $ run /c0 add type=single disk=5
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u3.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u3 to [on] ... Done.
  
  $ run /c0 add type=jbod disk=12
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u4.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u4 to [on] ... Done.
  
  $ run /c0 add type=spare disk=13
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u5.
  WARNING: This Spare unit may replace failed drive of same interface type only.
  
  $ run /c0 add type=jbod disk=0
  Error: (CLI:141) JBOD unit creation with SAS drive is not supported.
  
  
  [1]
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-6    INITIALIZING   -       0%(A)   256K    16767.1   RiW    ON     
  u1    RAID-10   INITIALIZING   -       0%      256K    3726.03   RiW    ON     
  u2    RAID-1    INITIALIZING   -       0%      -       1863.02   RiW    ON     
  u3    SINGLE    OK             -       -       -       5589.03   RiW    ON     
  u4    JBOD      OK             -       -       -       931.513   RiW    OFF    
  u5    SPARE     OK             -       -       -       931.513   -      OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    INITIALIZING   u0   5.45 TB   SAS   -   /c0/e0/slt0  Brennic BX6T-SAS    
  p1    INITIALIZING   u0   5.45 TB   SAS   -   /c0/e0/slt1  Brennic BX6T-SAS    
  p2    INITIALIZING   u0   5.45 TB   SAS   -   /c0/e0/slt2  Brennic BX6T-SAS    
  p3    INITIALIZING   u0   5.45 TB   SAS   -   /c0/e0/slt3  Brennic BX6T-SAS    
  p4    INITIALIZING   u0   5.45 TB   SAS   -   /c0/e0/slt4  Brennic BX6T-SAS    
  p5    OK             u3   5.45 TB   SAS   -   /c0/e0/slt5  Brennic BX6T-SAS    
  p6    INITIALIZING   u1   1.82 TB   SATA  -   /c0/e0/slt6  Orrin OR2T-7K       
  p7    INITIALIZING   u1   1.82 TB   SATA  -   /c0/e0/slt7  Orrin OR2T-7K       
  p8    INITIALIZING   u1   1.82 TB   SATA  -   /c0/e0/slt8  Orrin OR2T-7K       
  p9    INITIALIZING   u1   1.82 TB   SATA  -   /c0/e0/slt9  Orrin OR2T-7K       
  p10   INITIALIZING   u2   1.82 TB   SATA  10  -            Orrin OR2T-7K       
  p11   INITIALIZING   u2   1.82 TB   SATA  11  -            Orrin OR2T-7K       
  p12   OK             u4   931.51 GB SATA  -   /c0/e0/slt12 Halvard HV1000-S2   
  p13   OK             u5   931.51 GB SATA  -   /c0/e0/slt13 Halvard HV1000-S2   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        WeakBat   Low      OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = INITIALIZING
  /c0/u0 is not rebuilding, its current state is INITIALIZING
  /c0/u0 is not verifying, its current state is INITIALIZING
  /c0/u0 is initializing with Percent Completion = 0%(A)
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = on        
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Fast Resync Tracking setting = rebuild
  /c0/u0 Parity Number = 2         
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-6    INITIALIZING   -       0%(A)   -     256K    16767.1   
  u0-0     DISK      INITIALIZING   -       -       p0    -       5589.03   
  u0-1     DISK      INITIALIZING   -       -       p1    -       5589.03   
  u0-2     DISK      INITIALIZING   -       -       p2    -       5589.03   
  u0-3     DISK      INITIALIZING   -       -       p3    -       5589.03   
  u0-4     DISK      INITIALIZING   -       -       p4    -       5589.03   
  u0/v0    Volume    -              -       -       -     -       16767.1   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = on        
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-10   INITIALIZING   -       0%      -     256K    3726.03   
  u1-0     RAID-1    INITIALIZING   0%      -       -     -       -         
  u1-0-0   DISK      OK             -       -       p6    -       1863.02   
  u1-0-1   DISK      OK             -       -       p7    -       1863.02   
  u1-1     RAID-1    INITIALIZING   0%      -       -     -       -         
  u1-1-0   DISK      OK             -       -       p8    -       1863.02   
  u1-1-1   DISK      OK             -       -       p9    -       1863.02   
  u1/v0    Volume    -              -       -       -     -       3726.03   
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 0%
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = on        
  /c0/u2 Datasafe Policy = balance     
  /c0/u2 Command Queuing Policy = on        
  /c0/u2 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-1    INITIALIZING   -       0%      -     -       1863.02   
  u2-0     DISK      OK             -       -       p10   -       1863.02   
  u2-1     DISK      OK             -       -       p11   -       1863.02   
  u2/v0    Volume    -              -       -       -     -       1863.02   
  
  $ run /c0/u3 show all
  /c0/u3 status = OK
  /c0/u3 is not rebuilding, its current state is OK
  /c0/u3 is not verifying, its current state is OK
  /c0/u3 is initialized.
  /c0/u3 Write Cache = on
  /c0/u3 Read Cache = Intelligent
  /c0/u3 volume(s) = 1
  /c0/u3 name =                      
  /c0/u3 serial number = U0000103             
  /c0/u3 Auto Verify Policy = on        
  /c0/u3 Datasafe Policy = balance     
  /c0/u3 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       SINGLE    OK             -       -       p5    -       5589.03   
  
  $ run /c0/u4 show all
  /c0/u4 status = OK
  /c0/u4 is not rebuilding, its current state is OK
  /c0/u4 is not verifying, its current state is OK
  /c0/u4 is initialized.
  /c0/u4 Write Cache = on
  /c0/u4 Read Cache = Intelligent
  /c0/u4 volume(s) = 1
  /c0/u4 name =                      
  /c0/u4 serial number = U0000104             
  /c0/u4 Auto Verify Policy = off       
  /c0/u4 Datasafe Policy = balance     
  /c0/u4 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u4       JBOD      OK             -       -       p12   -       931.513   
  
  $ run /c0/u5 show all
  /c0/u5 status = OK
  /c0/u5 is not rebuilding, its current state is OK
  /c0/u5 is not verifying, its current state is OK
  /c0/u5 is initialized.
  /c0/u5 Write Cache = on
  /c0/u5 volume(s) = 1
  /c0/u5 name =                      
  /c0/u5 serial number = U0000105             
  /c0/u5 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u5       SPARE     OK             -       -       p13   -       931.513   
  
  $ use blank8
  $ run /c0 add type=raid0 disk=0-1
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0 add type=raid5 disk=2-4 v0=1024
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 add type=raid50 disk=6-11 group=3
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u2 to [on] ... Done.
  
  $ run /c0 add type=raid5 disk=5-7
  Error: (CLI:139) Mixing SATA and SAS drives is not allowed in the same unit.
  
  
  [1]
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    11178.1   RiW    ON     
  u1    RAID-5    INITIALIZING   -       0%      256K    11178.1   RiW    ON     
  u2    RAID-50   INITIALIZING   -       0%      -       7452.07   RiW    ON     
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   5.45 TB   SAS   -   /c0/e0/slt0  Brennic BX6T-SAS    
  p1    OK             u0   5.45 TB   SAS   -   /c0/e0/slt1  Brennic BX6T-SAS    
  p2    INITIALIZING   u1   5.45 TB   SAS   -   /c0/e0/slt2  Brennic BX6T-SAS    
  p3    INITIALIZING   u1   5.45 TB   SAS   -   /c0/e0/slt3  Brennic BX6T-SAS    
  p4    INITIALIZING   u1   5.45 TB   SAS   -   /c0/e0/slt4  Brennic BX6T-SAS    
  p5    OK             -    5.45 TB   SAS   -   /c0/e0/slt5  Brennic BX6T-SAS    
  p6    INITIALIZING   u2   1.82 TB   SATA  -   /c0/e0/slt6  Orrin OR2T-7K       
  p7    INITIALIZING   u2   1.82 TB   SATA  -   /c0/e0/slt7  Orrin OR2T-7K       
  p8    INITIALIZING   u2   1.82 TB   SATA  -   /c0/e0/slt8  Orrin OR2T-7K       
  p9    INITIALIZING   u2   1.82 TB   SATA  -   /c0/e0/slt9  Orrin OR2T-7K       
  p10   INITIALIZING   u2   1.82 TB   SATA  10  -            Orrin OR2T-7K       
  p11   INITIALIZING   u2   1.82 TB   SATA  11  -            Orrin OR2T-7K       
  p12   OK             -    931.51 GB SATA  -   /c0/e0/slt12 Halvard HV1000-S2   
  p13   OK             -    931.51 GB SATA  -   /c0/e0/slt13 Halvard HV1000-S2   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        WeakBat   Low      OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Auto Verify Policy = on        
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-0    OK             -       -       -     256K    11178.1   
  u0-0     DISK      OK             -       -       p0    -       5589.03   
  u0-1     DISK      OK             -       -       p1    -       5589.03   
  u0/v0    Volume    -              -       -       -     -       11178.1   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = on        
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-5    INITIALIZING   -       0%      -     256K    11178.1   
  u1-0     DISK      OK             -       -       p2    -       5589.03   
  u1-1     DISK      OK             -       -       p3    -       5589.03   
  u1-2     DISK      OK             -       -       p4    -       5589.03   
  u1/v0    Volume    -              -       -       -     -       1024      
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 0%
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = on        
  /c0/u2 Datasafe Policy = balance     
  /c0/u2 Command Queuing Policy = on        
  /c0/u2 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-50   INITIALIZING   -       0%      -     -       7452.07   
  u2-0     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u2-0-0   DISK      OK             -       -       p6    -       1863.02   
  u2-0-1   DISK      OK             -       -       p7    -       1863.02   
  u2-0-2   DISK      OK             -       -       p8    -       1863.02   
  u2-1     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u2-1-0   DISK      OK             -       -       p9    -       1863.02   
  u2-1-1   DISK      OK             -       -       p10   -       1863.02   
  u2-1-2   DISK      OK             -       -       p11   -       1863.02   
  u2/v0    Volume    -              -       -       -     -       7452.07   
  

Architecture 10: every type but JBOD (error 24).

  $ use blank10
  $ run /c0 add type=raid6 disk=0-4
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0 add type=raid10 disk=5-8
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 add type=raid1 disk=9-10
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u2 to [on] ... Done.
  
  $ run /c0 add type=spare disk=11
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u3.
  WARNING: This Spare unit may replace failed drive of same interface type only.
  
  $ run /c0 add type=jbod disk=0
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-6    INITIALIZING   -       0%(A)   256K    11178.1   RiW    ON     
  u1    RAID-10   INITIALIZING   -       0%      256K    7452.05   RiW    ON     
  u2    RAID-1    INITIALIZING   -       0%      -       3726.02   RiW    ON     
  u3    SPARE     OK             -       -       -       3726.02   -      OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    INITIALIZING   u0   3.63 TB   SAS   -   /c0/e0/slt0  Brennic BX4T-SAS6   
  p1    INITIALIZING   u0   3.63 TB   SAS   -   /c0/e0/slt1  Brennic BX4T-SAS6   
  p2    INITIALIZING   u0   3.63 TB   SAS   -   /c0/e0/slt2  Brennic BX4T-SAS6   
  p3    INITIALIZING   u0   3.63 TB   SAS   -   /c0/e0/slt3  Brennic BX4T-SAS6   
  p4    INITIALIZING   u0   3.63 TB   SAS   -   /c0/e0/slt4  Brennic BX4T-SAS6   
  p5    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt5  Brennic BX4T-SAS6   
  p6    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt6  Brennic BX4T-SAS6   
  p7    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt7  Brennic BX4T-SAS6   
  p8    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt8  Brennic BX4T-SAS6   
  p9    INITIALIZING   u2   3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   
  p10   INITIALIZING   u2   3.63 TB   SAS   -   /c0/e0/slt10 Brennic BX4T-SAS6   
  p11   OK             u3   3.63 TB   SAS   -   /c0/e0/slt11 Brennic BX4T-SAS6   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = INITIALIZING
  /c0/u0 is not rebuilding, its current state is INITIALIZING
  /c0/u0 is not verifying, its current state is INITIALIZING
  /c0/u0 is initializing with Percent Completion = 0%(A)
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Ignore ECC policy = off       
  /c0/u0 Auto Verify Policy = on        
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = on        
  /c0/u0 Fast Resync Tracking setting = rebuild
  /c0/u0 Parity Number = 2         
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-6    INITIALIZING   -       0%(A)   -     256K    11178.1   
  u0-0     DISK      INITIALIZING   -       -       p0    -       3726.02   
  u0-1     DISK      INITIALIZING   -       -       p1    -       3726.02   
  u0-2     DISK      INITIALIZING   -       -       p2    -       3726.02   
  u0-3     DISK      INITIALIZING   -       -       p3    -       3726.02   
  u0-4     DISK      INITIALIZING   -       -       p4    -       3726.02   
  u0/v0    Volume    -              -       -       -     -       11178.1   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = on        
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-10   INITIALIZING   -       0%      -     256K    7452.05   
  u1-0     RAID-1    INITIALIZING   0%      -       -     -       -         
  u1-0-0   DISK      OK             -       -       p5    -       3726.02   
  u1-0-1   DISK      OK             -       -       p6    -       3726.02   
  u1-1     RAID-1    INITIALIZING   0%      -       -     -       -         
  u1-1-0   DISK      OK             -       -       p7    -       3726.02   
  u1-1-1   DISK      OK             -       -       p8    -       3726.02   
  u1/v0    Volume    -              -       -       -     -       7452.05   
  
  $ run /c0/u2 show all
  /c0/u2 status = INITIALIZING
  /c0/u2 is not rebuilding, its current state is INITIALIZING
  /c0/u2 is not verifying, its current state is INITIALIZING
  /c0/u2 is initializing with Percent Completion = 0%
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Ignore ECC policy = off       
  /c0/u2 Auto Verify Policy = on        
  /c0/u2 Datasafe Policy = balance     
  /c0/u2 Command Queuing Policy = on        
  /c0/u2 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       RAID-1    INITIALIZING   -       0%      -     -       3726.02   
  u2-0     DISK      OK             -       -       p9    -       3726.02   
  u2-1     DISK      OK             -       -       p10   -       3726.02   
  u2/v0    Volume    -              -       -       -     -       3726.02   
  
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
  u3       SPARE     OK             -       -       p11   -       3726.02   
  
  $ use blank10
  $ run /c0 add type=raid0 disk=0-1 stripe=256
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0 add type=raid5 disk=2-4
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 add type=singledisk disk=5
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u2.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u2 to [on] ... Done.
  
  $ run /c0 add type=raid50 disk=6-11
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u3.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u3 to [on] ... Done.
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    7452.05   RiW    ON     
  u1    RAID-5    INITIALIZING   -       0%      256K    7452.05   RiW    ON     
  u2    SINGLE    OK             -       -       -       3726.02   RiW    ON     
  u3    RAID-50   INITIALIZING   -       0%      -       14904.1   RiW    ON     
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   3.63 TB   SAS   -   /c0/e0/slt0  Brennic BX4T-SAS6   
  p1    OK             u0   3.63 TB   SAS   -   /c0/e0/slt1  Brennic BX4T-SAS6   
  p2    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt2  Brennic BX4T-SAS6   
  p3    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt3  Brennic BX4T-SAS6   
  p4    INITIALIZING   u1   3.63 TB   SAS   -   /c0/e0/slt4  Brennic BX4T-SAS6   
  p5    OK             u2   3.63 TB   SAS   -   /c0/e0/slt5  Brennic BX4T-SAS6   
  p6    INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt6  Brennic BX4T-SAS6   
  p7    INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt7  Brennic BX4T-SAS6   
  p8    INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt8  Brennic BX4T-SAS6   
  p9    INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   
  p10   INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt10 Brennic BX4T-SAS6   
  p11   INITIALIZING   u3   3.63 TB   SAS   -   /c0/e0/slt11 Brennic BX4T-SAS6   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is initialized.
  /c0/u0 Write Cache = on
  /c0/u0 Read Cache = Intelligent
  /c0/u0 volume(s) = 1
  /c0/u0 name =                      
  /c0/u0 serial number = U0000100             
  /c0/u0 Auto Verify Policy = on        
  /c0/u0 Datasafe Policy = balance     
  /c0/u0 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-0    OK             -       -       -     256K    7452.05   
  u0-0     DISK      OK             -       -       p0    -       3726.02   
  u0-1     DISK      OK             -       -       p1    -       3726.02   
  u0/v0    Volume    -              -       -       -     -       7452.05   
  
  $ run /c0/u1 show all
  /c0/u1 status = INITIALIZING
  /c0/u1 is not rebuilding, its current state is INITIALIZING
  /c0/u1 is not verifying, its current state is INITIALIZING
  /c0/u1 is initializing with Percent Completion = 0%
  /c0/u1 Write Cache = on
  /c0/u1 Read Cache = Intelligent
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  /c0/u1 serial number = U0000101             
  /c0/u1 Ignore ECC policy = off       
  /c0/u1 Auto Verify Policy = on        
  /c0/u1 Datasafe Policy = balance     
  /c0/u1 Command Queuing Policy = on        
  /c0/u1 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-5    INITIALIZING   -       0%      -     256K    7452.05   
  u1-0     DISK      OK             -       -       p2    -       3726.02   
  u1-1     DISK      OK             -       -       p3    -       3726.02   
  u1-2     DISK      OK             -       -       p4    -       3726.02   
  u1/v0    Volume    -              -       -       -     -       7452.05   
  
  $ run /c0/u2 show all
  /c0/u2 status = OK
  /c0/u2 is not rebuilding, its current state is OK
  /c0/u2 is not verifying, its current state is OK
  /c0/u2 is initialized.
  /c0/u2 Write Cache = on
  /c0/u2 Read Cache = Intelligent
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Auto Verify Policy = on        
  /c0/u2 Datasafe Policy = balance     
  /c0/u2 Command Queuing Policy = on        
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       SINGLE    OK             -       -       p5    -       3726.02   
  
  $ run /c0/u3 show all
  /c0/u3 status = INITIALIZING
  /c0/u3 is not rebuilding, its current state is INITIALIZING
  /c0/u3 is not verifying, its current state is INITIALIZING
  /c0/u3 is initializing with Percent Completion = 0%
  /c0/u3 Write Cache = on
  /c0/u3 Read Cache = Intelligent
  /c0/u3 volume(s) = 1
  /c0/u3 name =                      
  /c0/u3 serial number = U0000103             
  /c0/u3 Ignore ECC policy = off       
  /c0/u3 Auto Verify Policy = on        
  /c0/u3 Datasafe Policy = balance     
  /c0/u3 Command Queuing Policy = on        
  /c0/u3 Fast Resync Tracking setting = rebuild
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)
  ------------------------------------------------------------------------
  u3       RAID-50   INITIALIZING   -       0%      -     -       14904.1   
  u3-0     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u3-0-0   DISK      OK             -       -       p6    -       3726.02   
  u3-0-1   DISK      OK             -       -       p7    -       3726.02   
  u3-0-2   DISK      OK             -       -       p8    -       3726.02   
  u3-1     RAID-5    INITIALIZING   0%      -       -     256K    -         
  u3-1-0   DISK      OK             -       -       p9    -       3726.02   
  u3-1-1   DISK      OK             -       -       p10   -       3726.02   
  u3-1-2   DISK      OK             -       -       p11   -       3726.02   
  u3/v0    Volume    -              -       -       -     -       14904.1   
  

The operating system learns of a new unit: its device is added through the
SCSI control file, unless "noscan" says not to.

  $ use blank10
  $ export ZT_SIM_TRACE=$PWD/trace
  $ run /c0 add type=raid1 disk=0-1 > /dev/null
  $ grep -o 'scsi add-single-device.*' trace
  scsi add-single-device 0 0 0 0"
  $ run /c0 add type=raid1 disk=2-3 noscan > /dev/null
  $ grep -c 'scsi add-single-device' trace
  1
  $ python3 -c "import json; print(json.load(open('system.json'))['scsiDevices'])"
  ['0:0:0:0']
