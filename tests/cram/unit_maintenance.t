Unit maintenance on the virtual host: deleting and removing units (with and
without the question), flushing, verifies and rebuilds, the unit settings,
and the controller's rescan, commit and flush. Every change writes its line
in the operation log.

  $ zt_vhost create blank6 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ log() { cut -c25- system.json.d/var/log/zt_mgmt.log; }
  $ run /c0 add type=raid1 disk=0-1 > /dev/null
  $ : > system.json.d/var/log/zt_mgmt.log

A declined delete leaves the unit; "quiet" deletes without asking.

  $ echo n | zt_cli_sim /c0/u0 del
  Deleting /c0/u0 will cause the data on the unit to be permanently lost.
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    INITIALIZING   -       0%      -       1863.02   ON     OFF    
  
  $ run /c0/u0 del quiet
  Deleting unit c0/u0 ...Done.
  
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  
  $ log
   CLI [Delete Unit(controller=0, unit=0, make os aware=yes): Success]

Removing asks too; a unit removed with its drives comes back with its data on
the next rescan (it is exported, then imported).

  $ run /c0 add type=raid5 disk=2-4 > /dev/null
  $ run /c0/u0 remove
  Removing /c0/u0 will take the unit offline.
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ echo y | zt_cli_sim /c0/u0 remove noscan
  Removing /c0/u0 will take the unit offline.
  Do you want to continue ? Y|N [N]: Removing /c0/u0 ... Done.
  
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  
  $ run /c0 rescan
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [/c0/u0].
  Found the following drive(s): [none].
  
  $ run /c0/u0 show
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u0       RAID-5    INITIALIZING   -       0%      -     256K    3726.03   
  u0-0     DISK      OK             -       -       p2    -       1863.02   
  u0-1     DISK      OK             -       -       p3    -       1863.02   
  u0-2     DISK      OK             -       -       p4    -       1863.02   
  u0/v0    Volume    -              -       -       -     -       3726.03   
  

The older syntax removes and deletes without asking, so that scripts written
for it keep working.

  $ old() { ZT_CLI_STYLE=old zt_cli_sim "$@" < /dev/null; }
  $ old maint remove c0 u0 noscan
  Removing /c0/u0 ... Done.
  
  
  $ old maint rescan c0
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [/c0/u0].
  Found the following drive(s): [none].
  
  
  $ old maint deleteunit c0 u0 now
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ old maint deleteunit c0 u0
  Deleting unit c0/u0 ...Done.
  
  
  $ old help maint | tail -2
    6. remove, export and deleteunit act without asking for confirmation,
       as they always have, so that existing scripts keep working.
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  

A drive taken out of the controller's view is found by the next rescan, and
so is a drive put into an empty bay without the controller noticing.

  $ run /c0/p5 remove quiet
  Removing port /c0/p5 ... Done.
  
  
  $ run /c0 rescan noscan
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [none].
  Found the following drive(s): [/c0/p5].
  
  $ run /c0 rescan now
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ zt_vhost insert system.json host=0 port=15 out-of-view
  $ run /c0 show drivestatus | grep p15
  p15    NOT-PRESENT      -      -           -             -
  $ run /c0 rescan
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [none].
  Found the following drive(s): [/c0/p15].
  
  $ run /c0 show drivestatus | grep p15
  p15    OK               -      1.82 TB     3907029168    NEW0-15             
  $ log | tail -2
   CLI [Rescan Controller(controller=0, make os aware=yes): Success]
   CLI [    Rescan found drive on port15]

This series writes its configuration as it changes and keeps no transactions
to commit: the request fails, and says so rather than repeating an older
failure's text.

  $ run /c0 commit
  Committing transactions on controller /c0 ...Failed.
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

Flush, verify and rebuild.

  $ run /c0 add type=raid5 disk=0-2 > /dev/null
  $ run /c0/u0 flush
  Flushing write-cache on unit /c0/u0 ...Done.
  
  $ run /c0/u0 flush now
  Error: (CLI:067) Invalid flush command.
  
  
  [1]
  $ run /c0 flush
  Flushing write-cache on unit /c0/u0 ...Done.
  
  $ run /c0 flush u0:0 u1
  Flushing write-cache on unit /c0/u0 ...Done.
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
  $ run /c0 flush u1:0:1
  Flushing write-cache on unit /c0/u0 ...Done.
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
  $ run /c0 flush x1
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run /c0/u0 start verify
  Error: (CLI:019) Invalid operation for the current state of the specified unit.
  
  
  [1]
  $ run /c0/u0 start
  Error: (CLI:068) Invalid start command.
  
  
  [1]
  $ run /c0/u0 stop rebuild
  Error: (CLI:071) Invalid stop command.
  
  
  [1]
  $ run /c0/u0 pause verify
  Error: (CLI:074) Invalid pause command.
  
  
  [1]
  $ run /c0/u0 resume verify
  Error: (CLI:076) Invalid resume command.
  
  
  [1]
  $ run /c0/u0 pause rebuild
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ zt_vhost advance system.json 4000
  $ run /c0/u0 start verify now
  Error: (CLI:068) Invalid start command.
  
  
  [1]
  $ run /c0/u0 start verify
  Sending start verify message to /c0/u0 ... Done.
  
  $ run /c0/u0 show verifystatus
  /c0/u0 is verifying with percent completion = 0%
  
  $ run /c0/u0 stop verify
  Stopped verify on /c0/u0
  
  $ run /c0/u0 stop verify
  Error: (CLI:019) Invalid operation for the current state of the specified unit.
  
  
  [1]
  $ old maint verify c0 u0
  Sending start verify message to /c0/u0 ... Done.
  
  $ old maint verify c0 u0 stop
  Stopped verify on /c0/u0
  
  $ old maint verify c0 u0 go
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ old maint rebuild c0 u0 pause
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ old maint rebuild c0 u0 p15 now
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run /c0/u0 start rebuild
  Error: (CLI:068) Invalid start command.
  
  
  [1]
  $ run /c0/u0 start rebuild ignoreecc
  Error: (CLI:010) Invalid number of ports/drives specified.
  
  
  [1]
  $ zt_vhost pull system.json host=0 port=1
  $ run /c0/u0 start rebuild disk=15 ignoreecc
  Sending rebuild start request to /c0/u0 on 1 disk(s) [15] ... Done.
  
  
  $ run /c0/u0 start rebuild disk=15
  Sending rebuild start request to /c0/u0 on 1 disk(s) [15] ... Failed.
  (0x0B:0x0032): Unit is rebuilding
  
  
  [1]
  $ run /c0/u0 show rebuildstatus
  /c0/u0 is rebuilding with percent completion = 0%
  
  $ run /c0 add type=spare disk=6 > /dev/null

Settings: each prints its action line and "Done.", or its refusal.

  $ run /c0/u0 set name=ABCDEFGHIJKLMNOPQRSTU
  Naming unit /c0/u0 to [ABCDEFGHIJKLMNOPQRSTU] ... Failed.
  Error: (CLI:101) Specified unit name is too long.
  
  
  [1]
  $ run /c0/u0 set name=Archive
  Naming unit /c0/u0 to [Archive] ... Done.
  
  $ run /c0/u0 set cache=on now
  Error: (CLI:081) Invalid unit set cache command.
  
  
  [1]
  $ run /c0/u0 set cache=off
  Setting Write Cache Policy on /c0/u0 to [off] ... Done.
  
  $ echo n | zt_cli_sim /c0/u0 set cache=on
  Setting Write Cache Policy on /c0/u0 to [on] ... Done.
  
  $ run /c0/u0 set cache=on quiet rdcache=off
  Setting Write Cache Policy on /c0/u0 to [on] ... Done.
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ run /c0/u0 set autoverify=on ignoreecc=on qpolicy=off
  Setting Auto-Verify Policy on /c0/u0 to [on] ... Done.
  Setting Ignore ECC Policy on /c0/u0 to [on] ... Done.
  Setting Command Queuing Policy for unit /c0/u0 to [off] ... Done.
  
  $ run /c0/u0 set autoverify=maybe
  Error: (CLI:082) Invalid unit set autoverify command.
  
  
  [1]
  $ run /c0/u0 set datasafe=perform quiet
  Setting Command Datasafe Policy for unit /c0/u0 to [perform] ... Done.
  
  $ run /c0/u0 set writedpo=honor name=x
  Error: (CLI:080) Invalid unit set command.
  
  
  [1]
  $ run /c0/u0 set psstandbytimer=4
  Error: (CLI:171) Invalid Power Save standby timer value [valid: 0|5..999].
  
  
  [1]
  $ run /c0/u0 set psstandbytimer=30
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/u0 set ignorebbu=on
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/u0 set fastresync=rebuild
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ run /c0/u1 set qpolicy=on
  Setting Command Queuing Policy for unit /c0/u1 to [on] ... Failed.
  Error: (CLI:106) Invalid unit set queuing policy command.
  
  
  [1]
  $ run /c0/u1 set datasafe=balance
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  [1]
  $ run /c0/u0 set colour=blue
  Error: (CLI:080) Invalid unit set command.
  
  
  [1]
  $ run /c0/u0 set
  Error: (CLI:080) Invalid unit set command.
  
  
  [1]
  $ run /c0/u0 show name autoverify ignoreecc qpolicy wrcache
  /c0/u0 name = Archive              
  /c0/u0 Auto Verify Policy = on        
  /c0/u0 Ignore ECC policy = on        
  /c0/u0 Command Queuing Policy = off       
  /c0/u0 Write Cache = on
  

A held management lock: the cache setting fails with the lock's message
after the retries, which wait on the virtual clock.

  $ zt_vhost fault system.json lock-held host=0
  $ clock() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["host"]["clock"])' system.json; }
  $ before=$(clock)
  $ run /c0/u0 set cache=off
  Setting Write Cache Policy on /c0/u0 to [off] ... (0x06:0x1002): Already locked
  
  
  [1]
  $ echo "$(( $(clock) - before )) seconds on the virtual clock"
  9 seconds on the virtual clock

  $ log
   CLI [Delete Unit(controller=0, unit=0, make os aware=yes): Success]
   CLI [Create Unit(controller=0 drives=2 3 4, type=RAID 5, stripe=256, make os aware=yes, unit created=0): Success]
   CLI [Set DataSafe Mode(controller=0, unit=0, mode=balance): Success]
   CLI [Enabled Unit Queuing(controller=0, unit=0): Success]
   CLI [Remove Unit(controller=0, unit=0, make os aware=no): Success]
   CLI [Rescan Controller(controller=0, make os aware=yes): Success]
   CLI [    Rescan found unit 0 (RAID 5)]
   CLI [Remove Unit(controller=0, unit=0, make os aware=no): Success]
   CLI [Rescan Controller(controller=0, make os aware=yes): Success]
   CLI [    Rescan found unit 0 (RAID 5)]
   CLI [Delete Unit(controller=0, unit=0, make os aware=yes): Success]
   CLI [Remove Drive(controller=0, drive=5): Success]
   CLI [Rescan Controller(controller=0, make os aware=no): Success]
   CLI [    Rescan found drive on port5]
   CLI [Rescan Controller(controller=0, make os aware=yes): Success]
   CLI [    Rescan found drive on port15]
   CLI [Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=256, make os aware=yes, unit created=0): Success]
   CLI [Set DataSafe Mode(controller=0, unit=0, mode=balance): Success]
   CLI [Enabled Unit Queuing(controller=0, unit=0): Success]
   CLI [Flush Write Cache(controller=0, unit=0): Success]
   CLI [Flush Write Cache(controller=0, unit=0): Success]
   CLI [Flush Write Cache(controller=0, unit=0): Success]
   CLI [Flush Write Cache(controller=0, unit=0): Success]
   CLI [Verify Unit(controller=0, unit=0): Success]
   CLI [Verify Unit(controller=0, unit=0): Success]
   CLI [Rebuild Unit(controller=0, unit=0, drives=15, ignore ecc=yes): Success]
   CLI [Rebuild Unit(controller=0, unit=0, drives=15, ignore ecc=yes): Failed]
   CLI [Create Unit(controller=0 drives=6, type=SPARE, stripe=n/a, make os aware=yes, unit created=1): Success]
   CLI [Set Unit Name(controller=0, unit=0, name=Archive): Success]
   CLI [Disable Write Cache(controller=0, unit=0): Success]
   CLI [Enable Write Cache(controller=0, unit=0): Success]
   CLI [Enable Write Cache(controller=0, unit=0): Success]
   CLI [Enable Auto Verify(controller=0, unit=0): Success]
   CLI [Continue on ECC errors on rebuild(controller=0, unit=0): Success]
   CLI [Disabled Unit Queuing(controller=0, unit=0): Success]
   CLI [Set DataSafe Mode(controller=0, unit=0, mode=perform): Success]
   CLI [Disable Write Cache(controller=0, unit=0): Failed]

Architecture 8 has Fast Resync Tracking. Disabling it is permanent; a refused
request reads "Failed.", never "Done.".

  $ rm -rf system.json.d && zt_vhost create blank8 system.json
  $ run /c0 add type=raid1 disk=0-1 > /dev/null
  $ run /c0/u0 set psstandbytimer=1000
  Error: (CLI:171) Invalid Power Save standby timer value [valid: 0|5..999].
  
  
  [1]
  $ run /c0/u0 set psstandbytimer=30 name=x
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ run /c0/u0 set frt=rebuild now
  Error: (CLI:080) Invalid unit set command.
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x0300:30 access=write firmware-error=0x0101
  $ run /c0/u0 set frt=disable quiet
  Setting Fast Resync Tracking policy on /c0/u0 to [disable] ... Failed.
  (0x03:0x0101): Invalid command opcode 
  
  
  [1]
  $ zt_vhost clear-faults system.json
  $ run /c0/u0 show frt
  /c0/u0 Fast Resync Tracking setting = rebuild
  
  $ echo n | zt_cli_sim /c0/u0 set fastresync=disable
  Setting Fast Resync Tracking to disable is permanent for /c0/u0
  and CANNOT be changed at a later time.
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ run /c0/u0 show frt
  /c0/u0 Fast Resync Tracking setting = rebuild
  
  $ run /c0/u0 set fastresync=disable quiet
  Setting Fast Resync Tracking policy on /c0/u0 to [disable] ... Done.
  
  $ run /c0/u0 set fastresync=all
  Current Fast Resync Tracking state is not changable.
  
  $ log
   CLI [Create Unit(controller=0 drives=0 1, type=RAID 1, stripe=n/a, make os aware=yes, unit created=0): Success]
   CLI [Enable Auto Verify(controller=0, unit=0): Success]
   CLI [Set DataSafe Mode(controller=0, unit=0, mode=balance): Success]
   CLI [Enabled Unit Queuing(controller=0, unit=0): Success]
   CLI [Set Fast Resync Tracking(controller=0, unit=0, fr_tracking=Disable): Failed]
   CLI [Set Fast Resync Tracking(controller=0, unit=0, fr_tracking=Disable): Success]

The media scan: on the oldest series only. The path reads "/0", without the
"c"; the controller runs the scan until it is told to stop.

  $ zt_vhost create arch3 old3.json
  $ scan() { ZT_SIM_SYSTEM=$PWD/old3.json ZT_CLI_INPUT_STYLE=OLD zt_cli_sim "$@" < /dev/null; }
  $ scanning() { python3 -c "import json; print(json.load(open('old3.json'))['controllers'][0].get('mediaScan'))"; }
  $ scan /c0 start mediascan
  Sending MediaScan-Start request to /0 ... Done.
  
  
  $ scanning
  True
  $ scan mediascan c0 stop now
  Sending MediaScan-Stop request to /0 ... Done.
  
  
  $ scanning
  False
  $ scan /c0 stop
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ scan /c0 stop mediascan now
  Sending MediaScan-Stop request to /0 ... Done.
  
  Error: (CLI:033) Invalid controller command value.
  
  
  [1]
  $ scan mediascan c0 begin
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ scan mediascan c0 stop now please
  Error: (CLI:016) Invalid argument in maint command.
  
  
  [1]
  $ run /c0 start mediascan
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

The older "set autoverify" and "set overwriteecc" print lines of their own
and set the unit's policy; they used to print "Done." and then fail with
error 80 (or fail at once), leaving the policy as it was. The older "set
rebuild" and "set verify" set the controller's task rate (they used to
refuse every rate with error 31).

  $ zt_vhost create default system.json
  $ : > system.json.d/var/log/zt_mgmt.log
  $ run set autoverify c0 u1 on
  Setting AutoVerify Policy on /c0/u1 to on ... Done.
  
  
  $ run /c0/u1 show autoverify
  /c0/u1 Auto Verify Policy = on        
  
  $ run set overwriteecc c0 u1 on
  Setting Overwrite ECC Policy on /c0/u1 to on ... Done.
  
  
  $ run /c0/u1 show ignoreECC
  /c0/u1 Ignore ECC policy = on        
  
  $ run set overwriteecc c0 u1 off
  Setting Overwrite ECC Policy on /c0/u1 to off ... Done.
  
  
  $ log
   CLI [Enable Auto Verify(controller=0, unit=1): Success]
   CLI [Continue on ECC errors on rebuild(controller=0, unit=1): Success]
   CLI [Halt on ECC errors on rebuild(controller=0, unit=1): Success]

A unit without redundancy has no ECC policy: the spare refuses it as an
operation of its type, in both forms, and nothing reaches the log.

  $ run set overwriteecc c0 u3 on
  Setting Overwrite ECC Policy on /c0/u3 to on ... Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  [1]
  $ run /c0/u3 set ignoreecc=on
  Setting Ignore ECC Policy on /c0/u3 to [on] ... Failed.
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  [1]
  $ log | grep -c ECC
  2
  $ run set autoverify c0 u1 maybe
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ run set autoverify c4 u0 on
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run set rebuild c0 2
  Setting Rebuild task rate on /c0 to [2] (Faster I/O) ... Done.
  
  
  $ run set verify c0 5
  Setting Verify task rate on /c0 to [5] (Fastest Verify) ... Done.
  
  
  $ run /c0 show rebuildrate verifyrate
  /c0 Rebuild background task rate = 2 (faster I/O; slower Rebuild)
  /c0 Verify background task rate = 5 (fastest Verify; slowest I/O)
  
  $ run set rebuild c0 2 now
  Error: (CLI:031) Invalid controller command.
  
  
  [1]
