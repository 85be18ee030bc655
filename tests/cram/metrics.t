"--metrics" gives the check's state as Prometheus text exposition for the
node exporter's textfile collector; promtool accepts it on every preset.
Each state is a number under labels that stay from run to run; the status
text it comes from is an "_info" series beside it.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ metrics() { zt_cli_sim --metrics < /dev/null; }

  $ use arch10
  $ metrics
  # HELP zt_health_state Overall state of the check (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_health_state gauge
  zt_health_state 1
  # HELP zt_report_failures Reads that failed in this run
  # TYPE zt_report_failures gauge
  zt_report_failures 0
  # HELP zt_controller_info A controller found, with its model
  # TYPE zt_controller_info gauge
  zt_controller_info{controller="c0",model="ZC-6216SE"} 1
  # HELP zt_controller_scrape_success Whether the controller answered in this run (1) or failed (0)
  # TYPE zt_controller_scrape_success gauge
  zt_controller_scrape_success{controller="c0"} 1
  # HELP zt_unit_state Unit state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_unit_state gauge
  zt_unit_state{controller="c0",path="/c0/u0"} 0
  zt_unit_state{controller="c0",path="/c0/u1"} 1
  zt_unit_state{controller="c0",path="/c0/u3"} 0
  # HELP zt_unit_info Unit status as its report shows it
  # TYPE zt_unit_info gauge
  zt_unit_info{controller="c0",path="/c0/u0",status="OK",type="RAID-5"} 1
  zt_unit_info{controller="c0",path="/c0/u1",status="REBUILDING",type="RAID-10"} 1
  zt_unit_info{controller="c0",path="/c0/u3",status="OK",type="SPARE"} 1
  # HELP zt_drive_state Drive state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_drive_state gauge
  zt_drive_state{controller="c0",path="/c0/p0"} 0
  zt_drive_state{controller="c0",path="/c0/p1"} 0
  zt_drive_state{controller="c0",path="/c0/p2"} 0
  zt_drive_state{controller="c0",path="/c0/p3"} 0
  zt_drive_state{controller="c0",path="/c0/p4"} 0
  zt_drive_state{controller="c0",path="/c0/p5"} 0
  zt_drive_state{controller="c0",path="/c0/p6"} 0
  zt_drive_state{controller="c0",path="/c0/p7"} 0
  zt_drive_state{controller="c0",path="/c0/p8"} 0
  zt_drive_state{controller="c0",path="/c0/p9"} 0
  # HELP zt_drive_info Drive status as its report shows it
  # TYPE zt_drive_info gauge
  zt_drive_info{controller="c0",path="/c0/p0",status="OK",unit="u0",slot="/c0/e0/slt0"} 1
  zt_drive_info{controller="c0",path="/c0/p1",status="OK",unit="u0",slot="/c0/e0/slt1"} 1
  zt_drive_info{controller="c0",path="/c0/p2",status="OK",unit="u0",slot="/c0/e0/slt2"} 1
  zt_drive_info{controller="c0",path="/c0/p3",status="OK",unit="u0",slot="/c0/e0/slt3"} 1
  zt_drive_info{controller="c0",path="/c0/p4",status="OK",unit="u1",slot="/c0/e0/slt4"} 1
  zt_drive_info{controller="c0",path="/c0/p5",status="OK",unit="u1",slot="/c0/e0/slt5"} 1
  zt_drive_info{controller="c0",path="/c0/p6",status="OK",unit="u1",slot="/c0/e0/slt6"} 1
  zt_drive_info{controller="c0",path="/c0/p7",status="OK",unit="u1",slot="/c0/e0/slt7"} 1
  zt_drive_info{controller="c0",path="/c0/p8",status="OK",unit="-",slot="/c0/e0/slt8"} 1
  zt_drive_info{controller="c0",path="/c0/p9",status="OK",unit="u3",slot="/c0/e0/slt9"} 1
  # HELP zt_battery_state Battery unit state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_battery_state gauge
  zt_battery_state{controller="c0",path="/c0/bbu"} 0
  # HELP zt_battery_info Battery unit status as its report shows it
  # TYPE zt_battery_info gauge
  zt_battery_info{controller="c0",path="/c0/bbu",status="OK"} 1
  # HELP zt_enclosure_state Enclosure state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_enclosure_state gauge
  zt_enclosure_state{controller="c0",path="/c0/e0"} 0
  # HELP zt_enclosure_info Enclosure status as its report shows it
  # TYPE zt_enclosure_info gauge
  zt_enclosure_info{controller="c0",path="/c0/e0",status="OK"} 1
  # HELP zt_fan_state Fan state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_fan_state gauge
  zt_fan_state{controller="c0",path="/c0/e0/fan0"} 0
  zt_fan_state{controller="c0",path="/c0/e0/fan1"} 0
  zt_fan_state{controller="c0",path="/c0/e0/fan2"} 0
  # HELP zt_fan_info Fan status as its report shows it
  # TYPE zt_fan_info gauge
  zt_fan_info{controller="c0",path="/c0/e0/fan0",status="OK"} 1
  zt_fan_info{controller="c0",path="/c0/e0/fan1",status="OK"} 1
  zt_fan_info{controller="c0",path="/c0/e0/fan2",status="OFF"} 1
  # HELP zt_temperature_sensor_state Temperature sensor state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_temperature_sensor_state gauge
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp0"} 0
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp1"} 0
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp2"} 1
  # HELP zt_temperature_sensor_info Temperature sensor status as its report shows it
  # TYPE zt_temperature_sensor_info gauge
  zt_temperature_sensor_info{controller="c0",path="/c0/e0/temp0",status="OK"} 1
  zt_temperature_sensor_info{controller="c0",path="/c0/e0/temp1",status="OK"} 1
  zt_temperature_sensor_info{controller="c0",path="/c0/e0/temp2",status="OVER-WARNING"} 1
  # HELP zt_power_supply_state Power supply state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_power_supply_state gauge
  zt_power_supply_state{controller="c0",path="/c0/e0/pwrs0"} 0
  zt_power_supply_state{controller="c0",path="/c0/e0/pwrs1"} 0
  # HELP zt_power_supply_info Power supply status as its report shows it
  # TYPE zt_power_supply_info gauge
  zt_power_supply_info{controller="c0",path="/c0/e0/pwrs0",status="OK"} 1
  zt_power_supply_info{controller="c0",path="/c0/e0/pwrs1",status="OK"} 1
  # HELP zt_alarm_state Alarm state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_alarm_state gauge
  zt_alarm_state{controller="c0",path="/c0/e0/alm0"} 0
  # HELP zt_alarm_info Alarm status as its report shows it
  # TYPE zt_alarm_info gauge
  zt_alarm_info{controller="c0",path="/c0/e0/alm0",status="OK"} 1
  # HELP zt_unit_members Drives of the unit by state (active, failed, spare)
  # TYPE zt_unit_members gauge
  zt_unit_members{controller="c0",path="/c0/u0",state="active"} 4
  zt_unit_members{controller="c0",path="/c0/u0",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u0",state="spare"} 0
  zt_unit_members{controller="c0",path="/c0/u1",state="active"} 4
  zt_unit_members{controller="c0",path="/c0/u1",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u1",state="spare"} 0
  zt_unit_members{controller="c0",path="/c0/u3",state="active"} 0
  zt_unit_members{controller="c0",path="/c0/u3",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u3",state="spare"} 1
  # HELP zt_unit_members_required Drives the unit's layout holds, missing ones included
  # TYPE zt_unit_members_required gauge
  zt_unit_members_required{controller="c0",path="/c0/u0"} 4
  zt_unit_members_required{controller="c0",path="/c0/u1"} 4
  zt_unit_members_required{controller="c0",path="/c0/u3"} 1
  # HELP zt_unit_task_progress_ratio Completed part of a unit's running task
  # TYPE zt_unit_task_progress_ratio gauge
  zt_unit_task_progress_ratio{controller="c0",path="/c0/u1",task="rebuild"} 0.73
  # HELP zt_unit_size_bytes Unit size in bytes
  # TYPE zt_unit_size_bytes gauge
  zt_unit_size_bytes{controller="c0",path="/c0/u0"} 12002361090048
  zt_unit_size_bytes{controller="c0",path="/c0/u1"} 8001574060032
  zt_unit_size_bytes{controller="c0",path="/c0/u3"} 4000787030016
  # HELP zt_drive_size_bytes Drive size in bytes
  # TYPE zt_drive_size_bytes gauge
  zt_drive_size_bytes{controller="c0",path="/c0/p0"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p1"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p2"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p3"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p4"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p5"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p6"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p7"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p8"} 4000787030016
  zt_drive_size_bytes{controller="c0",path="/c0/p9"} 4000787030016
  # HELP zt_drive_temperature_celsius Drive temperature in degrees Celsius
  # TYPE zt_drive_temperature_celsius gauge
  zt_drive_temperature_celsius{controller="c0",path="/c0/p0"} 31
  zt_drive_temperature_celsius{controller="c0",path="/c0/p1"} 32
  zt_drive_temperature_celsius{controller="c0",path="/c0/p2"} 33
  zt_drive_temperature_celsius{controller="c0",path="/c0/p3"} 34
  zt_drive_temperature_celsius{controller="c0",path="/c0/p4"} 35
  zt_drive_temperature_celsius{controller="c0",path="/c0/p5"} 36
  zt_drive_temperature_celsius{controller="c0",path="/c0/p6"} 37
  zt_drive_temperature_celsius{controller="c0",path="/c0/p7"} 31
  zt_drive_temperature_celsius{controller="c0",path="/c0/p8"} 32
  zt_drive_temperature_celsius{controller="c0",path="/c0/p9"} 33
  # HELP zt_drive_reallocated_sectors Sectors the drive has reallocated
  # TYPE zt_drive_reallocated_sectors gauge
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p0"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p1"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p2"} 4
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p3"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p4"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p5"} 4
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p6"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p7"} 0
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p8"} 4
  zt_drive_reallocated_sectors{controller="c0",path="/c0/p9"} 0
  # HELP zt_battery_temperature_celsius Battery temperature in degrees Celsius
  # TYPE zt_battery_temperature_celsius gauge
  zt_battery_temperature_celsius{controller="c0",path="/c0/bbu"} 28
  # HELP zt_battery_capacity_seconds Estimated backup capacity of the battery
  # TYPE zt_battery_capacity_seconds gauge
  zt_battery_capacity_seconds{controller="c0",path="/c0/bbu"} 918000
  # HELP zt_fan_speed_rpm Fan speed in revolutions per minute
  # TYPE zt_fan_speed_rpm gauge
  zt_fan_speed_rpm{controller="c0",path="/c0/e0/fan0"} 3000
  zt_fan_speed_rpm{controller="c0",path="/c0/e0/fan1"} 3000
  zt_fan_speed_rpm{controller="c0",path="/c0/e0/fan2"} 0
  # HELP zt_temperature_celsius Temperature sensor reading in degrees Celsius
  # TYPE zt_temperature_celsius gauge
  zt_temperature_celsius{controller="c0",path="/c0/e0/temp0"} 31
  zt_temperature_celsius{controller="c0",path="/c0/e0/temp1"} 34
  zt_temperature_celsius{controller="c0",path="/c0/e0/temp2"} 48

A shell-level enclosure's elements carry the controller it hangs on.

  $ use two_5200m
  $ metrics | grep '/e1'
  zt_enclosure_state{controller="c0",path="/e1"} 0
  zt_enclosure_info{controller="c0",path="/e1",status="OK"} 1
  zt_fan_state{controller="c0",path="/e1/fan0"} 0
  zt_fan_info{controller="c0",path="/e1/fan0",status="OK"} 1
  zt_temperature_sensor_state{controller="c0",path="/e1/temp0"} 0
  zt_temperature_sensor_info{controller="c0",path="/e1/temp0",status="OK"} 1
  zt_power_supply_state{controller="c0",path="/e1/pwrs0"} 0
  zt_power_supply_info{controller="c0",path="/e1/pwrs0",status="OK"} 1
  zt_fan_speed_rpm{controller="c0",path="/e1/fan0"} 2000
  zt_temperature_celsius{controller="c0",path="/e1/temp0"} 31

  $ for preset in default large two_5200m vm arch4 arch6 arch7 arch8 arch10; do
  >   use $preset && metrics > metrics.txt && promtool check metrics < metrics.txt || echo "$preset fails"
  > done

A status change changes the state's value, not its series: only the info
series follows the text.

  $ use arch10
  $ metrics | grep '/c0/u1"'
  zt_unit_state{controller="c0",path="/c0/u1"} 1
  zt_unit_info{controller="c0",path="/c0/u1",status="REBUILDING",type="RAID-10"} 1
  zt_unit_members{controller="c0",path="/c0/u1",state="active"} 4
  zt_unit_members{controller="c0",path="/c0/u1",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u1",state="spare"} 0
  zt_unit_members_required{controller="c0",path="/c0/u1"} 4
  zt_unit_task_progress_ratio{controller="c0",path="/c0/u1",task="rebuild"} 0.73
  zt_unit_size_bytes{controller="c0",path="/c0/u1"} 8001574060032
  $ zt_vhost set system.json '/controllers/0/units/1/subunits/1={"members":[6,null],"status":"degraded"}'
  $ metrics | grep '/c0/u1"'
  zt_unit_state{controller="c0",path="/c0/u1"} 2
  zt_unit_info{controller="c0",path="/c0/u1",status="DEGRADED",type="RAID-10"} 1
  zt_unit_members{controller="c0",path="/c0/u1",state="active"} 3
  zt_unit_members{controller="c0",path="/c0/u1",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u1",state="spare"} 0
  zt_unit_members_required{controller="c0",path="/c0/u1"} 4
  zt_unit_size_bytes{controller="c0",path="/c0/u1"} 8001574060032

A hot spare whose drive was pulled stays a unit of one drive that it
lacks: none active, none spare, one required; the port reports the drive
removed.

  $ use arch10
  $ zt_vhost pull system.json host=0 port=9
  $ metrics | grep -E '/c0/(u3|p9)"' | grep -v _size_bytes
  zt_unit_state{controller="c0",path="/c0/u3"} 1
  zt_unit_info{controller="c0",path="/c0/u3",status="INOPERABLE",type="SPARE"} 1
  zt_drive_state{controller="c0",path="/c0/p9"} 1
  zt_drive_info{controller="c0",path="/c0/p9",status="DRIVE-REMOVED",unit="",slot=""} 1
  zt_unit_members{controller="c0",path="/c0/u3",state="active"} 0
  zt_unit_members{controller="c0",path="/c0/u3",state="failed"} 0
  zt_unit_members{controller="c0",path="/c0/u3",state="spare"} 0
  zt_unit_members_required{controller="c0",path="/c0/u3"} 1
  $ metrics | promtool check metrics

The exit status is 0 whenever the exposition was written: the health of
the hardware is in the series. With no controller to read the exposition
still parses, the state is unknown and the failure counted.

  $ use arch9
  $ metrics
  # HELP zt_health_state Overall state of the check (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_health_state gauge
  zt_health_state 3
  # HELP zt_report_failures Reads that failed in this run
  # TYPE zt_report_failures gauge
  zt_report_failures 1
  # HELP zt_controller_info A controller found, with its model
  # TYPE zt_controller_info gauge
  # HELP zt_controller_scrape_success Whether the controller answered in this run (1) or failed (0)
  # TYPE zt_controller_scrape_success gauge
  $ metrics | promtool check metrics

Only a run that could not write its exposition fails.

  $ zt_cli_sim --metrics < /dev/null > /dev/full
  [1]
  $ zt_cli_sim --metrics now < /dev/null | grep -x 'zt_report_failures 1'
  zt_report_failures 1
