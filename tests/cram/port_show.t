A drive port's "show": its row of the port table in the layout of its
controller, single attributes and "show all"; removing its drive, with and
without asking; switching the identify indicator.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

Architecture 4: the older layout; a drive of a unit, a drive whose reads
fail, an empty port. "show all" ends with the drive's S.M.A.R.T. data.

  $ use arch4
  $ run /c0/p0 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  
  $ run /c0/p6 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p6     READ-FAILURE     -      931.51 GB   1953525168    HV0001006           
  
  $ run /c0/p7 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p7     NOT-PRESENT      -      -           -             -
  
  $ run /c0/p0 show all
  /c0/p0 Status = OK
  /c0/p0 Model = Halvard HV1000-S2
  /c0/p0 Firmware Version = HV2.17
  /c0/p0 Serial = HV0001000
  /c0/p0 Capacity = 931.51 GB (1953525168 Blocks)
  /c0/p0 Belongs to Unit = u0
  
  /c0/p0 Drive SMART Data:
  10 00 01 0F 00 64 64 00 00 00 00 00 00 00 05 0F 
  00 64 64 00 00 00 00 00 00 00 09 0F 00 64 64 5A 
  14 00 00 00 00 00 C2 0F 00 64 64 1F 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  
  

Architecture 6: link speeds and queuing; a port whose drive was taken
offline (its row has no values).

  $ use arch6
  $ run /c0/p8 show all
  /c0/p8 Status = OK
  /c0/p8 Model = Quillon QS480-SSD
  /c0/p8 Firmware Version = Q1.4.2
  /c0/p8 Serial = QS0001008
  /c0/p8 Capacity = 447.13 GB (937703088 Blocks)
  /c0/p8 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
  /c0/p8 Link Speed = 3.0 Gbps
  /c0/p8 NCQ Supported = Yes
  /c0/p8 NCQ Enabled = Yes
  /c0/p8 Identify Status = off
  /c0/p8 Belongs to Unit = N/A
  
  /c0/p8 Drive SMART Data:
  10 00 01 0F 00 64 64 00 00 00 00 00 00 00 05 0F 
  00 64 64 04 00 00 00 00 00 00 09 0F 00 64 64 A2 
  18 00 00 00 00 00 C2 0F 00 64 64 20 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  
  
  $ run /c0/p14 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p14    OFFLINE-JBOD     -      -           -             -
  
  $ run /c0/p14 show status
  /c0/p14 Status = OFFLINE-JBOD
  

Architecture 8: the newer layout, with enclosure slots or controller phys;
the world-wide name and drive interface; a SAS drive has no S.M.A.R.T. data
(142); an empty port shows its row only when asked for it.

  $ use arch8
  $ run /c0/p0 show
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p0    OK             u0   5.45 TB   SAS   -   /c0/e0/slt0  Brennic BX6T-SAS    
  
  $ run /c0/p10 show
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p10   OK             -    1.82 TB   SATA  10  -            Orrin OR2T-7K       
  
  $ run /c0/p15 show
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p15   NOT-PRESENT    -    -         -     -   -            -
  
  $ run /c0/p0 show all
  /c0/p0 Status = OK
  /c0/p0 Model = Brennic BX6T-SAS
  /c0/p0 Firmware Version = B7C4
  /c0/p0 Serial = BX0001000
  /c0/p0 Capacity = 5.45 TB (11721045168 Blocks)
  /c0/p0 WWN = 5000c50000000000
  /c0/p0 Drive Type = SAS
  /c0/p0 Interface Type = Enclosure
  /c0/p0 Drive Ports = 2
  /c0/p0 Drive Connections = 1
  /c0/p0 Reallocated Sectors = 0
  /c0/p0 Power On Hours = 5210
  /c0/p0 Temperature = 31 deg C
  /c0/p0 Spindle Speed = 7200 RPM
  /c0/p0 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
  /c0/p0 Link Speed = 3.0 Gbps
  /c0/p0 Queuing Supported = Yes
  /c0/p0 Queuing Enabled = Yes
  /c0/p0 Identify Status = off
  /c0/p0 Belongs to Unit = u0
  

  $ run /c0/p10 show all
  /c0/p10 Status = OK
  /c0/p10 Model = Orrin OR2T-7K
  /c0/p10 Firmware Version = OR03A
  /c0/p10 Serial = OR0001010
  /c0/p10 Capacity = 1.82 TB (3907029168 Blocks)
  /c0/p10 WWN = 5000c5000000000a
  /c0/p10 Drive Type = SATA
  /c0/p10 Interface Type = Direct
  /c0/p10 Drive Ports = 1
  /c0/p10 Drive Connections = 1
  /c0/p10 Reallocated Sectors = 0
  /c0/p10 Power On Hours = 6580
  /c0/p10 Temperature = 34 deg C
  /c0/p10 Spindle Speed = 7200 RPM
  /c0/p10 Link Speed Supported = 1.5 Gbps and 3.0 Gbps
  /c0/p10 Link Speed = 3.0 Gbps
  /c0/p10 Queuing Supported = Yes
  /c0/p10 Queuing Enabled = Yes
  /c0/p10 Identify Status = N/A
  /c0/p10 Belongs to Unit = N/A
  
  /c0/p10 Drive SMART Data:
  10 00 01 0F 00 64 64 00 00 00 00 00 00 00 05 0F 
  00 64 64 00 00 00 00 00 00 00 09 0F 00 64 64 B4 
  19 00 00 00 00 00 C2 0F 00 64 64 22 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  
  
  $ run /c0/p0 show smart
  Error: (CLI:142) SMART data is not supported for this drive type.
  
  
  [1]
  $ run /c0/p0 show iostat driveinfo
  
  Object  Status           Unit   P-IO
  ------------------------------------
  /c0/p0  OK               u0     0       
  /c0/p0 Drive Type = SAS
  /c0/p0 Interface Type = Enclosure
  /c0/p0 Drive Ports = 2
  /c0/p0 Drive Connections = 1
  

Architecture 10.

  $ use arch10
  $ run /c0/p8 show all
  /c0/p8 Status = OK
  /c0/p8 Model = Brennic BX4T-SAS6
  /c0/p8 Firmware Version = B8A2
  /c0/p8 Serial = BX0001008
  /c0/p8 Capacity = 3.63 TB (7814037168 Blocks)
  /c0/p8 WWN = 5000c50000000008
  /c0/p8 Drive Type = SAS
  /c0/p8 Interface Type = Enclosure
  /c0/p8 Drive Ports = 2
  /c0/p8 Drive Connections = 1
  /c0/p8 Reallocated Sectors = 4
  /c0/p8 Power On Hours = 6306
  /c0/p8 Temperature = 32 deg C
  /c0/p8 Spindle Speed = 10000 RPM
  /c0/p8 Link Speed Supported = 1.5Gbps, 3.0 Gbps and 6.0 Gbps
  /c0/p8 Link Speed = 6.0 Gbps
  /c0/p8 Queuing Supported = Yes
  /c0/p8 Queuing Enabled = Yes
  /c0/p8 Identify Status = off
  /c0/p8 Belongs to Unit = N/A
  

Refusals: an empty port has no status (175) and no other attribute (20); the
newer attributes need architecture 6 (34), the world-wide name 8 (34); the
pending-I/O row 5 (34). A word that names nothing gets its line.

  $ run /c0/p12 show status
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
  $ run /c0/p12 show model
  Error: (CLI:020) Invalid operation for the current state of the specified port.
  
  
  [1]
  $ run /c0/p12 show all
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
  $ use arch6
  $ run /c0/p0 show wwn
  Error: (CLI:034) Invalid port command of the controller.
  
  
  [1]
  $ use arch4
  $ run /c0/p0 show lspeed
  Error: (CLI:034) Invalid port command of the controller.
  
  
  [1]
  $ run /c0/p0 show iostat
  Error: (CLI:034) Invalid port command of the controller.
  
  
  [1]
  $ run /c0/p0 show status bogus model
  /c0/p0 Status = OK
  'bogus' is not a valid port parameter of the show command.
  /c0/p0 Model = Halvard HV1000-S2
  

The port's command words: nothing (36), an unknown word (35), "show all"
followed by anything (84), "show help" followed by anything (13); "remove",
"set" and "update" need a drive (175); an unknown remove word (85), "set"
alone (32), an unknown set word (87); the statistics commands, and drive
firmware updates, are not part of this build (149).

  $ run /c0/p0
  Error: (CLI:036) Invalid port command syntax.
  
  
  [1]
  $ run /c0/p0 bogus
  Error: (CLI:035) Invalid port command.
  
  
  [1]
  $ run /c0/p0 show all status
  Error: (CLI:084) Invalid port show command.
  
  
  [1]
  $ run /c0/p0 show help status
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]
  $ run /c0/p7 remove
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
  $ run /c0/p7 set identify=on
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
  $ run /c0/p7 update fw=drive.img
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
  $ run /c0/p5 remove now
  Error: (CLI:085) Invalid port remove/export command.
  
  
  [1]
  $ run /c0/p5 set
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0/p5 set speed=fast
  Error: (CLI:087) Invalid port set command.
  
  
  [1]
  $ run /c0/p5 show pmstat
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p5     OK               u2     2       1500    64.453       0         
  
  $ run /c0/p5 update force
  Error: (CLI:095) Invalid image filename or update command syntax.
  
  
  [1]
  $ run /c0/p5 update
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0/p5 update fw=drive.img
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

Removing the drive asks first; answering no (or nothing) changes nothing.
"quiet" removes it without asking; the next command sees the port as
removed and the spare it made up gone.

  $ printf 'n\n' | zt_cli_sim /c0/p5 remove
  Removing /c0/p5 will take the disk offline.
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ run /c0/p5 remove
  Removing /c0/p5 will take the disk offline.
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ run /c0/p5 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p5     OK               u2     931.51 GB   1953525168    HV0001005           
  
  $ run /c0/p5 remove quiet
  Removing port /c0/p5 ... Done.
  
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    OK             -       -       64K     1863.03   ON     OFF    
  u1    RAID-1    REBUILDING     34%     -       -       931.513   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     OK               u0     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     DRIVE-REMOVED    -      -           -             -
  p6     READ-FAILURE     -      931.51 GB   1953525168    HV0001006           
  p7     NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/p5 show status
  /c0/p5 Status = DRIVE-REMOVED
  
  $ run /c0/p5 remove quiet
  Removing port /c0/p5 ... Failed.
  (0x0B:0x002E): Port empty
  
  
  [1]

A drive of a larger unit may be taken out too; the unit runs degraded.

  $ printf 'y\n' | zt_cli_sim /c0/p1 remove
  Removing /c0/p1 will take the disk offline.
  Do you want to continue ? Y|N [N]: Removing port /c0/p1 ... Done.
  
  
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    DEGRADED       -       -       -     64K     1863.03   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      DEGRADED       -       -       -     -       0         
  u0-2     DISK      OK             -       -       p2    -       931.513   
  

S.M.A.R.T. reads and removals go through the operation log, refused ones too.

  $ cut -c25- system.json.d/var/log/zt_mgmt.log
   CLI [Get Drive SMART Data(controller=0, drive=0): Success]
   CLI [Get Drive SMART Data(controller=0, drive=8): Success]
   CLI [Get Drive SMART Data(controller=0, drive=10): Success]
   CLI [Remove Drive(controller=0, drive=5): Success]
   CLI [Remove Drive(controller=0, drive=5): Failed]
   CLI [Remove Drive(controller=0, drive=1): Success]

The identify indicator: refused below architecture 6 (34); a value other
than on and off, or a further word, is error 86; a drive outside an
enclosure slot has none (N/A); a drive in a slot keeps the setting.

  $ run /c0/p0 set identify=on
  Error: (CLI:034) Invalid port command of the controller.
  
  
  [1]
  $ use arch8
  $ run /c0/p0 set identify=maybe
  Error: (CLI:086) Invalid port set identify command.
  
  
  [1]
  $ run /c0/p0 set identify=on now
  Error: (CLI:086) Invalid port set identify command.
  
  
  [1]
  $ run /c0/p10 set identify=on
  Setting port Identify on /c0/p10 to [on] ... N/A
  
  $ run /c0/p10 show identify
  /c0/p10 Identify Status = N/A
  
  $ run /c0/p0 set identify=on
  Setting port Identify on /c0/p0 to [on] ... Done.
  
  $ run /c0/p0 show identify
  /c0/p0 Identify Status = on
  
  $ run /c0/u0 show identify
  /c0/u0 Identify status = off
  
  $ run /c0/p0 set identify=off
  Setting port Identify on /c0/p0 to [off] ... Done.
  
  $ run /c0/p0 show identify
  /c0/p0 Identify Status = off
  

Drive firmware comes from an image file (drive_update.t); one that is not
there is named in the error.

  $ run /c0/p0 update fw=drive.img force
  
  Downloading the drive firmware from file [drive.img] ... Failed.
  (0x09:0x0002): No such file or directory
  
  
  [1]

A drive of a unit being migrated stays (88), after the action line.

  $ use arch8
  $ run /c0/p6 remove quiet
  Removing port /c0/p6 ... Failed.
  Error: (CLI:088) Failed to export a drive which belongs to a migrating unit.
  
  
  [1]
