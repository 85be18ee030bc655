A controller firmware update examines the image against the controller, its
driver and the management interface before anything is written, reports
what it found, asks, and sends the image in pieces of 8192 bytes under the
management lock. The virtual firmware keeps the image staged until the
controller restarts (zt_vhost restart); only then does "show" report it.

  $ use() {
  >   rm -rf system.json.d
  >   zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  > }
  $ run() { rm -f trace; zt_cli_sim "$@"; }
  $ sent() { grep -E ' 0x10[67] | packet ' trace; }
  $ log() { cut -c25- system.json.d/var/log/zt_mgmt.log; }
  $ clock() { python3 -c "import json; print(json.load(open('system.json'))['host']['clock'])"; }

A compatible image: the report, the question, the download, the staged
version, the restart.

  $ use arch8
  $ zt_vhost image controller new.img arch=8 "version=FE9X 4.10.00.030"
  $ run /c0 show firmware
  /c0 Firmware Version = FE9X 4.10.00.027
  
  $ echo y | run /c0 update fw=new.img
  
  Warning: Updating the firmware can render the device driver and/or
  management tools incompatible. Before you update the firmware,
  it is recommended that you:
  
  1) Back up your data.
  
  2) Make sure you have a copy of the current firmware image so that
  you can roll back, if necessary.
  
  3) Close all applications.
  
  Examining compatibility data from firmware image and /c0 ... Done.
  
  New-Firmware        Current-Firmware    Current-Driver      Current-API 
  ------------------------------------------------------------------------
  FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       
  
  Both API and Driver are compatible with the new firmware.
  Recommendation: proceed to update.
  
  Given the above recommendation...
  Do you want to continue ? Y|N [N]: Downloading the firmware from file new.img ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x106 timeout 12000 -> ok
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 1424 bytes -> ok
  ioctl /dev/ztl0 0x107 -> ok
  $ log
   CLI [Download firmware(controller=0, filename=new.img): Success]
  $ run /c0 show firmware
  /c0 Firmware Version = FE9X 4.10.00.027
  
  $ zt_vhost restart system.json host=0
  $ run /c0 show firmware
  /c0 Firmware Version = FE9X 4.10.00.030
  

An image for another architecture, or one that needs controller features
this controller lacks, is refused after the examination; nothing is sent.
"force" skips the questions, never the examination.

  $ zt_vhost image controller other.img arch=10
  $ run /c0 update fw=other.img
  
  Warning: Updating the firmware can render the device driver and/or
  management tools incompatible. Before you update the firmware,
  it is recommended that you:
  
  1) Back up your data.
  
  2) Make sure you have a copy of the current firmware image so that
  you can roll back, if necessary.
  
  3) Close all applications.
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0068): Incompatible firmware architecture.
  
  
  [1]
  $ sent
  [1]
  $ run /c0 update fw=other.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0068): Incompatible firmware architecture.
  
  
  [1]
  $ sent
  [1]
  $ use arch6
  $ zt_vhost image controller srl36.img arch=6 srl=36
  $ run /c0 update fw=srl36.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0068): Incompatible firmware architecture.
  
  
  [1]
  $ sent
  [1]

Bad images: the size field differs from the file by one byte, or the
signature is not this family's. Neither reaches the controller.

  $ use arch8
  $ zt_vhost image controller short.img arch=8 corrupt=size
  $ run /c0 update fw=short.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0066): Invalid firmware image size
  
  
  [1]
  $ zt_vhost image controller alien.img arch=8 corrupt=family
  $ run /c0 update fw=alien.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x0B:0x0067): Invalid firmware magic
  
  
  [1]
  $ sent
  [1]

A verdict against the update: the user declines and nothing is sent.

  $ zt_vhost image controller api.img arch=8 srl=36 srl2=40
  $ run /c0 update fw=api.img < /dev/null | sed -n '/^Examining/,$p'
  Examining compatibility data from firmware image and /c0 ... Done.
  
  New-Firmware        Current-Firmware    Current-Driver      Current-API 
  ------------------------------------------------------------------------
  FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       
  
  Current management tools are not compatible with the new firmware.
  Recommendation: Update tools and then update the firmware.
  
  Given the above recommendation...
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ sent
  [1]
  $ zt_vhost image controller old.img arch=8 srl=30 srl2=28
  $ run /c0 update fw=old.img < /dev/null | sed -n '/^New-Firmware/,$p'
  New-Firmware        Current-Firmware    Current-Driver      Current-API 
  ------------------------------------------------------------------------
  FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       
  
  Current driver is not compatible with the new firmware.  
  Recommendation: Update driver and then update the firmware.
  
  Given the above recommendation...
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ sent
  [1]

Files that cannot be used are named with the reason, exit status 1.

  $ run /c0 update fw=missing.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x09:0x0002): No such file or directory
  
  
  [1]
  $ mkdir folder.img
  $ run /c0 update fw=folder.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x09:0x0015): Is a directory
  
  
  [1]
  $ run /c0 update fw=$(printf 'f%.0s' {1..256}).img force 2>&1 | sed -E 's/f{256}/<256 times f>/'
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x09:0x0024): File name too long
  
  
  $ zt_vhost fault system.json op=open path=new.img errno=EACCES
  $ run /c0 update fw=new.img force
  
  Examining compatibility data from firmware image and /c0 ... Failed.
  (0x09:0x000D): Permission denied
  
  
  [1]
  $ sent
  [1]

An image the firmware finds damaged (its checksum) is sent once more, then
the update fails; nothing is staged.

  $ zt_vhost restart system.json host=0
  $ zt_vhost image controller damaged.img arch=8 corrupt=checksum
  $ run /c0 update fw=damaged.img force
  
  Examining compatibility data from firmware image and /c0 ... Done.
  Downloading the firmware from file damaged.img ... Failed.
  (0x03:0x0234): Binary image checksum error detected 
  
  
  [1]
  $ sent
  ioctl /dev/ztl0 0x106 timeout 12000 -> ok
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 1424 bytes -> firmware error 0x0234
  ioctl /dev/ztl0 0x107 -> ok
  ioctl /dev/ztl0 0x106 timeout 12000 -> ok
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
  ioctl /dev/ztl0 0x108 packet 0x56 1424 bytes -> firmware error 0x0234
  ioctl /dev/ztl0 0x107 -> ok
  $ log
   CLI [Download firmware(controller=0, filename=damaged.img): Failed]
  $ python3 -c "import json; print('stagedFirmware' in json.load(open('system.json'))['controllers'][0])"
  False

Another client holds the management lock: ten attempts one second apart on
the virtual clock, then the driver's answer; no piece is sent.

  $ zt_vhost fault system.json lock-held host=0
  $ before=$(clock)
  $ run /c0 update fw=new.img force
  
  Examining compatibility data from firmware image and /c0 ... Done.
  Downloading the firmware from file new.img ... Failed.
  (0x06:0x1002): Already locked
  
  
  [1]
  $ sent | uniq -c
       10 ioctl /dev/ztl0 0x106 timeout 12000 -> status 0x1002
  $ echo $(( $(clock) - before ))
  9

The shell-wide form updates every controller in turn, with the warning once.

  $ use two_5200m
  $ zt_vhost image controller both.img arch=6 srl=35
  $ printf 'y\ny\n' | run update fw=both.img | grep -v '^$'
  Warning: Updating the firmware can render the device driver and/or
  management tools incompatible. Before you update the firmware,
  it is recommended that you:
  1) Back up your data.
  2) Make sure you have a copy of the current firmware image so that
  you can roll back, if necessary.
  3) Close all applications.
  Examining compatibility data from firmware image and /c0 ... Done.
  New-Firmware        Current-Firmware    Current-Driver      Current-API 
  ------------------------------------------------------------------------
  FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       
  Both API and Driver are compatible with the new firmware.
  Recommendation: proceed to update.
  Given the above recommendation...
  Do you want to continue ? Y|N [N]: Downloading the firmware from file both.img ... Done. 
  The new image will take effect after reboot.
  Examining compatibility data from firmware image and /c1 ... Done.
  New-Firmware        Current-Firmware    Current-Driver      Current-API 
  ------------------------------------------------------------------------
  FE9X 4.10.00.030    FE9X 4.10.00.027    3.26.02.018         2.08.00.027       
  Both API and Driver are compatible with the new firmware.
  Recommendation: proceed to update.
  Given the above recommendation...
  Do you want to continue ? Y|N [N]: Downloading the firmware from file both.img ... Done. 
  The new image will take effect after reboot.
  $ sent | cut -d' ' -f2- | uniq -c
        1 /dev/zta254 0x106 timeout 12000 -> ok
        3 /dev/zta254 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
        1 /dev/zta254 0x108 packet 0x56 1424 bytes -> ok
        1 /dev/zta254 0x107 -> ok
        1 /dev/zta253 0x106 timeout 12000 -> ok
        3 /dev/zta253 0x108 packet 0x56 8192 bytes -> firmware error 0x0231
        1 /dev/zta253 0x108 packet 0x56 1424 bytes -> ok
        1 /dev/zta253 0x107 -> ok
