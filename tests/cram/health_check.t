"--check" judges every unit, drive, battery unit and enclosure element the
reports show and answers one monitoring-plugin line: 0 OK, 1 WARNING,
2 CRITICAL, 3 UNKNOWN. States the presets lack are set with zt_vhost set.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ check() { zt_cli_sim --check < /dev/null; }

One controller of architecture 10 made healthy: its unit rebuilt, its warm
sensor cooled.

  $ use arch10
  $ check
  ZT WARNING - /c0/u1 REBUILDING 73%, /c0/e0/temp2 OVER-WARNING | controllers=1 units=3 units_optimal=2 critical=0 warning=2 unknown=0
  [1]
  $ healthy() {
  >   use arch10
  >   zt_vhost set system.json \
  >     '/controllers/0/units/1={"number":1,"serial":"U0000101","stripe":64,"type":"raid10","subunits":[{"members":[4,5]},{"members":[6,7]}]}' \
  >     /controllers/0/enclosures/0/subEnclosures/0/temperatureSensors/2/overWarning=false
  > }
  $ healthy
  $ check
  ZT OK - 1 controller, 3 units optimal | controllers=1 units=3 units_optimal=3 critical=0 warning=0 unknown=0

A unit being rebuilt is a warning, with its percentage.

  $ use arch10
  $ zt_vhost set system.json /controllers/0/enclosures/0/subEnclosures/0/temperatureSensors/2/overWarning=false
  $ check
  ZT WARNING - /c0/u1 REBUILDING 73% | controllers=1 units=3 units_optimal=2 critical=0 warning=1 unknown=0
  [1]

A degraded unit, a weak battery and a failed fan are critical.

  $ healthy
  $ zt_vhost set system.json '/controllers/0/units/1/subunits/1={"members":[6,null],"status":"degraded"}'
  $ check
  ZT CRITICAL - /c0/u1 DEGRADED | controllers=1 units=3 units_optimal=2 critical=1 warning=0 unknown=0
  [2]
  $ healthy
  $ zt_vhost set system.json /controllers/0/bbu/status=WeakBat
  $ check
  ZT CRITICAL - /c0/bbu WeakBat | controllers=1 units=3 units_optimal=3 critical=1 warning=0 unknown=0
  [2]
  $ healthy
  $ zt_vhost set system.json /controllers/0/enclosures/0/subEnclosures/0/fans/1/status=failed
  $ check
  ZT CRITICAL - /c0/e0/fan1 FAIL | controllers=1 units=3 units_optimal=3 critical=1 warning=0 unknown=0
  [2]

Enclosures named from the shell level ("/e3", on controllers of the 5200M
series) are judged like a controller's own.

  $ use two_5200m
  $ zt_vhost set system.json /controllers/1/enclosures/1/subEnclosures/0/fans/0/status=failed
  $ check
  ZT CRITICAL - /e3/fan0 FAIL | controllers=2 units=4 units_optimal=4 critical=1 warning=0 unknown=0
  [2]

A SAF-TE processor that stops answering stays listed, but its elements
cannot be listed: the reports say so in an error line and go on, the check
counts it unknown instead of passing the enclosure as sound.

  $ use arch7
  $ zt_vhost fault system.json enclosure-failing host=0 position=0
  $ zt_cli_sim /e0 show < /dev/null | head -2
  Error: Cannot get fan ID list from API
  Error: Cannot get slot ID list from API
  $ check
  ZT CRITICAL - /c0/u0 DEGRADED-RBLD 50%, /e1/fan1 FAIL, show: Error: Cannot get fan ID list from API | controllers=1 units=5 units_optimal=2 critical=2 warning=0 unknown=1
  [2]

Critical problems come first; every problem is named.

  $ use default
  $ check
  ZT CRITICAL - /c1/u2 INOPERABLE, /c1/bbu WeakBat, /c2/u0 DEGRADED, /c1/e16/pwrs1 FAIL, /c0/u1 REBUILDING 73%, /c1/u4 RECOVERY, /c3/u1 REBUILDING 34%, /c3/p6 READ-FAILURE, /c4/u1 REBUILDING 37%, /c0/e0/temp2 OVER-WARNING, /c1/e16/alm0 ACTIVATED | controllers=5 units=18 units_optimal=10 critical=4 warning=7 unknown=0
  [2]

No controller, a controller the interface cannot read, an object that
fails to answer: unknown.

  $ zt_vhost set system.json /controllers=[]
  $ check
  ZT UNKNOWN - no controller | controllers=0 units=0 units_optimal=0 critical=0 warning=0 unknown=0
  [3]
  $ use arch9
  $ check
  ZT UNKNOWN - Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software. | controllers=0
  [3]
  $ healthy
  $ zt_vhost fault system.json enclosure-failing host=0 position=0 pages=2
  $ check
  ZT UNKNOWN - /c0/e0: (0x03:0x0411): Enclosure not present | controllers=1 units=3 units_optimal=3 critical=0 warning=0 unknown=1
  [3]
  $ zt_vhost clear-faults system.json

An enclosure that stops answering altogether drops out of the summary; the
drives' slots still name it, so the check finds it missing: critical.

  $ healthy
  $ zt_vhost fault system.json enclosure-failing host=0 position=0
  $ zt_cli_sim show < /dev/null | grep -c /c0/e0
  0
  [1]
  $ check
  ZT CRITICAL - /c0/e0 MISSING | controllers=1 units=3 units_optimal=3 critical=1 warning=0 unknown=0
  [2]
  $ zt_vhost clear-faults system.json
  $ zt_cli_sim --check /c0 < /dev/null
  ZT UNKNOWN - --check takes no further words | controllers=0
  [3]

The options stand only first; elsewhere they are the command's words.

  $ zt_cli_sim show --check < /dev/null
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
