Controller settings ("/cN set"): each keyword's limits, texts and errors
as one table of cases over architectures 4, 6, 8 and 10, then the show
side reading back what the virtual firmware kept, and the operation log.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ cases() {
  >   for word in "rebuild=3" "rebuild=6" "rebuild=0" "rebuild=3x" "rebuild=3 x" "rebuild=xyz" \
  >       "verify=5" "verify=abc" "rebuildrate=2 x" "carvesize=1023" "carvesize=32769" \
  >       "carvesize=2048" "spinup=16" "spinup=17" "spinup=129" "stagger=0" "stagger=7" \
  >       "stagger=61" "autorebuild=on" "autorebuild=maybe" "autocarve=maybe" "avmode=on" \
  >       "avmode=yes" "ignorefuawrite=on" "ondegrade=follow" "exportjbod=off" "dcf=51" "dcf=50" \
  >       "modepgctl=honor" "modepgctl=always" "verifymode=adaptive" "verifymode=slow" \
  >       "forcedrivecacheon=maybe x" "forcedrivecacheon=on x" "lbareorder=on x" "lbareorder=yes" \
  >       "autoexport=on" "autoexport=maybe" "autoexport=on x" "forcehalttimer=0" \
  >       "forcehalttimer=120" "forcehalttimer=65535" "forcehalttimer=12s" "forcepeerread=on" \
  >       "forcepeerread=yes" "pcireset=soft" "pcireset=default" "pcireset=warm"; do
  >     printf '%s: ' "$word"; run /c0 set $word 2>&1 | grep -v '^$' | tr '\n' '|'; echo
  >   done
  > }

Architecture 4: spin-up to 128 and stagger to 60; the cache policies; no
auto-rebuild, no task modes, no mode page control.

  $ use arch4
  $ cases
  rebuild=3: Setting Rebuild task rate on /c0 to [3] (Balanced Rebuild and I/O) ... Done.|
  rebuild=6: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=0: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3x: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3 x: Error: (CLI:014) Invalid argument in set command.|
  rebuild=xyz: Error: (CLI:063) Invalid set rebuild command.|
  verify=5: Setting Verify task rate on /c0 to [5] (Fastest Verify) ... Done.|
  verify=abc: Error: (CLI:064) Invalid set verify command.|
  rebuildrate=2 x: Error: (CLI:031) Invalid controller command.|
  carvesize=1023: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=32769: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=2048: Setting Auto-Carving Size on /c0 to [2048 GB] ... Done.|
  spinup=16: Setting Disk Spinup Policy on /c0 to [16] ... Done.|
  spinup=17: Setting Disk Spinup Policy on /c0 to [17] ... Done.|
  spinup=129: Error: (CLI:033) Invalid controller command value.|
  stagger=0: Setting Spinup Stagger Time Policy on /c0 to [0] ... Done.|
  stagger=7: Setting Spinup Stagger Time Policy on /c0 to [7] ... Done.|
  stagger=61: Error: (CLI:033) Invalid controller command value.|
  autorebuild=on: Error: (CLI:024) Invalid operation for the specified controller.|
  autorebuild=maybe: Error: (CLI:024) Invalid operation for the specified controller.|
  autocarve=maybe: Setting Auto-Carving Policy on /c0 to [maybe] ... Failed.|Error: (CLI:033) Invalid controller command value.|
  avmode=on: Enabling AV Mode Policy on /c0... Done.|
  avmode=yes: Error: (CLI:033) Invalid controller command value.|
  ignorefuawrite=on: Enabling controller /c0 ignore FUA write policy ... Done.|
  ondegrade=follow: Unsetting Disable Cache On Degrade Policy on /c0... Done.|
  exportjbod=off: Disabling JBOD Export Policy on /c0... Done.|
  dcf=51: Error: (CLI:151) Invalid input for drive coercion factor.|       Valid range is [1..50], default: 1 if < 45GB, 5 if >= 45GB.|
  dcf=50: Setting Drive Coercion Factor on /c0 to [50] ... Done.|
  modepgctl=honor: Error: (CLI:024) Invalid operation for the specified controller.|
  modepgctl=always: Error: (CLI:024) Invalid operation for the specified controller.|
  verifymode=adaptive: Error: (CLI:149) Feature not supported.|
  verifymode=slow: Error: (CLI:159) Invalid bkgd task mode input [valid: adaptive|lowlatency].|
  forcedrivecacheon=maybe x: Error: (CLI:062) Invalid set command.|
  forcedrivecacheon=on x: Error: (CLI:062) Invalid set command.|
  lbareorder=on x: Error: (CLI:014) Invalid argument in set command.|
  lbareorder=yes: Error: (CLI:031) Invalid controller command.|
  autoexport=on: Error: (CLI:024) Invalid operation for the specified controller.|
  autoexport=maybe: Error: (CLI:024) Invalid operation for the specified controller.|
  autoexport=on x: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=0: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=120: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=65535: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=12s: Error: (CLI:024) Invalid operation for the specified controller.|
  forcepeerread=on: Error: (CLI:024) Invalid operation for the specified controller.|
  forcepeerread=yes: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=soft: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=default: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=warm: Error: (CLI:024) Invalid operation for the specified controller.|

Architecture 6: auto-rebuild; no cache policies, task modes or mode page
control.

  $ use arch6
  $ cases
  rebuild=3: Setting Rebuild task rate on /c0 to [3] (Balanced Rebuild and I/O) ... Done.|
  rebuild=6: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=0: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3x: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3 x: Error: (CLI:014) Invalid argument in set command.|
  rebuild=xyz: Error: (CLI:063) Invalid set rebuild command.|
  verify=5: Setting Verify task rate on /c0 to [5] (Fastest Verify) ... Done.|
  verify=abc: Error: (CLI:064) Invalid set verify command.|
  rebuildrate=2 x: Error: (CLI:031) Invalid controller command.|
  carvesize=1023: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=32769: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=2048: Setting Auto-Carving Size on /c0 to [2048 GB] ... Done.|
  spinup=16: Setting Disk Spinup Policy on /c0 to [16] ... Done.|
  spinup=17: Setting Disk Spinup Policy on /c0 to [17] ... Done.|
  spinup=129: Error: (CLI:033) Invalid controller command value.|
  stagger=0: Setting Spinup Stagger Time Policy on /c0 to [0] ... Done.|
  stagger=7: Setting Spinup Stagger Time Policy on /c0 to [7] ... Done.|
  stagger=61: Error: (CLI:033) Invalid controller command value.|
  autorebuild=on: Setting Auto-Rebuild Policy on /c0 to on ... Done.|
  autorebuild=maybe: Setting Auto-Rebuild Policy on /c0 to maybe ... Failed.|Error: (CLI:033) Invalid controller command value.|
  autocarve=maybe: Setting Auto-Carving Policy on /c0 to [maybe] ... Failed.|Error: (CLI:033) Invalid controller command value.|
  avmode=on: Enabling AV Mode Policy on /c0... Done.|
  avmode=yes: Error: (CLI:033) Invalid controller command value.|
  ignorefuawrite=on: Error: (CLI:024) Invalid operation for the specified controller.|
  ondegrade=follow: Error: (CLI:024) Invalid operation for the specified controller.|
  exportjbod=off: Disabling JBOD Export Policy on /c0... Done.|
  dcf=51: Error: (CLI:151) Invalid input for drive coercion factor.|       Valid range is [1..50], default: 1 if < 45GB, 5 if >= 45GB.|
  dcf=50: Setting Drive Coercion Factor on /c0 to [50] ... Done.|
  modepgctl=honor: Error: (CLI:024) Invalid operation for the specified controller.|
  modepgctl=always: Error: (CLI:024) Invalid operation for the specified controller.|
  verifymode=adaptive: Error: (CLI:149) Feature not supported.|
  verifymode=slow: Error: (CLI:159) Invalid bkgd task mode input [valid: adaptive|lowlatency].|
  forcedrivecacheon=maybe x: Error: (CLI:062) Invalid set command.|
  forcedrivecacheon=on x: Error: (CLI:062) Invalid set command.|
  lbareorder=on x: Error: (CLI:014) Invalid argument in set command.|
  lbareorder=yes: Error: (CLI:031) Invalid controller command.|
  autoexport=on: Error: (CLI:024) Invalid operation for the specified controller.|
  autoexport=maybe: Error: (CLI:024) Invalid operation for the specified controller.|
  autoexport=on x: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=0: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=120: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=65535: Error: (CLI:024) Invalid operation for the specified controller.|
  forcehalttimer=12s: Error: (CLI:024) Invalid operation for the specified controller.|
  forcepeerread=on: Error: (CLI:024) Invalid operation for the specified controller.|
  forcepeerread=yes: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=soft: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=default: Error: (CLI:024) Invalid operation for the specified controller.|
  pcireset=warm: Error: (CLI:024) Invalid operation for the specified controller.|

Architectures 8 and 10: spin-up to 16 and stagger to 6, task modes and mode
page control; architecture 10 has no JBOD export policy to change. From
architecture 7 on: auto export, the force halt timer ("0" is off), force peer
read and the PCI reset policy.

  $ use arch8
  $ cases
  rebuild=3: Setting Rebuild task rate on /c0 to [3] (Balanced Rebuild and I/O) ... Done.|
  rebuild=6: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=0: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3x: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3 x: Error: (CLI:014) Invalid argument in set command.|
  rebuild=xyz: Error: (CLI:063) Invalid set rebuild command.|
  verify=5: Setting Verify task rate on /c0 to [5] (Fastest Verify) ... Done.|
  verify=abc: Error: (CLI:064) Invalid set verify command.|
  rebuildrate=2 x: Error: (CLI:031) Invalid controller command.|
  carvesize=1023: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=32769: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=2048: Setting Auto-Carving Size on /c0 to [2048 GB] ... Done.|
  spinup=16: Setting Disk Spinup Policy on /c0 to [16] ... Done.|
  spinup=17: Error: (CLI:033) Invalid controller command value.|
  spinup=129: Error: (CLI:033) Invalid controller command value.|
  stagger=0: Setting Spinup Stagger Time Policy on /c0 to [0] ... Done.|
  stagger=7: Error: (CLI:033) Invalid controller command value.|
  stagger=61: Error: (CLI:033) Invalid controller command value.|
  autorebuild=on: Setting Auto-Rebuild Policy on /c0 to on ... Done.|
  autorebuild=maybe: Setting Auto-Rebuild Policy on /c0 to maybe ... Failed.|Error: (CLI:033) Invalid controller command value.|
  autocarve=maybe: Setting Auto-Carving Policy on /c0 to [maybe] ... Failed.|Error: (CLI:033) Invalid controller command value.|
  avmode=on: Enabling AV Mode Policy on /c0... Done.|
  avmode=yes: Error: (CLI:033) Invalid controller command value.|
  ignorefuawrite=on: Error: (CLI:024) Invalid operation for the specified controller.|
  ondegrade=follow: Error: (CLI:024) Invalid operation for the specified controller.|
  exportjbod=off: Disabling JBOD Export Policy on /c0... Done.|
  dcf=51: Error: (CLI:151) Invalid input for drive coercion factor.|       Valid range is [1..50], default: 1 if < 45GB, 5 if >= 45GB.|
  dcf=50: Setting Drive Coercion Factor on /c0 to [50] ... Done.|
  modepgctl=honor: Setting Mode Page Control of /c0 to [honor] ... Done.|
  modepgctl=always: Error: (CLI:158) Invalid Mode Page Control input [valid: ignore|honor].|
  verifymode=adaptive: Setting Verify background task mode of /c0 to [adaptive] ... Done|
  verifymode=slow: Error: (CLI:159) Invalid bkgd task mode input [valid: adaptive|lowlatency].|
  forcedrivecacheon=maybe x: Error: (CLI:062) Invalid set command.|
  forcedrivecacheon=on x: Error: (CLI:062) Invalid set command.|
  lbareorder=on x: Error: (CLI:014) Invalid argument in set command.|
  lbareorder=yes: Error: (CLI:031) Invalid controller command.|
  autoexport=on: Setting Auto Export of /c0 to [on] ... Done.|
  autoexport=maybe: Error: (CLI:165) Invalid set Auto Export command input [valid: on|off].|
  autoexport=on x: Error: (CLI:031) Invalid controller command.|
  forcehalttimer=0: Setting Force Halt Timer of /c0 to [off] ... Done.|
  forcehalttimer=120: Setting Force Halt Timer of /c0 to [120] seconds ... Done.|
  forcehalttimer=65535: Error: (CLI:166) Invalid set Force Halt Timer input [valid: off|<1..65534>].|
  forcehalttimer=12s: Error: (CLI:166) Invalid set Force Halt Timer input [valid: off|<1..65534>].|
  forcepeerread=on: Setting Force Peer Read of /c0 to [on] ... Done.|
  forcepeerread=yes: Error: (CLI:167) Invalid set Force Peer Read command input [valid: on|off].|
  pcireset=soft: Setting PCI Reset policy of /c0 to [soft] reset ... Done.|
  pcireset=default: Setting PCI Reset policy of /c0 to [default] ... Done.|
  pcireset=warm: Error: (CLI:168) Invalid set PCI Reset policy input [valid: hard|soft|default].|
  $ use arch10
  $ cases
  rebuild=3: Setting Rebuild task rate on /c0 to [3] (Balanced Rebuild and I/O) ... Done.|
  rebuild=6: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=0: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3x: Error: (CLI:150) Rate input must be numeric and in the range of [1..5].|
  rebuild=3 x: Error: (CLI:014) Invalid argument in set command.|
  rebuild=xyz: Error: (CLI:063) Invalid set rebuild command.|
  verify=5: Setting Verify task rate on /c0 to [5] (Fastest Verify) ... Done.|
  verify=abc: Error: (CLI:064) Invalid set verify command.|
  rebuildrate=2 x: Error: (CLI:031) Invalid controller command.|
  carvesize=1023: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=32769: Error: (CLI:134) Invalid LUN carving size specified; valid range=[1024..32768].|
  carvesize=2048: Setting Auto-Carving Size on /c0 to [2048 GB] ... Done.|
  spinup=16: Setting Disk Spinup Policy on /c0 to [16] ... Done.|
  spinup=17: Error: (CLI:033) Invalid controller command value.|
  spinup=129: Error: (CLI:033) Invalid controller command value.|
  stagger=0: Setting Spinup Stagger Time Policy on /c0 to [0] ... Done.|
  stagger=7: Error: (CLI:033) Invalid controller command value.|
  stagger=61: Error: (CLI:033) Invalid controller command value.|
  autorebuild=on: Setting Auto-Rebuild Policy on /c0 to on ... Done.|
  autorebuild=maybe: Setting Auto-Rebuild Policy on /c0 to maybe ... Failed.|Error: (CLI:033) Invalid controller command value.|
  autocarve=maybe: Setting Auto-Carving Policy on /c0 to [maybe] ... Failed.|Error: (CLI:033) Invalid controller command value.|
  avmode=on: Enabling AV Mode Policy on /c0... Done.|
  avmode=yes: Error: (CLI:033) Invalid controller command value.|
  ignorefuawrite=on: Error: (CLI:024) Invalid operation for the specified controller.|
  ondegrade=follow: Error: (CLI:024) Invalid operation for the specified controller.|
  exportjbod=off: Error: (CLI:024) Invalid operation for the specified controller.|
  dcf=51: Error: (CLI:151) Invalid input for drive coercion factor.|       Valid range is [1..50], default: 1 if < 45GB, 5 if >= 45GB.|
  dcf=50: Setting Drive Coercion Factor on /c0 to [50] ... Done.|
  modepgctl=honor: Setting Mode Page Control of /c0 to [honor] ... Done.|
  modepgctl=always: Error: (CLI:158) Invalid Mode Page Control input [valid: ignore|honor].|
  verifymode=adaptive: Setting Verify background task mode of /c0 to [adaptive] ... Done|
  verifymode=slow: Error: (CLI:159) Invalid bkgd task mode input [valid: adaptive|lowlatency].|
  forcedrivecacheon=maybe x: Error: (CLI:062) Invalid set command.|
  forcedrivecacheon=on x: Error: (CLI:062) Invalid set command.|
  lbareorder=on x: Error: (CLI:014) Invalid argument in set command.|
  lbareorder=yes: Error: (CLI:031) Invalid controller command.|
  autoexport=on: Setting Auto Export of /c0 to [on] ... Done.|
  autoexport=maybe: Error: (CLI:165) Invalid set Auto Export command input [valid: on|off].|
  autoexport=on x: Error: (CLI:031) Invalid controller command.|
  forcehalttimer=0: Setting Force Halt Timer of /c0 to [off] ... Done.|
  forcehalttimer=120: Setting Force Halt Timer of /c0 to [120] seconds ... Done.|
  forcehalttimer=65535: Error: (CLI:166) Invalid set Force Halt Timer input [valid: off|<1..65534>].|
  forcehalttimer=12s: Error: (CLI:166) Invalid set Force Halt Timer input [valid: off|<1..65534>].|
  forcepeerread=on: Setting Force Peer Read of /c0 to [on] ... Done.|
  forcepeerread=yes: Error: (CLI:167) Invalid set Force Peer Read command input [valid: on|off].|
  pcireset=soft: Setting PCI Reset policy of /c0 to [soft] reset ... Done.|
  pcireset=default: Setting PCI Reset policy of /c0 to [default] ... Done.|
  pcireset=warm: Error: (CLI:168) Invalid set PCI Reset policy input [valid: hard|soft|default].|

The show side reads back what was set: the rate, the carving size kept as
sectors less one (4096 GB passes 32 bits), the mode, the coercion factor,
the mode page control, auto export, the force halt timer, force peer read
and the PCI reset policy. Rate 1 under low latency warns.

  $ use arch8
  $ run /c0 set rebuild=3
  Setting Rebuild task rate on /c0 to [3] (Balanced Rebuild and I/O) ... Done.
  
  $ run /c0 show rebuildrate
  /c0 Rebuild background task rate = 3 (balanced Rebuild and I/O)
  
  $ run /c0 set carvesize=4096
  Setting Auto-Carving Size on /c0 to [4096 GB] ... Done.
  
  $ run /c0 show carvesize
  /c0 Auto-Carving Size = 4096 GB
  
  $ python3 -c "import json; print(json.load(open('system.json'))['controllers'][0]['carveSize'])"
  8589934591
  $ run /c0 set verifymode=lowlatency
  Setting Verify background task mode of /c0 to [lowlatency] ... Done
  
  $ run /c0 set verify=1
  
  WARNING: For the background task, settings of mode to 'low latency'
  and rate=1 (fastest IO; slowest verify) may cause the task to never
  complete if host I/O is active.
  
  Setting Verify task rate on /c0 to [1] (Fastest I/O) ... Done.
  
  $ run /c0 show verifymode
  /c0 Verify background task mode = Low Latency
  
  $ run /c0 set rebuild=1
  Setting Rebuild task rate on /c0 to [1] (Fastest I/O) ... Done.
  
  $ run /c0 set rebuildmode=lowlatency
  
  WARNING: For the background task, setting mode to 'low latency' and
  rate=1 (fastest I/O; slowest rebuild) may cause the task to never
  complete if host I/O is active.
  
  Setting Rebuild background task mode of /c0 to [lowlatency] ... Done
  
  $ run /c0 set dcf=9
  Setting Drive Coercion Factor on /c0 to [9] ... Done.
  
  $ run /c0 show dcf
  /c0 Drive Coercion Factor = 9
  
  $ run /c0 show dcf x
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
  $ run /c0 set modepgctl=ignore
  Setting Mode Page Control of /c0 to [ignore] ... Done.
  
  $ run /c0 show modepgctl
  /c0 Mode Page Control setting = Ignore
  
  $ run /c0 set autorebuild=off
  Setting Auto-Rebuild Policy on /c0 to off ... Done.
  
  $ run /c0 show autorebuild
  /c0 Auto-Rebuild Policy = off
  
  $ run /c0 set avmode=on
  Enabling AV Mode Policy on /c0... Done.
  
  $ run /c0 show avmode
  /c0 AV Mode Policy = on
  
  $ run /c0 set autoexport=on
  Setting Auto Export of /c0 to [on] ... Done.
  
  $ run /c0 show autoexport
  /c0 Auto Export = on
  
  $ run /c0 set forcehalttimer=300
  Setting Force Halt Timer of /c0 to [300] seconds ... Done.
  
  $ run /c0 show forcehalttimer
  /c0 Force Halt Timer = 300 seconds
  
  $ run /c0 set forcehalttimer=off
  Setting Force Halt Timer of /c0 to [off] ... Done.
  
  $ run /c0 show forcehalttimer
  /c0 Force Halt Timer = off
  
  $ run /c0 set forcepeerread=on
  Setting Force Peer Read of /c0 to [on] ... Done.
  
  $ run /c0 show forcepeerread
  /c0 Force Peer Read = on
  
  $ run /c0 set pcireset=hard
  Setting PCI Reset policy of /c0 to [hard] reset ... Done.
  
  $ run /c0 show pcireset
  /c0 PCI Reset policy = hard
  
  $ run /c0 show pcireset x
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
  $ run /c0 set exportjbod=on
  Enabling JBOD Export Policy on /c0... Done.
  
  $ run /c0 set lbareorder=on
  Setting LBA Reordering on /c0 to [on] ... Done.
  
  $ run /c0 set forcedrivecacheon=on
  Enabling controller /c0 force drive cache on policy ... Done.
  

"autorebuild=" is taken before "rebuild=", "rebuildmode" before "rebuild=".

  $ run /c0 set autorebuild=on
  Setting Auto-Rebuild Policy on /c0 to on ... Done.
  
  $ run /c0 set rebuildmode=adaptive
  Setting Rebuild background task mode of /c0 to [adaptive] ... Done
  
  $ run /c0 set
  Error: (CLI:032) Invalid controller command syntax.
  
  
  [1]
  $ run /c0 set nothing=1
  Error: (CLI:031) Invalid controller command.
  
  
  [1]

Every change writes its operation-log line.

  $ cut -c25- system.json.d/var/log/zt_mgmt.log | tail -19
   CLI [Set LUN Size(controller=0, size=8589934591): Success]
   CLI [Set Verify Mode(controller=0, mode=1): Success]
   CLI [Set Verify Rate(controller=0, rate=1): Success]
   CLI [Set Rebuild Rate(controller=0, rate=1): Success]
   CLI [Set Rebuild Mode(controller=0, mode=1): Success]
   CLI [Set Drive Coercion Factor(controller=0, factor=9): Success]
   CLI [Set Mode Page Control(controller=0, setting=ignore): Success]
   CLI [Set Auto Rebuild (controller=0, policy=0(OFF)): Success]
   CLI [Set AV Mode Policy(controller=0, enable=yes): Success]
   CLI [Set Auto Export(controller=0, enable=yes): Success]
   CLI [Set Force Halt Timer(controller=0, enable=yes, seconds=300): Success]
   CLI [Set Force Halt Timer(controller=0, enable=no, seconds=0): Success]
   CLI [Set Force Peer Read(controller=0, enable=yes): Success]
   CLI [Set PCI Reset Policy(controller=0, policy=hard): Success]
   CLI [Set JBOD Export Policy(controller=0, enable=yes): Success]
   CLI [Set LBA Reordering(controller=0, enable=yes): Success]
   CLI [Set Force Drive Cache On Policy(controller=0, enable=yes): Success]
   CLI [Set Auto Rebuild (controller=0, policy=7(CBOD, JBOD, FAILED DISK)): Success]
   CLI [Set Rebuild Mode(controller=0, mode=0): Success]

The oldest series has none of these policies.

  $ use arch3
  $ run /c0 set avmode=on
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0 set rebuild=3
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

Auto-detect: "disk=" names empty ports and ports with drives, or every
port; a range may not reach past the controller's ports (143, nothing is
listed for it), and a failed request says "Failed." and raises the
interface's error, "disk=all" included.

  $ use arch8
  $ for words in "autodetect=on" "autodetect=maybe disk=1" "autodetect=on bogus" \
  >     "autodetect=on disk=0-4000000000" "autodetect=on disk=1:1" "autodetect=on disk=129" \
  >     "autodetect=on disk=all" "autodetect=off disk=10:0-1" "autodetect=on disk=4-2" \
  >     "autodetect=on disk=14:0-1" "autodetect=on disk=15" "autodetect=on disk=all disk=1"; do
  >   printf '%s: ' "$words"; run /c0 set $words 2>&1 | grep -v '^$' | tr '\n' '|'; echo
  > done
  autodetect=on: Error: (CLI:031) Invalid controller command.|
  autodetect=maybe disk=1: Error: (CLI:031) Invalid controller command.|
  autodetect=on bogus: Setting Auto-Detect on /c0 to [on] ...Failed.|Error: (CLI:031) Invalid controller command.|
  autodetect=on disk=0-4000000000: Setting Auto-Detect on /c0 to [on] ...Failed.|Error: (CLI:143) Invalid port or drive ID specified.|
  autodetect=on disk=1:1: Setting Auto-Detect on /c0 to [on] ...Failed.|Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use.|
  autodetect=on disk=129: Setting Auto-Detect on /c0 to [on] ...Failed.|Error: (CLI:143) Invalid port or drive ID specified.|
  autodetect=on disk=all: Setting Auto-Detect on /c0 to [on] for all disks/ports... Done.|
  autodetect=off disk=10:0-1: Setting Auto-Detect on /c0 to [off] for disk [0,1,10]... Done.|
  autodetect=on disk=4-2: Setting Auto-Detect on /c0 to [on]Done.|
  autodetect=on disk=14:0-1: Setting Auto-Detect on /c0 to [on] for port [14] and for disk [0,1]... Done.|
  autodetect=on disk=15: Setting Auto-Detect on /c0 to [on] for port [15]... Done.|
  autodetect=on disk=all disk=1: Setting Auto-Detect on /c0 to [on] for all disks/ports...  for disk [1]... Done.|
  $ python3 -c "import json; print(json.load(open('system.json'))['controllers'][0]['autoDetectPorts'])"
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15]
  $ zt_vhost fault system.json parameter=0x0403:57 firmware-error=0x0101
  $ run /c0 set autodetect=on disk=3
  Setting Auto-Detect on /c0 to [on] for disk [3]... Failed.
  (0x03:0x0101): Invalid command opcode 
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x0403:3 firmware-error=0x0101
  $ run /c0 set autodetect=on disk=all
  Setting Auto-Detect on /c0 to [on] Failed.
  (0x03:0x0101): Invalid command opcode 
  
  
  [1]
  $ cut -c25- system.json.d/var/log/zt_mgmt.log | tail -3
   CLI [Set Auto Detect(controller=0, ports=15, enable=yes): Success]
   CLI [Set Auto Detect(controller=0, ports=1, enable=yes): Success]
   CLI [Set Auto Detect(controller=0, ports=3, enable=yes): Failed]
  $ use arch3
  $ run /c0 set autodetect=on disk=1
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
