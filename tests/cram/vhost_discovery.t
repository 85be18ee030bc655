The driver table is built when a command first needs it (here one that
asks for a controller the system does not have). The virtual host traces
what discovery asks of it ($ZT_SIM_TRACE); the device nodes it makes stay in
the system file, and injected faults are used up across runs.

  $ zt_vhost create arch10 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ run() { rm -f trace; zt_cli_sim /c9 show </dev/null >/dev/null 2>&1 || true; }

The first run makes the 255 nodes of the zw-sas family; the host is found
through sysfs and its architecture is read from the firmware.

  $ run
  $ grep -c mknod trace
  255
  $ grep -v mknod trace
  open /proc/devices r
  open /proc/devices r
  open /proc/devices r
  open /proc/devices r
  open /sys/class/scsi_host/host0/zelto_stats r
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> ok

The nodes are there on the next run. A driver busy three times costs three
retries; the fault is gone afterwards.

  $ zt_vhost fault system.json request=0x108 errno=EBUSY times=3
  $ run
  $ grep -v '^open' trace
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> errno EBUSY (injected)
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> errno EBUSY (injected)
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> errno EBUSY (injected)
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> ok
  $ grep -c faults system.json
  0
  [1]

A wrong node is replaced by the right one.

  $ python3 -c "import json; d=json.load(open('system.json')); d['dev']['ztl3']='b 248:3'; json.dump(d, open('system.json','w'))"
  $ run
  $ grep -v '^open' trace
  unlink /dev/ztl3
  mknod /dev/ztl3 c 248:3
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> ok

The legacy family needs no request for its architecture; hosts listed under
/proc/scsi/<driver> take nodes from 254 down.

  $ zt_vhost create default system.json
  $ run
  $ grep -v -e mknod -e '^open /proc' trace
  open /sys/class/scsi_host/host0/zelto_stats r
  open /sys/class/scsi_host/host1/zelto_stats r
  ioctl /dev/ztl0 0x108 read 0x0402:14 -> ok
  ioctl /dev/ztl1 0x108 read 0x0402:14 -> ok
  ioctl /dev/zta254 0x108 read 0x0402:14 -> ok
  ioctl /dev/zta254 0x108 read 0x0403:26 -> ok
  ioctl /dev/zta253 0x108 read 0x0402:14 -> ok
