Switching a port's identify indicator reports "Failed." and the management
interface's error, with exit status 1, when the slot write fails: the
management lock held by another client, or the enclosure failing. The
operation log records the same outcome. (The result of the write used to go
unchecked and the command said "Done.".)

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() {
  >   rm -rf system.json.d
  >   zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json
  > }
  $ log() { cut -c25- system.json.d/var/log/zt_mgmt.log; }

Architecture 7: another client holds the management lock; once it is free the
indicator is switched.

  $ use arch7
  $ zt_vhost fault system.json lock-held host=0
  $ run /c0/p0 set identify=on
  Setting port Identify on /c0/p0 to [on] ... Failed.
  (0x06:0x1002): Already locked
  
  
  [1]
  $ run /c0/p0 set identify=off
  Setting port Identify on /c0/p0 to [off] ... Failed.
  (0x06:0x1002): Already locked
  
  
  [1]
  $ log
   CLI [Identify Port(controller=0, port=0, enable=yes): Failed]
   CLI [Identify Port(controller=0, port=0, enable=no): Failed]
  $ use arch7
  $ run /c0/p0 set identify=on
  Setting port Identify on /c0/p0 to [on] ... Done.
  
  $ run /c0/p0 show identify
  /c0/p0 Identify Status = on
  
  $ log
   CLI [Identify Port(controller=0, port=0, enable=yes): Success]

Architecture 8: the enclosure holding the drive fails.

  $ use arch8
  $ zt_vhost fault system.json enclosure-failing host=0 position=0
  $ run /c0/p0 set identify=off
  Setting port Identify on /c0/p0 to [off] ... Failed.
  (0x03:0x0411): Enclosure not present 
  
  
  [1]
  $ log
   CLI [Identify Port(controller=0, port=0, enable=no): Failed]

A drive outside any enclosure slot has no indicator: nothing is written and
nothing fails.

  $ run /c0/p10 set identify=on
  Setting port Identify on /c0/p10 to [on] ... N/A
  
