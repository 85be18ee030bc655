Enclosures and their elements: the summaries of the shell "show", the
enclosure tables and attributes, element rows and settings, and the checks
of an expander update.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

Two code-6 controllers with two enclosures each: shell-level names run on
across the controllers.

  $ use two_5200m
  $ zt_cli_sim show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-5216M     16        12       2       0       4       2      -        
  c1    ZC-5216M     16        12       2       0       4       2      -        
  
  Encls         Slots  Drives  Fans  TSUnits  PSUnits  
  -----------------------------------------------------
  e0            8      8       2     1        1        
  e1            8      4       1     1        1        
  e2            8      8       2     1        1        
  e3            8      4       1     1        1        
  
  $ zt_cli_sim /e3 show
  
  Encl    Status      Controller
  -----------------------------
  e3          OK          /c1
  
                                      ---Speed--- 
  Fan         Status          State   Step   RPM     Identify
  ------------------------------------------------------------
  fan0        OK              ON      2      2000    N/A     
  
  TempSensor    Status         Temperature     Identify 
  --------------------------------------------------------
  temp0         OK             31C(87F)        N/A             
  
  PowerSupply  Status         State  Voltage        Current        Identify
  ---------------------------------------------------------------------------
  pwrs0        OK             on     OK             OK             N/A     
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c1/p8        Off           
  slot1     OK              /c1/p9        Off           
  slot2     OK              /c1/p10       Off           
  slot3     OK              /c1/p11       Off           
  slot4     NO-DEVICE       -             Off           
  slot5     NO-DEVICE       -             Off           
  slot6     NO-DEVICE       -             Off           
  slot7     NO-DEVICE       -             Off           
  
  $ zt_cli_sim /e1 show all
  /c0/e1 Vendor = VELDT   
  /c0/e1 Product ID = SB-0404 DUAL    
  /c0/e1 Product Revision = 0210
  
  Encl    Status      Controller
  -----------------------------
  e1          OK          /c0
  
                                      ---Speed--- 
  Fan         Status          State   Step   RPM     Identify
  ------------------------------------------------------------
  fan0        OK              ON      2      2000    N/A     
  
  TempSensor    Status         Temperature     Identify 
  --------------------------------------------------------
  temp0         OK             31C(87F)        N/A             
  
  PowerSupply  Status         State  Voltage        Current        Identify
  ---------------------------------------------------------------------------
  pwrs0        OK             on     OK             OK             N/A     
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c0/p8        Off           
  slot1     OK              /c0/p9        Off           
  slot2     OK              /c0/p10       Off           
  slot3     OK              /c0/p11       Off           
  slot4     NO-DEVICE       -             Off           
  slot5     NO-DEVICE       -             Off           
  slot6     NO-DEVICE       -             Off           
  slot7     NO-DEVICE       -             Off           
  
  $ zt_cli_sim /e0 show protocol controllers attribute
  /c0/e0 Protocol = SES
  /e0 connects to controller /c0
  
  Encl    Status      Controller
  -----------------------------
  e0          OK          /c0
  
  $ zt_cli_sim /e0 show firmware
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ zt_cli_sim /e0 show bogus
  Error: (CLI:117) Invalid enclosure show command.
  
  
  [1]
  $ zt_cli_sim /e4 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ zt_cli_sim /e0
  Error: (CLI:115) Invalid enclosure command syntax.
  
  
  [1]
  $ zt_cli_sim /e0 frob
  Error: (CLI:116) Invalid enclosure command.
  
  
  [1]
  $ zt_cli_sim /e0 update fw=image.bin
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ zt_cli_sim /e3/slot0 show identify
  /e3/slot0 Identify status = Off
  
  $ zt_cli_sim /e3/slot0 set identify=on
  Setting Slot Identify on /c1/e3/slot0 to [on] ... Done.
  
  $ zt_cli_sim /e3/slot0 show
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c1/p8        On            
  
  $ zt_cli_sim /e3/slot0 set identify=blink
  Error: (CLI:120) Invalid slot command syntax.
  
  
  [1]
  $ zt_cli_sim /e3/slot9 show
  Error: (CLI:113) Specified enclosure slot does not exist.
  
  
  [1]
  $ zt_cli_sim /e3/door0 show
  Error: (CLI:111) Device not found.
  
  
  [1]

The mixed system: summary enclosures of the newest series come first, then
the shell-level ones, under one header.

  $ use default
  $ zt_cli_sim show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    10        10       3       1       4       2      OK       
  c1    ZC-6016S     14        14       4       3       4       2      WeakBat  
  c2    ZC-5216M     16        15       6       2       4       2      Charging 
  c3    ZC-5108      8         7        3       1       4       2      OK       
  c4    ZC-2208      8         6        2       1       3       -      -        
  
  Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  Alarms   
  --------------------------------------------------------------
  /c0/e0        12     10      3     3        2        1        
  /c1/e16       16     12      4     3        2        1        
  e0            16     14      3     3        2        
  
  $ zt_cli_sim /c1/e16 show
  
  Encl        Status      
  -----------------------------
  /c1/e16     ALARM-ACTIVATED 
  
                                      ---Speed--- 
  Fan         Status          State   Step   RPM     Identify
  ------------------------------------------------------------
  fan0        OK              ON      4      4000    N/A     
  fan1        OK              ON      4      4000    N/A     
  fan2        OK              ON      5      5000    N/A     
  fan3        OK              ON      4      4000    N/A     
  
  TempSensor    Status         Temperature     Identify 
  --------------------------------------------------------
  temp0         OK             33C(91F)        N/A             
  temp1         OK             36C(96F)        N/A             
  temp2         OK             38C(100F)       N/A             
  
  PowerSupply  Status         State  Voltage        Current        Identify
  ---------------------------------------------------------------------------
  pwrs0        OK             on     OK             OK             N/A     
  pwrs1        FAIL           off    -              -              N/A     
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c1/p0        Off           
  slot1     OK              /c1/p1        Off           
  slot2     OK              /c1/p2        Off           
  slot3     OK              /c1/p3        Off           
  slot4     OK              /c1/p4        Off           
  slot5     OK              /c1/p5        Off           
  slot6     OK              /c1/p6        Off           
  slot7     OK              /c1/p7        Off           
  slot8     OK              /c1/p8        Off           
  slot9     OK              /c1/p9        Off           
  slot10    NO-DEVICE       -             Off           
  slot11    NO-DEVICE       -             Off           
  slot12    OK              /c1/p12       Off           
  slot13    OK              /c1/p13       Off           
  slot14    NO-DEVICE       -             Off           
  slot15    NO-DEVICE       -             Off           
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      ACTIVATED       ON        UNMUTE       
  
  $ zt_cli_sim /c0/e0 show
  
  Encl        Status      
  -----------------------------
  /c0/e0      OK              
  
                                      ---Speed--- 
  Fan         Status          State   Step   RPM     Identify
  ------------------------------------------------------------
  fan0        OK              ON      3      3000    N/A     
  fan1        OK              ON      3      3000    N/A     
  fan2        OFF             OFF     0      0       N/A     
  
  TempSensor    Status         Temperature     Identify 
  --------------------------------------------------------
  temp0         OK             31C(87F)        N/A             
  temp1         OK             34C(93F)        N/A             
  temp2         OVER-WARNING   48C(118F)       N/A             
  
  PowerSupply  Status         State  Voltage        Current        Identify
  ---------------------------------------------------------------------------
  pwrs0        OK             on     OK             OK             N/A     
  pwrs1        OK             on     OVER-VOLTAGE   OK             N/A     
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c0/p0        Off           
  slot1     OK              /c0/p1        Off           
  slot2     OK              /c0/p2        Off           
  slot3     OK              /c0/p3        Off           
  slot4     OK              /c0/p4        Off           
  slot5     OK              /c0/p5        Off           
  slot6     OK              /c0/p6        Off           
  slot7     OK              /c0/p7        Off           
  slot8     OK              /c0/p8        Off           
  slot9     OK              /c0/p9        Off           
  slot10    NO-DEVICE       -             Off           
  slot11    NO-DEVICE       -             Off           
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      OK              OFF       UNMUTE       
  
  $ zt_cli_sim /c0/e0 show slots
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c0/p0        Off           
  slot1     OK              /c0/p1        Off           
  slot2     OK              /c0/p2        Off           
  slot3     OK              /c0/p3        Off           
  slot4     OK              /c0/p4        Off           
  slot5     OK              /c0/p5        Off           
  slot6     OK              /c0/p6        Off           
  slot7     OK              /c0/p7        Off           
  slot8     OK              /c0/p8        Off           
  slot9     OK              /c0/p9        Off           
  slot10    NO-DEVICE       -             Off           
  slot11    NO-DEVICE       -             Off           
  
  $ zt_cli_sim /c0/e0 show vendor prodid prodrev
  /c0/e0 Vendor = VELDT   
  /c0/e0 Product ID = SB-2412 JBOD    
  /c0/e0 Product Revision = 0210
  
  $ zt_cli_sim /c0/e0 show firmware
  /c0/e0 SEP=0, Firmware Version = 2.10
  
  $ zt_cli_sim /c0/e0 show diag
  There is no enclosure help text for /e0 or the help text is not available.
  
  $ zt_cli_sim /c0/e0/fan0 show identify
  /c0/e0/fan0 Identify status = N/A
  
  $ zt_cli_sim /c0/e0/fan0 set speed=8
   Fan speed must be in range of {0..7}
  
  $ zt_cli_sim /c0/e0/fan0 set speed=3
  Setting of fan speed not supported.
  
  $ zt_cli_sim /c0/e0/fan0 set identify=on
  Fan Identify is not supported.
  
  $ zt_cli_sim /c0/e0/fan0 set identify=maybe
  Error: (CLI:122) Invalid fan command syntax.
  
  
  [1]
  $ zt_cli_sim /c0/e0/temp0 show
  
  TempSensor    Status         Temperature     Identify 
  --------------------------------------------------------
  temp0         OK             31C(87F)        N/A             
  
  $ zt_cli_sim /c0/e0/temp0 set identify=on
  Temp Sensor Identify is not supported.
  
  $ zt_cli_sim /c0/e0/pwrs0 show identify
  /c0/e0/pwrs0 Identify status = N/A
  
  $ zt_cli_sim /c0/e0/pwrs0 set identify=off
  Power Supply Identify is not supported.
  
  $ zt_cli_sim /c1/e16/alm0 show
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      ACTIVATED       ON        UNMUTE       
  
  $ zt_cli_sim /c1/e16/alm0 set alarm=mute
  Setting alarm audibility of /c1/e16/alm0 to [mute] ... Done.
  
  $ zt_cli_sim /c1/e16/alm0 set alarm=on tone=5
  Error: (CLI:156) Invalid alarm state change request.
  
  
  [1]
  $ zt_cli_sim /c1/e16/alm0 set alarm=on
  Error: (CLI:156) Invalid alarm state change request.
  
  
  [1]
  $ zt_cli_sim /c1/e16/alm0 set alarm=on volume=2
  Error: (CLI:155) Invalid enclosure alarm command.
  
  
  [1]
  $ zt_cli_sim /c1/e16/alm0 set alarm=off now
  Error: (CLI:155) Invalid enclosure alarm command.
  
  
  [1]
  $ zt_cli_sim /c1/e16/alm0 set alarm=off
  Setting alarm state of /c1/e16/alm0 to [off] ... Done.
  
  $ zt_cli_sim /c1/e16/alm0 show
  
  Alarm     Status          State     Audibility
  ------------------------------------------------
  alm0      OK              OFF       MUTE         
  
  $ zt_cli_sim /c1/e16 show attribute
  
  Encl        Status      
  -----------------------------
  /c1/e16     OK              
  
  $ zt_cli_sim /c1/e16/alm0 set alarm=loud
  Error: (CLI:155) Invalid enclosure alarm command.
  
  
  [1]
  $ zt_cli_sim /c1/e16/alm0 show identify
  Error: (CLI:124) Invalid alarm command syntax.
  
  
  [1]

Expander updates: the words are checked first, then the controller; an
image that cannot be examined or sent ends the update with the interface's
reason (enclosure_update.t has the updates themselves).

  $ zt_cli_sim /c0/e0 update
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ zt_cli_sim /c0/e0 update sep=10 fw=image.bin
  Error: (CLI:172) Invalid expander SEP number [valid: 0..9].
  
  
  [1]
  $ zt_cli_sim /c0/e0 update sep=1x fw=image.bin
  Error: (CLI:172) Invalid expander SEP number [valid: 0..9].
  
  
  [1]
  $ zt_cli_sim /c0/e0 update force
  Error: (CLI:095) Invalid image filename or update command syntax.
  
  
  [1]
  $ zt_cli_sim /c0/e0 update fw=image.bin sep=1 force
  
  Downloading the expander firmware from file [image.bin] ... Failed.
  (0x0B:0x0092): Firmware image not found
  
  
  [1]
  $ echo y | zt_cli_sim /c0/e0 update fw=image.bin sep=1
  
  Warning: Updating firmware that is incompatible with your device can
  render the device unusable.  Before you update the firmware, it is
  recommended that you:
  
  1) Backup your data.
  
  2) Verify with your enclosure vendor that you have the correct image.
  
  3) Have a copy of the existing expander firmware image so that 
  you can roll back, if necessary.
  
  4) Make sure there is no I/O activity between the controller and
  the target expander (see instructions in user documentation).
  
  Examining firmware image for download to /c0/e0 ... 
  (0x0B:0x0082): Enclosure does not exist
  
  

A SAF-TE enclosure: fans with a status only, temperatures without status,
no power-supply or alarm tables, and no SES-only words.

  $ use arch7
  $ zt_cli_sim /e0 show
  
  Encl    Status      Controller
  ---------------------------------
  e0      OK          /c0
  
  Fan       Status          
  ------------------------
  fan0      OK              
  fan1      FAIL            
  
  TempSensor       Temperature 
  ------------------------------
  temp0            29C(84F)   
  temp1            33C(91F)   
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c0/p0        Off           
  slot1     OK              /c0/p1        Off           
  slot2     OK              /c0/p2        Off           
  slot3     OK              /c0/p3        Off           
  slot4     OK              /c0/p4        Off           
  slot5     OK              /c0/p5        Off           
  slot6     OK              /c0/p6        Off           
  slot7     OK              /c0/p7        Off           
  slot8     OK              /c0/p8        Off           
  slot9     OK              /c0/p9        Off           
  slot10    OK              /c0/p10       Off           
  slot11    OK              /c0/p11       Off           
  
  $ zt_cli_sim /e0 show firmware
  Error: (CLI:117) Invalid enclosure show command.
  
  
  [1]
  $ zt_cli_sim /e0 show pwrs
  Error: (CLI:117) Invalid enclosure show command.
  
  
  [1]
  $ zt_cli_sim /e0/fan0 set identify=on
  Error: (CLI:122) Invalid fan command syntax.
  
  
  [1]
  $ zt_cli_sim /e0/fan0 show identify
  Error: (CLI:122) Invalid fan command syntax.
  
  
  [1]

A SAF-TE slot's identify is written under the management lock and read back
through the slot and through its drive's port; a drive taken out leaves its
slot, and the summary counts one drive less.

  $ zt_cli_sim /e0/slot4 set identify=on
  Setting Slot Identify on /c0/e0/slot4 to [on] ... Done.
  
  $ zt_cli_sim /e0/slot4 show identify
  /e0/slot4 Identify status = On
  
  $ zt_cli_sim /c0/p4 show identify
  /c0/p4 Identify Status = on
  
  $ zt_cli_sim /c0/p4 remove quiet
  Removing port /c0/p4 ... Done.
  
  
  $ zt_cli_sim /e0/slot4 show
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot4     NO-DEVICE       -             On            
  
  $ zt_cli_sim show | tail -4
  -----------------------------------------------------
  e0            12     11      2     2        2        
  e1            12     3       2     2        2        
  

An enclosure processor that answers nothing but INQUIRY is not listed at all;
one whose status page fails still shows its elements, with "-" where a
reading failed, until a reading that must not fail ends the report.

  $ use default
  $ zt_vhost fault system.json enclosure-failing host=0 position=0
  $ zt_cli_sim show | tail -5
  Enclosure     Slots  Drives  Fans  TSUnits  PSUnits  Alarms   
  --------------------------------------------------------------
  /c1/e16       16     12      4     3        2        1        
  e0            16     14      3     3        2        
  
  $ zt_cli_sim /c0/e0 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
  $ zt_vhost clear-faults system.json
  $ zt_vhost fault system.json enclosure-failing host=0 position=0 pages=2
  $ zt_cli_sim /c0/e0 show
  
  Encl        Status      
  -----------------------------
  /c0/e0      UNKNOWN         
  
                                      ---Speed--- 
  Fan         Status          State   Step   RPM     Identify
  ------------------------------------------------------------
  fan0        -               -       -      N/A     N/A     
  fan1        -               -       -      N/A     N/A     
  fan2        -               -       -      N/A     N/A     
  (0x03:0x0411): Enclosure not present 
  
  
  [1]

The slot path a port row shows leads to that enclosure and slot: enclosures
of the newest series are numbered controller x 16 + position.

  $ use default
  $ zt_cli_sim /c1 show | grep -E '^p0 '
  p0    OK             u0   5.45 TB   SAS   -   /c1/e16/slt0 Brennic BX6T-SAS    
  $ zt_cli_sim /c1/e16/slot0 show
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot0     OK              /c1/p0        Off           
  
  $ zt_cli_sim /c1/e0 show
  Error: (CLI:112) Specified enclosure does not exist.
  
  
  [1]
