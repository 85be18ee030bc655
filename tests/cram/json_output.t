"--json" prints one document per run, made from the report's own tables and
lines, and every document is checked against docs/json-schema.json. Each
report level shows its tables' columns and first rows.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ json() { zt_cli_sim --json "$@" < /dev/null > out.json; status=$?; python3 "$TESTDIR/../json_report.py" < out.json; return $status; }

The shell summary: controllers and enclosures, numbers as numbers, each row
with its object's path.

  $ use default
  $ json show
  valid zt_cli/1
  command: show
    table ctl model v_ports drives units notopt rrate vrate bbu (5 rows)
      {"path": "/c0", "ctl": "c0", "model": "ZC-6216SE", "v_ports": 10, "drives": 10, "units": 3, "notopt": 1, "rrate": 4, "vrate": 2, "bbu": "OK", "bbu_key": "ok"}
      {"path": "/c1", "ctl": "c1", "model": "ZC-6016S", "v_ports": 14, "drives": 14, "units": 4, "notopt": 3, "rrate": 4, "vrate": 2, "bbu": "WeakBat", "bbu_key": "weakbat"}
    table enclosure slots drives fans tsunits psunits alarms (2 rows)
      {"path": "/c0/e0", "enclosure": "/c0/e0", "slots": 12, "drives": 10, "fans": 3, "tsunits": 3, "psunits": 2, "alarms": 1}
      {"path": "/c1/e16", "enclosure": "/c1/e16", "slots": 16, "drives": 12, "fans": 4, "tsunits": 3, "psunits": 2, "alarms": 1}
    table encls slots drives fans tsunits psunits (1 rows)
      {"path": "/e0", "encls": "e0", "slots": 16, "drives": 14, "fans": 3, "tsunits": 3, "psunits": 2}

Controller, unit, port, phy, battery unit, enclosure and element reports.

  $ use arch10
  $ json /c0 show
  valid zt_cli/1
  command: /c0 show
    table unit unittype status rcmpl v_i_m stripe size_gb cache avrfy (3 rows)
      {"path": "/c0/u0", "unit": "u0", "unittype": "RAID-5", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 11178.1, "size_bytes": 12002361090048, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
      {"path": "/c0/u1", "unit": "u1", "unittype": "RAID-10", "status": "REBUILDING", "status_key": "rebuilding", "rcmpl": 73, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 7452.05, "size_bytes": 8001574060032, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
    table vport status unit size type phy encl_slot model (10 rows)
      {"path": "/c0/p0", "vport": "p0", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt0", "encl_slot_path": "/c0/e0/slot0", "model": "Brennic BX4T-SAS6"}
      {"path": "/c0/p1", "vport": "p1", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt1", "encl_slot_path": "/c0/e0/slot1", "model": "Brennic BX4T-SAS6"}
    table name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c0/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "Yes", "bbuready_flag": true, "status": "OK", "status_key": "ok", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}
  $ json /c0/u1 show
  valid zt_cli/1
  command: /c0/u1 show
    table unit unittype status rcmpl v_i_m vport stripe size_gb (8 rows)
      {"path": "/c0/u1", "unit": "u1", "unit_path": "/c0/u1", "unittype": "RAID-10", "status": "REBUILDING", "status_key": "rebuilding", "rcmpl": 73, "v_i_m": null, "vport": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 7452.05, "size_bytes": 8001574060032}
      {"path": null, "unit": "u1-0", "unit_path": "/c0/u1", "unittype": "RAID-1", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "vport": null, "stripe": null, "size_gb": null}
  $ json /c0/u1 show all
  valid zt_cli/1
  command: /c0/u1 show all
    table unit unittype status rcmpl v_i_m vport stripe size_gb (8 rows)
      {"path": "/c0/u1", "unit": "u1", "unit_path": "/c0/u1", "unittype": "RAID-10", "status": "REBUILDING", "status_key": "rebuilding", "rcmpl": 73, "v_i_m": null, "vport": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 7452.05, "size_bytes": 8001574060032}
      {"path": null, "unit": "u1-0", "unit_path": "/c0/u1", "unittype": "RAID-1", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "vport": null, "stripe": null, "size_gb": null}
    attribute {"path": "/c0/u1", "key": "status", "title": "status", "value": "REBUILDING", "value_key": "rebuilding", "text": "REBUILDING"}
    attribute {"path": "/c0/u1", "key": "rebuild_percent", "title": "is rebuilding with percent completion", "value": 73, "unit": "percent", "text": "73%"}
    attribute {"path": "/c0/u1", "key": "verify_state", "title": "is not verifying, its current state is", "value": "REBUILDING", "value_key": "rebuilding", "text": "REBUILDING"}
    attribute {"path": "/c0/u1", "key": "initialized", "title": "is", "value": true, "text": "initialized."}
    attribute {"path": "/c0/u1", "key": "write_cache", "title": "Write Cache", "value": true, "text": "on"}
    attribute {"path": "/c0/u1", "key": "read_cache", "title": "Read Cache", "value": "Intelligent", "text": "Intelligent"}
    attribute {"path": "/c0/u1", "key": "volumes", "title": "volume(s)", "value": 1, "text": "1"}
    attribute {"path": "/c0/u1", "key": "name", "title": "name", "value": null, "text": "                     "}
    attribute {"path": "/c0/u1", "key": "serial_number", "title": "serial number", "value": "U0000101", "text": "U0000101             "}
    attribute {"path": "/c0/u1", "key": "ignore_ecc", "title": "Ignore ECC policy", "value": false, "text": "off       "}
    attribute {"path": "/c0/u1", "key": "auto_verify", "title": "Auto Verify Policy", "value": false, "text": "off       "}
    attribute {"path": "/c0/u1", "key": "datasafe", "title": "Datasafe Policy", "value": "protection", "text": "protection  "}
    attribute {"path": "/c0/u1", "key": "command_queuing", "title": "Command Queuing Policy", "value": true, "text": "on        "}
    attribute {"path": "/c0/u1", "key": "fast_resync", "title": "Fast Resync Tracking setting", "value": "rebuild", "text": "rebuild"}
  $ json /c0/p4 show
  valid zt_cli/1
  command: /c0/p4 show
    table vport status unit size type phy encl_slot model (1 rows)
      {"path": "/c0/p4", "vport": "p4", "status": "REBUILDING", "status_key": "rebuilding", "unit": "u1", "unit_path": "/c0/u1", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt4", "encl_slot_path": "/c0/e0/slot4", "model": "Brennic BX4T-SAS6"}
  $ json /c0/phy0 show
  valid zt_cli/1
  command: /c0/phy0 show
    table phy sas_address type device supported enabled control (1 rows)
      {"path": "/c0/phy0", "phy": "phy0", "sas_address": "5000c50000000000", "type": "ENCL", "device": "N/A", "supported": "1.5-6.0", "supported_gbps_min": 1.5, "supported_gbps_max": 6.0, "enabled": "6.0", "enabled_gbps": 6.0, "control": "Auto"}
  $ json /c0/bbu show
  valid zt_cli/1
  command: /c0/bbu show
    table name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c0/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "Yes", "bbuready_flag": true, "status": "OK", "status_key": "ok", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}
  $ json /c0/bbu show all
  valid zt_cli/1
  command: /c0/bbu show all
    attribute {"path": "/c0/bbu", "key": "firmware_version", "title": "Firmware Version", "value": null, "text": "-"}
    attribute {"path": "/c0/bbu", "key": "serial_number", "title": "Serial Number", "value": "BB0031337", "text": "BB0031337"}
    attribute {"path": "/c0/bbu", "key": "online_state", "title": "Online State", "value": "On", "value_flag": true, "text": "On"}
    attribute {"path": "/c0/bbu", "key": "ready", "title": "BBU Ready", "value": true, "text": "Yes"}
    attribute {"path": "/c0/bbu", "key": "status", "title": "BBU Status", "value": "OK", "value_key": "ok", "text": "OK"}
    attribute {"path": "/c0/bbu", "key": "voltage_status", "title": "Battery Voltage status", "value": "OK", "value_key": "ok", "text": "OK"}
    attribute {"path": "/c0/bbu", "key": "temperature_status", "title": "Battery Temperature Status", "value": "OK", "value_key": "ok", "text": "OK"}
    attribute {"path": "/c0/bbu", "key": "temperature", "title": "Battery Temperature Value", "value": 28, "unit": "celsius", "text": "28 deg C"}
    attribute {"path": "/c0/bbu", "key": "backup_capacity", "title": "Estimated Backup Capacity", "value": 255, "unit": "hours", "text": "255 Hours"}
    attribute {"path": "/c0/bbu", "key": "last_capacity_test", "title": "Last Capacity Test", "value": "14-Nov-2025", "value_date": "2025-11-14", "text": "14-Nov-2025"}
    attribute {"path": "/c0/bbu", "key": "installation_date", "title": "Battery Installation Date", "value": "06-Mar-2025", "value_date": "2025-03-06", "text": "06-Mar-2025"}
    attribute {"path": "/c0/bbu", "key": "bootloader_version", "title": "Bootloader Version", "value": null, "text": "-"}
    attribute {"path": "/c0/bbu", "key": "pcb_revision", "title": "PCB Revision", "value": "R4", "text": "R4"}
  $ json /c0/e0 show
  valid zt_cli/1
  command: /c0/e0 show
    table encl status (1 rows)
      {"path": "/c0/e0", "encl": "/c0/e0", "status": "OK", "status_key": "ok"}
    table fan status state step rpm identify (3 rows)
      {"path": "/c0/e0/fan0", "fan": "fan0", "status": "OK", "status_key": "ok", "state": "ON", "state_flag": true, "step": 3, "rpm": 3000, "identify": "N/A"}
      {"path": "/c0/e0/fan1", "fan": "fan1", "status": "OK", "status_key": "ok", "state": "ON", "state_flag": true, "step": 3, "rpm": 3000, "identify": "N/A"}
    table tempsensor status temperature identify (3 rows)
      {"path": "/c0/e0/temp0", "tempsensor": "temp0", "status": "OK", "status_key": "ok", "temperature": "31C(87F)", "temperature_celsius": 31, "identify": "N/A"}
      {"path": "/c0/e0/temp1", "tempsensor": "temp1", "status": "OK", "status_key": "ok", "temperature": "34C(93F)", "temperature_celsius": 34, "identify": "N/A"}
    table powersupply status state voltage current identify (2 rows)
      {"path": "/c0/e0/pwrs0", "powersupply": "pwrs0", "status": "OK", "status_key": "ok", "state": "on", "state_flag": true, "voltage": "OK", "current": "OK", "identify": "N/A"}
      {"path": "/c0/e0/pwrs1", "powersupply": "pwrs1", "status": "OK", "status_key": "ok", "state": "on", "state_flag": true, "voltage": "OVER-VOLTAGE", "current": "OK", "identify": "N/A"}
    table slot status v_port identify (12 rows)
      {"path": "/c0/e0/slot0", "slot": "slot0", "status": "OK", "status_key": "ok", "v_port": "/c0/p0", "port_path": "/c0/p0", "identify": "Off", "identify_flag": false}
      {"path": "/c0/e0/slot1", "slot": "slot1", "status": "OK", "status_key": "ok", "v_port": "/c0/p1", "port_path": "/c0/p1", "identify": "Off", "identify_flag": false}
    table alarm status state audibility (1 rows)
      {"path": "/c0/e0/alm0", "alarm": "alm0", "status": "OK", "status_key": "ok", "state": "OFF", "state_flag": false, "audibility": "UNMUTE"}
  $ json /c0/e0/fan2 show
  valid zt_cli/1
  command: /c0/e0/fan2 show
    table fan status state step rpm identify (1 rows)
      {"path": "/c0/e0/fan2", "fan": "fan2", "status": "OFF", "status_key": "off", "state": "OFF", "state_flag": false, "step": 0, "rpm": 0, "identify": "N/A"}

The older output style does not change the documents: they always come
from the tables.

  $ ZT_CLI_STYLE=OLD json /c0/p4 show
  valid zt_cli/1
  command: /c0/p4 show
    table vport status unit size type phy encl_slot model (1 rows)
      {"path": "/c0/p4", "vport": "p4", "status": "REBUILDING", "status_key": "rebuilding", "unit": "u1", "unit_path": "/c0/u1", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt4", "encl_slot_path": "/c0/e0/slot4", "model": "Brennic BX4T-SAS6"}

A change command answers with its action line.

  $ json /c0/p0 set identify=on
  valid zt_cli/1
  command: /c0/p0 set identify=on
    action {"action": "Setting port Identify on /c0/p0 to [on] ...", "path": "/c0/p0", "key": "identify", "value": true, "outcome": "done"}

Attribute reports come as attributes: the object's path, a stable key, the
title and the value typed as the attribute declares (a count with its
maximum, a size in exact bytes, on/off as true/false, a unit where the
figure has one), beside the text the line prints.

  $ json /c0 show firmware drvcnt stagger autocarve verifyrate
  valid zt_cli/1
  command: /c0 show firmware drvcnt stagger autocarve verifyrate
    attribute {"path": "/c0", "key": "firmware_version", "title": "Firmware Version", "value": "FE9X 4.10.00.027", "text": "FE9X 4.10.00.027"}
    attribute {"path": "/c0", "key": "drives", "title": "Drives", "value": 10, "maximum": 16, "text": "10 of 16"}
    attribute {"path": "/c0", "key": "spinup_stagger_time", "title": "Spinup Stagger Time Policy (sec)", "value": 2, "unit": "seconds", "text": "2"}
    attribute {"path": "/c0", "key": "auto_carving_policy", "title": "Auto-Carving Policy", "value": false, "text": "off"}
    attribute {"path": "/c0", "key": "verify_rate", "title": "Verify background task rate", "value": 2, "text": "2 (faster I/O; slower Verify)"}
  $ json /c0/p4 show capacity temperature pohrs
  valid zt_cli/1
  command: /c0/p4 show capacity temperature pohrs
    attribute {"path": "/c0/p4", "key": "capacity", "title": "Capacity", "value": 4000787030016, "unit": "bytes", "text": "3.63 TB (7814037168 Blocks)"}
    attribute {"path": "/c0/p4", "key": "temperature", "title": "Temperature", "value": 35, "unit": "celsius", "text": "35 deg C"}
    attribute {"path": "/c0/p4", "key": "power_on_hours", "title": "Power On Hours", "value": 5758, "unit": "hours", "text": "5758"}
  $ json /c0/bbu show voltage
  valid zt_cli/1
  command: /c0/bbu show voltage
    attribute {"path": "/c0/bbu", "key": "voltage", "title": "battery voltage", "value": 9810, "unit": "millivolts", "text": "9810 mv"}
    attribute {"path": "/c0/bbu", "key": "high_current_test_voltage", "title": "battery voltage measured at time of high current test", "value": 9620, "unit": "millivolts", "text": "9620 mv"}
    attribute {"path": "/c0/bbu", "key": "charge_level", "title": "battery charge voltage level", "value": "Full Charge", "text": "Full Charge"}
  $ json /c0 show all | grep -c attribute
  31
  $ json /c0/e0 show protocol vendor
  valid zt_cli/1
  command: /c0/e0 show protocol vendor
    attribute {"path": "/c0/e0", "key": "protocol", "title": "Protocol", "value": "SES", "text": "SES"}
    attribute {"path": "/c0/e0", "key": "vendor", "title": "Vendor", "value": "VELDT", "text": "VELDT   "}

A change command that fails keeps its action with outcome "failed" and the
error, whether the command printed "Failed." or stopped after its action
line; the document's error is the same.

  $ json /c0/u1 set cache=off
  valid zt_cli/1
  command: /c0/u1 set cache=off
    action {"action": "Setting Write Cache Policy on /c0/u1 to [off] ...", "path": "/c0/u1", "key": "write_cache", "value": false, "outcome": "done"}
  $ use arch8
  $ zt_vhost fault system.json enclosure-failing host=0 position=0
  $ json /c0/p0 set identify=off
  valid zt_cli/1
  command: /c0/p0 set identify=off
    action {"action": "Setting port Identify on /c0/p0 to [off] ...", "path": "/c0/p0", "key": "identify", "value": false, "outcome": "failed", "error": {"source": "API", "code": 1041, "message": "(0x03:0x0411): Enclosure not present "}}
  error: {"source": "API", "code": 1041, "message": "(0x03:0x0411): Enclosure not present "}
  [1]
  $ use arch10
  $ zt_cli_sim /c0/p0 set identify=on > /dev/null

A command file: one entry per command, in order; rows name their objects'
paths also when a line is completed with the focus.

  $ printf '/c0/u0 show status\n\n/c0/p0 show identify\ncf /c0\n./p4 show\nshow\n' > commands
  $ json -f commands
  valid zt_cli/1
  command: /c0/u0 show status
    attribute {"path": "/c0/u0", "key": "status", "title": "status", "value": "OK", "value_key": "ok", "text": "OK"}
  command: /c0/p0 show identify
    attribute {"path": "/c0/p0", "key": "identify", "title": "Identify Status", "value": true, "text": "on"}
  command: cf /c0
  command: ./p4 show
    table vport status unit size type phy encl_slot model (1 rows)
      {"path": "/c0/p4", "vport": "p4", "status": "REBUILDING", "status_key": "rebuilding", "unit": "u1", "unit_path": "/c0/u1", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt4", "encl_slot_path": "/c0/e0/slot4", "model": "Brennic BX4T-SAS6"}
  command: show
    table unit unittype status rcmpl v_i_m stripe size_gb cache avrfy (3 rows)
      {"path": "/c0/u0", "unit": "u0", "unittype": "RAID-5", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 11178.1, "size_bytes": 12002361090048, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
      {"path": "/c0/u1", "unit": "u1", "unittype": "RAID-10", "status": "REBUILDING", "status_key": "rebuilding", "rcmpl": 73, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 7452.05, "size_bytes": 8001574060032, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
    table vport status unit size type phy encl_slot model (10 rows)
      {"path": "/c0/p0", "vport": "p0", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt0", "encl_slot_path": "/c0/e0/slot0", "model": "Brennic BX4T-SAS6"}
      {"path": "/c0/p1", "vport": "p1", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt1", "encl_slot_path": "/c0/e0/slot1", "model": "Brennic BX4T-SAS6"}
    table name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c0/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "Yes", "bbuready_flag": true, "status": "OK", "status_key": "ok", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}

Errors come as a document on standard output with exit status 1: the
catalog's (CLI), and the management interface's (API) with the firmware's
code. The commands before a failing line of a file stay in the document.

  $ json /c9 show
  valid zt_cli/1
  error: {"source": "CLI", "code": 3, "message": "Error: (CLI:003) Specified controller does not exist."}
  [1]
  $ zt_vhost fault system.json parameter=0x8006:65 firmware-error=0x0101
  $ json /c0/bbu show
  valid zt_cli/1
  error: {"source": "API", "code": 257, "message": "(0x03:0x0101): Invalid command opcode "}
  [1]
  $ printf '/c0/u0 show status\n/c0/bbu show\n' > commands
  $ zt_vhost fault system.json parameter=0x8006:65 firmware-error=0x0101
  $ json -f commands
  valid zt_cli/1
  command: /c0/u0 show status
    attribute {"path": "/c0/u0", "key": "status", "title": "status", "value": "OK", "value_key": "ok", "text": "OK"}
  error: {"source": "API", "code": 257, "message": "(0x03:0x0101): Invalid command opcode ", "line": 2}
  [1]
  $ json -f missing
  valid zt_cli/1
  error: {"source": "CLI", "code": 0, "message": "Failed to open input command file"}
  [1]
  $ json
  valid zt_cli/1
  error: {"source": "CLI", "code": 0, "message": "Error: --json needs a command or -f and a command file."}
  [1]

Battery, schedule, unit creation and firmware download commands give their
actions with the outcome; the schedules and the event log come as tables
with typed cells.

  $ use arch10
  $ json /c0/bbu enable
  valid zt_cli/1
  command: /c0/bbu enable
    action {"action": "Sending enable BBU message to /c0/bbu ...", "path": "/c0/bbu", "outcome": "done"}
  $ json /c0 del rebuild=2
  valid zt_cli/1
  command: /c0 del rebuild=2
    action {"action": "Removing scheduled rebuild slot [2] ...", "path": "/c0/rebuild/2", "outcome": "done"}
  $ json /c0 set rebuild=disable
  valid zt_cli/1
  command: /c0 set rebuild=disable
    action {"action": "Disabling scheduled rebuilds on controller /c0 ...", "path": "/c0", "key": "rebuild_schedule", "value": false, "outcome": "done"}
  $ json /c0 show rebuild
  valid zt_cli/1
  command: /c0 show rebuild
    table slot day time duration_hours status (7 rows)
      {"path": "/c0/rebuild/1", "slot": 1, "day": "Sun", "time": "12:00am", "duration_hours": 24, "status": "disabled", "status_key": "disabled"}
      {"path": "/c0/rebuild/2", "slot": 2, "day": null, "time": null, "duration_hours": null, "status": "disabled", "status_key": "disabled"}
  $ json /c0 show verify
  valid zt_cli/1
  command: /c0 show verify
    table slot day time duration_hours adv_verify (7 rows)
      {"path": "/c0/verify/1", "slot": 1, "day": "Sat", "time": "2:00am", "duration_hours": 5, "adv_verify": null}
      {"path": "/c0/verify/2", "slot": 2, "day": null, "time": null, "duration_hours": null, "adv_verify": null}
  $ json /c0 show selftest
  valid zt_cli/1
  command: /c0 show selftest
    table slot day time smart (7 rows)
      {"path": "/c0/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
      {"path": "/c0/selftest/2", "slot": 2, "day": null, "time": null, "smart": "enabled", "smart_key": "enabled"}
  $ json /c0 show alarms
  valid zt_cli/1
  command: /c0 show alarms
    table controller date severity message code timestamp (4 rows)
      {"path": "/c0", "controller": "c0", "date": "[Wed Dec 31 2025 00:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x0001): Controller reset occurred", "code": "0x04:0x0001", "timestamp": "2025-12-31T00:00:00Z"}
      {"path": "/c0", "controller": "c0", "date": "[Wed Dec 31 2025 22:00:00]", "severity": "WARNING", "severity_key": "warning", "message": "Drive removed: port=5", "code": "0x04:0x0019", "timestamp": "2025-12-31T22:00:00Z"}
  $ use blank8
  $ json /c0 add type=raid1 disk=0-1 name=first
  valid zt_cli/1
  command: /c0 add type=raid1  disk=0-1  name=first
    action {"action": "Creating new unit on controller /c0 ...", "path": "/c0", "outcome": "done"}
    action {"action": "Naming unit /c0/u0 to [first] ...", "path": "/c0", "key": "name", "value": "first", "outcome": "done"}
    action {"action": "Setting AutoVerify=ON for the new unit ...", "path": "/c0", "key": "auto_verify", "value": true, "outcome": "done"}
    action {"action": "Setting default Datasafe policy to [balance] for the new unit ...", "path": "/c0", "key": "datasafe", "value": "balance", "outcome": "done"}
    action {"action": "Setting default Command Queuing policy for unit /c0/u0 to [on] ...", "path": "/c0", "key": "command_queuing", "value": true, "outcome": "done"}
    line "The new unit is /c0/u0."
  $ use arch8
  $ zt_vhost image drive new.img "model=Brennic BX6T-SAS" version=B7C5
  $ json /c0/p0 update fw=new.img force
  valid zt_cli/1
  command: /c0/p0 update fw=new.img  force
    action {"action": "Downloading the drive firmware from file [new.img] ...", "path": "/c0/p0", "outcome": "done"}
    line "The new image will take effect after reboot."

A drive's SMART data is one attribute: the 512 bytes as one string of hex
digits, the dump as printed beside it. The text report is not changed by it.

  $ use arch8
  $ json /c0/p10 show smart | cut -c 1-120
  valid zt_cli/1
  command: /c0/p10 show smart
    attribute {"path": "/c0/p10", "key": "smart_data", "title": "Drive SMART Data", "value": "1000010F00646400000000000000
  $ python3 -c 'import json; a = json.load(open("out.json"))["command"]["attributes"][0]; data = bytes.fromhex(a["value"]); print(len(data), data[:4].hex(), a["text"].splitlines()[1])'
  512 1000010f 00 64 64 00 00 00 00 00 00 00 09 0F 00 64 64 B4 
  $ zt_cli_sim /c0/p10 show smart < /dev/null | sed -n '1,3p;$p'
  
  /c0/p10 Drive SMART Data:
  10 00 01 0F 00 64 64 00 00 00 00 00 00 00 05 0F 
  
  $ json /c0/p10 show all | grep -c smart_data
  1
  $ json /c0/p0 show smart
  valid zt_cli/1
  error: {"source": "CLI", "code": 142, "message": "Error: (CLI:142) SMART data is not supported for this drive type."}
  [1]

Reports that print their lines under a heading of their own, or no path at
all, come as attributes too: the versions (about no object, path null), the
memory and carving size in exact bytes, each SEP's firmware with its index,
the event capture settings and masks, the performance monitor's
configuration and the diagnostic banner (the firmware's log after it stays
text). The headings stay lines.

  $ use default
  $ json show ver
  valid zt_cli/1
  command: show ver
    attribute {"path": null, "key": "cli_version", "title": "CLI Version", "value": "2.00.11.022", "text": "2.00.11.022"}
    attribute {"path": null, "key": "api_version", "title": "API Version", "value": "2.08.00.027", "text": "2.08.00.027"}
  $ json /c0 show memory carvesize
  valid zt_cli/1
  command: /c0 show memory carvesize
    attribute {"path": "/c0", "key": "available_memory", "title": "Available Memory", "value": 268435456, "unit": "bytes", "text": "256MB"}
    attribute {"path": "/c0", "key": "auto_carving_size", "title": "Auto-Carving Size", "value": 2199023255552, "unit": "bytes", "text": "2048 GB"}
  $ json /c1/e16 show firmware
  valid zt_cli/1
  command: /c1/e16 show firmware
    attribute {"path": "/c1/e16", "key": "sep_firmware_version", "title": "Firmware Version", "index": 0, "value": "2.10", "text": "2.10"}
  $ json /c0 show capture
  valid zt_cli/1
  command: /c0 show capture
    attribute {"path": "/c0", "key": "capture_enabled", "title": "State", "value": false, "text": "Disabled"}
    attribute {"path": "/c0", "key": "capture_started", "title": "Control", "value": false, "text": "Stopped"}
    attribute {"path": "/c0", "key": "capture_mode", "title": "Mode", "value": "undefined", "text": "undefined"}
    attribute {"path": "/c0", "key": "capture_events", "title": "#events to capture", "value": 0, "text": "0"}
    line "Advanced Event Capture settings:"
  $ json /c0 show capture=debug hostmask
  valid zt_cli/1
  command: /c0 show capture=debug  hostmask
    attribute {"path": "/c0", "key": "capture_host_mask", "title": "event capture host mask", "value": 0, "text": "0x00000000"}
  $ json /c0 show pmstat type=ra
  valid zt_cli/1
  command: /c0 show pmstat type=ra
    table port status unit depth iops rate_mb_s time_ms (10 rows)
      {"path": "/c0/p0", "port": "p0", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "depth": 2, "iops": 120, "rate_mb_s": 8.008, "time_ms": 6}
      {"path": "/c0/p1", "port": "p1", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "depth": 2, "iops": 121, "rate_mb_s": 8.018, "time_ms": 6}
    attribute {"path": "/c0", "key": "performance_monitor", "title": "Performance Monitor", "value": false, "text": "OFF"}
    attribute {"path": "/c0", "key": "monitor_version", "title": "Version", "value": 1, "text": "1"}
    attribute {"path": "/c0", "key": "monitor_capability", "title": "Capability", "value": 15, "text": "15"}
    attribute {"path": "/c0", "key": "max_averaged_commands", "title": "Max commands for averaging", "value": 100, "text": "100"}
    attribute {"path": "/c0", "key": "max_saved_latency_commands", "title": "Max latency commands to save", "value": 10, "text": "10"}
    attribute {"path": "/c0", "key": "requested_data", "title": "Requested data", "value": "Running Average Drive Statistics", "text": "Running Average Drive Statistics"}
    line "Drive Performance Monitor Configuration for /c0 ..."
  $ json /c0 show diag | grep -v '^  line "DIAG'
  valid zt_cli/1
  command: /c0 show diag
    attribute {"path": "/c0", "key": "time_stamp", "title": "Time Stamp", "value": "00:00:00 01-Jan-2026", "text": "00:00:00 01-Jan-2026"}
    attribute {"path": "/c0", "key": "host_name", "title": "Host Name", "value": "vhost01.lab.example", "text": "vhost01.lab.example"}
    attribute {"path": "/c0", "key": "host_architecture", "title": "Host Architecture", "value": "x86_64 (64 bit)", "text": "x86_64 (64 bit)"}
    attribute {"path": "/c0", "key": "os_version", "title": "OS Version", "value": "Linux 6.1.0-vhost", "text": "Linux 6.1.0-vhost"}
    attribute {"path": "/c0", "key": "model", "title": "Model", "value": "ZC-6216SE", "text": "ZC-6216SE"}
    attribute {"path": "/c0", "key": "serial_number", "title": "Serial #", "value": "ZL0004711", "text": "ZL0004711"}
    attribute {"path": "/c0", "key": "controller_id", "title": "Controller ID", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "cli_version", "title": "CLI Version", "value": "2.00.11.022", "text": "2.00.11.022"}
    attribute {"path": "/c0", "key": "api_version", "title": "API Version", "value": "2.08.00.027", "text": "2.08.00.027"}
    attribute {"path": "/c0", "key": "driver_version", "title": "Driver Version", "value": "3.26.02.018", "text": "3.26.02.018"}
    attribute {"path": "/c0", "key": "firmware_version", "title": "Firmware Version", "value": "FE9X 4.10.00.027", "text": "FE9X 4.10.00.027"}
    attribute {"path": "/c0", "key": "bios_version", "title": "BIOS Version", "value": "BG9X 2.08.00.009", "text": "BG9X 2.08.00.009"}
    attribute {"path": "/c0", "key": "available_memory", "title": "Available Memory", "value": 268435456, "unit": "bytes", "text": "256MB"}
    attribute {"path": "/c0", "key": "diag_save_mode", "title": "Diagnostic log save mode", "value": "cont (continuous/last trigger)", "text": "cont (continuous/last trigger)"}
    attribute {"path": "/c0", "key": "diag_trigger_count", "title": "Diagnostic event trigger counter", "value": 1, "text": "1"}
    attribute {"path": "/c0", "key": "ctlreset_event_count", "title": "Trigger event counter for ctlrreset", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "fwassert_event_count", "title": "Trigger event counter for fwassert", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "driveerr_event_count", "title": "Trigger event counter for driveerr", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "bbu_status_word", "title": "BBU status word", "value": 9, "text": "0x9"}
    line "=========================================================================="
    line "Diagnostic Information on Controller //vhost01.lab.example/c0 ..."
    line "--------------------------------------------------------------------------"
    line "Event Trigger and Log Information:"
    line "Triggered Event(s) = "
    line "    No event configured for trigger."
    line "--------------------------------------------------------------------------"
    line "--------------------------------------------------------------------------"
    line "//vhost01.lab.example/c0 Controller Log Information ..."
    line "--------------------------------------------------------------------------"
    line "LOG seq 1 code 0x0001 severity 3"
    line "LOG seq 2 code 0x0019 severity 2"
    line "LOG seq 3 code 0x001a severity 3"
    line "LOG seq 4 code 0x000b severity 3"
    line "LOG seq 5 code 0x0031 severity 3"
  $ zt_cli_sim /c0 show diag | grep -c '^DIAG'
  13

A rescan lists the paths it found; "[none]" is the empty list.

  $ use blank6
  $ zt_cli_sim /c0/p5 remove quiet > /dev/null
  $ json /c0 rescan noscan
  valid zt_cli/1
  command: /c0 rescan noscan
    attribute {"path": "/c0", "key": "found_units", "title": "Found the following unit(s)", "value": [], "text": "[none]."}
    attribute {"path": "/c0", "key": "found_drives", "title": "Found the following drive(s)", "value": ["/c0/p5"], "text": "[/c0/p5]."}
    action {"action": "Rescanning controller /c0 for units and drives ...", "path": "/c0", "outcome": "done"}

The diagnostic trigger reports, the virtual port map (a table of ports and
their handles), the enclosure's controller and a fan's identify line.

  $ use default
  $ json /c0 show diagevt
  valid zt_cli/1
  command: /c0 show diagevt
    attribute {"path": "/c0", "key": "ctlreset_trigger", "title": "trigger event ctlreset (controller soft reset)", "value": false, "text": "off"}
    attribute {"path": "/c0", "key": "fwassert_trigger", "title": "trigger event fwassert (firmware assert)", "value": false, "text": "off"}
    attribute {"path": "/c0", "key": "driveerr_trigger", "title": "trigger event driveerr (drive error)", "value": false, "text": "off"}
  $ json /c0 show diagsavemode
  valid zt_cli/1
  command: /c0 show diagsavemode
    attribute {"path": "/c0", "key": "diag_save_mode", "title": "diagnostic log save mode", "value": "cont (continuous/last trigger)", "text": "cont (continuous/last trigger)"}
  $ json /c0 show diagtrigcnt
  valid zt_cli/1
  command: /c0 show diagtrigcnt
    attribute {"path": "/c0", "key": "diag_trigger_count", "title": "diagnostic log trigger count", "value": 1, "text": "1"}
  $ json /c0 show diagevtcnt
  valid zt_cli/1
  command: /c0 show diagevtcnt
    attribute {"path": "/c0", "key": "ctlreset_event_count", "title": "trigger event counter for ctlrreset", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "fwassert_event_count", "title": "trigger event counter for fwassert", "value": 0, "text": "0"}
    attribute {"path": "/c0", "key": "driveerr_event_count", "title": "trigger event counter for driveerr", "value": 0, "text": "0"}
  $ json /c0 show vport
  valid zt_cli/1
  command: /c0 show vport
    table vport porthandle (16 rows)
      {"path": "/c0/p0", "vport": "p0", "porthandle": 0}
      {"path": "/c0/p1", "vport": "p1", "porthandle": 1}
    line "Vport and porthandle mapping for /c0:"
  $ json /c0/e0 show controllers
  valid zt_cli/1
  command: /c0/e0 show controllers
    attribute {"path": "/e0", "key": "controller", "title": "connects to controller", "value": "/c0", "text": "/c0"}
  $ json /c0/e0/fan0 show identify
  valid zt_cli/1
  command: /c0/e0/fan0 show identify
    attribute {"path": "/c0/e0/fan0", "key": "identify", "title": "Identify status", "value": "N/A", "text": "N/A"}

Each event row also carries the firmware record's code, in the form the
message prefix prints it (also for a message the firmware worded itself and
that prints none), and its time in ISO 8601 UTC beside the printed date. The
shell-wide list names each row's controller; the oldest series' queue keeps
no time. The text report does not change.

  $ use default
  $ one() { zt_cli_sim --json "$@" < /dev/null | python3 "$TESTDIR/../json_report.py" 1; }
  $ json /c4 show alarms
  valid zt_cli/1
  command: /c4 show alarms
    table controller date severity message code timestamp (2 rows)
      {"path": "/c4", "controller": "c4", "date": null, "severity": "ERROR", "severity_key": "error", "message": "(0x0F:0x0002): Unit degraded: Unit #1", "code": "0x0F:0x0002", "timestamp": null}
      {"path": "/c4", "controller": "c4", "date": null, "severity": "INFO", "severity_key": "info", "message": "(0x0F:0x0001): Soft reset occurred", "code": "0x0F:0x0001", "timestamp": null}
  $ one show alarms reverse
  valid zt_cli/1
  command: show alarms reverse
    table controller date severity message code timestamp (4 rows)
      {"path": "/c0", "controller": "c0", "date": "[Wed Dec 31 2025 23:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x000B): Rebuild started: unit=1", "code": "0x04:0x000B", "timestamp": "2025-12-31T23:00:00Z"}
    table controller date severity message code timestamp (4 rows)
      {"path": "/c1", "controller": "c1", "date": "[Wed Dec 31 2025 23:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x000B): Rebuild started: unit=1", "code": "0x04:0x000B", "timestamp": "2025-12-31T23:00:00Z"}
    table controller date severity message code timestamp (4 rows)
      {"path": "/c2", "controller": "c2", "date": "[Wed Dec 31 2025 23:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x000B): Rebuild started: unit=1", "code": "0x04:0x000B", "timestamp": "2025-12-31T23:00:00Z"}
    table controller date severity message code timestamp (4 rows)
      {"path": "/c3", "controller": "c3", "date": "[Wed Dec 31 2025 23:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x000B): Rebuild started: unit=1", "code": "0x04:0x000B", "timestamp": "2025-12-31T23:00:00Z"}
  $ use default
  $ one alarms
  valid zt_cli/1
  command: alarms
    table controller date severity message code timestamp (4 rows)
      {"path": "/c0", "controller": "c0", "date": "[Wed Dec 31 2025 00:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x0001): Controller reset occurred", "code": "0x04:0x0001", "timestamp": "2025-12-31T00:00:00Z"}
    table controller date severity message code timestamp (4 rows)
      {"path": "/c1", "controller": "c1", "date": "[Wed Dec 31 2025 00:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x0001): Controller reset occurred", "code": "0x04:0x0001", "timestamp": "2025-12-31T00:00:00Z"}
    table controller date severity message code timestamp (4 rows)
      {"path": "/c2", "controller": "c2", "date": "[Wed Dec 31 2025 00:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x0001): Controller reset occurred", "code": "0x04:0x0001", "timestamp": "2025-12-31T00:00:00Z"}
    table controller date severity message code timestamp (6 rows)
      {"path": "/c3", "controller": "c3", "date": "[Wed Dec 31 2025 00:00:00]", "severity": "INFO", "severity_key": "info", "message": "(0x04:0x0001): Controller reset occurred", "code": "0x04:0x0001", "timestamp": "2025-12-31T00:00:00Z"}

Schedule slots name a path of their own: the controller's, the schedule's
word and the slot's number; adding or removing a slot is an action on it.

  $ use arch10
  $ one show rebuild
  valid zt_cli/1
  command: show rebuild
    table slot day time duration_hours status (7 rows)
      {"path": "/c0/rebuild/1", "slot": 1, "day": "Sun", "time": "12:00am", "duration_hours": 24, "status": "enabled", "status_key": "enabled"}
  $ one sched selftest c0
  valid zt_cli/1
  command: sched selftest c0
    table slot day time smart (7 rows)
      {"path": "/c0/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
  $ one sched rebuild c0 remove 3
  valid zt_cli/1
  command: sched rebuild c0 remove 3
    action {"action": "Removing scheduled rebuild slot [3] ...", "path": "/c0/rebuild/3", "outcome": "done"}
  $ one sched rebuild c0 add d1 h2 t3
  valid zt_cli/1
  command: sched rebuild c0 add d1 h2 t3
    action {"action": "Adding scheduled rebuild to slot 3 for [Mon, 2:00AM, 3hr(s)] ...", "path": "/c0/rebuild/3", "outcome": "done"}

The older command words name the objects they reach: the controller, unit
or port after the command word, not the bare name alone.

  $ use default
  $ one info c0
  valid zt_cli/1
  command: info c0
    table unit unittype status rcmpl v_i_m stripe size_gb cache avrfy (3 rows)
      {"path": "/c0/u0", "unit": "u0", "unittype": "RAID-5", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 11178.1, "size_bytes": 12002361090048, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
    table vport status unit size type phy encl_slot model (10 rows)
      {"path": "/c0/p0", "vport": "p0", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt0", "encl_slot_path": "/c0/e0/slot0", "model": "Brennic BX4T-SAS6"}
    table name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c0/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "Yes", "bbuready_flag": true, "status": "OK", "status_key": "ok", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}
  $ one info c0 u1
  valid zt_cli/1
  command: info c0 u1
    table unit unittype status rcmpl v_i_m vport stripe size_gb (8 rows)
      {"path": "/c0/u1", "unit": "u1", "unit_path": "/c0/u1", "unittype": "RAID-10", "status": "REBUILDING", "status_key": "rebuilding", "rcmpl": 73, "v_i_m": null, "vport": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 7452.05, "size_bytes": 8001574060032}
  $ one info c0 p4
  valid zt_cli/1
  command: info c0 p4
    table vport status unit size type phy encl_slot model (1 rows)
      {"path": "/c0/p4", "vport": "p4", "status": "REBUILDING", "status_key": "rebuilding", "unit": "u1", "unit_path": "/c0/u1", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt4", "encl_slot_path": "/c0/e0/slot4", "model": "Brennic BX4T-SAS6"}
  $ one maint rescan c0
  valid zt_cli/1
  command: maint rescan c0
    attribute {"path": "/c0", "key": "found_units", "title": "Found the following unit(s)", "value": [], "text": "[none]."}
    attribute {"path": "/c0", "key": "found_drives", "title": "Found the following drive(s)", "value": [], "text": "[none]."}
    action {"action": "Rescanning controller /c0 for units and drives ...", "path": "/c0", "outcome": "done"}
  $ one set cache c0 u0 on
  valid zt_cli/1
  command: set cache c0 u0 on
    action {"action": "Setting Write Cache Policy on /c0/u0 to [on] ...", "path": "/c0/u0", "key": "write_cache", "value": true, "outcome": "done"}
  $ one set autoverify c0 u1 on
  valid zt_cli/1
  command: set autoverify c0 u1 on
    action {"action": "Setting AutoVerify Policy on /c0/u1 to on ...", "path": "/c0/u1", "key": "auto_verify", "value": true, "outcome": "done"}
  $ one maint remove c0 p8
  valid zt_cli/1
  command: maint remove c0 p8
    action {"action": "Removing port /c0/p8 ...", "path": "/c0/p8", "outcome": "done"}
  $ one maint deleteunit c0 u3
  valid zt_cli/1
  command: maint deleteunit c0 u3
    action {"action": "Deleting unit c0/u3 ...", "path": "/c0/u3", "outcome": "done"}
  $ one maint flush c0
  valid zt_cli/1
  command: maint flush c0
    action {"action": "Flushing write-cache on unit /c0/u0 ...", "path": "/c0/u0", "outcome": "done"}
    action {"action": "Flushing write-cache on unit /c0/u1 ...", "path": "/c0/u1", "outcome": "done"}
  $ one flush | tail -2
    action {"action": "Flushing write-cache on unit /c4/u0 ...", "path": "/c4/u0", "outcome": "done"}
    action {"action": "Flushing write-cache on unit /c4/u1 ...", "path": "/c4/u1", "outcome": "done"}

Change commands whose lines read otherwise keep their outcome as data too:
unit settings, event capture, diagnostic triggers, the performance monitor,
alarms, controller policies and task modes (whose line has no full stop),
Auto-Detect; a refused value or a failed request is a failed action.

  $ use default
  $ json /c0/u0 set rdcache=basic
  valid zt_cli/1
  command: /c0/u0 set rdcache=basic
    action {"action": "Setting Read Cache Policy on /c0/u0 to [basic] ...", "path": "/c0/u0", "key": "read_cache", "value": "Basic", "outcome": "done"}
  $ zt_vhost fault system.json parameter=0x0300:29 firmware-error=0x010C
  $ json /c0/u0 set rdcache=intelligent
  valid zt_cli/1
  command: /c0/u0 set rdcache=intelligent
    action {"action": "Setting Read Cache Policy on /c0/u0 to [intelligent] ...", "path": "/c0/u0", "key": "read_cache", "value": "Intelligent", "outcome": "failed", "error": {"source": "API", "code": 268, "message": "(0x03:0x010C): Parameter index does not exist "}}
  error: {"source": "API", "code": 268, "message": "(0x03:0x010C): Parameter index does not exist "}
  [1]

A unit setting's action names the setting by its attribute key and gives
the new value typed as "show" gives it; a refusal after the line keeps both
beside its error.

  $ json /c0/u0 set cache=off
  valid zt_cli/1
  command: /c0/u0 set cache=off
    action {"action": "Setting Write Cache Policy on /c0/u0 to [off] ...", "path": "/c0/u0", "key": "write_cache", "value": false, "outcome": "done"}
  $ json /c0/u0 set datasafe=performance quiet
  valid zt_cli/1
  command: /c0/u0 set datasafe=performance  quiet
    action {"action": "Setting Command Datasafe Policy for unit /c0/u0 to [performance] ...", "path": "/c0/u0", "key": "datasafe", "value": "performance", "outcome": "done"}
  $ json /c0/u0 set name=twenty-one-characters
  valid zt_cli/1
  command: /c0/u0 set name=twenty-one-characters
    action {"action": "Naming unit /c0/u0 to [twenty-one-characters] ...", "path": "/c0/u0", "key": "name", "value": "twenty-one-characters", "outcome": "failed", "error": {"source": "CLI", "code": 101, "message": "Error: (CLI:101) Specified unit name is too long."}}
  error: {"source": "CLI", "code": 101, "message": "Error: (CLI:101) Specified unit name is too long."}
  [1]
  $ json /c0/u0 set psstandbytimer=30
  valid zt_cli/1
  command: /c0/u0 set psstandbytimer=30
    action {"action": "Setting Power Save standby timer value on /c0/u0 to [30] minutes ...", "path": "/c0/u0", "key": "power_save_standby_timer", "value": 30, "outcome": "done"}
  $ json /c0 set capture=enable
  valid zt_cli/1
  command: /c0 set capture=enable
    action {"action": "Setting event capture on /c0 to [enable], #events=1024 ...", "path": "/c0", "key": "event_capture", "value": "enable", "outcome": "done"}
  $ json /c0 set capturemode=full
  valid zt_cli/1
  command: /c0 set capturemode=full
    action {"action": "Setting event capture mode on /c0 to [full] ...", "path": "/c0", "key": "event_capture_mode", "value": "full", "outcome": "done"}
  $ json /c0 set diagtrigcnt=4
  valid zt_cli/1
  command: /c0 set diagtrigcnt=4
    action {"action": "Setting diagnostic trigger count on /c0 to [4] ...", "path": "/c0", "key": "diag_trigger_count", "value": 4, "outcome": "done"}
  $ json /c0 set pmstat=on
  valid zt_cli/1
  command: /c0 set pmstat=on
    action {"action": "Setting Drive Performance Monitoring on /c0 to [on] ...", "path": "/c0", "key": "performance_monitor", "value": true, "outcome": "done"}
  $ zt_vhost fault system.json parameter=0x0009:4 firmware-error=0x01D2
  $ json /c0 set pmstat=on
  valid zt_cli/1
  command: /c0 set pmstat=on
    action {"action": "Setting Drive Performance Monitoring on /c0 to [on] ...", "path": "/c0", "key": "performance_monitor", "value": true, "outcome": "failed"}
  $ json /c1/e16/alm0 set alarm=off
  valid zt_cli/1
  command: /c1/e16/alm0 set alarm=off
    action {"action": "Setting alarm state of /c1/e16/alm0 to [off] ...", "path": "/c1/e16/alm0", "key": "alarm_state", "value": false, "outcome": "done"}
  $ json /c0 set lbareorder=on
  valid zt_cli/1
  command: /c0 set lbareorder=on
    action {"action": "Setting LBA Reordering on /c0 to [on] ...", "path": "/c0", "key": "lba_reordering", "value": true, "outcome": "done"}
  $ json /c0 set autocarve=maybe
  valid zt_cli/1
  command: /c0 set autocarve=maybe
    action {"action": "Setting Auto-Carving Policy on /c0 to [maybe] ...", "path": "/c0", "key": "auto_carving_policy", "value": "maybe", "outcome": "failed", "error": {"source": "CLI", "code": 33, "message": "Error: (CLI:033) Invalid controller command value."}}
  error: {"source": "CLI", "code": 33, "message": "Error: (CLI:033) Invalid controller command value."}
  [1]
  $ json /c0 set verifymode=adaptive
  valid zt_cli/1
  command: /c0 set verifymode=adaptive
    action {"action": "Setting Verify background task mode of /c0 to [adaptive] ...", "path": "/c0", "key": "verify_mode", "value": "adaptive", "outcome": "done"}
  $ json /c0 set autodetect=on bogus
  valid zt_cli/1
  command: /c0 set autodetect=on  bogus
    action {"action": "Setting Auto-Detect on /c0 to [on] ...", "path": "/c0", "outcome": "failed", "error": {"source": "CLI", "code": 31, "message": "Error: (CLI:031) Invalid controller command."}}
  error: {"source": "CLI", "code": 31, "message": "Error: (CLI:031) Invalid controller command."}
  [1]

A shell-wide report that stops at a controller keeps what it had shown of
the others beside the error: the selftest schedules up to the oldest series
(which refuses the report); the diagnostics go over every controller.

  $ json show selftest
  valid zt_cli/1
  command: show selftest
    table slot day time smart (7 rows)
      {"path": "/c0/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
      {"path": "/c0/selftest/2", "slot": 2, "day": null, "time": null, "smart": "enabled", "smart_key": "enabled"}
    table slot day time smart (7 rows)
      {"path": "/c1/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
      {"path": "/c1/selftest/2", "slot": 2, "day": null, "time": null, "smart": "enabled", "smart_key": "enabled"}
    table slot day time smart (7 rows)
      {"path": "/c2/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
      {"path": "/c2/selftest/2", "slot": 2, "day": null, "time": null, "smart": "enabled", "smart_key": "enabled"}
    table slot day time smart (7 rows)
      {"path": "/c3/selftest/1", "slot": 1, "day": "Mon", "time": "12:00am", "smart": "enabled", "smart_key": "enabled"}
      {"path": "/c3/selftest/2", "slot": 2, "day": null, "time": null, "smart": "enabled", "smart_key": "enabled"}
  error: {"source": "CLI", "code": 24, "message": "Error: (CLI:024) Invalid operation for the specified controller."}
  [1]
  $ json show diag > report; echo "exit $?"
  exit 0
  $ grep -E '^(valid|command|error)|controller_id|Diagnostic Information' report
  valid zt_cli/1
  command: show diag
    attribute {"path": "/c0", "key": "controller_id", "title": "Controller ID", "value": 0, "text": "0"}
    attribute {"path": "/c1", "key": "controller_id", "title": "Controller ID", "value": 1, "text": "1"}
    attribute {"path": "/c2", "key": "controller_id", "title": "Controller ID", "value": 2, "text": "2"}
    attribute {"path": "/c3", "key": "controller_id", "title": "Controller ID", "value": 3, "text": "3"}
    attribute {"path": "/c4", "key": "controller_id", "title": "Controller ID", "value": 4, "text": "4"}
    line "Diagnostic Information on Controller //vhost01.lab.example/c0 ..."
    line "Diagnostic Information on Controller //vhost01.lab.example/c1 ..."
    line "Diagnostic Information on Controller //vhost01.lab.example/c2 ..."
    line "Diagnostic Information on Controller //vhost01.lab.example/c3 ..."
    line "Diagnostic Information on Controller //vhost01.lab.example/c4 ..."
