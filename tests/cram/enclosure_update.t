Expander (SEP) firmware through an enclosure: the image is compared with
the firmware the SEP runs, the table shown, the user asked, and the image
goes to the SEP in WRITE BUFFER pieces of 1024 bytes through the
controller's SCSI pass-through. An ESM board keeps the new version staged
until it restarts with the controller.

  $ use() {
  >   rm -rf system.json.d
  >   zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  > }
  $ run() { rm -f trace; zt_cli_sim "$@"; }
  $ examined() { rm -f trace; zt_cli_sim "$@" >out 2>&1; s=$?; sed -n '/^Examining/,$p' out; return $s; }
  $ sent() { grep -E 'WRITE BUFFER|DIAGNOSTIC page 14|INQUIRY' trace | grep -v ' 64:0 INQUIRY -> ok$' || true; }
  $ esm() { zt_vhost set system.json "/controllers/0/enclosures/0/vendorText=Orrin ESM services"; }

The SEPs of the preset shelves run a two-byte version (their revision).

  $ use arch8
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 2.10
  

A compatible image on an ESM board: the report, the question, the
download, the staged version, the restart.

  $ esm
  $ zt_vhost image enclosure new.img version=3.00.01.07
  $ echo y | run /c0/e0 update fw=new.img
  
  Warning: Updating firmware that is incompatible with your device can
  render the device unusable.  Before you update the firmware, it is
  recommended that you:
  
  1) Backup your data.
  
  2) Verify with your enclosure vendor that you have the correct image.
  
  3) Have a copy of the existing expander firmware image so that 
  you can roll back, if necessary.
  
  4) Make sure there is no I/O activity between the controller and
  the target expander (see instructions in user documentation).
  
  Examining firmware image for download to /c0/e0 ... Done.
  
  Download version is newer than current.
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      3.00.01.07          2.10                    VELDT          
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the expander firmware from file [new.img] ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 0 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 1024 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 2048 length 452 -> ok
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 2.10
  
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 3.00.01.07
  
  $ run /c0/e0 show prodrev
  /c0/e0 Product Revision = 0400
  

An older image, and the same one again: the verdicts; declining sends
nothing.

  $ zt_vhost image enclosure old.img version=1.02.03.04
  $ echo n | examined /c0/e0 update fw=old.img
  Examining firmware image for download to /c0/e0 ... Done.
  
  Download version is older than current.
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      1.02.03.04          3.00.01.07              VELDT          
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: The command is aborted.
  
  $ sent
  $ echo n | run /c0/e0 update fw=new.img | grep -A1 Examining
  Examining firmware image for download to /c0/e0 ... Done.
  

Images the management interface refuses, before anything is sent: not an
ESM image (the examination says why), a file that is not there (named in
its error, with or without "force"), and an image of 16 MiB or more, which
the pieces' 24-bit offsets cannot reach.

  $ zt_vhost image enclosure alien.img corrupt=family
  $ echo y | examined /c0/e0 update fw=alien.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x008B): Expander firmware image format not known
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      3.00.01.07              VELDT          
  
  $ sent
  $ examined /c0/e0 update fw=missing.img
  Examining firmware image for download to /c0/e0 ... 
  (0x09:0x0002): No such file or directory
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      3.00.01.07              VELDT          
  
  $ run /c0/e0 update fw=missing.img force
  
  Downloading the expander firmware from file [missing.img] ... Failed.
  (0x0B:0x0092): Firmware image not found
  
  
  [1]
  $ sent
  $ zt_vhost image enclosure huge.img size=16777216
  $ run /c0/e0 update fw=huge.img force
  
  Downloading the expander firmware from file [huge.img] ... Failed.
  (0x09:0x001B): File too large
  
  
  [1]
  $ sent
  $ zt_vhost image enclosure edge.img size=16777215
  $ echo n | run /c0/e0 update fw=edge.img | grep -A1 Examining
  Examining firmware image for download to /c0/e0 ... Done.
  

Images the board refuses when forced through: a checksum that does not
match, a size line one byte short of the file, and an image for another
board. The board answers the last piece with sense data and keeps what it
ran. A SEP the processor does not serve is not there.

  $ zt_vhost image enclosure sum.img corrupt=checksum
  $ run /c0/e0 update fw=sum.img force
  
  Downloading the expander firmware from file [sum.img] ... Failed.
  (0x03:0x02C2): Target returned valid sense data during a SCSI PASSTHROUGH 
  
  
  [1]
  $ sent | tail -2
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 1024 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 2048 length 452 -> firmware error 0x02C2

An image shorter than its header says, or shorter than a header, is
refused before any piece goes out, with "force" too; the examination
refuses it as well.

  $ zt_vhost image enclosure short.img corrupt=size
  $ run /c0/e0 update fw=short.img force
  
  Downloading the expander firmware from file [short.img] ... Failed.
  (0x0B:0x008C): Invalid firmware image
  
  
  [1]
  $ sent | tail -1
  $ head -c 30 sum.img > tiny.img
  $ run /c0/e0 update fw=tiny.img force
  
  Downloading the expander firmware from file [tiny.img] ... Failed.
  (0x0B:0x008C): Invalid firmware image
  
  
  [1]
  $ sent | tail -1
  $ echo y | examined /c0/e0 update fw=short.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x008C): Invalid firmware image
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      3.00.01.07              VELDT          
  
  $ zt_vhost image enclosure other.img model=Tallis
  $ run /c0/e0 update fw=other.img force
  
  Downloading the expander firmware from file [other.img] ... Failed.
  (0x03:0x02C2): Target returned valid sense data during a SCSI PASSTHROUGH 
  
  
  [1]
  $ run /c0/e0 update fw=new.img sep=1 force
  
  Downloading the expander firmware from file [new.img] ... Failed.
  (0x0B:0x0082): Enclosure does not exist
  
  
  [1]
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 3.00.01.07
  

A processor of no known family: the examination refuses the image; "force"
tries the WRITE BUFFER pieces and then the SES download page, which this
processor does not take either.

  $ use arch10
  $ zt_vhost image enclosure new.img size=1000
  $ echo y | examined /c0/e0 update fw=new.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x0088): Can not download firmware image, expander type unknown
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      2.10                    VELDT          
  
  $ run /c0/e0 update fw=new.img force
  
  Downloading the expander firmware from file [new.img] ... Failed.
  (0x03:0x0406): Invalid SES page requested 
  
  
  [1]
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 14 buffer 0x00 offset 0 length 1000 -> firmware error 0x02C2
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> firmware error 0x0406

The other family (vendor Norvik or RELDATA): a raw image (".bin") carries no
version to report. It goes in SES download pages followed by the status
read, or in WRITE BUFFER mode 2 to buffer 0xE3 when the product is a "2x"
one; without "force" only to the processor it names, if it names one (this
one names none). A raw image is a copy of the processor's whole firmware
region: the type 1 processor here takes the pages, finds no image of its
own in them and says so on the status page; the "2x" one refuses the first
piece.

  $ zt_vhost set system.json /controllers/0/enclosures/0/vendor=Norvik
  $ head -c 2000 /dev/zero > sep.bin
  $ echo y | examined /c0/e0 update fw=sep.bin
  Examining firmware image for download to /c0/e0 ... Done.
  
  
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      2.10                    Norvik         
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the expander firmware from file [sep.bin] ... Failed.
  (0x0B:0x0089): Expander returned error to SES download microcode command
  
  
  [1]
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 14 -> ok
  $ zt_vhost set system.json "/controllers/0/enclosures/0/product=NV-2x12 SHELF"
  $ run /c0/e0 update fw=sep.bin force
  
  Downloading the expander firmware from file [sep.bin] ... Failed.
  (0x03:0x02C2): Target returned valid sense data during a SCSI PASSTHROUGH 
  
  
  [1]
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE3 offset 0 length 1024 -> firmware error 0x02C2

The other family's images with an 84-byte header (no ".bin" in the name)
carry a version in decimal parts and the expander type they are for; a
"2x" product is type 2. Such an image goes in WRITE BUFFER mode 2 to
buffer 0xE2, and the processor runs it after a restart.

  $ zt_vhost image enclosure other.img family=other type=2 version=4.01.00.120
  $ echo y | examined /c0/e0 update fw=other.img
  Examining firmware image for download to /c0/e0 ... Done.
  
  Download version is newer than current.
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      4.01.00.120         2.10                    Norvik         
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the expander firmware from file [other.img] ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE2 offset 0 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE2 offset 1024 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE2 offset 2048 length 952 -> ok
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 4.01.00.120
  

An image for the other type, and a header that does not validate: the
examination refuses both and nothing is sent; forced, the download itself
refuses the header.

  $ zt_vhost image enclosure type1.img family=other type=1
  $ echo y | examined /c0/e0 update fw=type1.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x0087): Firmware image is not compatible with expander
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      4.01.00.120             Norvik         
  
  $ sent
  $ zt_vhost image enclosure bad.img family=other corrupt=checksum
  $ echo y | examined /c0/e0 update fw=bad.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x008B): Expander firmware image format not known
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      4.01.00.120             Norvik         
  
  $ sent
  $ run /c0/e0 update fw=bad.img force
  
  Downloading the expander firmware from file [bad.img] ... Failed.
  (0x0B:0x008B): Expander firmware image format not known
  
  
  [1]
  $ sent

A raw image the "2x" processor takes: it is whole when the region is full
(WRITE BUFFER carries no image size), and runs after the restart.

  $ zt_vhost image enclosure region.bin family=raw version=4.02.00.001
  $ echo y | run /c0/e0 update fw=region.bin | tail -3
  Downloading the expander firmware from file [region.bin] ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE3 offset 0 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE3 offset 1024 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE3 offset 2048 length 1024 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 WRITE BUFFER mode 2 buffer 0xE3 offset 3072 length 1024 -> ok
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 4.02.00.001
  

A type 1 processor takes an image with a header for its type in SES
download microcode pages of 768 bytes to buffer 2, then the status page
says the download is complete; the restart runs it.

  $ zt_vhost set system.json "/controllers/0/enclosures/0/product=NV-1200 SHELF"
  $ zt_vhost image enclosure type1.img family=other type=1 version=4.03.00.010
  $ echo y | examined /c0/e0 update fw=type1.img
  Examining firmware image for download to /c0/e0 ... Done.
  
  Download version is newer than current.
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      4.03.00.010         4.02.00.001             Norvik         
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the expander firmware from file [type1.img] ... Done. 
  The new image will take effect after reboot.
  
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 14 -> ok
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 4.02.00.001
  
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 4.03.00.010
  

Images the type 1 processor refuses once it holds them whole: one for the
other type (the examination refuses it and sends nothing; forced, it goes),
a raw image naming another processor (the identity check refuses it and
sends nothing; forced, it goes), and a raw image whose checksum does not
match. The pages are taken, the status page reports the error, the
management side fails the download with it, and nothing is staged.

  $ zt_vhost image enclosure type2.img family=other type=2 version=5.00.00.000
  $ echo y | examined /c0/e0 update fw=type2.img
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x0087): Firmware image is not compatible with expander
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      4.03.00.010             Norvik         
  
  $ sent
  $ run /c0/e0 update fw=type2.img force
  
  Downloading the expander firmware from file [type2.img] ... Failed.
  (0x0B:0x0089): Expander returned error to SES download microcode command
  
  
  [1]
  $ sent
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 14 -> ok
  $ zt_vhost image enclosure alien.bin family=raw target=0123456789ABCDEF
  $ echo y | examined /c0/e0 update fw=alien.bin
  Examining firmware image for download to /c0/e0 ... Done.
  
  
  
  SEP    New-Firmware        Current-Firmware        Vendor      
  --------------------------------------------------------------
  0      Not Reportable      4.03.00.010             Norvik         
  
  Given the above compatibility information ...
  Do you want to continue ? Y|N [N]: 
  Downloading the expander firmware from file [alien.bin] ... Failed.
  (0x0B:0x0087): Firmware image is not compatible with expander
  
  
  [1]
  $ sent
  $ run /c0/e0 update fw=alien.bin force
  
  Downloading the expander firmware from file [alien.bin] ... Failed.
  (0x0B:0x0089): Expander returned error to SES download microcode command
  
  
  [1]
  $ sent | tail -2
  ioctl /dev/ztl0 0x108 scsi 64:0 SEND DIAGNOSTIC page 14 -> ok
  ioctl /dev/ztl0 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 14 -> ok
  $ zt_vhost image enclosure sum.bin family=raw corrupt=checksum
  $ run /c0/e0 update fw=sum.bin force
  
  Downloading the expander firmware from file [sum.bin] ... Failed.
  (0x0B:0x0089): Expander returned error to SES download microcode command
  
  
  [1]
  $ zt_vhost restart system.json host=0
  $ run /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 4.03.00.010
  

Controllers that cannot update expanders: architecture 7 (its enclosures
speak SAF-TE) and 6 refuse before the image is looked at.

  $ use arch7
  $ run /e0 update fw=new.img
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ use arch6
  $ run /e0 update fw=new.img force
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
