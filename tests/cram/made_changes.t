A change the controller made is reported as made: what fails after it
(reading back what it made, a setting that follows it, telling the
operating system) is a warning naming what was not done, and the status
is 0. Faults with skip= let the reads before the change through.

  $ zt_vhost create blank10 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ units() { python3 -c "import json; d=json.load(open('system.json')); print([(u['number'], u.get('name', '')) for u in d['controllers'][0].get('units', [])])"; }

The unit list read after the create command fails: the unit was made.

  $ zt_vhost fault system.json parameter=0x0003:3 skip=1 errno=EIO
  $ zt_cli_sim /c0 add type=raid1 disk=0-1 name=first
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  (0x09:0x0005): Input/output error
  Warning: The new unit /c0/u0 could not be read back.
  Naming unit /c0/u0 to [first] ... Done.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  

A setting after the create fails: the ones not applied are named.

  $ zt_vhost fault system.json parameter=0x0301:14 access=write errno=EIO
  $ zt_cli_sim /c0 add type=raid1 disk=2-3 name=second
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u1.
  Naming unit /c0/u1 to [second] ... Done.
  Setting AutoVerify=ON for the new unit ... Failed.
  (0x09:0x0005): Input/output error
  Warning: Unit /c0/u1 was created, but these settings were not applied: AutoVerify, IgnoreECC, Datasafe policy, Command Queuing policy, write cache, read cache.
  
  $ units
  [(0, 'first'), (1, 'second')]

A schedule slot is written in two parameter writes. Adding one whose
second write fails leaves the slot free; deleting one whose second write
fails has freed it, and says what was left.

  $ verify() { zt_cli_sim /c0 show verify | grep '^[1-3]'; }
  $ zt_vhost fault system.json access=write parameter=0x8418:3 errno=EIO
  $ zt_cli_sim /c0 add verify=wed:3:2 2>&1
  Adding scheduled verify to slot 2 for (0x09:0x0005): Input/output error
  
  
  [1]
  $ verify
  1\tSat\t2:00am\t\t 5 hr(s)\t (esc)
  2\t-  \t-   \t\t-          \t (esc)
  3\t-  \t-   \t\t-          \t (esc)
  $ zt_cli_sim /c0 add verify=wed:3:2
  Adding scheduled verify to slot 2 for [Wed, 3:00AM, 2hr(s)] ... Done.
  
  $ zt_vhost fault system.json access=write parameter=0x8418:4 errno=EIO
  $ zt_cli_sim /c0 del verify=2
  Removing scheduled verify slot [2]... Done.
  Warning: The free slot keeps its former duration: (0x09:0x0005): Input/output error
  
  $ verify
  1\tSat\t2:00am\t\t 5 hr(s)\t (esc)
  2\t-  \t-   \t\t-          \t (esc)
  3\t-  \t-   \t\t-          \t (esc)

A FIFO given as an image is refused at once, not waited on.

  $ mkfifo pipe.img
  $ timeout 10 zt_cli_sim /c0 update fw=pipe.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x09:0x0016): Invalid argument
  
  
  [1]
  $ timeout 10 zt_cli_sim /c0/p4 update fw=pipe.img force
  
  Downloading the drive firmware from file [pipe.img] ... Failed.
  (0x09:0x0016): Invalid argument
  
  
  [1]

A mirror split into single drives is made whatever fails after it: the
unit list read after the split, or telling the operating system of the new
unit, is a warning, and the halves are there.

  $ zt_vhost create blank10 split.json
  $ export ZT_SIM_SYSTEM=$PWD/split.json
  $ zt_cli_sim /c0 add type=raid1 disk=0-1 > /dev/null
  $ zt_vhost advance split.json 3600
  $ cp split.json mirror.json
  $ zt_vhost fault split.json parameter=0x0003:3 skip=1 errno=EIO
  $ zt_cli_sim /c0/u0 migrate type=single
  Sending migration message to /c0/u0 ... Done.
  Split or migrate u0 to [u0].
  Warning: The new units could not be listed: (0x09:0x0005): Input/output error
  
  $ zt_cli_sim /c0 show | grep '^u[01] '
  u0    SINGLE    OK             -       -       -       3726.02   RiW    ON     
  u1    SINGLE    OK             -       -       -       3726.02   RiW    OFF    
  $ cp mirror.json split.json
  $ zt_vhost fault split.json op=write path=/proc/scsi/scsi errno=EIO
  $ zt_cli_sim /c0/u0 migrate type=single
  Sending migration message to /c0/u0 ... Done.
  Split or migrate u0 to [u0, u1].
  Warning: The operating system could not be told of the new unit u1: (0x0B:0x0046): Failed to add device node for new unit
  
  $ zt_cli_sim /c0 show | grep '^u[01] '
  u0    SINGLE    OK             -       -       -       3726.02   RiW    ON     
  u1    SINGLE    OK             -       -       -       3726.02   RiW    OFF    

The units a rescan imports from the drives are taken over whatever the
operating system could not be told of them.

  $ cp mirror.json split.json
  $ zt_cli_sim /c0/u0 remove quiet
  Removing /c0/u0 ... Done.
  
  
  $ zt_vhost fault split.json op=write path=/proc/scsi/scsi errno=EIO
  $ zt_cli_sim /c0 rescan
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [/c0/u0].
  Found the following drive(s): [none].
  Warning: The operating system could not be told of the new unit u0: (0x0B:0x0046): Failed to add device node for new unit
  
  $ zt_cli_sim /c0 show | grep '^u0 '
  u0    RAID-1    OK             -       -       -       3726.02   RiW    ON     

An alarm set whose read-back fails (the last request of the command) was
set all the same.

  $ zt_vhost create arch10 alarm.json
  $ export ZT_SIM_SYSTEM=$PWD/alarm.json
  $ cp alarm.json fresh.json
  $ lastfails() {
  >   cp fresh.json alarm.json; rm -f trace
  >   ZT_SIM_TRACE=$PWD/trace zt_cli_sim "$@" > /dev/null
  >   cp fresh.json alarm.json
  >   zt_vhost fault alarm.json path=/dev/ztl0 skip=$(($(grep -c '^ioctl' trace) - 1)) errno=EIO
  >   zt_cli_sim "$@"
  > }
  $ for value in mute "on tone=2" off; do lastfails /c0/e0/alm0 set alarm=$value; done
  Setting alarm audibility of /c0/e0/alm0 to [mute] ... Done.
  Warning: The alarm's new state could not be read back: (0x09:0x0005): Input/output error
  
  Setting alarm state of /c0/e0/alm0 to [on] with tone=[2] ... Done.
  Warning: The alarm's new state could not be read back: (0x09:0x0005): Input/output error
  
  Setting alarm state of /c0/e0/alm0 to [off] ... Done.
  Warning: The alarm's new state could not be read back: (0x09:0x0005): Input/output error
  
  $ lastfails /c0/e0/alm0 set alarm=mute > /dev/null; zt_cli_sim /c0/e0/alm0 show | grep '^alm0'
  alm0      OK              OFF       MUTE         

A delete the firmware refuses is no change made: it fails (status 1). The
operating system, told first that the unit was going, is told it is back;
when that fails too, the warning says the unit stays without it.

  $ export ZT_SIM_SYSTEM=$PWD/split.json
  $ cp mirror.json split.json; rm -f trace
  $ ZT_SIM_TRACE=$PWD/trace zt_cli_sim /c0/u0 del quiet > /dev/null
  $ cp mirror.json split.json
  $ zt_vhost fault split.json path=/dev/ztl0 skip=$(($(grep -c '^ioctl' trace) - 1)) firmware-error=0x0128
  $ zt_vhost fault split.json op=write path=/proc/scsi/scsi skip=1 errno=EIO
  $ zt_cli_sim /c0/u0 del quiet
  Deleting unit c0/u0 ...Failed.
  Warning: The unit u0 stays, but the operating system could not be told it is back: (0x0B:0x0046): Failed to add device node for new unit
  (0x03:0x0128): Unit offline 
  
  
  [1]
  $ zt_cli_sim /c0 show | grep '^u0 '
  u0    RAID-1    OK             -       -       -       3726.02   RiW    ON     
