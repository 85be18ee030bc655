"--check" judges every unit, drive, battery unit and enclosure element and
answers as a monitoring plugin: a short first line with the state and a
count of problems, performance data after "|", then one line per problem,
worst first; exit status 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN. Beside each
verdict stand the --metrics series that carry it: the overall state, every
object whose state is not OK, and a controller that did not answer.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ check() { zt_cli_sim --check "$@" < /dev/null; }
  $ judged() {
  >   check; echo "exit $?"
  >   zt_cli_sim --metrics < /dev/null > metrics.txt; echo "metrics exit $?"
  >   grep -E '^zt_health_state|_state\{.*\} [123]$|scrape_success.* 0$' metrics.txt
  > }

One controller of architecture 10 made healthy: its unit rebuilt, its warm
sensor cooled. The states below are made from it with zt_vhost.

  $ healthy() {
  >   use arch10
  >   zt_vhost set system.json \
  >     '/controllers/0/units/1={"number":1,"serial":"U0000101","stripe":64,"type":"raid10","subunits":[{"members":[4,5]},{"members":[6,7]}]}' \
  >     /controllers/0/enclosures/0/subEnclosures/0/temperatureSensors/2/overWarning=false
  > }
  $ state() {
  >   healthy
  >   case $1 in
  >     healthy) ;;
  >     rebuilding) use arch10
  >       zt_vhost set system.json /controllers/0/enclosures/0/subEnclosures/0/temperatureSensors/2/overWarning=false ;;
  >     degraded) zt_vhost set system.json '/controllers/0/units/1/subunits/1={"members":[6,null],"status":"degraded"}' ;;
  >     inoperable) zt_vhost set system.json /controllers/0/units/0/status=inoperable ;;
  >     failed-free-drive) zt_vhost fail system.json host=0 port=8 ;;
  >     failed-member) zt_vhost fail system.json host=0 port=1 ;;
  >     drive-removed) zt_vhost set system.json /controllers/0/drives/8/status=2 ;;
  >     pulled-spare) zt_vhost pull system.json host=0 port=9 ;;
  >     battery-weak) zt_vhost set system.json /controllers/0/bbu/status=WeakBat ;;
  >     battery-voltage) zt_vhost set system.json /controllers/0/bbu/voltageStatus=4 ;;
  >     battery-temperature) zt_vhost set system.json /controllers/0/bbu/temperatureStatus=2 ;;
  >     battery-off) zt_vhost set system.json /controllers/0/bbu/online=false ;;
  >     failed-fan) zt_vhost set system.json /controllers/0/enclosures/0/subEnclosures/0/fans/1/status=failed ;;
  >     missing-enclosure) zt_vhost fault system.json enclosure-failing host=0 position=0 ;;
  >   esac
  > }
  $ for name in healthy rebuilding degraded inoperable failed-free-drive failed-member \
  >     drive-removed pulled-spare battery-weak battery-voltage battery-temperature battery-off failed-fan \
  >     missing-enclosure; do
  >   echo "== $name"; state $name; judged
  > done
  == healthy
  ZT OK - 1 controller, 3 units optimal | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=0;;;0 unknown=0;;;0
  exit 0
  metrics exit 0
  zt_health_state 0
  == rebuilding
  ZT WARNING - 1 problem (1 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=2;;;0 drives=10;;;0 critical=0;;;0 warning=1;;;0 unknown=0;;;0
  WARNING: /c0/u1 REBUILDING 73%
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_unit_state{controller="c0",path="/c0/u1"} 1
  == degraded
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=2;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/u1 DEGRADED
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_unit_state{controller="c0",path="/c0/u1"} 2
  == inoperable
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=2;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/u0 INOPERABLE
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_unit_state{controller="c0",path="/c0/u0"} 2
  == failed-free-drive
  ZT WARNING - 1 problem (1 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=1;;;0 unknown=0;;;0
  WARNING: /c0/p8 UNKNOWN
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_drive_state{controller="c0",path="/c0/p8"} 1
  == failed-member
  ZT WARNING - 2 problems (2 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=2;;;0 units_optimal=1;;;0 drives=10;;;0 critical=0;;;0 warning=2;;;0 unknown=0;;;0
  WARNING: /c0/u0 REBUILDING 0%
  WARNING: /c0/p1 UNKNOWN
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_unit_state{controller="c0",path="/c0/u0"} 1
  zt_drive_state{controller="c0",path="/c0/p1"} 1
  == drive-removed
  ZT WARNING - 1 problem (1 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=1;;;0 unknown=0;;;0
  WARNING: /c0/p8 DRIVE-REMOVED
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_drive_state{controller="c0",path="/c0/p8"} 1
  == pulled-spare
  ZT WARNING - 2 problems (2 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=2;;;0 drives=10;;;0 critical=0;;;0 warning=2;;;0 unknown=0;;;0
  WARNING: /c0/u3 INOPERABLE
  WARNING: /c0/p9 DRIVE-REMOVED
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_unit_state{controller="c0",path="/c0/u3"} 1
  zt_drive_state{controller="c0",path="/c0/p9"} 1
  == battery-weak
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/bbu WeakBat
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_battery_state{controller="c0",path="/c0/bbu"} 2
  == battery-voltage
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/bbu OK, Volt TooHigh
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_battery_state{controller="c0",path="/c0/bbu"} 2
  == battery-temperature
  ZT WARNING - 1 problem (1 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=1;;;0 unknown=0;;;0
  WARNING: /c0/bbu OK, Temp High
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_battery_state{controller="c0",path="/c0/bbu"} 1
  == battery-off
  ZT WARNING - 1 problem (1 warning) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=1;;;0 unknown=0;;;0
  WARNING: /c0/bbu Off
  exit 1
  metrics exit 0
  zt_health_state 1
  zt_battery_state{controller="c0",path="/c0/bbu"} 1
  == failed-fan
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/e0/fan1 FAIL
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_fan_state{controller="c0",path="/c0/e0/fan1"} 2
  == missing-enclosure
  ZT CRITICAL - 1 problem (1 critical) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /c0/e0 MISSING
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_enclosure_state{controller="c0",path="/c0/e0"} 2

A failed member is named beside its unit; the spare took its place and
the unit rebuilds. An enclosure that stops answering drops out of the
controller's list, but the drives' slots still name it.

  $ state failed-member
  $ zt_cli_sim /c0 show < /dev/null | grep -E '^(u0|u3|p1) '
  u0    RAID-5    REBUILDING     0%      -       64K     11178.1   RiW    OFF    
  p1    UNKNOWN        -    3.63 TB   SAS   -   /c0/e0/slt1  Brennic BX4T-SAS6   
  $ state missing-enclosure
  $ zt_cli_sim show < /dev/null | grep -c /c0/e0
  0
  [1]

A pulled hot spare stays, inoperable, and its port reports the drive
removed: the arrays lost their protection, but no data is at risk, so it
is a warning. A member lost meanwhile waits for a spare; the drive put back
makes the spare ready and the rebuild starts on the next tick.

  $ state pulled-spare
  $ zt_cli_sim /c0/u3 show < /dev/null | grep '^u3 '
  u3       SPARE     INOPERABLE     -       -       p9    -       3726.02   
  $ zt_vhost fail system.json host=0 port=1
  $ check | sed -n '2,$p'; echo "exit ${PIPESTATUS[0]}"
  CRITICAL: /c0/u0 DEGRADED
  WARNING: /c0/u3 INOPERABLE
  WARNING: /c0/p1 UNKNOWN
  WARNING: /c0/p9 DRIVE-REMOVED
  exit 2
  $ zt_vhost insert system.json host=0 port=9
  $ zt_vhost advance system.json 1
  $ check | sed -n '2,$p'; echo "exit ${PIPESTATUS[0]}"
  WARNING: /c0/u0 REBUILDING 0%
  WARNING: /c0/p1 UNKNOWN
  exit 1

Every drive status byte the rules do not name as sound is at least a
warning; on codes 8 and 10 the port table leaves out drives below 0x80, the
check reads the port states themselves.

  $ for status in 221 219 217 251 254 128 1 223 241 2; do
  >   healthy; zt_vhost set system.json /controllers/0/drives/8/status=$status
  >   check | sed -n 2p; echo "exit ${PIPESTATUS[0]}"
  > done
  WARNING: /c0/p8 DCB-DATA-CHECK
  exit 1
  WARNING: /c0/p8 UNSUPP-DCB
  exit 1
  WARNING: /c0/p8 UNCONV-DCB
  exit 1
  WARNING: /c0/p8 POR-OCCURRED
  exit 1
  WARNING: /c0/p8 NOT-SUPPORTED
  exit 1
  WARNING: /c0/p8 UNKNOWN
  exit 1
  WARNING: /c0/p8 OFFLINE-JBOD
  exit 1
  WARNING: /c0/p8 ORPHAN
  exit 1
  CRITICAL: /c0/p8 DEVICE-ERROR
  exit 2
  WARNING: /c0/p8 DRIVE-REMOVED
  exit 1
  $ zt_cli_sim /c0 show < /dev/null | grep -c '^p8 '
  0
  [1]

One controller failing among five: every request to the fifth fails with
EIO. The others are still judged, the failing one is named, the worst state
wins; the metrics keep every series of the controllers that answered and
say which one did not.

  $ use default
  $ zt_vhost fault system.json op=ioctl path=/dev/zte254 errno=EIO times=1000
  $ judged
  ZT CRITICAL - 12 problems (4 critical, 1 unknown, 7 warning) | controllers=5;;;0 controllers_failed=1;;;0 units=16;;;0 units_optimal=9;;;0 drives=46;;;0 critical=4;;;0 warning=7;;;0 unknown=1;;;0
  CRITICAL: /c1/u2 INOPERABLE
  CRITICAL: /c1/bbu WeakBat, Volt Low
  CRITICAL: /c1/e16/pwrs1 FAIL
  CRITICAL: /c2/u0 DEGRADED
  UNKNOWN: /c4: (0x09:0x0005): Input/output error
  WARNING: /c0/u1 REBUILDING 73%
  WARNING: /c0/e0/temp2 OVER-WARNING
  WARNING: /c1/u4 RECOVERY
  WARNING: /c1/e16/alm0 ACTIVATED
  WARNING: /c2/p14 OFFLINE-JBOD
  WARNING: /c3/u1 REBUILDING 34%
  WARNING: /c3/p6 READ-FAILURE
  exit 2
  metrics exit 0
  zt_health_state 2
  zt_controller_scrape_success{controller="c4"} 0
  zt_unit_state{controller="c0",path="/c0/u1"} 1
  zt_unit_state{controller="c1",path="/c1/u2"} 2
  zt_unit_state{controller="c1",path="/c1/u4"} 1
  zt_unit_state{controller="c2",path="/c2/u0"} 2
  zt_unit_state{controller="c3",path="/c3/u1"} 1
  zt_drive_state{controller="c2",path="/c2/p14"} 1
  zt_drive_state{controller="c3",path="/c3/p6"} 1
  zt_battery_state{controller="c1",path="/c1/bbu"} 2
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp2"} 1
  zt_power_supply_state{controller="c1",path="/c1/e16/pwrs1"} 2
  zt_alarm_state{controller="c1",path="/c1/e16/alm0"} 1
  $ grep 'controller="c[0-3]"' metrics.txt | cut -d' ' -f1 > answered.txt
  $ zt_vhost clear-faults system.json

The same system answering: the first four controllers have the same series,
and the fifth controller's rebuild is there too.

  $ zt_cli_sim --metrics < /dev/null | grep 'controller="c[0-3]"' | cut -d' ' -f1 | diff answered.txt -
  $ check | sed -n 1p
  ZT CRITICAL - 12 problems (4 critical, 8 warning) | controllers=5;;;0 controllers_failed=0;;;0 units=18;;;0 units_optimal=10;;;0 drives=52;;;0 critical=4;;;0 warning=8;;;0 unknown=0;;;0
  $ check | grep /c4
  WARNING: /c4/u1 REBUILDING 37%

One drive whose reads fail is named in the same way; the drives after it
are still read.

  $ healthy
  $ zt_vhost fault system.json parameter=0x0208:2 errno=EIO times=100
  $ check
  ZT UNKNOWN - 1 problem (1 unknown) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=0;;;0 unknown=1;;;0
  UNKNOWN: /c0/p8: (0x09:0x0005): Input/output error
  [3]
  $ zt_cli_sim --metrics < /dev/null | grep -E '^zt_report_failures|size_bytes.*/c0/p9"'
  zt_report_failures 1
  zt_drive_size_bytes{controller="c0",path="/c0/p9"} 4000787030016

Enclosures named from the shell level ("/e3", on controllers of the 5200M
series) are judged like a controller's own.

  $ use two_5200m
  $ zt_vhost set system.json /controllers/1/enclosures/1/subEnclosures/0/fans/0/status=failed
  $ check
  ZT CRITICAL - 1 problem (1 critical) | controllers=2;;;0 controllers_failed=0;;;0 units=4;;;0 units_optimal=4;;;0 drives=24;;;0 critical=1;;;0 warning=0;;;0 unknown=0;;;0
  CRITICAL: /e3/fan0 FAIL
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
  ZT CRITICAL - 3 problems (2 critical, 1 unknown) | controllers=1;;;0 controllers_failed=0;;;0 units=5;;;0 units_optimal=2;;;0 drives=15;;;0 critical=2;;;0 warning=0;;;0 unknown=1;;;0
  CRITICAL: /c0/u0 DEGRADED-RBLD 50%
  CRITICAL: /e1/fan1 FAIL
  UNKNOWN: enclosures: Error: Cannot get fan ID list from API
  [2]

No controller, a controller the interface cannot read, an object that
fails to answer: unknown.

  $ use default
  $ zt_vhost set system.json /controllers=[]
  $ check
  ZT UNKNOWN - no controller | controllers=0;;;0 controllers_failed=0;;;0 units=0;;;0 units_optimal=0;;;0 drives=0;;;0 critical=0;;;0 warning=0;;;0 unknown=0;;;0
  [3]
  $ use arch9
  $ check
  ZT UNKNOWN - Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software. | controllers=0;;;0
  [3]
  $ healthy
  $ zt_vhost fault system.json enclosure-failing host=0 position=0 pages=2
  $ check
  ZT UNKNOWN - 1 problem (1 unknown) | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=0;;;0 unknown=1;;;0
  UNKNOWN: /c0/e0: (0x03:0x0411): Enclosure not present
  [3]
  $ zt_vhost clear-faults system.json

"-t SECONDS" bounds the run: past it the check answers UNKNOWN itself
instead of being killed by the monitoring engine. Within it the answer is
the usual one; any other word is refused as UNKNOWN.

  $ check -t 60 | head -1
  ZT OK - 1 controller, 3 units optimal | controllers=1;;;0 controllers_failed=0;;;0 units=3;;;0 units_optimal=3;;;0 drives=10;;;0 critical=0;;;0 warning=0;;;0 unknown=0;;;0
  $ for words in "/c0" "-t" "-t 0" "-t x" "-t 100000" "-t 5 -t 5"; do check $words; done
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  ZT UNKNOWN - --check takes only -t and a number of seconds from 1 to 99999 | controllers=0;;;0
  [3]

Run the way a monitoring engine runs it: the exit status agrees with the
first line, the first line fits what an NRPE agent forwards, every later
line is one problem, and the performance data follows the plugins' syntax,
on every preset and on the states above.

  $ for preset in default large two_5200m vm arch4 arch6 arch7 arch8 arch9 arch10; do
  >   use $preset; check > answer.txt; python3 "$TESTDIR/../plugin_output.py" $? < answer.txt
  > done
  CRITICAL (exit 2): 12 problems (4 critical, 8 warning)
    12 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  WARNING (exit 1): 48 problems (48 warning)
    48 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  OK (exit 0): 2 controllers, 4 units optimal
    0 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 7 problems (4 critical, 3 warning)
    7 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  WARNING (exit 1): 2 problems (2 warning)
    2 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 2 problems (1 critical, 1 warning)
    2 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 3 problems (3 critical)
    3 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 5 problems (3 critical, 2 warning)
    5 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  UNKNOWN (exit 3): Error: (CLI:004) Firmware not compatible, please make sure you are running corresponding firmware & software.
    0 problems below, performance data: controllers
  WARNING (exit 1): 2 problems (2 warning)
    2 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  $ for name in failed-member battery-voltage missing-enclosure; do
  >   state $name; check > answer.txt; python3 "$TESTDIR/../plugin_output.py" $? < answer.txt
  > done
  WARNING (exit 1): 2 problems (2 warning)
    2 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 1 problem (1 critical)
    1 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown
  CRITICAL (exit 2): 1 problem (1 critical)
    1 problems below, performance data: controllers controllers_failed units units_optimal drives critical warning unknown

The parser itself refuses what a monitoring engine would misread.

  $ bad() { printf "$2" | python3 "$TESTDIR/../plugin_output.py" $1; }
  $ bad 0 'ZT OK - fine | a=1;;;0\n'
  OK (exit 0): fine
    0 problems below, performance data: a
  $ bad 1 'ZT OK - fine\n'
  not plugin output: OK with exit status 1
  [1]
  $ bad 0 'ZT OK - fine | a=1;;;0 b=x\n'
  not plugin output: performance value 'b=x'
  [1]
  $ bad 2 'ZT CRITICAL - bad\nCRITICAL: /c0/u0 a|b\n'
  not plugin output: long output line 'CRITICAL: /c0/u0 a|b'
  [1]
  $ bad 0 'ZT OK - fine'
  not plugin output: no newline at the end
  [1]

The options stand only first; elsewhere they are the command's words.

  $ zt_cli_sim show --check < /dev/null
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
