The controller's diagnostic report ("show diag") and its diagnostic event
triggers: their settings, reports and counter clears, on architectures 7,
8 and 10, and the refusals below 7.

  $ export TZ=UTC
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ edit() { python3 -c "import json,sys; d=json.load(open('system.json')); c=d['controllers'][0]; exec(sys.argv[1]); json.dump(d, open('system.json','w'))" "$1"; }

Architecture 10: the header, the trigger block, the diagnostic text, the
battery status word and the controller log. The controller's "\r\n" line
ends read as "\n".

  $ use arch10
  $ edit 'c["diagText"] = "FW trace line one\r\nFW trace line two\r\n"; c["logText"] = "log: boot\r\n"'
  $ run /c0 show diag
  
  ### Time Stamp:        00:00:00 01-Jan-2026
  ### Host Name:         vhost01.lab.example
  ### Host Architecture: x86_64 (64 bit)
  ### OS Version:        Linux 6.1.0-vhost
  ### Model:             ZC-6216SE
  ### Serial #:          ZL0004711
  ### Controller ID:     0
  ### CLI Version:       2.00.11.022
  ### API Version:       2.08.00.027
  ### Driver Version:    3.26.02.018
  ### Firmware Version:  FE9X 4.10.00.027
  ### BIOS Version:      BG9X 2.08.00.009
  ### Available Memory:  256MB
  
  ==========================================================================
  Diagnostic Information on Controller //vhost01.lab.example/c0 ...
  --------------------------------------------------------------------------
  Event Trigger and Log Information:
  Triggered Event(s) = 
      No event configured for trigger.
  Diagnostic log save mode = cont (continuous/last trigger)
  Diagnostic event trigger counter = 1
  Trigger event counter for ctlrreset = 0
  Trigger event counter for fwassert = 0
  Trigger event counter for driveerr = 0
  --------------------------------------------------------------------------
  
  FW trace line one
  FW trace line two
  
  BBU status word : 0x9
  
  --------------------------------------------------------------------------
  //vhost01.lab.example/c0 Controller Log Information ...
  --------------------------------------------------------------------------
  
  log: boot
  
  
  $ run /c0 show diagevt
  /c0 trigger event ctlreset (controller soft reset) = off
  /c0 trigger event fwassert (firmware assert) = off
  /c0 trigger event driveerr (drive error) = off
  
  $ run /c0 show diagsavemode
  /c0 diagnostic log save mode = cont (continuous/last trigger)
  
  $ run /c0 show diagtrigcnt
  /c0 diagnostic log trigger count = 1
  
  $ run /c0 show diagevtcnt
  /c0 trigger event counter for ctlrreset = 0
  /c0 trigger event counter for fwassert = 0
  /c0 trigger event counter for driveerr = 0
  

The settings, each shown back. "all" switches the three triggers; the
counters are cleared one by one, the first named "ctlrreset".

  $ run /c0 set diagevt=fwassert trigger=on
  Setting trigger event of [firmware assert] on /c0 to [on] ... Done.
  
  $ run /c0 set diagevt=all trigger=on
  Setting trigger event of [all events] on /c0 to [on] ... Done.
  
  $ run /c0 show diagevts
  /c0 trigger event ctlreset (controller soft reset) = on
  /c0 trigger event fwassert (firmware assert) = on
  /c0 trigger event driveerr (drive error) = on
  
  $ run /c0 set diagevt=ctlreset trigger=off
  Setting trigger event of [controller soft reset] on /c0 to [off] ... Done.
  
  $ run /c0 set diagsavemode=once
  Setting diagnostic log save mode on /c0  to [once] ... Done
  
  $ run /c0 set diagtrigcnt=65535
  Setting diagnostic trigger count on /c0 to [65535] ... Done
  
  $ edit 'c["ctlresetCounter"] = 2; c["driveerrCounter"] = 7'
  $ run /c0 show diagevtcnts
  /c0 trigger event counter for ctlrreset = 2
  /c0 trigger event counter for fwassert = 0
  /c0 trigger event counter for driveerr = 7
  
  $ run /c0 clear diagevtcnt=driveerr
  Setting diagnostic event counter for driveerr on /c0 to zero ... Done.
  
  $ run /c0 clear diagevtcnt=all
  Setting diagnostic event counter for ctlrreset on /c0 to zero ... Done.
  Setting diagnostic event counter for fwassert on /c0 to zero ... Done.
  Setting diagnostic event counter for driveerr on /c0 to zero ... Done.
  
  $ run /c0 show diag | sed -n '/^Event Trigger/,/^---/p'
  Event Trigger and Log Information:
  Triggered Event(s) = 
      fwassert (firmware assert) 
      driveerr (drive error) 
  Diagnostic log save mode = once (first trigger)
  Diagnostic event trigger counter = 65535
  Trigger event counter for ctlrreset = 0
  Trigger event counter for fwassert = 0
  Trigger event counter for driveerr = 0
  --------------------------------------------------------------------------

The word checks: each command's word stands last (173), events and values
are checked (173), the count is all digits (2) within 1..65535 (174).

  $ run /c0 set diagevt=ctlreset
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagevt=ctlreset trigger=on extra
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagevt=reset trigger=on
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagevt=ctlreset trigger=maybe
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagsavemode=sometimes
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagsavemode=once extra
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 set diagtrigcnt=0
  Error: (CLI:174) Invalid diagnostic event trigger counter range [valid: 1..65535].
  
  
  [1]
  $ run /c0 set diagtrigcnt=65536
  Error: (CLI:174) Invalid diagnostic event trigger counter range [valid: 1..65535].
  
  
  [1]
  $ run /c0 set diagtrigcnt=12a
  Error: (CLI:002) Syntax Error.
  
  
  [1]
  $ run /c0 clear diagevtcnt=everything
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]
  $ run /c0 show diagevt extra
  /c0 trigger event ctlreset (controller soft reset) = off
  /c0 trigger event fwassert (firmware assert) = on
  /c0 trigger event driveerr (drive error) = on
  Error: (CLI:173) Invalid diagnostic event trigger command.
  
  
  [1]

A firmware error on a trigger switch or a counter clear: "Failed." and the
error, exit 1 (the trigger word is read, changed and written back).

  $ zt_vhost fault system.json parameter=0x800B:2 firmware-error=0x01D2
  $ run /c0 set diagevt=driveerr trigger=on
  Setting trigger event of [drive error] on /c0 to [on] ... Failed.
  (0x03:0x01D2): Parameter not changeable 
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x800B:5 firmware-error=0x01D2
  $ run /c0 clear diagevtcnt=fwassert
  Setting diagnostic event counter for fwassert on /c0 to zero ... Failed.
  (0x03:0x01D2): Parameter not changeable 
  
  
  [1]
  $ zt_vhost clear-faults system.json

Counters the firmware does not keep: the report says so and raises nothing.

  $ zt_vhost fault system.json parameter=0x800B:4 firmware-error=0x010C times=2
  $ run /c0 show diagevtcnt extra
  Trigger event counter for ctlrreset = N/A
  Trigger event counter for fwassert = N/A
  Trigger event counter for driveerr = N/A
  Diagnostic trigger event counters are not supported.
  

Architectures 8 and 7 have the triggers too; the report shows them where
the controller has the phy and basic-verify feature.

  $ use arch8
  $ run /c0 set diagevt=driveerr trigger=on
  Setting trigger event of [drive error] on /c0 to [on] ... Done.
  
  $ run /c0 show diag | sed -n '/^Event Trigger/,/^---/p'
  Event Trigger and Log Information:
  Triggered Event(s) = 
      driveerr (drive error) 
  Diagnostic log save mode = cont (continuous/last trigger)
  Diagnostic event trigger counter = 1
  Trigger event counter for ctlrreset = 0
  Trigger event counter for fwassert = 0
  Trigger event counter for driveerr = 0
  --------------------------------------------------------------------------
  $ use arch7
  $ run /c0 show diagevt
  /c0 trigger event ctlreset (controller soft reset) = off
  /c0 trigger event fwassert (firmware assert) = off
  /c0 trigger event driveerr (drive error) = off
  
  $ run /c0 set diagtrigcnt=4
  Setting diagnostic trigger count on /c0 to [4] ... Done
  
  $ run /c0 show diag | sed -n '/^Triggered/,/^Trigger event counter for driveerr/p'
  Triggered Event(s) = 
      No event configured for trigger.
  Diagnostic log save mode = cont (continuous/last trigger)
  Diagnostic event trigger counter = 4
  Trigger event counter for ctlrreset = 0
  Trigger event counter for fwassert = 0
  Trigger event counter for driveerr = 0

Below 7 every trigger word is refused (24), whatever follows it; the
report itself works.

  $ use arch6
  $ run /c0 show diagevt
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 set diagevt=all trigger=on
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 set diagsavemode=once
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 set diagtrigcnt=0
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 clear diagevtcnt=all
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 show vport
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 show diag | sed -n '/^Diagnostic Information/,/^BBU/p'
  Diagnostic Information on Controller //vhost01.lab.example/c0 ...
  --------------------------------------------------------------------------
  
  DIAG firmware FE9X 4.10.00.027
  DIAG trigger flags 0x0000, trigger count 1
  DIAG trigger events: ctlreset 0, fwassert 0, driveerr 0
  DIAG port 0: reallocated sectors 0, pending I/O 0
  DIAG port 1: reallocated sectors 0, pending I/O 1
  DIAG port 2: reallocated sectors 4, pending I/O 2
  DIAG port 3: reallocated sectors 0, pending I/O 3
  DIAG port 4: reallocated sectors 0, pending I/O 0
  DIAG port 5: reallocated sectors 4, pending I/O 1
  DIAG port 6: reallocated sectors 0, pending I/O 2
  DIAG port 7: reallocated sectors 0, pending I/O 3
  DIAG port 8: reallocated sectors 4, pending I/O 0
  DIAG port 9: reallocated sectors 0, pending I/O 1
  DIAG port 10: reallocated sectors 0, pending I/O 2
  DIAG port 11: reallocated sectors 4, pending I/O 3
  DIAG port 12: reallocated sectors 0, pending I/O 0
  DIAG port 13: reallocated sectors 0, pending I/O 1
  DIAG port 14: reallocated sectors 4, pending I/O 2
  
  BBU status word : 0x1
  $ use arch4
  $ run /c0 show diagtrigcnt
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

"show diag" at the shell runs every controller's report in turn, the
oldest series' (c4) included.

  $ use default
  $ run show diag 2>&1 | grep -E '^Diagnostic Information|^\('
  Diagnostic Information on Controller //vhost01.lab.example/c0 ...
  Diagnostic Information on Controller //vhost01.lab.example/c1 ...
  Diagnostic Information on Controller //vhost01.lab.example/c2 ...
  Diagnostic Information on Controller //vhost01.lab.example/c3 ...
  Diagnostic Information on Controller //vhost01.lab.example/c4 ...

The virtual-port map (architecture 7 and above): handles up to 15 with two
blanks and a leading 0, larger ones with one blank; 254 and 255 are skipped.

  $ use arch8
  $ edit 'c["vportMapping"] = [7, 200, 254, 255, 15, 16] + [255] * 249'
  $ run /c0 show vport
  Vport and porthandle mapping for /c0:
      vport\tporthandle (esc)
      -----\t----------- (esc)
      p0\t\t7  (0x07) (esc)
      p1\t\t200 (0xc8) (esc)
      p4\t\t15  (0x0f) (esc)
      p5\t\t16 (0x10) (esc)
  
  $ run /c0 show vportmapping extra
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
