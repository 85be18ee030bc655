What "/cN add type=..." refuses, one case a line: the word, the catalog
error, and the proof that no create command went out.

  $ zt_vhost create blank6 system.json
  $ zt_vhost create blank4 arch4.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ refused() { rm -f trace; zt_cli_sim /c0 add "$@" < /dev/null 2>&1 | grep -v '^$'; echo "creates sent: $(grep -c 'packet 0x74' trace)"; }

The drive list: a descending range, a repeated port, a range past the
controller's ports (however large), an empty port, a malformed list.

  $ refused type=raid5 disk=3-1
  Disks specified in a range must be in ascending order.
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid1 disk=0:0
  Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.
  creates sent: 0
  $ refused type=raid5 disk=0-4000000000
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid5 disk=0-99999999999999999999
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid5 disk=14-16
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid1 disk=0:15
  The following drive(s) cannot be used [15].
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid1 disk=0::1
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0
  $ refused type=raid1 disk=-1
  Error: (CLI:144) Invalid drive(s) specified.
  creates sent: 0

Stripe, volumes and name.

  $ refused type=raid5 disk=0-2 stripe=48
  Error: (CLI:027) Invalid stripe size specified.
  creates sent: 0
  $ refused type=raid0 disk=0-2 stripe=32
  Error: (CLI:027) Invalid stripe size specified.
  creates sent: 0
  $ refused type=raid5 disk=0-2 vol=1:2:3:4:5
  Error: (CLI:164) Number of specified volumes exceeded [max=4].
  creates sent: 0
  $ refused type=raid5 disk=0-2 vol=40000
  Error: (CLI:145) Invalid input- LUN size must be between 1TB and 32TB.
  creates sent: 0
  $ refused type=raid5 disk=0-2 v0=0
  Error: (CLI:145) Invalid input- LUN size must be between 1TB and 32TB.
  creates sent: 0
  $ refused type=raid5 disk=0-2 vol=
  Error: (CLI:011) Invalid command.
  creates sent: 0
  $ refused type=raid5 disk=0-2 vol=1::2
  Error: (CLI:145) Invalid input- LUN size must be between 1TB and 32TB.
  creates sent: 0
  $ refused type=raid5 disk=0-2 name=abcdefghijklmnopqrstu
  Error: (CLI:101) Specified unit name is too long.
  creates sent: 0

Words a type does not take, and drive counts.

  $ refused type=raid1 disk=0-1 stripe=64
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0
  $ refused type=raid5 disk=0-2 group=3
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0
  $ refused type=spare disk=0 nocache
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0
  $ refused type=jbod disk=0 ignoreecc
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0
  $ refused type=raid50 disk=0-6
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=raid50 disk=0-11 group=5
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=raid50 disk=0-5 group=2
  Error: (CLI:030) Invalid RAID-50 disk group.
  creates sent: 0
  $ refused type=raid5 disk=0-1
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=raid10 disk=0-4
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=raid1 disk=0-2
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=single disk=0-1
  Error: (CLI:010) Invalid number of ports/drives specified.
  creates sent: 0
  $ refused type=raid1 disk=0-1 frt=sometimes
  Error: (CLI:011) Invalid command.
  creates sent: 0
  $ refused type=raid5 disk=0-2 bogus
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0

Types: unknown, missing, and RAID 6 where the series does not make it.

  $ refused type=raid7 disk=0-2
  Error: (CLI:026) Invalid RAID type or invalid RAID type for controller specified.
  creates sent: 0
  $ refused disk=0-2
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0
  $ refused type=raid6 disk=0-4
  Error: (CLI:026) Invalid RAID type or invalid RAID type for controller specified.
  creates sent: 0
  $ ZT_SIM_SYSTEM=$PWD/arch4.json refused type=raid6 disk=0
  Error: (CLI:029) Invalid operation on the specified controller architecture and unit type.
  creates sent: 0
  $ ZT_SIM_SYSTEM=$PWD/arch4.json refused type=raid5 disk=0-2 frt=all
  Error: (CLI:057) Invalid argument in add command.
  creates sent: 0

A drive already in a unit is refused by the controller after the open
line; the unit made first stays.

  $ zt_cli_sim /c0 add type=raid1 disk=0-1 < /dev/null > /dev/null
  $ refused type=raid1 disk=1-2
  Creating new unit on controller /c0 ... (0x0B:0x001F): One or more of the specified drives belong to another unit
  creates sent: 0

Architecture 8: SATA and SAS drives do not mix, a JBOD takes no SAS drive,
and more drives than a unit may hold.

  $ zt_vhost create blank8 system.json
  $ refused type=raid5 disk=4-6
  Error: (CLI:139) Mixing SATA and SAS drives is not allowed in the same unit.
  creates sent: 0
  $ refused type=jbod disk=0
  Error: (CLI:141) JBOD unit creation with SAS drive is not supported.
  creates sent: 0
  $ python3 -c "import json; d=json.load(open('system.json')); d['controllers'][0]['maxDrivesPerUnit']=4; json.dump(d, open('system.json','w'))"
  $ refused type=raid5 disk=6-10
  Error: (CLI:140) Number of specified drives exceeds limit for a unit.
  creates sent: 0

Architecture 10 makes no JBOD.

  $ zt_vhost create blank10 system.json
  $ refused type=jbod disk=0
  Error: (CLI:024) Invalid operation for the specified controller.
  creates sent: 0
