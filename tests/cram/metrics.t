"--metrics" gives the check's state as Prometheus text exposition for the
node exporter's textfile collector; promtool accepts it on every preset.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ metrics() { zt_cli_sim --metrics < /dev/null; }

  $ use arch10
  $ metrics
  # HELP zt_health_state Overall state of the check (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_health_state gauge
  zt_health_state 1
  # HELP zt_report_failures Reports that could not be read in this run
  # TYPE zt_report_failures gauge
  zt_report_failures 0
  # HELP zt_controller_info A controller found, with its model
  # TYPE zt_controller_info gauge
  zt_controller_info{controller="c0",model="ZC-6216SE"} 1
  # HELP zt_unit_state Unit state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_unit_state gauge
  zt_unit_state{controller="c0",path="/c0/u0",status="OK"} 0
  zt_unit_state{controller="c0",path="/c0/u1",status="REBUILDING"} 1
  zt_unit_state{controller="c0",path="/c0/u3",status="OK"} 0
  # HELP zt_drive_state Drive state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_drive_state gauge
  zt_drive_state{controller="c0",path="/c0/p0",status="OK"} 0
  zt_drive_state{controller="c0",path="/c0/p1",status="OK"} 0
  zt_drive_state{controller="c0",path="/c0/p2",status="OK"} 0
  zt_drive_state{controller="c0",path="/c0/p3",status="OK"} 0
  zt_drive_state{controller="c0",path="/c0/p4",status="REBUILDING"} 0
  zt_drive_state{controller="c0",path="/c0/p5",status="REBUILDING"} 0
  zt_drive_state{controller="c0",path="/c0/p6",status="REBUILDING"} 0
  zt_drive_state{controller="c0",path="/c0/p7",status="REBUILDING"} 0
  zt_drive_state{controller="c0",path="/c0/p8",status="OK"} 0
  zt_drive_state{controller="c0",path="/c0/p9",status="OK"} 0
  # HELP zt_battery_state Battery unit state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_battery_state gauge
  zt_battery_state{controller="c0",path="/c0/bbu",status="OK"} 0
  # HELP zt_enclosure_state Enclosure state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_enclosure_state gauge
  zt_enclosure_state{controller="c0",path="/c0/e0",status="OK"} 0
  # HELP zt_fan_state Fan state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_fan_state gauge
  zt_fan_state{controller="c0",path="/c0/e0/fan0",status="OK"} 0
  zt_fan_state{controller="c0",path="/c0/e0/fan1",status="OK"} 0
  zt_fan_state{controller="c0",path="/c0/e0/fan2",status="OFF"} 0
  # HELP zt_temperature_sensor_state Temperature sensor state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_temperature_sensor_state gauge
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp0",status="OK"} 0
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp1",status="OK"} 0
  zt_temperature_sensor_state{controller="c0",path="/c0/e0/temp2",status="OVER-WARNING"} 1
  # HELP zt_power_supply_state Power supply state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_power_supply_state gauge
  zt_power_supply_state{controller="c0",path="/c0/e0/pwrs0",status="OK"} 0
  zt_power_supply_state{controller="c0",path="/c0/e0/pwrs1",status="OK"} 0
  # HELP zt_alarm_state Alarm state by the check's rules (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_alarm_state gauge
  zt_alarm_state{controller="c0",path="/c0/e0/alm0",status="OK"} 0
  # HELP zt_unit_task_progress_ratio Completed part of a unit's running task
  # TYPE zt_unit_task_progress_ratio gauge
  zt_unit_task_progress_ratio{controller="c0",path="/c0/u1",task="rebuild"} 0.73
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
  zt_enclosure_state{controller="c0",path="/e1",status="OK"} 0
  zt_fan_state{controller="c0",path="/e1/fan0",status="OK"} 0
  zt_temperature_sensor_state{controller="c0",path="/e1/temp0",status="OK"} 0
  zt_power_supply_state{controller="c0",path="/e1/pwrs0",status="OK"} 0
  zt_fan_speed_rpm{controller="c0",path="/e1/fan0"} 2000
  zt_temperature_celsius{controller="c0",path="/e1/temp0"} 31

  $ for preset in default large two_5200m vm arch4 arch6 arch7 arch8; do
  >   use $preset && metrics > metrics.txt && promtool check metrics < metrics.txt || echo "$preset fails"
  > done

With no controller to read the exposition still parses: the state is
unknown and the failure counted; the exit status says the run failed.

  $ use arch9
  $ metrics
  # HELP zt_health_state Overall state of the check (0 ok, 1 warning, 2 critical, 3 unknown).
  # TYPE zt_health_state gauge
  zt_health_state 3
  # HELP zt_report_failures Reports that could not be read in this run
  # TYPE zt_report_failures gauge
  zt_report_failures 1
  # HELP zt_controller_info A controller found, with its model
  # TYPE zt_controller_info gauge
  [1]
  $ metrics | promtool check metrics
