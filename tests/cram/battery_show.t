The battery unit's "show": its table, its attribute lines, "all" and the
voltage report, on the architectures whose presets keep a battery (4, 6, 7,
8, 10), and the answers without one.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ battery() { python3 -c "import json,sys; d=json.load(open('system.json')); exec(sys.argv[1]); json.dump(d, open('system.json','w'))" "$1"; }

Architecture 4: the table, every attribute in its fixed order, and no
voltage report.

  $ use arch4
  $ run /c0/bbu show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       OK        OK       OK       255    14-Nov-2025  
  
  $ run /c0/bbu show all
  /c0/bbu Firmware Version          = BBU 2.04.00.011
  /c0/bbu Serial Number             = BB0031337
  /c0/bbu Online State              = On
  /c0/bbu BBU Ready                 = Yes
  /c0/bbu BBU Status                = OK
  /c0/bbu Battery Voltage status    = OK
  /c0/bbu Battery Temperature Status= OK
  /c0/bbu Battery Temperature Value = 28 deg C
  /c0/bbu Estimated Backup Capacity = 255 Hours
  /c0/bbu Last Capacity Test        = 14-Nov-2025
  /c0/bbu Battery Installation Date = 06-Mar-2025
  /c0/bbu Bootloader Version        = BTL 1.02.00.003
  /c0/bbu PCB Revision              = R4
  
  $ run /c0/bbu show voltage
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = OK
  

Architecture 6: a charging battery; no voltage report either.

  $ use arch6
  $ run /c0/bbu show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           No        Charging  OK       OK       255    14-Nov-2025  
  
  $ run /c0/bbu show status ready module
  /c0/bbu BBU Status                = Charging
  /c0/bbu BBU Ready                 = No
  /c0/bbu Online State              = On
  
  $ run /c0/bbu show voltage
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

Architecture 7: the voltage report with the high-current and charge-level
lines.

  $ use arch7
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = Testing
  
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = 9810 mv
  /c0/bbu battery voltage measured at time of high current test = 9620 mv
  /c0/bbu battery charge voltage level = Full Charge
  
  $ run /c0/bbu show all
  /c0/bbu Firmware Version          = BBU 2.04.00.011
  /c0/bbu Serial Number             = BB0031337
  /c0/bbu Online State              = On
  /c0/bbu BBU Ready                 = No
  /c0/bbu BBU Status                = Testing
  /c0/bbu Battery Voltage status    = OK
  /c0/bbu Battery Temperature Status= OK
  /c0/bbu Battery Temperature Value = 28 deg C
  /c0/bbu Estimated Backup Capacity = 255 Hours
  /c0/bbu Last Capacity Test        = 14-Nov-2025
  /c0/bbu Battery Installation Date = 06-Mar-2025
  /c0/bbu Bootloader Version        = BTL 1.02.00.003
  /c0/bbu PCB Revision              = R4
  

Architecture 8: a weak battery. Several words in one command: a word the
battery does not know says so and the others still print; "all" and
"voltage" after the first word are such words; a help word shows the page
and goes on; each word has its line, synonyms included.

  $ use arch8
  $ run /c0/bbu show all
  /c0/bbu Firmware Version          = BBU 2.04.00.011
  /c0/bbu Serial Number             = BB0031337
  /c0/bbu Online State              = On
  /c0/bbu BBU Ready                 = No
  /c0/bbu BBU Status                = Weak Battery
  /c0/bbu Battery Voltage status    = Low
  /c0/bbu Battery Temperature Status= OK
  /c0/bbu Battery Temperature Value = 28 deg C
  /c0/bbu Estimated Backup Capacity = 255 Hours
  /c0/bbu Last Capacity Test        = 14-Nov-2025
  /c0/bbu Battery Installation Date = 06-Mar-2025
  /c0/bbu Bootloader Version        = BTL 1.02.00.003
  /c0/bbu PCB Revision              = R4
  
  $ run /c0/bbu show status foo ready
  /c0/bbu BBU Status                = Weak Battery
  'foo' is not a valid bbu parameter of the show command.
  /c0/bbu BBU Ready                 = No
  
  $ run /c0/bbu show status all voltage
  /c0/bbu BBU Status                = Weak Battery
  'all' is not a valid bbu parameter of the show command.
  'voltage' is not a valid bbu parameter of the show command.
  
  $ run /c0/bbu show temp tempstat tempval cap capacity battery volt
  /c0/bbu Battery Temperature Status= OK
  /c0/bbu Battery Temperature Status= OK
  /c0/bbu Battery Temperature Value = 28 deg C
  /c0/bbu Estimated Backup Capacity = 255 Hours
  /c0/bbu Estimated Backup Capacity = 255 Hours
  /c0/bbu Battery Pack              = Present
  /c0/bbu Battery Voltage status    = Low
  
  $ run /c0/bbu show serial fw bootloader pcb batinst lasttest
  /c0/bbu Serial Number             = BB0031337
  /c0/bbu Firmware Version          = BBU 2.04.00.011
  /c0/bbu Bootloader Version        = BTL 1.02.00.003
  /c0/bbu PCB Revision              = R4
  /c0/bbu Battery Installation Date = 06-Mar-2025
  /c0/bbu Last Capacity Test        = 14-Nov-2025
  
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = 9810 mv
  /c0/bbu battery voltage measured at time of high current test = 9620 mv
  /c0/bbu battery charge voltage level = Full Charge
  
  $ run /c0/bbu show voltage status
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu show ?
  
    /cx/bbu show
    /cx/bbu show all
    /cx/bbu show status|module|battery|ready|serial|fw
    /cx/bbu show bootloader|pcb|batinst|lasttest
    /cx/bbu show volt|temp|tempval|cap
    /cx/bbu show voltage                                  (5300N and higher)
  
  $ run /c0/bbu show module help
  /c0/bbu Online State              = On
  
    /cx/bbu show
    /cx/bbu show all
    /cx/bbu show status|module|battery|ready|serial|fw
    /cx/bbu show bootloader|pcb|batinst|lasttest
    /cx/bbu show volt|temp|tempval|cap
    /cx/bbu show voltage                                  (5300N and higher)
  

Architecture 10: a failed battery, a battery without its pack, and the
charge levels.

  $ use arch10
  $ battery "d['controllers'][0]['bbu']['status'] = 'Failed'"
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = Failed Battery
  
  $ battery "d['controllers'][0]['bbu']['chargeLevel'] = 0"
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = 9810 mv
  /c0/bbu battery voltage measured at time of high current test = 9620 mv
  /c0/bbu battery charge voltage level = Low Charge
  
  $ battery "d['controllers'][0]['bbu']['chargeLevel'] = 7"
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = 9810 mv
  /c0/bbu battery voltage measured at time of high current test = 9620 mv
  /c0/bbu battery charge voltage level = N/A
  
  $ battery "d['controllers'][0]['bbu']['pack'] = False"
  $ run /c0/bbu show battery
  /c0/bbu Battery Pack              = Not Present
  
  $ run /c0/bbu show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  bbu   On           Yes       NoBattery -        -        -      -            
  

Reads that fail: the table prints its header before the status read
raises; the voltage report says "not reportable" for each reading it cannot
get; the temperature value raises; the texts show "-".

  $ use arch10
  $ zt_vhost fault system.json parameter=0x8006:65 firmware-error=0x0101
  $ run /c0/bbu show
  
  Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest
  ---------------------------------------------------------------------------
  (0x03:0x0101): Invalid command opcode 
  
  
  [1]
  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json parameter=0x8006:20 firmware-error=0x0101
  $ zt_vhost fault system.json parameter=0x8006:17 firmware-error=0x0101
  $ zt_vhost fault system.json parameter=0x8006:11 firmware-error=0x0101
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = not reportable
  /c0/bbu battery voltage measured at time of high current test = not reportable
  /c0/bbu battery charge voltage level = not reportable
  
  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json parameter=0x8006:18 firmware-error=0x0101
  $ run /c0/bbu show status tempval ready
  /c0/bbu BBU Status                = OK
  (0x03:0x0101): Invalid command opcode 
  
  
  [1]
  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json parameter=0x8006:3 firmware-error=0x0101
  $ run /c0/bbu show serial
  /c0/bbu Serial Number             = -
  
  $ zt_vhost clear-faults system.json

The command words around "show": none is error 52, an unknown one error 51,
help with a further word error 13.

  $ run /c0/bbu
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu foo
  Error: (CLI:051) Invalid BBU command.
  
  
  [1]
  $ run /c0/bbu enable
  Sending enable BBU message to /c0/bbu ... Done.
  
  $ run /c0/bbu test quiet
  Sending battery capacity test message to /c0/bbu ... Done.
  The write cache will be resumed when the test is completed
  with no error.
  
  $ run /c0/bbu help status
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]

Without a battery unit "show" is error 59 whatever follows, except a help
word; an online state of "Off" counts as no unit.

  $ battery "del d['controllers'][0]['bbu']"
  $ run /c0/bbu show
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
  $ run /c0/bbu show status
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
  $ run /c0/bbu show voltage
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
  $ run /c0/bbu show help
  
    /cx/bbu show
    /cx/bbu show all
    /cx/bbu show status|module|battery|ready|serial|fw
    /cx/bbu show bootloader|pcb|batinst|lasttest
    /cx/bbu show volt|temp|tempval|cap
    /cx/bbu show voltage                                  (5300N and higher)
  
  $ use arch10
  $ battery "d['controllers'][0]['bbu']['online'] = False"
  $ run /c0/bbu show
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
  $ run /c0/bbu show all
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
