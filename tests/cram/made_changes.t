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
