The oldest series (architecture 3) through its own driver family: its
reports, the older command words and the old output style.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ use arch3

A RAID 1 and a RAID 5 37 percent through a rebuild; p5 holds a drive of no
unit, p6 and p7 are empty.

  $ run show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-2208      8         6        2       1       3       -      -        
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    OK             -       -       -       931.513   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     OK               -      931.51 GB   1953525168    HV0001005           
  p6     NOT-PRESENT      -      -           -             -
  p7     NOT-PRESENT      -      -           -             -
  
  $ run /c0/u1 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u1       RAID-5    REBUILDING     37%     -       -     64K     1863.03   
  u1-0     DISK      OK             -       -       p2    -       931.513   
  u1-1     DISK      OK             -       -       p3    -       931.513   
  u1-2     DISK      REBUILDING     -       -       p4    -       931.513   
  
  $ run /c0/u0 show all
  /c0/u0 status = OK
  /c0/u0 is not rebuilding, its current state is OK
  /c0/u0 is not verifying, its current state is OK
  /c0/u0 is not initializing. Its current state is OK
  /c0/u0 Write Cache = on
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    OK             -       -       -     -       931.513   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      OK             -       -       p1    -       931.513   
  
  $ run /c0/p4 show
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  

Its events come from a queue that reading empties, listed newest first
without dates; a loop, not one stack frame per event, collects them.

  $ run /c0 show alarms
  c0   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
  c0   -                           INFO      (0x0F:0x0001): Soft reset occurred
  
  $ run /c0 show alarms
  

The older words in the new input style: "info", "alarms", "maint" and
"sched" are first words of any line, the other older words are not.

  $ run info
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-2208      8         6        2       1       3       -      -        
  
  $ run info c0
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    OK             -       -       -       931.513   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0001000           
  p1     OK               u0     931.51 GB   1953525168    HV0001001           
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     OK               -      931.51 GB   1953525168    HV0001005           
  p6     NOT-PRESENT      -      -           -             -
  p7     NOT-PRESENT      -      -           -             -
  
  $ run info x
  Error: (CLI:012) Invalid argument in info command.
  
  
  [1]
  $ run info c9
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]
  $ run createunit c0
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ run alarms c0
  Error: (CLI:015) Invalid argument in alarms command.
  
  
  [1]
  $ run maint
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run maint rebuild c0 u9
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
  $ run sched foo c0
  Error: (CLI:017) Invalid argument in sched command.
  
  
  [1]
  $ run sched rebuild c9
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]

The old input style: "commit" without a controller name.

  $ ZT_CLI_INPUT_STYLE=OLD run commit
  Error: (CLI:003) Specified controller does not exist.
  
  
  [1]

The old input style on the units: "info c0" lists them, "maint rebuild"
puts a drive into a degraded mirror (p4 belongs to the RAID 5, so only
p5, of no unit, will do) and "set cache" changes the write cache without
asking.

  $ export ZT_CLI_INPUT_STYLE=OLD
  $ zt_vhost pull system.json host=0 port=1
  $ run info c0
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    DEGRADED       -       -       -       931.513   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     DEGRADED         u0     931.51 GB   1953525168    HV0001000           
  p1     NOT-PRESENT      -      -           -             -
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0001002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0001003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0001004           
  p5     OK               -      931.51 GB   1953525168    HV0001005           
  p6     NOT-PRESENT      -      -           -             -
  p7     NOT-PRESENT      -      -           -             -
  
  $ run maint rebuild c0 u0 p4
  Sending rebuild start request to /c0/u0 on 1 disk(s) [4] ... Failed.
  (0x0B:0x0035): Replacement drive configuration is invalid for rebuild operation
  
  
  [1]
  $ run maint rebuild c0 u0 p5
  Sending rebuild start request to /c0/u0 on 1 disk(s) [5] ... Done.
  
  
  $ run info c0 u0
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    REBUILDING     0%      -       -     -       931.513   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      REBUILDING     -       -       p5    -       931.513   
  
  $ run set cache c0 u0 off
  Setting Write Cache Policy on /c0/u0 to [off] ... Done.
  
  
  $ run info c0 u0 wrcache
  /c0/u0 Write Cache = off
  
  $ run set cache c0 u0 on
  Setting Write Cache Policy on /c0/u0 to [on] ... Done.
  
  
  $ run info c0 u0 wrcache
  /c0/u0 Write Cache = on
  
  $ run set cache c0 u0 maybe
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ unset ZT_CLI_INPUT_STYLE
  $ use arch3

The old output style: the controller report with its unit and port lists,
a port's report, and the lists as "show" attributes.

  $ export ZT_CLI_STYLE=OLD
  $ run info c0
  Controller: c0
  -------------
  Driver:   1.02.00.037
  Model:    ZC-2208
  FW:       FE7X 1.05.00.032
  BIOS:     BG7X 1.04.00.011
  Monitor:  BE7X 1.08.00.002
  Serial #: ZL0004711
  PCB:      Rev 032
  PCHIP:    1.60
  ACHIP:    3.20
  
  # of units: 2
  \tUnit 0: RAID 1 931.51 GB ( 1953525168 blocks): OK (esc)
  \tUnit 1: RAID 5 1.82 TB ( 3907050336 blocks): REBUILDING (37%) (esc)
  
  # of ports: 8
  \tPort 0: Halvard HV1000-S2 HV0001000 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 1: Halvard HV1000-S2 HV0001001 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 2: Halvard HV1000-S2 HV0001002 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 3: Halvard HV1000-S2 HV0001003 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 4: Halvard HV1000-S2 HV0001004 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 5: Halvard HV1000-S2 HV0001005 931.51 GB (1953525168 blocks): OK(NO UNIT) (esc)
  \tPort 6: NOT-PRESENT (esc)
  \tPort 7: NOT-PRESENT (esc)
  
  $ run info c0 p4
  Controller 0, Port 4
  ----------------------
  Status:    OK
  Model:     Halvard HV1000-S2
  Size:      931.51 GB (1953525168 blocks)
  Serial #:  HV0001004
  FW:        HV2.17
  Unit:      1
  
  $ run info c0 p6
  Error: (CLI:020) Invalid operation for the current state of the specified port.
  
  
  [1]
  $ run info c0 p8
  Error: (CLI:009) Invalid port specified.
  
  
  [1]
  $ run info c0 p4x
  Error: (CLI:009) Invalid port specified.
  
  
  [1]
  $ run /c0 show unitstatus drivestatus
  # of units: 2
  \tUnit 0: RAID 1 931.51 GB ( 1953525168 blocks): OK (esc)
  \tUnit 1: RAID 5 1.82 TB ( 3907050336 blocks): REBUILDING (37%) (esc)
  # of ports: 8
  \tPort 0: Halvard HV1000-S2 HV0001000 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 1: Halvard HV1000-S2 HV0001001 931.51 GB (1953525168 blocks): OK(unit 0) (esc)
  \tPort 2: Halvard HV1000-S2 HV0001002 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 3: Halvard HV1000-S2 HV0001003 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 4: Halvard HV1000-S2 HV0001004 931.51 GB (1953525168 blocks): OK(unit 1) (esc)
  \tPort 5: Halvard HV1000-S2 HV0001005 931.51 GB (1953525168 blocks): OK(NO UNIT) (esc)
  \tPort 6: NOT-PRESENT (esc)
  \tPort 7: NOT-PRESENT (esc)
  

The older "createunit" on a bench of free drives: "r" + type, "k" +
stripe and "p" + drives make the unit "add" would make. These are
errors: a line without a type word; a word the type does not take (no
stripe for RAID 1 or the single-drive types, no cache choice for a
spare, no ignore-ECC for RAID 0 or a single drive, and no unit name in
the older words at all); a stripe of no size; a drive count the type
refuses. "help" shows the creation words and creates nothing.

  $ unset ZT_CLI_STYLE
  $ use blank6
  $ export ZT_CLI_INPUT_STYLE=OLD
  $ run createunit c0 k64 p4:5:6
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run createunit c0 rraid5 k64 p4:5:6 name=Data
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run createunit c0 rraid1 k64 p4:5
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run createunit c0 rraid5 k48 p4:5:6
  Error: (CLI:027) Invalid stripe size specified.
  
  
  [1]
  $ run createunit c0 rraid5 k64 p4:5
  Error: (CLI:010) Invalid number of ports/drives specified.
  
  
  [1]
  $ for words in "rspare p7 nocache" "rsingle p7 ignoreecc" "rraid0 p7:8 ignoreecc" \
  >              "rjbod p7 k64" "rraid10 p7-10 name=x"; do
  >   echo "$words: $(run createunit c0 $words 2>&1 | head -1)"
  > done
  rspare p7 nocache: Error: (CLI:016) Invalid argument in maint command.
  rsingle p7 ignoreecc: Error: (CLI:016) Invalid argument in maint command.
  rraid0 p7:8 ignoreecc: Error: (CLI:016) Invalid argument in maint command.
  rjbod p7 k64: Error: (CLI:016) Invalid argument in maint command.
  rraid10 p7-10 name=x: Error: (CLI:016) Invalid argument in maint command.
  $ run createunit c0 rraid5 help
  
    /cx createunit r<RaidType> p<disks> [k<Stripe>] [noscan]
                   [nocache] [autoverify] [ignoreecc]
        RaidType = raid0, raid1, raid5, raid10, jbod, spare
                   raid50, single                         (5000 series)
                   raid6                                  (5300N and higher)
        Stripe   = 8, 16, 32, 64, 128, 256, 512, 1024 (KB)
  
  $ run createunit c0 rraid5 k64 p4:5:6
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    INITIALIZING   -       0%      64K     3726.03   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               -      1.82 TB     3907029168    OR0001000           
  p1     OK               -      1.82 TB     3907029168    OR0001001           
  p2     OK               -      1.82 TB     3907029168    OR0001002           
  p3     OK               -      1.82 TB     3907029168    OR0001003           
  p4     INITIALIZING     u0     1.82 TB     3907029168    OR0001004           
  p5     INITIALIZING     u0     1.82 TB     3907029168    OR0001005           
  p6     INITIALIZING     u0     1.82 TB     3907029168    OR0001006           
  p7     OK               -      1.82 TB     3907029168    OR0001007           
  p8     OK               -      447.13 GB   937703088     QS0001008           
  p9     OK               -      447.13 GB   937703088     QS0001009           
  p10    OK               -      931.51 GB   1953525168    HV0001010           
  p11    OK               -      931.51 GB   1953525168    HV0001011           
  p12    OK               -      931.51 GB   1953525168    HV0001012           
  p13    OK               -      931.51 GB   1953525168    HV0001013           
  p14    OK               -      931.51 GB   1953525168    HV0001014           
  p15    NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  

In the new input style "createunit" is not a first word; after "maint" it
is.

  $ unset ZT_CLI_INPUT_STYLE
  $ run createunit c0 rraid1 p0:1
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
  $ run maint createunit c0 rraid1 p0:1
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u1 to [on] ... Done.
  
  $ run /c0 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-5    INITIALIZING   -       0%      64K     3726.03   ON     OFF    
  u1    RAID-1    INITIALIZING   -       0%      -       1863.02   ON     OFF    
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     INITIALIZING     u1     1.82 TB     3907029168    OR0001000           
  p1     INITIALIZING     u1     1.82 TB     3907029168    OR0001001           
  p2     OK               -      1.82 TB     3907029168    OR0001002           
  p3     OK               -      1.82 TB     3907029168    OR0001003           
  p4     INITIALIZING     u0     1.82 TB     3907029168    OR0001004           
  p5     INITIALIZING     u0     1.82 TB     3907029168    OR0001005           
  p6     INITIALIZING     u0     1.82 TB     3907029168    OR0001006           
  p7     OK               -      1.82 TB     3907029168    OR0001007           
  p8     OK               -      447.13 GB   937703088     QS0001008           
  p9     OK               -      447.13 GB   937703088     QS0001009           
  p10    OK               -      931.51 GB   1953525168    HV0001010           
  p11    OK               -      931.51 GB   1953525168    HV0001011           
  p12    OK               -      931.51 GB   1953525168    HV0001012           
  p13    OK               -      931.51 GB   1953525168    HV0001013           
  p14    OK               -      931.51 GB   1953525168    HV0001014           
  p15    NOT-PRESENT      -      -           -             -
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  
