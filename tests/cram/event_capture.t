The advanced event capture: enabling, starting and stopping it, its mode
and filter masks, the settings report, and saving the captured events to
evtcapture_cN.dat in the current directory.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ events() { python3 -c "import struct; d=open('evtcapture_c0.dat','rb').read(); print(d[:9].decode(), len(d)); [print('seq', s, 'code 0x%04x' % c) for s, t, c in (struct.unpack_from('<IIH', d, 16 + 64 * i) for i in range(63)) if s]"; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

A fresh controller: disabled, stopped, nothing captured, no file made.

  $ use arch10
  $ run /c0 show capture
  Advanced Event Capture settings:
    State = Disabled
    Control = Stopped
    Mode = undefined
    #events to capture = 0
  

A control or mode the firmware reports out of range prints empty, each on
its own line (it used to run into the next line).

  $ cp system.json fresh.json
  $ zt_vhost set system.json /controllers/0/captureControl=5 /controllers/0/captureMode=7
  $ run /c0 show capture
  Advanced Event Capture settings:
    State = Disabled
    Control = 
    Mode = 
    #events to capture = 0
  
  $ mv fresh.json system.json
  $ run /c0 get capture
  No events have been captured
  
  
  [1]
  $ ls evtcapture_c0.dat
  ls: cannot access 'evtcapture_c0.dat': No such file or directory
  [2]

Enabling: 1024 events are sent as 1 and read back as 1024; other numbers
as they are, within 1024..1000000 (163); only a numevents word may follow
(161).

  $ run /c0 set capture=enable
  Setting event capture on /c0 to [enable], #events=1024 ... Done.
  
  $ run /c0 show capturemode
  Advanced Event Capture settings:
    State = Enabled
    Control = Stopped
    Mode = undefined
    #events to capture = 1024
  
  $ run /c0 set capture=enable numevents=2048
  Setting event capture on /c0 to [enable], #events to [2048] ... Done.
  
  $ run /c0 show capture | tail -2
    #events to capture = 2048
  
  $ run /c0 set capture=enable numevents=1023
  Error: (CLI:163) Invalid AEC num events input [valid: <1024..1000000>].
  
  
  [1]
  $ run /c0 set capture=enable numevents=1000001
  Error: (CLI:163) Invalid AEC num events input [valid: <1024..1000000>].
  
  
  [1]
  $ run /c0 set capture=enable numevents=many
  Error: (CLI:163) Invalid AEC num events input [valid: <1024..1000000>].
  
  
  [1]
  $ run /c0 set capture=enable events=2048
  Error: (CLI:161) Invalid Advanced Event Capture set command.
  
  
  [1]
  $ run /c0 set capture=enable numevents=2048 extra
  Error: (CLI:161) Invalid Advanced Event Capture set command.
  
  
  [1]
  $ run /c0 set capture=enable
  Setting event capture on /c0 to [enable], #events=1024 ... Done.
  

The mode, and the value words "start" and "stop" that stand last (162).

  $ run /c0 set capturemode=full
  Setting event capture mode on /c0 to [full] ... Done.
  
  $ run /c0 set capturemode=stopped
  Setting event capture mode on /c0 to [stopped] ... Done.
  
  $ run /c0 set capturemode=sometimes
  Error: (CLI:152) Invalid set capture mode command; valid=[full|stopped].
  
  
  [1]
  $ run /c0 set capturemode=full extra
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ run /c0 set capture=start extra
  Error: (CLI:162) Invalid AEC set capture cmd [valid: enable|disable|start|stop|debug].
  
  
  [1]
  $ run /c0 set capture=pause
  Error: (CLI:162) Invalid AEC set capture cmd [valid: enable|disable|start|stop|debug].
  
  
  [1]

The masks: lower-case hexadecimal with an optional "x" that counts 0
wherever it stands; at most 8 digits, 10 characters with an "x" (147).
Upper case is refused (2); the one-command run lower-cases the line first,
a command file does not.

  $ run /c0 set capture=debug hostmask=0x1f
  Setting event capture host mask to [0x0000001f] ... Done.
  
  $ run /c0 show capture=debug hostmask
  /c0 event capture host mask = 0x0000001f
  
  $ run /c0 set capture=debug intmask=1x2
  Setting event capture internal mask to [0x00000102] ... Done.
  
  $ run /c0 show capture=debug intmask
  /c0 event capture internal I/O mask = 0x00000102
  
  $ run /c0 set capture=debug intunmask=0xffffffff
  Setting event capture internal unmask to [0xffffffff] ... Done.
  
  $ run /c0 show capture=debug intunmask
  /c0 event capture internal I/O unmask = 0xffffffff
  
  $ run /c0 set capture=debug hostmask=123456789
  Error: (CLI:147) Invalid 32-bit hex value as input mask.
  
  
  [1]
  $ run /c0 set capture=debug hostmask=0x123456789
  Error: (CLI:147) Invalid 32-bit hex value as input mask.
  
  
  [1]
  $ run /c0 set capture=debug hostmask=1g
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c0 set capture=debug mask=1
  Error: (CLI:153) Invalid event capture debug command.
         Valid mask type = [hostmask|intmask|intunmask].
  
  
  [1]
  $ run /c0 show capture=debug allmasks
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
  $ run /c0 set capture=debug hostmask=1F
  Setting event capture host mask to [0x0000001f] ... Done.
  
  $ echo '/c0 set capture=debug hostmask=1F' > commands
  $ zt_cli_sim -f commands
  //vhost01> /c0 set capture=debug  hostmask=1F
  Error: (CLI:002) Syntax Error.
  
  
  [1]

Started, the capture keeps the controller's events that pass the host
mask (0x1f keeps codes 0..4): one event here; a mask of 0 keeps them all,
also after the capture is stopped. The file is the segments one
after another, readable by its owner alone.

  $ run /c0 set capture=start
  Setting event capture on /c0 to [start] ... Done.
  
  $ run /c0 show capture
  Advanced Event Capture settings:
    State = Enabled
    Control = Started
    Mode = capture until stopped
    #events to capture = 1024
  
  $ umask 022
  $ run /c0 get capture
  Saving event capture data to evtcapture_c0.dat ... Done (1 segment(s)).
  
  
  $ stat -c '%a %s' evtcapture_c0.dat
  600 4096
  $ events
  ZTCAPTURE 4096
  seq 1 code 0x0001
  $ run /c0 set capture=stop
  Setting event capture on /c0 to [stop] ... Done.
  
  $ run /c0 set capture=debug hostmask=0
  Setting event capture host mask to [0x00000000] ... Done.
  
  $ run /c0 get capture
  Saving event capture data to evtcapture_c0.dat ... Done (1 segment(s)).
  
  
  $ events
  ZTCAPTURE 4096
  seq 1 code 0x0001
  seq 2 code 0x0019
  seq 3 code 0x001a
  seq 4 code 0x000b
  seq 5 code 0x0031

An older file of another mode is replaced, not written into; each capture
word saves once; another word after one saves it and is refused (33).

  $ chmod 644 evtcapture_c0.dat
  $ run /c0 get capture capture
  Saving event capture data to evtcapture_c0.dat ... Done (1 segment(s)).
  
  Saving event capture data to evtcapture_c0.dat ... Done (1 segment(s)).
  
  
  $ stat -c '%a' evtcapture_c0.dat
  600
  $ run /c0 get capture other
  Saving event capture data to evtcapture_c0.dat ... Done (1 segment(s)).
  
  Error: (CLI:033) Invalid controller command value.
  
  
  [1]

A symbolic link planted in the file's place is refused, and nothing is
written where it points.

  $ rm evtcapture_c0.dat
  $ ln -s planted evtcapture_c0.dat
  $ run /c0 get capture
  Refusing to save event capture data through the symbolic link evtcapture_c0.dat
  
  
  [1]
  $ ls planted
  ls: cannot access 'planted': No such file or directory
  [2]
  $ rm evtcapture_c0.dat

Disabling hides the captured events again; words after "disable" are not
looked at.

  $ run /c0 set capture=disable whatever
  Setting event capture on /c0 to [disable] ... Done.
  
  $ run /c0 get capture
  No events have been captured
  
  
  [1]

A failing request: the action text stays, then the error.

  $ zt_vhost fault system.json parameter=0x0407:9 firmware-error=0x01D2
  $ run /c0 set capture=start
  Setting event capture on /c0 to [start](0x03:0x01D2): Parameter not changeable 
  
  
  [1]
  $ zt_vhost clear-faults system.json

Architecture 4 has the capture too.

  $ use arch4
  $ run /c0 set capture=enable numevents=4096
  Setting event capture on /c0 to [enable], #events to [4096] ... Done.
  
  $ run /c0 show capture
  Advanced Event Capture settings:
    State = Enabled
    Control = Stopped
    Mode = undefined
    #events to capture = 4096
  
