Drivers are found through /proc/devices. A machine whose /proc/devices
cannot be read is not an empty machine: the operating system's error is
reported and the status is 1.

  $ zt_vhost create arch8 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_vhost fault system.json op=open path=/proc/devices errno=EACCES times=4
  $ zt_cli_sim show
  (0x09:0x000D): Permission denied
  
  
  [1]
  $ zt_vhost fault system.json op=read path=/proc/devices errno=EIO times=4
  $ zt_cli_sim /c0 show
  (0x09:0x0005): Input/output error
  
  
  [1]

Once it reads again, the controller is there.

  $ zt_cli_sim show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6016S     14        14       4       3       4       2      WeakBat  
  
  Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  Alarms   
  --------------------------------------------------------------
  /c0/e0        16     12      4     3        2        1        
  

A /proc/devices that reads fine and lists no driver of the family is a
machine without controllers.

  $ echo '{"host": {"name": "bare.example", "machine": "x86_64"}}' > bare.json
  $ ZT_SIM_SYSTEM=$PWD/bare.json zt_cli_sim show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
