Drive firmware through a port: the image is compared with the drive's
firmware and shown, the user is asked, and the image goes to the drive in
WRITE BUFFER pieces through the controller, under the management lock. The
drive keeps the new revision staged until it restarts with the controller.

  $ use() {
  >   rm -rf system.json.d
  >   zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  > }
  $ run() { rm -f trace; zt_cli_sim "$@"; }
  $ sent() { grep -E ' 0x10[67] |WRITE BUFFER' trace; }
  $ use arch8
  $ zt_vhost image drive new.img "model=Brennic BX6T-SAS" version=B7C5
  $ run /c0/p0 show model firmware
  /c0/p0 Model = Brennic BX6T-SAS
  /c0/p0 Firmware Version = B7C4
  
  $ echo y | run /c0/p0 update fw=new.img
  
  Warning: Updating firmware that is incompatible with your device can
  render the device unusable.  Before you update the firmware, it is
  recommended that you:
  
  1) Backup your data.
  
  2) Verify with your drive vendor that you have the correct image.
  
  3) Have a copy of the existing drive firmware image so that 
  you can roll back, if necessary.
  
  4) Make sure there is no I/O activity between the controller and
  the target drive (see instructions in user documentation).
  
  Examining firmware image for download to /c0/p0 ... 
  Download version is newer than current.
  New-Firmware        Current-Firmware       Vendor/Model      
  --------------------------------------------------------------
  B7C5                B7C4                   Brennic BX6T-SAS   
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the drive firmware from file [new.img] ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x106 timeout 9000 -> ok
  ioctl /dev/ztl0 0x108 scsi 0:0 WRITE BUFFER mode 7 buffer 0x00 offset 0 length 8192 -> ok
  ioctl /dev/ztl0 0x108 scsi 0:0 WRITE BUFFER mode 7 buffer 0x00 offset 8192 length 8192 -> ok
  ioctl /dev/ztl0 0x108 scsi 0:0 WRITE BUFFER mode 7 buffer 0x00 offset 16384 length 3616 -> ok
  ioctl /dev/ztl0 0x107 -> ok
  $ run /c0/p0 show firmware
  /c0/p0 Firmware Version = B7C4
  
  $ zt_vhost restart system.json host=0
  $ run /c0/p0 show firmware
  /c0/p0 Firmware Version = B7C5
  

The examination compares revisions; it never stops the update by itself.

  $ zt_vhost image drive old.img "model=Brennic BX6T-SAS" version=B7C3
  $ run /c0/p1 update fw=old.img < /dev/null | sed -n '/^Examining/,$p'
  Examining firmware image for download to /c0/p1 ... 
  Download version is older than current.
  New-Firmware        Current-Firmware       Vendor/Model      
  --------------------------------------------------------------
  B7C3                B7C4                   Brennic BX6T-SAS   
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ zt_vhost image drive same.img "model=Brennic BX6T-SAS" version=B7C5
  $ run /c0/p0 update fw=same.img < /dev/null | sed -n '/^Examining/,/^---/p'
  Examining firmware image for download to /c0/p0 ... 
  Both versions are the same.
  New-Firmware        Current-Firmware       Vendor/Model      
  --------------------------------------------------------------

An image for another drive model is refused by the examination and by the
download; nothing reaches the drive. "force" skips the warning, the
examination and the question, and sends it all the same.

  $ zt_vhost image drive other.img "model=Halvard HV1000-S2"
  $ echo y | run /c0/p2 update fw=other.img 2>&1 | sed -n '/^Examining/,$p'
  Examining firmware image for download to /c0/p2 ... 
  (0x0B:0x008E): Invalid firmware image
  
  New-Firmware        Current-Firmware       Vendor/Model      
  --------------------------------------------------------------
  Not Reportable      B7C4                   Brennic BX6T-SAS   
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the drive firmware from file [other.img] ... Failed.
  (0x0B:0x008E): Invalid firmware image
  
  
  $ sent
  [1]
  $ run /c0/p2 update fw=other.img force
  
  Downloading the drive firmware from file [other.img] ... Done. 
  The new image will take effect after reboot.
  
  $ sent | cut -d' ' -f4- | uniq -c
        1 timeout 9000 -> ok
        1 scsi 2:0 WRITE BUFFER mode 7 buffer 0x00 offset 0 length 8192 -> ok
        1 scsi 2:0 WRITE BUFFER mode 7 buffer 0x00 offset 8192 length 8192 -> ok
        1 scsi 2:0 WRITE BUFFER mode 7 buffer 0x00 offset 16384 length 3616 -> ok
        1 -> ok

Images the drive could not take are refused before anything is sent: one of
16 MiB (the pieces' offsets are 24-bit), one whose size field is off.

  $ zt_vhost image drive big.img "model=Brennic BX6T-SAS" size=16777216
  $ run /c0/p3 update fw=big.img force
  
  Downloading the drive firmware from file [big.img] ... Failed.
  (0x09:0x001B): File too large
  
  
  [1]
  $ zt_vhost image drive short.img "model=Brennic BX6T-SAS" corrupt=size
  $ run /c0/p3 update fw=short.img force
  
  Downloading the drive firmware from file [short.img] ... Failed.
  (0x0B:0x008E): Invalid firmware image
  
  
  [1]
  $ sent
  [1]

A damaged image is refused by the drive; the lock is let go.

  $ zt_vhost image drive damaged.img "model=Brennic BX6T-SAS" corrupt=checksum
  $ run /c0/p3 update fw=damaged.img force
  
  Downloading the drive firmware from file [damaged.img] ... Failed.
  (0x03:0x02C2): Target returned valid sense data during a SCSI PASSTHROUGH 
  
  
  [1]
  $ sent | cut -d' ' -f4-
  timeout 9000 -> ok
  scsi 3:0 WRITE BUFFER mode 7 buffer 0x00 offset 0 length 8192 -> ok
  scsi 3:0 WRITE BUFFER mode 7 buffer 0x00 offset 8192 length 8192 -> ok
  scsi 3:0 WRITE BUFFER mode 7 buffer 0x00 offset 16384 length 3616 -> firmware error 0x02C2
  -> ok

Architectures: code 7 has no drive firmware path, code 4 no drive details.
A port without a drive has nothing to update.

  $ use arch7
  $ run /c0/p0 update fw=new.img force
  
  Downloading the drive firmware from file [new.img] ... Failed.
  (0x0B:0x008D): Drive firmware upgrade not supported by the controller
  
  
  [1]
  $ use arch4
  $ run /c0/p0 update fw=new.img force
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/p7 update fw=new.img force
  Error: (CLI:175) Specified drive does not exist.
  
  
  [1]
