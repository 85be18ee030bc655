What a unit's type refuses, decided by its row of the type table before
any action line: rebuilds of the types without redundancy, a spare's flush,
cache column and datasafe policy, and the older verify of RAID-0, spare and
JBOD units on the oldest series. Nothing reaches the controller after a
refusal: the trace holds no command packet and no parameter write.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ changes() { grep -E ' (packet|write) ' trace | grep -vc 'packet 0x52 read'; }
  $ zt_vhost create blank6 system.json
  $ run /c0 add type=raid0 disk=0-1 > /dev/null
  $ run /c0 add type=single disk=2 > /dev/null
  $ run /c0 add type=spare disk=3 > /dev/null
  $ run /c0 add type=jbod disk=4 > /dev/null
  $ run /c0 add type=jbod disk=5 > /dev/null
  $ run /c0 add type=raid1 disk=6-7 > /dev/null
  $ zt_vhost set system.json /controllers/0/units/4/type=64

A spare's Cache column is "-"; the unknown type (code 64) keeps its own.

  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    3726.03   ON     OFF    
  u1    SINGLE    OK             -       -       -       1863.02   ON     OFF    
  u2    SPARE     OK             -       -       -       1863.02   -      OFF    
  u3    JBOD      OK             -       -       -       1863.02   ON     OFF    
  u4    UNKNOWN   OK             -       -       -       1863.02   ON     OFF    
  u5    RAID-1    INITIALIZING   -       0%      -       1863.02   ON     OFF    
  

Rebuilds, in the new syntax and the older one, on RAID-0, SINGLE, SPARE,
UNKNOWN and JBOD types: error 25 before anything is read or sent.

  $ for unit in u0 u1 u2 u3 u4; do
  >   for words in "start rebuild disk=8" "start rebuild disk=8 ignoreecc" "pause rebuild" "resume rebuild"; do
  >     rm -f trace; run /c0/$unit $words 2>&1 | sed -n 1p; echo "$unit $words: exit ${PIPESTATUS[0]}, changes $(changes)"
  >   done
  >   rm -f trace; run maint rebuild c0 $unit p8 2>&1 | sed -n 1p; echo "$unit maint rebuild: exit ${PIPESTATUS[0]}, changes $(changes)"
  > done
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u0 start rebuild disk=8: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u0 start rebuild disk=8 ignoreecc: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u0 pause rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u0 resume rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u0 maint rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u1 start rebuild disk=8: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u1 start rebuild disk=8 ignoreecc: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u1 pause rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u1 resume rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u1 maint rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u2 start rebuild disk=8: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u2 start rebuild disk=8 ignoreecc: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u2 pause rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u2 resume rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u2 maint rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u3 start rebuild disk=8: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u3 start rebuild disk=8 ignoreecc: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u3 pause rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u3 resume rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u3 maint rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u4 start rebuild disk=8: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u4 start rebuild disk=8 ignoreecc: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u4 pause rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u4 resume rebuild: exit 1, changes 0
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  u4 maint rebuild: exit 1, changes 0

A RAID-1 still takes the rebuild to the controller (which finds it busy
initializing).

  $ run /c0/u5 start rebuild disk=8
  Sending rebuild start request to /c0/u5 on 1 disk(s) [8] ... Failed.
  (0x0B:0x0033): Unit busy
  
  
  [1]
  $ run maint rebuild c0 u5 p8
  Sending rebuild start request to /c0/u5 on 1 disk(s) [8] ... Failed.
  (0x0B:0x0033): Unit busy
  
  
  [1]

A spare's flush fails with error 25 after its action line; a controller's
flush leaves the spare out; the datasafe policy of a spare is refused.

  $ rm -f trace; run /c0/u2 flush; echo "changes $(changes)"
  Flushing write-cache on unit /c0/u2 ...Failed.
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  changes 0
  $ run /c0 flush
  Flushing write-cache on unit /c0/u0 ...Done.
  Flushing write-cache on unit /c0/u1 ...Done.
  Flushing write-cache on unit /c0/u3 ...Done.
  Flushing write-cache on unit /c0/u4 ...Done.
  Flushing write-cache on unit /c0/u5 ...Done.
  
  $ rm -f trace; run /c0 flush u2; echo "changes $(changes)"
  Flushing write-cache on unit /c0/u2 ...Failed.
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  changes 0
  $ run /c0/u2 show datasafe
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  [1]
  $ rm -f trace; run /c0/u2 set datasafe=balance; echo "changes $(changes)"
  Error: (CLI:025) Invalid operation(s) for the specified unit.
  
  
  changes 0

The older flush: "u5:" names units u5 and "u"; the unknown "u" comes first
and ends the command before anything is flushed; "u5:1" flushes u1 and u5.

  $ rm -f trace; run /c0 flush u5:; echo "changes $(changes)"
  Error: (CLI:006) Specified unit does not exist.
  
  
  changes 0
  $ run maint flush c0 u5:
  Error: (CLI:006) Specified unit does not exist.
  
  
  [1]
  $ run /c0 flush u5:1
  Flushing write-cache on unit /c0/u1 ...Done.
  Flushing write-cache on unit /c0/u5 ...Done.
  

After a cache or datasafe key a word other than "q" or "quiet" is error
81; after a Fast Resync key it is error 80.

  $ rm -f trace; run /c0/u5 set datasafe=balance now; echo "changes $(changes)"
  Error: (CLI:081) Invalid unit set cache command.
  
  
  changes 0
  $ run /c0/u5 set cache=on now
  Error: (CLI:081) Invalid unit set cache command.
  
  
  [1]
  $ run /c0/u5 set fastresync=rebuild now
  Error: (CLI:080) Invalid unit set command.
  
  
  [1]
  $ run /c0/u5 set datasafe=balance quiet
  Setting Command Datasafe Policy for unit /c0/u5 to [balance] ... Done.
  

The oldest series refuses the older verify of RAID-0, spare and JBOD units
with error 29, before anything is sent.

  $ zt_vhost create arch3 system.json
  $ zt_vhost insert system.json host=0 port=6
  $ run /c0/u0 del quiet > /dev/null
  $ run /c0 add type=raid0 disk=0-1 > /dev/null
  $ run /c0 add type=spare disk=5 > /dev/null
  $ run /c0 add type=jbod disk=6 > /dev/null
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-0    OK             -       -       256K    1863.02   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  u2    SPARE     OK             -       -       -       931.512   -      -      
  u3    JBOD      OK             -       -       -       931.512   ON     -      
  
  $ for unit in u0 u2 u3; do
  >   rm -f trace; run maint verify c0 $unit 2>&1 | sed -n 1p; echo "$unit: exit ${PIPESTATUS[0]}, changes $(changes)"
  > done
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  u0: exit 1, changes 0
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  u2: exit 1, changes 0
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  u3: exit 1, changes 0
