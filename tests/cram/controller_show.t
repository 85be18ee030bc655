The controller's "show": its unit, port and battery tables, single
attributes and "show all", on one controller of each architecture the
controller classes serve, in both output styles.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

Architecture 4: the older port table; "show all" has "exportjbod" and
"ondegrade" and no auto-carving words.

  $ use arch4
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     1863.03   ON     OFF    
  u1    RAID-1    REBUILDING     34%     -       -       931.513   ON     OFF    
  u2    SPARE     OK             -       -       -       931.513   -      OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     OK               u0     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     OK               u2     931.51 GB   1953525168    HV0001005           
  p6     READ-FAILURE     -      931.51 GB   1953525168    HV0001006           
  p7     NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0 show all
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-5108
  /c0 Available Memory = 256MB
  /c0 Firmware Version = FE9X 4.10.00.027
  /c0 Bios Version = BG9X 2.08.00.009
  /c0 Boot Loader Version = BE9X 4.08.00.004
  /c0 Serial Number = ZL0004711
  /c0 PCB Version = Rev 032
  /c0 PCHIP Version = 1.60
  /c0 ACHIP Version = 3.20
  /c0 Number of Ports = 8
  /c0 Number of Drives = 7
  /c0 Number of Units = 3
  /c0 Total Optimal Units = 2
  /c0 Not Optimal Units = 1 
  /c0 JBOD Export Policy = off
  /c0 Disk Spinup Policy = 1
  /c0 Spinup Stagger Time Policy (sec) = 2
  /c0 Cache on Degrade Policy = Follow Unit Policy
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     1863.03   ON     OFF    
  u1    RAID-1    REBUILDING     34%     -       -       931.513   ON     OFF    
  u2    SPARE     OK             -       -       -       931.513   -      OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     OK               u0     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     OK               u2     931.51 GB   1953525168    HV0001005           
  p6     READ-FAILURE     -      931.51 GB   1953525168    HV0001006           
  p7     NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  

Architecture 6: the auto-carving, rate and bus words; a paused
initialization and a paused verify; a unit of a kind without a class name.

  $ use arch6
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-10   DEGRADED       -       -       64K     3726.03   ON     OFF    
  u1    RAID-0    INIT-PAUSED    -       11%     256K    3726.03   ON     OFF    
  u2    SINGLE    OK             -       -       -       1863.02   ON     OFF    
  u3    JBOD      OK             -       -       -       1863.02   ON     OFF    
  u4    RAID-5    VERIFY-PAUSED  -       70%     16K     1863.03   ON     ON     
  u5    UNKNOWN   OK             -       -       -       931.513   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     DEGRADED         u0     1.82 TB     3907029168    OR0001000           
  p1     DEGRADED         u0     1.82 TB     3907029168    OR0001001           
  p2     DEGRADED         u0     1.82 TB     3907029168    OR0001002           
  p3     OK               -      1.82 TB     3907029168    OR0001003           
  p4     INITIALIZING     u1     1.82 TB     3907029168    OR0001004           
  p5     INITIALIZING     u1     1.82 TB     3907029168    OR0001005           
  p6     OK               u2     1.82 TB     3907029168    OR0001006           
  p7     OK               u3     1.82 TB     3907029168    OR0001007           
  p8     OK               -      447.13 GB   937703088     QS0001008           
  p9     OK               -      447.13 GB   937703088     QS0001009           
  p10    VERIFYING        u4     931.51 GB   1953525168    HV0001010           
  p11    VERIFYING        u4     931.51 GB   1953525168    HV0001011           
  p12    VERIFYING        u4     931.51 GB   1953525168    HV0001012           
  p13    OK               u5     931.51 GB   1953525168    HV0001013           
  p14    OFFLINE-JBOD     -      -           -             -
  p15    NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  
  $ run /c0 show all
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-5216M
  /c0 Available Memory = 256MB
  /c0 Firmware Version = FE9X 4.10.00.027
  /c0 Bios Version = BG9X 2.08.00.009
  /c0 Boot Loader Version = BE9X 4.08.00.004
  /c0 Serial Number = ZL0004711
  /c0 PCB Version = Rev 032
  /c0 PCHIP Version = 1.60
  /c0 ACHIP Version = 3.20
  /c0 Number of Ports = 16
  /c0 Number of Drives = 15
  /c0 Number of Units = 6
  /c0 Total Optimal Units = 4
  /c0 Not Optimal Units = 2 
  /c0 JBOD Export Policy = off
  /c0 Disk Spinup Policy = 1
  /c0 Spinup Stagger Time Policy (sec) = 2
  /c0 Auto-Carving Policy = off
  /c0 Auto-Carving Size = 2048 GB
  /c0 Auto-Rebuild Policy = off
  /c0 Rebuild Rate = 4
  /c0 Verify Rate = 2
  /c0 Controller Bus Type = PCIX
  /c0 Controller Bus Width = 64 bits
  /c0 Controller Bus Speed = 133 Mhz
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-10   DEGRADED       -       -       64K     3726.03   ON     OFF    
  u1    RAID-0    INIT-PAUSED    -       11%     256K    3726.03   ON     OFF    
  u2    SINGLE    OK             -       -       -       1863.02   ON     OFF    
  u3    JBOD      OK             -       -       -       1863.02   ON     OFF    
  u4    RAID-5    VERIFY-PAUSED  -       70%     16K     1863.03   ON     ON     
  u5    UNKNOWN   OK             -       -       -       931.513   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     DEGRADED         u0     1.82 TB     3907029168    OR0001000           
  p1     DEGRADED         u0     1.82 TB     3907029168    OR0001001           
  p2     DEGRADED         u0     1.82 TB     3907029168    OR0001002           
  p3     OK               -      1.82 TB     3907029168    OR0001003           
  p4     INITIALIZING     u1     1.82 TB     3907029168    OR0001004           
  p5     INITIALIZING     u1     1.82 TB     3907029168    OR0001005           
  p6     OK               u2     1.82 TB     3907029168    OR0001006           
  p7     OK               u3     1.82 TB     3907029168    OR0001007           
  p8     OK               -      447.13 GB   937703088     QS0001008           
  p9     OK               -      447.13 GB   937703088     QS0001009           
  p10    VERIFYING        u4     931.51 GB   1953525168    HV0001010           
  p11    VERIFYING        u4     931.51 GB   1953525168    HV0001011           
  p12    VERIFYING        u4     931.51 GB   1953525168    HV0001012           
  p13    OK               u5     931.51 GB   1953525168    HV0001013           
  p14    OFFLINE-JBOD     -      -           -             -
  p15    NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  

Architecture 8: the newer port table (VPort) with enclosure slots and phys,
the capacity words instead of "numports", a migration in progress.

  $ use arch8
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-50   OK             -       -       -       22356.1   RiW    OFF    
  u1    Migrator  MIGRATING      -       19%     -       3726.03   RiW    OFF    
  u2    RAID-5    INOPERABLE     -       -       16K     3726.03   RiW    OFF    
  u4    RAID-1    RECOVERY       -       -       -       931.513   RiW    OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   5.45 TB   SAS   -   /c0/e0/slt0  Brennic BX6T-SAS    
  p1    OK             u0   5.45 TB   SAS   -   /c0/e0/slt1  Brennic BX6T-SAS    
  p2    OK             u0   5.45 TB   SAS   -   /c0/e0/slt2  Brennic BX6T-SAS    
  p3    OK             u0   5.45 TB   SAS   -   /c0/e0/slt3  Brennic BX6T-SAS    
  p4    OK             u0   5.45 TB   SAS   -   /c0/e0/slt4  Brennic BX6T-SAS    
  p5    OK             u0   5.45 TB   SAS   -   /c0/e0/slt5  Brennic BX6T-SAS    
  p6    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt6  Orrin OR2T-7K       
  p7    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt7  Orrin OR2T-7K       
  p8    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt8  Orrin OR2T-7K       
  p9    INOPERABLE     u2   1.82 TB   SATA  -   /c0/e0/slt9  Orrin OR2T-7K       
  p10   OK             -    1.82 TB   SATA  10  -            Orrin OR2T-7K       
  p11   OK             -    1.82 TB   SATA  11  -            Orrin OR2T-7K       
  p12   RECOVERY       u4   931.51 GB SATA  -   /c0/e0/slt12 Halvard HV1000-S2   
  p13   RECOVERY       u4   931.51 GB SATA  -   /c0/e0/slt13 Halvard HV1000-S2   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        WeakBat   Low      OK       255    14-Nov-2025  
  
  $ run /c0 show all
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-6016S
  /c0 Available Memory = 256MB
  /c0 Firmware Version = FE9X 4.10.00.027
  /c0 Bios Version = BG9X 2.08.00.009
  /c0 Boot Loader Version = BE9X 4.08.00.004
  /c0 Serial Number = ZL0004711
  /c0 PCB Version = Rev 032
  /c0 PCHIP Version = 1.60
  /c0 ACHIP Version = 3.20
  /c0 Controller Phys = 16
  /c0 Connections = 14 of 128
  /c0 Drives = 14 of 16
  /c0 Units = 4 of 32
  /c0 Active Drives = 14 of 16
  /c0 Active Units = 4 of 32
  /c0 Max Drives Per Unit = 32
  /c0 Total Optimal Units = 1
  /c0 Not Optimal Units = 3 
  /c0 Disk Spinup Policy = 1
  /c0 Spinup Stagger Time Policy (sec) = 2
  /c0 Auto-Carving Policy = off
  /c0 Auto-Carving Size = 2048 GB
  /c0 Auto-Rebuild Policy = off
  /c0 Rebuild Mode = Adaptive
  /c0 Rebuild Rate = 4
  /c0 Verify Mode = Adaptive
  /c0 Verify Rate = 2
  /c0 Controller Bus Type = PCIe
  /c0 Controller Bus Width = 4 lanes
  /c0 Controller Bus Speed = 2.5 Gbps/lane
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-50   OK             -       -       -       22356.1   RiW    OFF    
  u1    Migrator  MIGRATING      -       19%     -       3726.03   RiW    OFF    
  u2    RAID-5    INOPERABLE     -       -       16K     3726.03   RiW    OFF    
  u4    RAID-1    RECOVERY       -       -       -       931.513   RiW    OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   5.45 TB   SAS   -   /c0/e0/slt0  Brennic BX6T-SAS    
  p1    OK             u0   5.45 TB   SAS   -   /c0/e0/slt1  Brennic BX6T-SAS    
  p2    OK             u0   5.45 TB   SAS   -   /c0/e0/slt2  Brennic BX6T-SAS    
  p3    OK             u0   5.45 TB   SAS   -   /c0/e0/slt3  Brennic BX6T-SAS    
  p4    OK             u0   5.45 TB   SAS   -   /c0/e0/slt4  Brennic BX6T-SAS    
  p5    OK             u0   5.45 TB   SAS   -   /c0/e0/slt5  Brennic BX6T-SAS    
  p6    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt6  Orrin OR2T-7K       
  p7    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt7  Orrin OR2T-7K       
  p8    MIGRATING      u1   1.82 TB   SATA  -   /c0/e0/slt8  Orrin OR2T-7K       
  p9    INOPERABLE     u2   1.82 TB   SATA  -   /c0/e0/slt9  Orrin OR2T-7K       
  p10   OK             -    1.82 TB   SATA  10  -            Orrin OR2T-7K       
  p11   OK             -    1.82 TB   SATA  11  -            Orrin OR2T-7K       
  p12   RECOVERY       u4   931.51 GB SATA  -   /c0/e0/slt12 Halvard HV1000-S2   
  p13   RECOVERY       u4   931.51 GB SATA  -   /c0/e0/slt13 Halvard HV1000-S2   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        WeakBat   Low      OK       255    14-Nov-2025  
  

Architecture 10: no JBOD export policy to ask for.

  $ use arch10
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     11178.1   RiW    OFF    
  u1    RAID-10   REBUILDING     73%     -       64K     7452.05   RiW    OFF    
  u3    SPARE     OK             -       -       -       3726.02   -      OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   3.63 TB   SAS   -   /c0/e0/slt0  Brennic BX4T-SAS6   
  p1    OK             u0   3.63 TB   SAS   -   /c0/e0/slt1  Brennic BX4T-SAS6   
  p2    OK             u0   3.63 TB   SAS   -   /c0/e0/slt2  Brennic BX4T-SAS6   
  p3    OK             u0   3.63 TB   SAS   -   /c0/e0/slt3  Brennic BX4T-SAS6   
  p4    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt4  Brennic BX4T-SAS6   
  p5    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt5  Brennic BX4T-SAS6   
  p6    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt6  Brennic BX4T-SAS6   
  p7    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt7  Brennic BX4T-SAS6   
  p8    OK             -    3.63 TB   SAS   -   /c0/e0/slt8  Brennic BX4T-SAS6   
  p9    OK             u3   3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0 show all
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-6216SE
  /c0 Available Memory = 256MB
  /c0 Firmware Version = FE9X 4.10.00.027
  /c0 Bios Version = BG9X 2.08.00.009
  /c0 Boot Loader Version = BE9X 4.08.00.004
  /c0 Serial Number = ZL0004711
  /c0 PCB Version = Rev 032
  /c0 PCHIP Version = 1.60
  /c0 ACHIP Version = 3.20
  /c0 Controller Phys = 16
  /c0 Connections = 10 of 128
  /c0 Drives = 10 of 16
  /c0 Units = 3 of 64
  /c0 Active Drives = 9 of 16
  /c0 Active Units = 2 of 64
  /c0 Max Drives Per Unit = 32
  /c0 Total Optimal Units = 2
  /c0 Not Optimal Units = 1 
  /c0 Disk Spinup Policy = 1
  /c0 Spinup Stagger Time Policy (sec) = 2
  /c0 Auto-Carving Policy = off
  /c0 Auto-Carving Size = 2048 GB
  /c0 Auto-Rebuild Policy = off
  /c0 Rebuild Mode = Adaptive
  /c0 Rebuild Rate = 4
  /c0 Verify Mode = Adaptive
  /c0 Verify Rate = 2
  /c0 Controller Bus Type = PCIe
  /c0 Controller Bus Width = 16 lanes
  /c0 Controller Bus Speed = 5.0 Gbps/lane
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     11178.1   RiW    OFF    
  u1    RAID-10   REBUILDING     73%     -       64K     7452.05   RiW    OFF    
  u3    SPARE     OK             -       -       -       3726.02   -      OFF    
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   3.63 TB   SAS   -   /c0/e0/slt0  Brennic BX4T-SAS6   
  p1    OK             u0   3.63 TB   SAS   -   /c0/e0/slt1  Brennic BX4T-SAS6   
  p2    OK             u0   3.63 TB   SAS   -   /c0/e0/slt2  Brennic BX4T-SAS6   
  p3    OK             u0   3.63 TB   SAS   -   /c0/e0/slt3  Brennic BX4T-SAS6   
  p4    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt4  Brennic BX4T-SAS6   
  p5    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt5  Brennic BX4T-SAS6   
  p6    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt6  Brennic BX4T-SAS6   
  p7    REBUILDING     u1   3.63 TB   SAS   -   /c0/e0/slt7  Brennic BX4T-SAS6   
  p8    OK             -    3.63 TB   SAS   -   /c0/e0/slt8  Brennic BX4T-SAS6   
  p9    OK             u3   3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  

Architecture 7 shows the newer port table only when the controller can
report its phys.

  $ use arch7
  $ run /c0 show drivestatus
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    DEGRADED       u0   3.63 TB   SAS   -   /e0/slt0     Brennic BX4T-SAS    
  p1    DEGRADED       u0   3.63 TB   SAS   -   /e0/slt1     Brennic BX4T-SAS    
  p2    DEGRADED       u0   3.63 TB   SAS   -   /e0/slt2     Brennic BX4T-SAS    
  p3    DEGRADED       u0   3.63 TB   SAS   -   /e0/slt3     Brennic BX4T-SAS    
  p4    OK             -    3.63 TB   SAS   -   /e0/slt4     Brennic BX4T-SAS    
  p5    DEGRADED       u0   3.63 TB   SAS   -   /e0/slt5     Brennic BX4T-SAS    
  p6    OK             u1   3.63 TB   SAS   -   /e0/slt6     Brennic BX4T-SAS    
  p7    OK             u1   3.63 TB   SAS   -   /e0/slt7     Brennic BX4T-SAS    
  p8    INITIALIZING   u2   3.63 TB   SAS   -   /e0/slt8     Brennic BX4T-SAS    
  p9    INITIALIZING   u2   3.63 TB   SAS   -   /e0/slt9     Brennic BX4T-SAS    
  p10   INITIALIZING   u2   3.63 TB   SAS   -   /e0/slt10    Brennic BX4T-SAS    
  p11   VERIFYING      u3   3.63 TB   SAS   -   /e0/slt11    Brennic BX4T-SAS    
  p12   VERIFYING      u3   3.63 TB   SAS   -   /e1/slt0     Brennic BX4T-SAS    
  p13   MIGRATING      u4   3.63 TB   SAS   -   /e1/slt1     Brennic BX4T-SAS    
  p14   MIGRATING      u4   3.63 TB   SAS   -   /e1/slt2     Brennic BX4T-SAS    
  

Single attributes, one line each; a word that names nothing gets its own
line and the next word still follows; the phy table; the pending-I/O table.

  $ use arch8
  $ run /c0 show driver model xyz memory numports numdrives numunits
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-6016S
  'xyz' is not a valid controller parameter of the show command.
  /c0 Available Memory = 256MB
  /c0 Connections = 14 of 128
  /c0 Number of Drives = 14
  /c0 Number of Units = 4
  
  $ run /c0 show connectioncnt activedrvcnt drvcnt unitcnt activeunitcnt maxdrivesperunit ctlrphys
  /c0 Connections = 14 of 128
  /c0 Active Drives = 14 of 16
  /c0 Drives = 14 of 16
  /c0 Units = 4 of 32
  /c0 Active Units = 4 of 32
  /c0 Max Drives Per Unit = 32
  /c0 Controller Phys = 16
  
  $ run /c0 show exportjbod sata_encl_lim sas_encl_lim ignorefuawrite forcedrivecacheon avmode lbareorder ondegrade
  /c0 JBOD Export Policy = off
  /c0 SATA Drive Link Speed Control/Limit in Enclosures = 3.0 Gbps
  /c0 SAS Drive Link Speed Control/Limit in Enclosures = N/A
  /c0 Ignore FUA on Write Policy = Not Supported
  /c0 Force Drive Cache On       = OFF
  /c0 AV Mode Policy = off
  /c0 LBA Reordering state = off
  /c0 Cache on Degrade Policy = Not Supported
  
  $ run /c0 show rebuildrate verifymode
  /c0 Rebuild background task rate = 4 (faster Rebuild; slower I/O)
  /c0 Verify background task mode = Adaptive
  
  $ run /c0 show phy
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy0    5000c50000000000     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy1    5000c50000000001     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy2    5000c50000000002     ENCL     N/A        1.5-3.0    3.0      3.0    
  phy3    5000c50000000003     ENCL     N/A        1.5-3.0    3.0      1.5    
  phy4    5000c50000000004     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy5    5000c50000000005     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy6    5000c50000000006     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy7    5000c50000000007     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy8    5000c50000000008     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy9    5000c50000000009     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy10   5000c5000000000a     SATA     /c0/p10    1.5-3.0    3.0      Auto   
  phy11   5000c5000000000b     SATA     /c0/p11    1.5-3.0    3.0      Auto   
  phy12   5000c5000000000c     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy13   5000c5000000000d     ENCL     N/A        1.5-3.0    3.0      Auto   
  phy14   -                    -        -          Unknown    Unknown  Auto   
  phy15   -                    -        -          Unknown    Unknown  Auto   
  
  $ run /c0 show iostat
  
  Object  Status           Unit   P-IO
  ------------------------------------
  /c0     -                -      3       
  /c0/p0  OK               u0     0       
  /c0/p1  OK               u0     1       
  /c0/p2  OK               u0     2       
  /c0/p3  OK               u0     3       
  /c0/p4  OK               u0     0       
  /c0/p5  OK               u0     1       
  /c0/p6  MIGRATING        u1     2       
  /c0/p7  MIGRATING        u1     3       
  /c0/p8  MIGRATING        u1     0       
  /c0/p9  INOPERABLE       u2     1       
  /c0/p10 OK               -      2       
  /c0/p11 OK               -      3       
  /c0/p12 RECOVERY         u4     0       
  /c0/p13 RECOVERY         u4     1       
  /c0/p14 NOT-PRESENT      -      -       
  /c0/p15 NOT-PRESENT      -      -       
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-50   OK             -       -       -       22356.1   RiW    OFF    
  u1    Migrator  MIGRATING      -       19%     -       3726.03   RiW    OFF    
  u2    RAID-5    INOPERABLE     -       -       16K     3726.03   RiW    OFF    
  u4    RAID-1    RECOVERY       -       -       -       931.513   RiW    OFF    
  
  $ run /c0 show bbustatus allunitstatus
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        WeakBat   Low      OK       255    14-Nov-2025  
  /c0 Total Optimal Units = 1
  /c0 Not Optimal Units = 3 
  

Refusals of the family and the architecture: error 24 for an attribute this
family does not report, for "iostat" below architecture 5 and for "phy"
below 7.

  $ use arch6
  $ run /c0 show maxdrivesperunit
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 show phy
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ use arch4
  $ run /c0 show iostat
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 show ignorefuawrite ondegrade exportjbod
  /c0 Ignore FUA on Write Policy = OFF
  /c0 Cache on Degrade Policy = Follow Unit Policy
  /c0 JBOD Export Policy = off
  

The controller's command words and their errors: nothing (32), an unknown
word (31), "show all" with a further word (56), "show help" with a further
word (13), "add" with no type (57) or alone (32), "update" without a file
(92) or with an unknown word (95), "clear" alone (32) or with the wrong word
(31), "get" with the wrong word (33), and requests whose area this build
does not carry out (24).

  $ run /c0
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0 bogus
  Error: (CLI:031) Invalid controller command.
  
  
  [1]
  $ run /c0 show all extra
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
  $ run /c0 show help extra
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]
  $ run /c0 add disk=0:1
  Error: (CLI:057) Invalid argument in add command.
  
  
  [1]
  $ run /c0 add
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0 update force
  Error: (CLI:092) Invalid update command.
  
  
  [1]
  $ run /c0 update fw=Image.BIN bogus
  Error: (CLI:095) Invalid image filename or update command syntax.
  
  
  [1]
  $ run /c0 clear
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0 clear counters
  Error: (CLI:031) Invalid controller command.
  
  
  [1]
  $ run /c0 get everything
  Error: (CLI:033) Invalid controller command value.
  
  
  [1]
  $ run /c0 del rebuild=1 bogus
  Removing scheduled rebuild slot [1] ... Done.
  Error: (CLI:033) Invalid controller command value.
  
  
  [1]
  $ run /c0 set rebuildrate=2
  Setting Rebuild task rate on /c0 to [2] (Faster I/O) ... Done.
  
  $ run /c0 show alarms
  
  Ctl  Date                        Severity  AEN Message
  ------------------------------------------------------------------------------
  c0   [Wed Dec 31 2025 00:00:00]  INFO      (0x04:0x0001): Controller reset occurred
  c0   [Wed Dec 31 2025 22:00:00]  WARNING   Drive removed: port=5
  c0   [Wed Dec 31 2025 22:01:40]  INFO      Drive inserted: port=5
  c0   [Wed Dec 31 2025 23:00:00]  INFO      (0x04:0x000B): Rebuild started: unit=1
  
  $ run /c0 start mediascan
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

The old output style prints the unit and port lists instead of the tables
where "show" names them; "show" itself keeps its tables.

  $ use arch4
  $ ZT_CLI_STYLE=OLD zt_cli_sim /c0 show all < /dev/null
  /c0 Driver Version = 3.26.02.018
  /c0 Model = ZC-5108
  /c0 Available Memory = 256MB
  /c0 Firmware Version = FE9X 4.10.00.027
  /c0 Bios Version = BG9X 2.08.00.009
  /c0 Boot Loader Version = BE9X 4.08.00.004
  /c0 Serial Number = ZL0004711
  /c0 PCB Version = Rev 032
  /c0 PCHIP Version = 1.60
  /c0 ACHIP Version = 3.20
  /c0 Number of Ports = 8
  /c0 Number of Drives = 7
  /c0 Number of Units = 3
  /c0 Total Optimal Units = 2
  /c0 Not Optimal Units = 1 
  /c0 JBOD Export Policy = off
  /c0 Disk Spinup Policy = 1
  /c0 Spinup Stagger Time Policy (sec) = 2
  /c0 Cache on Degrade Policy = Follow Unit Policy
  # of units: 3
  \tUnit 0: RAID 5 1.82 TB ( 3907050336 blocks): OK (esc)
  \tUnit 1: RAID 1 931.51 GB ( 1953525168 blocks): REBUILDING (34%) (esc)
  \tUnit 2: SPARE 931.51 GB ( 1953525168 blocks): OK (esc)
  # of ports: 8
  \tPort 0: Halvard HV1000-S2 HV0001000 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 1: Halvard HV1000-S2 HV0001001 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 2: Halvard HV1000-S2 HV0001002 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 3: Halvard HV1000-S2 HV0001003 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 4: Halvard HV1000-S2 HV0001004 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 5: Halvard HV1000-S2 HV0001005 931.51 GB (1953525168 blocks): OK(unit 2) (esc)
  \tPort 6: Halvard HV1000-S2 HV0001006 931.51 GB (1953525168 blocks): READ-FAILURE(NO UNIT) (esc)
  \tPort 7: NOT-PRESENT (esc)
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ ZT_CLI_STYLE=OLD zt_cli_sim /c0 show unitstatus drivestatus < /dev/null
  # of units: 3
  \tUnit 0: RAID 5 1.82 TB ( 3907050336 blocks): OK (esc)
  \tUnit 1: RAID 1 931.51 GB ( 1953525168 blocks): REBUILDING (34%) (esc)
  \tUnit 2: SPARE 931.51 GB ( 1953525168 blocks): OK (esc)
  # of ports: 8
  \tPort 0: Halvard HV1000-S2 HV0001000 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 1: Halvard HV1000-S2 HV0001001 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 2: Halvard HV1000-S2 HV0001002 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 3: Halvard HV1000-S2 HV0001003 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 4: Halvard HV1000-S2 HV0001004 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 5: Halvard HV1000-S2 HV0001005 931.51 GB (1953525168 blocks): OK(unit 2) (esc)
  \tPort 6: Halvard HV1000-S2 HV0001006 931.51 GB (1953525168 blocks): READ-FAILURE(NO UNIT) (esc)
  \tPort 7: NOT-PRESENT (esc)
  
