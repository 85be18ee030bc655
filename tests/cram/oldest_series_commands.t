The default system's oldest-series controller (c4, architecture 3) under
the ordinary command words: unit creation and deletion, rebuild with its
pause and resume, verify, flush, write cache, rescan and events, each
checked against the legacy packets it sent (the request trace shows a
unit command's unit and bytes 6 and 7).

  $ use() { zt_vhost create default system.json; }
  $ use
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ run() { rm -f trace; zt_cli_sim "$@" < /dev/null; }
  $ sent() { grep -E 'zte[0-9]+ 0x1[CF] packet 0x(0|1|5[346C])' trace; }
  $ unit() {
  >   python3 -c "import json,sys; c=json.load(open('system.json'))['controllers'][4]
  > print([u for u in c['units'] if u['number']==int(sys.argv[1])])" $1
  > }

The event queue empties as it is read (one fetch per event, and one that
finds it empty).

  $ run /c4 show events
  c4   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
  c4   -                           INFO      (0x0F:0x0001): Soft reset occurred
  
  $ sent
  ioctl /dev/zte254 0x1C packet 0x5C -> ok
  ioctl /dev/zte254 0x1C packet 0x5C -> ok
  ioctl /dev/zte254 0x1C packet 0x5C -> ok
  $ run /c4 show events
  

A verify of the RAID 1 (byte 7 1 to start, 0x80 to stop; a started verify
is set running by task control), and none of a unit that is rebuilding.

  $ run /c4/u0 start verify
  Sending start verify message to /c4/u0 ... Done.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x05 unit 0 0x00 0x01 -> ok
  ioctl /dev/zte254 0x1F packet 0x17 unit 0 0x04 0x00 -> ok
  $ run /c4/u0 stop verify
  Stopped verify on /c4/u0
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x05 unit 0 0x00 0x80 -> ok
  $ run /c4/u1 start verify
  Error: (CLI:019) Invalid operation for the current state of the specified unit.
  
  
  [1]

Deleting the RAID 1 frees p0 and p1 (byte 7 0x80: delete, not export);
a RAID 0 over them is built from a configuration descriptor of three
12-byte nodes, and its write cache is switched on at once. The host is
told of the unit that goes and of the one that comes. A RAID 0 has no
verify.

  $ run /c4/u0 del quiet
  Deleting unit c4/u0 ...Done.
  
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x15 unit 0 0x00 0x80 -> ok
  $ grep -o 'scsi [a-z-]*device.*' trace
  scsi remove-single-device 4 0 0 0"
  $ run /c4 add type=raid0 disk=0-1 stripe=128
  Creating new unit on controller /c4 ... Done. The new unit is /c4/u0.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x54 36 bytes -> ok
  ioctl /dev/zte254 0x1F packet 0x53 write 0x0300:7 -> ok
  $ grep -o 'scsi [a-z-]*device.*' trace
  scsi add-single-device 4 0 0 0"
  $ run /c4 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       128K    1863.02   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0401000           
  p1     OK               u0     931.51 GB   1953525168    HV0401001           
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0401002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0401003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0401004           
  p5     OK               -      931.51 GB   1953525168    HV0401005           
  p6     NOT-PRESENT      -      -           -             -
  p7     NOT-PRESENT      -      -           -             -
  
  $ run /c4/u0 set cache=off quiet
  Setting Write Cache Policy on /c4/u0 to [off] ... Done.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x53 write 0x0300:7 -> ok
  $ run /c4/u0 flush
  Flushing write-cache on unit /c4/u0 ...Done.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x0E unit 0 0x00 0x00 -> ok
  $ run /c4/u0 start verify
  Sending start verify message to /c4/u0 ... Failed.
  (0x0B:0x0049): Verify operation invalid for unit configuration
  
  
  [1]

Units of the types the series does not have, and a stripe it does not
take for RAID 5 (only 64 KB), are refused before anything is sent.

  $ run /c4 add type=raid50 disk=5-6
  Error: (CLI:026) Invalid RAID type or invalid RAID type for controller specified.
  
  
  [1]
  $ run /c4 add type=raid5 disk=2:3:5 stripe=128
  Error: (CLI:027) Invalid stripe size specified.
  
  
  [1]
  $ sent
  [1]

A drive of the RAID 1 pulled: the mirror is degraded (the queue says
so); its rebuild onto p5 makes that drive a bare disk unit first (packet
0x54), hands that unit to the mirror as member 1 (0x09, byte 7) and sets
the task running (0x17, a = 4, b = 2). Pause and resume are task control
with a = 2 and a = 4; the firmware's own flag shows the pause (the series
does not report it).

  $ use
  $ zt_vhost pull system.json host=4 port=1
  $ run /c4/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    DEGRADED       -       -       -     -       931.513   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      DEGRADED       -       -       -     -       0         
  
  $ run /c4 show events
  c4   -                           ERROR     (0x0F:0x000A): Drive error: Port #1
  c4   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #0
  c4   -                           ERROR     (0x0F:0x0002): Unit degraded: Unit #1
  c4   -                           INFO      (0x0F:0x0001): Soft reset occurred
  
  $ run /c4/u0 start rebuild disk=5
  Sending rebuild start request to /c4/u0 on 1 disk(s) [5] ... Done.
  
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x54 24 bytes -> ok
  ioctl /dev/zte254 0x1F packet 0x09 unit 0 0x02 0x01 -> ok
  ioctl /dev/zte254 0x1F packet 0x17 unit 0 0x84 0x00 -> ok
  $ run /c4/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-1    REBUILDING     0%      -       -     -       931.513   
  u0-0     DISK      OK             -       -       p0    -       931.513   
  u0-1     DISK      REBUILDING     -       -       p5    -       931.513   
  
  $ run /c4/u0 pause rebuild
  Sending rebuild pause request to /c4/u0 ... Done.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x17 unit 0 0x02 0x00 -> ok
  $ unit 0
  [{'members': [0, {'port': 5, 'progress': 0, 'status': 'rebuilding'}], 'name': 'boot', 'number': 0, 'paused': True, 'progress': 0, 'serial': 'U0400100', 'status': 'rebuilding', 'type': 'raid1'}]
  $ run /c4/u0 resume rebuild
  Sending rebuild resume request to /c4/u0 ... Done.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x17 unit 0 0x04 0x00 -> ok
  $ run /c4/u1 pause rebuild
  Sending rebuild pause request to /c4/u1 ... Done.
  

Removing the RAID 1 exports it (byte 7 0) and takes its drives offline
(0x0A, byte 7 the port); a drive of no unit goes offline alone. A rescan
looks for a drive on each port without a usable one (one packet per
port), brings the offline drives back and finds the drives of no unit.

  $ use
  $ run /c4/u0 remove quiet
  Removing /c4/u0 ... Done.
  
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x15 unit 0 0x00 0x00 -> ok
  ioctl /dev/zte254 0x1F packet 0x0A unit 0 0x00 0x00 -> ok
  ioctl /dev/zte254 0x1F packet 0x0A unit 0 0x00 0x01 -> ok
  $ run /c4/p5 remove quiet
  Removing port /c4/p5 ... Done.
  
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x0A unit 0 0x00 0x05 -> ok
  $ run /c4 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     DRIVE-REMOVED    -      -           -             -
  p1     DRIVE-REMOVED    -      -           -             -
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0401002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0401003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0401004           
  p5     DRIVE-REMOVED    -      -           -             -
  p6     NOT-PRESENT      -      -           -             -
  p7     NOT-PRESENT      -      -           -             -
  
  $ run /c4 rescan
  Rescanning controller /c4 for units and drives ...Done.
  Found the following unit(s): [none].
  Found the following drive(s): [/c4/p0, /c4/p1, /c4/p5].
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x06 word 0x00000001 -> ok
  ioctl /dev/zte254 0x1F packet 0x06 word 0x00000002 -> ok
  ioctl /dev/zte254 0x1F packet 0x06 word 0x00000020 -> ok
  ioctl /dev/zte254 0x1F packet 0x06 word 0x00000040 -> ok
  ioctl /dev/zte254 0x1F packet 0x06 word 0x00000080 -> ok
  $ zt_vhost insert system.json host=4 port=6
  $ run /c4 rescan
  Rescanning controller /c4 for units and drives ...Done.
  Found the following unit(s): [none].
  Found the following drive(s): [/c4/p0, /c4/p1, /c4/p5, /c4/p6].
  
  $ run /c4 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               -      931.51 GB   1953525168    HV0401000           
  p1     OK               -      931.51 GB   1953525168    HV0401001           
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0401002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0401003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0401004           
  p5     OK               -      931.51 GB   1953525168    HV0401005           
  p6     OK               -      931.51 GB   1953525168    NEW4-6              
  p7     NOT-PRESENT      -      -           -             -
  

The older "createunit" builds the same configuration descriptor as "add"
from its own words ("r" + type, "k" + stripe, "p" + drives); the series
takes no auto-verify choice, so that word is refused before anything is
sent.

  $ ZT_CLI_INPUT_STYLE=OLD run createunit c4 rraid1 p0:1 autoverify
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  
  
  [1]
  $ sent
  [1]
  $ ZT_CLI_INPUT_STYLE=OLD run createunit c4 rraid0 k256 p0:1
  Creating new unit on controller /c4 ... Done. The new unit is /c4/u0.
  
  $ sent
  ioctl /dev/zte254 0x1F packet 0x54 36 bytes -> ok
  ioctl /dev/zte254 0x1F packet 0x53 write 0x0300:7 -> ok
  $ run /c4 show
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    1863.02   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  Port   Status           Unit   Size        Blocks        Serial
  ---------------------------------------------------------------
  p0     OK               u0     931.51 GB   1953525168    HV0401000           
  p1     OK               u0     931.51 GB   1953525168    HV0401001           
  p2     REBUILDING       u1     931.51 GB   1953525168    HV0401002           
  p3     REBUILDING       u1     931.51 GB   1953525168    HV0401003           
  p4     REBUILDING       u1     931.51 GB   1953525168    HV0401004           
  p5     OK               -      931.51 GB   1953525168    HV0401005           
  p6     OK               -      931.51 GB   1953525168    NEW4-6              
  p7     NOT-PRESENT      -      -           -             -
  

No firmware update through the command words: the series is refused
before the file is read, and the shell-wide update passes it by (here on
a system of this one controller, where nothing is left to update); its
whole-image download is there for the management interface alone.

  $ run /c4 update fw=absent.img
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c4 update fw=absent.img force
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ zt_vhost create arch3 alone.json
  $ ZT_SIM_SYSTEM=$PWD/alone.json run update fw=absent.img
  
