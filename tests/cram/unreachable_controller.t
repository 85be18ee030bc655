A controller whose device node is there but will not open keeps its
number: no other controller's node is bound in its place. Commands that
name it fail with the node and the reason; the others reach their own
controllers, and nothing changes on any of them.

  $ zt_vhost create default system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ units() { python3 -c "import json; d=json.load(open('system.json')); print([[u['number'] for u in c.get('units', [])] for c in d['controllers']])"; }
  $ units
  [[0, 1, 3], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4, 5], [0, 1, 2], [0, 1]]

The first controller's node refuses to open (as a node taken by another
program or kept from this user would).

  $ zt_vhost fault system.json op=open path=/dev/ztl0 errno=EACCES times=1000
  $ zt_cli_sim /c0/u0 del quiet
  Controller /c0 could not be opened (/dev/ztl0):
  (0x09:0x000D): Permission denied
  
  
  [1]
  $ zt_cli_sim /c0 set autocarve=on
  Controller /c0 could not be opened (/dev/ztl0):
  (0x09:0x000D): Permission denied
  
  
  [1]
  $ zt_cli_sim /c0/e0/alm0 set alarm=mute
  Controller /c0 could not be opened (/dev/ztl0):
  (0x09:0x000D): Permission denied
  
  
  [1]
  $ units
  [[0, 1, 3], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4, 5], [0, 1, 2], [0, 1]]

The summary lists the others under their own numbers and names the one it
could not reach; /c1 is still controller 1.

  $ zt_cli_sim show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c1    ZC-6016S     14        14       4       3       4       2      WeakBat  
  c2    ZC-5216M     16        15       6       2       4       2      Charging 
  c3    ZC-5108      8         7        3       1       4       2      OK       
  c4    ZC-2208      8         6        2       1       3       -      -        
  
  Controller /c0 could not be opened (/dev/ztl0):
  (0x09:0x000D): Permission denied
  
  Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  Alarms   
  --------------------------------------------------------------
  /c1/e16       16     12      4     3        2        1        
  e0            16     14      3     3        2        
  
  $ zt_cli_sim /c1 show serial
  /c1 Serial Number = ZL0104711
  
  $ zt_cli_sim /c1/u4 del quiet
  Deleting unit c1/u4 ...Done.
  
  
  $ units
  [[0, 1, 3], [0, 1, 2, 3], [0, 1, 2, 3, 4, 5], [0, 1, 2], [0, 1]]

The same when the statistics file that says whose host it is cannot be
read: the host keeps its node, and the next host does not take it.

  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json op=open path=/sys/class/scsi_host/host0/zelto_stats errno=EIO times=1000
  $ zt_cli_sim /c0/u0 del quiet
  Controller /c0 could not be opened (/sys/class/scsi_host/host0/zelto_stats):
  (0x09:0x0005): Input/output error
  
  
  [1]
  $ zt_cli_sim /c1 show serial
  /c1 Serial Number = ZL0104711
  
  $ units
  [[0, 1, 3], [0, 1, 2, 3], [0, 1, 2, 3, 4, 5], [0, 1, 2], [0, 1]]

A node with no device behind it after the first controller's is still the
next controller's, reported, not passed over to the node after it.

  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json op=open path=/dev/zta253 errno=ENXIO times=1000
  $ zt_cli_sim /c3 show
  Controller /c3 could not be opened (/dev/zta253):
  (0x09:0x0006): No such device or address
  
  
  [1]
  $ zt_cli_sim show | grep -c '^c'
  4
