Port numbers are bounded by the controller's port count, not by how many
drives are connected: from architecture 8 on the two differ as soon as a
port is empty.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ zt_vhost create blank8 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ for port in 0 1 2 3 4 5 6 7; do zt_vhost pull system.json host=0 port=$port; done
  $ run /c0 show connectioncnt
  /c0 Connections = 6 of 128
  

Six drives on ports 8 to 13: a range reaching port 13 is accepted like the
same ports listed one by one; a range past the last port, however large,
is refused at once.

  $ run /c0 add type=raid5 disk=10-13
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0/u0 del quiet
  Deleting unit c0/u0 ...Done.
  
  
  $ run /c0 add type=raid5 disk=10:11:12:13
  Creating new unit on controller /c0 ... Done. The new unit is /c0/u0.
  Setting AutoVerify=ON for the new unit ... Done.
  Setting default Datasafe policy to [balance] for the new unit ... Done.
  Setting default Command Queuing policy for unit /c0/u0 to [on] ... Done.
  
  $ run /c0/u0 del quiet
  Deleting unit c0/u0 ...Done.
  
  
  $ run /c0 add type=raid5 disk=10-99999999999999999999
  Error: (CLI:144) Invalid drive(s) specified.
  
  
  [1]
  $ run /c0 add type=raid5 disk=126-128
  Error: (CLI:144) Invalid drive(s) specified.
  
  
  [1]

The older "info" of a port: an empty port is error 20, a drive behind
empty ports is shown, a port number at or past the port count is error 9.

  $ ZT_CLI_STYLE=OLD run info c0 p2
  Error: (CLI:020) Invalid operation for the current state of the specified port.
  
  
  [1]
  $ ZT_CLI_STYLE=OLD run info c0 p9
  Controller 0, Port 9
  ----------------------
  Status:    OK
  Model:     Orrin OR2T-7K
  Size:      1.82 TB (3907029168 blocks)
  Serial #:  OR0001009
  FW:        OR03A
  Unit:      NO UNIT
  
  $ ZT_CLI_STYLE=OLD run info c0 p128
  Error: (CLI:009) Invalid port specified.
  
  
  [1]
