Every request is an ioctl round trip to the controller, so a command reads
each thing once: a parameter, an enclosure page. The trace of a report holds
no identical request twice; a repeat is listed below its count.

  $ zt_vhost create arch8 system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json ZT_SIM_TRACE=$PWD/trace
  $ requests() { rm -f trace; zt_cli_sim "$@" < /dev/null > /dev/null 2>&1; grep -c '^ioctl' trace; grep '^ioctl' trace | sort | uniq -d; }
  $ requests show
  44
  $ requests /c0 show
  130
  $ requests /c0 show all
  168
  $ requests /c0/u0 show all
  44
  $ requests /c0/p0 show all
  32
  $ requests /c0/e0 show
  36
  $ requests /c0/e0/slot3 show
  16

What a report reads, by parameter (the tables of ports 0x01xx and 0x02xx
and of units 0x03xx folded): a read that the report does not need shows
up here. From architecture 8 on the (V)Ports column adds up the connection
count of every drive present (0x02xx:26).

  $ reads() { rm -f trace; zt_cli_sim "$@" < /dev/null > /dev/null; sed -n -E 's/^ioctl [^ ]+ 0x108 (.*) -> .*/\1/p' trace | sed -E 's/0x(01|02|03)[0-9A-F]{2}:/0x\1xx:/' | sort | uniq -c; }
  $ reads show
        1 read 0x0002:2
        1 read 0x0002:3
        1 read 0x0003:3
        1 read 0x0008:2
        1 read 0x0008:4
       14 read 0x02xx:26
        5 read 0x03xx:10
        5 read 0x03xx:11
        5 read 0x03xx:9
        1 read 0x0402:14
        1 read 0x0402:8
        1 read 0x8006:2
        1 read 0x8006:64
        1 read 0x8006:65
        1 read 0x840C:5
        1 read 0x840C:6
        1 scsi 64:0 INQUIRY
        1 scsi 64:0 RECEIVE DIAGNOSTIC page 1
        1 scsi 64:0 RECEIVE DIAGNOSTIC page 2

An enclosure's report reads each page of each processor once. Its firmware
line asks the processor's INQUIRY for 512 bytes, the vendor line for the
standard 255: two requests the trace names alike, the one repeat listed.

  $ requests /c0/e0 show all
  37
  ioctl /dev/ztl0 0x108 scsi 64:0 INQUIRY -> ok

The enclosures of the 5200M series are named from the shell level ("/e0")
but read through their controller's pass-through all the same: their
INQUIRY and diagnostic pages are kept like any other read. A shelf of two
processors (e1) reads each one's pages once.

  $ zt_vhost create two_5200m system.json
  $ requests /e0 show all
  41
  $ requests /e1 show all
  50
  $ grep -c 'scsi 65:[01] RECEIVE DIAGNOSTIC page 2' trace
  2
  $ zt_vhost create default system.json
  $ requests /e0 show all
  44

A shell-level enclosure's number counts only the enclosures of the 5200M
series: a command that names one lists no other controller's enclosures.

  $ rm -f trace; zt_cli_sim /e0 show > /dev/null
  $ grep '^ioctl' trace | grep -v ' /dev/zta254 ' | awk '{print $2, $4, $5}'
  /dev/ztl0 read 0x0402:14
  /dev/ztl1 read 0x0402:14
  /dev/zta253 read 0x0402:14

A change reads the state afresh after it writes: the alarm's status page is
read, sent back changed, and read again within one command; so for the
shell-level enclosures.

  $ rm -f trace; zt_cli_sim /c1/e16/alm0 set alarm=mute
  Setting alarm audibility of /c1/e16/alm0 to [mute] ... Done.
  
  $ grep 'ztl1 0x108 scsi 64:0 .* page 2' trace
  ioctl /dev/ztl1 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 2 -> ok
  ioctl /dev/ztl1 0x108 scsi 64:0 SEND DIAGNOSTIC page 2 -> ok
  ioctl /dev/ztl1 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 2 -> ok
  $ rm -f trace; zt_cli_sim /e0/alm0 set alarm=mute
  Setting alarm audibility of /c2/e0/alm0 to [mute] ... Done.
  
  $ grep 'zta254 0x108 scsi 64:0 .* page 2' trace
  ioctl /dev/zta254 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 2 -> ok
  ioctl /dev/zta254 0x108 scsi 64:0 SEND DIAGNOSTIC page 2 -> ok
  ioctl /dev/zta254 0x108 scsi 64:0 RECEIVE DIAGNOSTIC page 2 -> ok
  $ zt_cli_sim /e0/alm0 show | grep alm0
  alm0      OK              OFF       MUTE         

Commands of one session each read what the one before left behind.

  $ zt_vhost create default system.json
  $ cat > commands <<'END'
  > /c1/p0 show identify
  > /c1/p0 set identify=on
  > /c1/p0 show identify
  > /c1/e16/slot0 show identify
  > /c1/e16/alm0 set alarm=mute
  > /c1/e16/alm0 show
  > /c1/e16/alm0 set alarm=off
  > /c1/e16/alm0 show
  > END
  $ zt_cli_sim -f commands < /dev/null
  //vhost01> /c1/p0 show identify
  /c1/p0 Identify Status = off
  
  //vhost01> /c1/p0 set identify=on
  Setting port Identify on /c1/p0 to [on] ... Done.
  
  //vhost01> /c1/p0 show identify
  /c1/p0 Identify Status = on
  
  //vhost01> /c1/e16/slot0 show identify
  /c1/e16/slot0 Identify status = On
  
  //vhost01> /c1/e16/alm0 set alarm=mute
  Setting alarm audibility of /c1/e16/alm0 to [mute] ... Done.
  
  //vhost01> /c1/e16/alm0 show
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      ACTIVATED       ON        MUTE         
  
  //vhost01> /c1/e16/alm0 set alarm=off
  Setting alarm state of /c1/e16/alm0 to [off] ... Done.
  
  //vhost01> /c1/e16/alm0 show
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      OK              OFF       MUTE         
  
  //vhost01> 

A command that names one controller asks every other controller for its
architecture only (to build the list of controllers); their units, drives and
enclosures are not read.

  $ zt_vhost create default system.json
  $ rm -f trace; zt_cli_sim /c1/u0 show > /dev/null
  $ grep '^ioctl' trace | grep -v ' /dev/ztl1 ' | awk '{print $2, $4, $5}'
  /dev/ztl0 read 0x0402:14
  /dev/zta254 read 0x0402:14
  /dev/zta254 read 0x0403:26
  /dev/zta253 read 0x0402:14

The feature word that the controller listing reads to tell an architecture
6 controller from a 7 is also the bus information a controller's report
prints: the first command takes the listing's answer over, and a later
command of the same session reads it afresh.

  $ zt_vhost create default system.json
  $ requests /c2 show all
  114
  $ grep -c '/dev/zta254 0x108 read 0x0403:26' trace
  1
  $ printf '/c2 show all\n/c2 show all\n' > twice
  $ rm -f trace; zt_cli_sim -f twice < /dev/null > /dev/null
  $ grep -c '/dev/zta254 0x108 read 0x0403:26' trace
  2

Event times ask per event whether a virtual-machine driver serves the
controller (its clock keeps UTC): the driver's compatibility information
is read once per controller, not once per event.

  $ requests /c2 show events
  12
  $ zt_vhost create vm system.json
  $ requests show alarms
  17
  $ grep -c ' 0x101 ' trace
  2

The health check and the metrics read each controller's units, drives,
battery unit and enclosures as one command: one list of controllers and one
request cache, so what two of them share is read once, the shell-level
enclosures' pages included. The drives are read for what the metrics print
of them, not through the port table: at most 1.2 requests per printed
series (requests, repeats, lines printed: series for the metrics).

  $ for preset in arch8 large default two_5200m; do
  >   zt_vhost create $preset system.json
  >   for option in --check --metrics; do
  >     rm -f trace; zt_cli_sim $option < /dev/null > out.txt
  >     echo "$preset $option $(grep -c '^ioctl' trace) $(grep '^ioctl' trace | sort | uniq -d | wc -l) $(grep -vc '^#' out.txt)"
  >   done
  > done
  arch8 --check 137 0 6
  arch8 --metrics 137 0 136
  large --check 3844 0 49
  large --metrics 3844 0 3818
  default --check 418 0 13
  default --metrics 418 0 444
  two_5200m --check 160 0 1
  two_5200m --metrics 160 0 156
The oldest series' packets are read once too: its reports ask the same table
entry per port and per unit.

  $ zt_vhost create default oldest.json
  $ export ZT_SIM_SYSTEM=$PWD/oldest.json
  $ requests /c4 show
  31
  $ requests /c4 show all
  41
  $ requests /c4/u0 show all
  12
