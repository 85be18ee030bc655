A hot spare's drive pulled from its bay: the controller keeps the spare,
inoperable, and reports the drive removed on its port until the drive comes
back or the spare is deleted.

  $ zt_vhost create arch10 system.json && export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_vhost pull system.json host=0 port=9
  $ zt_cli_sim /c0/p9 show < /dev/null
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p9    DRIVE-REMOVED  -    -         -     -   -            -
  
  $ zt_cli_sim /c0/p9 show model < /dev/null
  /c0/p9 Model = Brennic BX4T-SAS6
  
  $ zt_cli_sim /c0 show events < /dev/null | tail -2
  c0   [Thu Jan 01 2026 00:00:00]  WARNING   (0x04:0x0019): Drive removed: port=9
  
  $ zt_vhost pull system.json host=0 port=9
  zt_vhost: no drive on port 9
  [1]
  $ zt_vhost fail system.json host=0 port=9
  zt_vhost: no drive on port 9
  [1]
  $ zt_cli_sim /c0/p9 remove quiet < /dev/null
  Removing port /c0/p9 ... Failed.
  (0x0B:0x002E): Port empty
  
  
  [1]
  $ zt_cli_sim /c0/u0 start rebuild disk=9 < /dev/null
  The following drive(s) cannot be used [9].
  Error: (CLI:144) Invalid drive(s) specified.
  
  
  [1]
  $ zt_cli_sim /c0 add type=raid1 disk=8:9 < /dev/null
  The following drive(s) cannot be used [9].
  Error: (CLI:144) Invalid drive(s) specified.
  
  
  [1]
  $ cp system.json pulled.json

Deleted, the spare takes the drive's trace with it: the bay is empty, and
the drive put back is a free drive.

  $ zt_cli_sim /c0/u3 del quiet < /dev/null
  Deleting unit c0/u3 ...Done.
  
  
  $ zt_cli_sim /c0/p9 show < /dev/null
  
  VPort Status         Unit Size      Type  Phy Encl-Slot    Model
  ------------------------------------------------------------------------------
  p9    NOT-PRESENT    -    -         -     -   -            -
  
  $ zt_vhost insert system.json host=0 port=9
  $ zt_cli_sim /c0 show < /dev/null | grep '^p9 '
  p9    OK             -    3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   

Put back where the controller does not notice it, the drive stays removed
until a rescan: then it is found carrying the spare's configuration, and
the spare is taken over under the first free number.

  $ cp pulled.json system.json
  $ zt_vhost insert system.json host=0 port=9 out-of-view
  $ zt_cli_sim /c0/u3 show < /dev/null | grep '^u3 '
  u3       SPARE     INOPERABLE     -       -       p9    -       3726.02   
  $ zt_cli_sim /c0 rescan < /dev/null
  Rescanning controller /c0 for units and drives ...Done.
  Found the following unit(s): [/c0/u2].
  Found the following drive(s): [none].
  
  $ zt_cli_sim /c0 show < /dev/null | grep -E '^(u2|p9) '
  u2    SPARE     OK             -       -       -       3726.02   -      OFF    
  p9    OK             u2   3.63 TB   SAS   -   /c0/e0/slt9  Brennic BX4T-SAS6   
