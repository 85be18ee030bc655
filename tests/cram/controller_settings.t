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
  >       "forcedrivecacheon=maybe x" "forcedrivecacheon=on x" "lbareorder=on x" "lbareorder=yes"; do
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

Architectures 8 and 10: spin-up to 16 and stagger to 6, task modes and mode
page control; architecture 10 has no JBOD export policy to change.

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

The show side reads back what was set: the rate, the carving size kept as
sectors less one (4096 GB passes 32 bits), the mode, the coercion factor and
the mode page control. Rate 1 under low latency warns.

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

  $ cut -c25- system.json.d/var/log/zt_mgmt.log | tail -9
   CLI [Set Rebuild Rate(controller=0, rate=3): Success]
   CLI [Set LUN Size(controller=0, size=8589934591): Success]
   CLI [Set Verify Mode(controller=0, mode=1): Success]
   CLI [Set Verify Rate(controller=0, rate=1): Success]
   CLI [Set Rebuild Rate(controller=0, rate=1): Success]
   CLI [Set Rebuild Mode(controller=0, mode=1): Success]
   CLI [Set Auto Rebuild (controller=0, policy=0(OFF)): Success]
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
