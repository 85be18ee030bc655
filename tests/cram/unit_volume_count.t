A unit's volume count ("volumes" and the line of "show all") is read from
the unit's volume list, to which every series that carves volumes is routed.
Architecture 4 does not answer the count operation itself: reading the count
through it failed there with "Feature not supported", and "show all" left
the line out.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

  $ use arch4
  $ run /c0/u0 show volumes
  /c0/u0 volume(s) = 1
  
  $ run /c0/u1 show status volumes name
  /c0/u1 status = REBUILDING
  /c0/u1 volume(s) = 1
  /c0/u1 name =                      
  
  $ run /c0/u2 show all
  /c0/u2 status = OK
  /c0/u2 is not rebuilding, its current state is OK
  /c0/u2 is not verifying, its current state is OK
  /c0/u2 is initialized.
  /c0/u2 Write Cache = on
  /c0/u2 volume(s) = 1
  /c0/u2 name =                      
  /c0/u2 serial number = U0000102             
  /c0/u2 Auto Verify Policy = off       
  
  Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)
  ------------------------------------------------------------------------
  u2       SPARE     OK             -       -       p5    -       931.513   
  

The same line on the newer series, a unit of two volumes among them.

  $ use arch6
  $ run /c0/u0 show volumes
  /c0/u0 volume(s) = 1
  
  $ use arch10
  $ run /c0/u0 show volumes
  /c0/u0 volume(s) = 2
  

A failed read of the count ends the command with the firmware's error.

  $ use arch4
  $ zt_vhost fault system.json parameter=0x0300:16 firmware-error=0x010C
  $ run /c0/u0 show volumes
  (0x03:0x010C): Parameter index does not exist 
  
  
  [1]
