"--json" documents a script reads once: each table named for what it
lists, usable paths beside the references the reports print, typed values
beside the texts, declined confirmations, the unit "add" created, the
line of a command file, the tool's version and exit status. Every
document is checked against docs/json-schema.json.

  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ json() { zt_cli_sim --json "$@" < /dev/null > out.json; status=$?; python3 "$TESTDIR/../json_report.py" --full 1 < out.json; return $status; }
  $ pick() { python3 "$TESTDIR/../json_report.py" --pick "$1"; }
  $ names() { zt_cli_sim --json "$@" < /dev/null | pick '[[t["name"] for t in d["command"]["tables"]]]'; }

A table has the same name in every series, whatever its columns: the
ports of a series with virtual ports and of one without.

  $ use default
  $ json /c0 show
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0 show
    table units: unit unittype status rcmpl v_i_m stripe size_gb cache avrfy (3 rows)
      {"path": "/c0/u0", "unit": "u0", "unittype": "RAID-5", "status": "OK", "status_key": "ok", "rcmpl": null, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 11178.1, "size_bytes": 12002361090048, "cache": "RiW", "cache_read": true, "cache_read_mode": "intelligent", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
    table ports: vport status unit size type phy encl_slot model (10 rows)
      {"path": "/c0/p0", "vport": "p0", "status": "OK", "status_key": "ok", "unit": "u0", "unit_path": "/c0/u0", "size": "3.63 TB", "size_bytes": 4000787030016, "type": "SAS", "phy": null, "encl_slot": "/c0/e0/slt0", "encl_slot_path": "/c0/e0/slot0", "model": "Brennic BX4T-SAS6"}
    table batteries: name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c0/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "Yes", "bbuready_flag": true, "status": "OK", "status_key": "ok", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}
  $ json /c2 show
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c2 show
    table units: unit unittype status rcmpl v_i_m stripe size_gb cache avrfy (6 rows)
      {"path": "/c2/u0", "unit": "u0", "unittype": "RAID-10", "status": "DEGRADED", "status_key": "degraded", "rcmpl": null, "v_i_m": null, "stripe": "64K", "stripe_bytes": 65536, "size_gb": 3726.03, "size_bytes": 4000797868032, "cache": "ON", "cache_write": true, "avrfy": "OFF", "avrfy_flag": false}
    table ports: port status unit size blocks serial (16 rows)
      {"path": "/c2/p0", "port": "p0", "status": "DEGRADED", "status_key": "degraded", "unit": "u0", "unit_path": "/c2/u0", "size": "1.82 TB", "size_bytes": 2000398934016, "blocks": 3907029168, "serial": "OR0201000"}
    table batteries: name onlinestate bbuready status volt temp hours lastcaptest (1 rows)
      {"path": "/c2/bbu", "name": "bbu", "onlinestate": "On", "onlinestate_flag": true, "bbuready": "No", "bbuready_flag": false, "status": "Charging", "status_key": "charging", "volt": "OK", "volt_key": "ok", "temp": "OK", "temp_key": "ok", "hours": 255, "lastcaptest": "14-Nov-2025", "lastcaptest_date": "2025-11-14"}
  $ names /c0/e0 show
  ["enclosure_status", "enclosure_fans", "enclosure_temperature_sensors", "enclosure_power_supplies", "enclosure_slots", "enclosure_alarms"]
  $ names /e0 show
  ["enclosure_status", "enclosure_fans", "enclosure_temperature_sensors", "enclosure_power_supplies", "enclosure_slots", "enclosure_alarms"]
  $ names /c0/u1 show
  ["unit_members"]
  $ names /c0/phy0 show
  ["phys"]
  $ names show alarms
  ["events", "events", "events", "events"]
  $ names /c0 show rebuild
  ["rebuild_schedule"]

References come with the path a command takes: a port's unit and
enclosure slot (printed "slt", taken as "slot"), a member's unit and port,
an enclosure slot's port. Fed back, each path names its object where the
printed text does not.

  $ use arch10
  $ zt_cli_sim --json /c0/u1 show | pick '[[r["path"], r["unit"], r.get("unit_path"), r["vport"], r.get("port_path")] for r in d["command"]["tables"][0]["rows"]]'
  ["/c0/u1", "u1", "/c0/u1", null, null]
  [null, "u1-0", "/c0/u1", null, null]
  [null, "u1-0-0", "/c0/u1", "p4", "/c0/p4"]
  [null, "u1-0-1", "/c0/u1", "p5", "/c0/p5"]
  [null, "u1-1", "/c0/u1", null, null]
  [null, "u1-1-0", "/c0/u1", "p6", "/c0/p6"]
  [null, "u1-1-1", "/c0/u1", "p7", "/c0/p7"]
  [null, "u1/v0", "/c0/u1", null, null]
  $ zt_cli_sim --json /c0/p4 show | pick '[d["command"]["tables"][0]["rows"][0]["unit_path"], d["command"]["tables"][0]["rows"][0]["encl_slot_path"]]'
  /c0/u1
  /c0/e0/slot4
  $ zt_cli_sim /c0/e0/slt4 show < /dev/null
  Error: (CLI:113) Specified enclosure slot does not exist.
  
  
  [1]
  $ zt_cli_sim "$(zt_cli_sim --json /c0/p4 show | pick '[d["command"]["tables"][0]["rows"][0]["encl_slot_path"]]')" show
  
  Slot      Status          (V)Port       Identify
  --------------------------------------------------
  slot4     OK              /c0/p4        Off           
  
  $ zt_cli_sim --json /c0/e0 show | pick '[{k: r[k] for k in ("v_port", "port_path")} for t in d["command"]["tables"] if t["name"] == "enclosure_slots" for r in t["rows"][4:5]]'
  {"v_port": "/c0/p4", "port_path": "/c0/p4"}

Values printed as text add their typed form beside: a stripe in bytes,
the cache letters as read and write flags, on/off words as flags,
temperatures in degrees Celsius, dates in ISO 8601, link speeds and bus
widths as numbers with their units.

  $ json /c0/phy0 show
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0/phy0 show
    table phys: phy sas_address type device supported enabled control (1 rows)
      {"path": "/c0/phy0", "phy": "phy0", "sas_address": "5000c50000000000", "type": "ENCL", "device": "N/A", "supported": "1.5-6.0", "supported_gbps_min": 1.5, "supported_gbps_max": 6.0, "enabled": "6.0", "enabled_gbps": 6.0, "control": "Auto"}
  $ zt_cli_sim --json /c0/e0 show | pick '[t["rows"][0] for t in d["command"]["tables"] if t["name"] == "enclosure_temperature_sensors"]'
  {"path": "/c0/e0/temp0", "tempsensor": "temp0", "status": "OK", "status_key": "ok", "temperature": "31C(87F)", "temperature_celsius": 31, "identify": "N/A"}
  $ zt_cli_sim --json /c0/bbu show all | pick '[a for a in d["command"]["attributes"] if a["key"] in ("online_state", "last_capacity_test")]'
  {"path": "/c0/bbu", "key": "online_state", "title": "Online State", "value": "On", "value_flag": true, "text": "On"}
  {"path": "/c0/bbu", "key": "last_capacity_test", "title": "Last Capacity Test", "value": "14-Nov-2025", "value_date": "2025-11-14", "text": "14-Nov-2025"}
  $ zt_cli_sim --json /c0/p0 show lspeed | pick 'd["command"]["attributes"]'
  {"path": "/c0/p0", "key": "link_speed_supported", "title": "Link Speed Supported", "value": "1.5Gbps, 3.0 Gbps and 6.0 Gbps", "value_gbps_min": 1.5, "value_gbps_max": 6.0, "text": "1.5Gbps, 3.0 Gbps and 6.0 Gbps"}
  {"path": "/c0/p0", "key": "link_speed", "title": "Link Speed", "value": "6.0 Gbps", "value_gbps": 6.0, "text": "6.0 Gbps"}
  $ zt_cli_sim --json /c0 show all | pick '[a for a in d["command"]["attributes"] if a["key"] in ("bus_width", "bus_speed")]'
  {"path": "/c0", "key": "bus_width", "title": "Controller Bus Width", "value": "16 lanes", "value_lanes": 16, "text": "16 lanes"}
  {"path": "/c0", "key": "bus_speed", "title": "Controller Bus Speed", "value": "5.0 Gbps/lane", "value_gbps_per_lane": 5.0, "text": "5.0 Gbps/lane"}

A confirmation answered no (or not at all) is an action declined, its text
the question's message; nothing changes. After a yes the action line is the
command's own, without the prompt before it.

  $ json /c0/p8 remove
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0/p8 remove
    action {"action": "Removing /c0/p8 will take the disk offline.", "path": "/c0/p8", "outcome": "declined"}
    line "The command is aborted."
  $ zt_cli_sim /c0 show | grep -c '^p8 '
  1
  $ echo y | zt_cli_sim --json /c0/p8 remove | pick '[d["command"]["actions"]]'
  [{"action": "Removing port /c0/p8 ...", "path": "/c0/p8", "outcome": "done"}]
  $ json /c0/bbu test
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0/bbu test
    action {"action": "Depending on the Datasafe setting, performing the battery capacity test may\ndisable the write cache on controller /c0 for up to 24 hours.", "path": "/c0/bbu", "outcome": "declined"}
    line "Command aborted.  The battery capacity test command on controller /c0 is not issued."

The unit "add" made is named as data.

  $ use blank8
  $ json /c0 add type=raid1 disk=0-1
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0 add type=raid1  disk=0-1
    created /c0/u0
    action {"action": "Creating new unit on controller /c0 ...", "path": "/c0", "outcome": "done"}
    action {"action": "Setting AutoVerify=ON for the new unit ...", "path": "/c0", "key": "auto_verify", "value": true, "outcome": "done"}
    action {"action": "Setting default Datasafe policy to [balance] for the new unit ...", "path": "/c0", "key": "datasafe", "value": "balance", "outcome": "done"}
    action {"action": "Setting default Command Queuing policy for unit /c0/u0 to [on] ...", "path": "/c0", "key": "command_queuing", "value": true, "outcome": "done"}
    line "The new unit is /c0/u0."
  $ zt_cli_sim --json "$(pick '[d["command"]["created"]]' < out.json)" show | pick '[d["command"]["tables"][0]["rows"][0]["path"]]'
  /c0/u0

A command file's commands carry their line numbers (blank lines counted),
and its error the line that failed; a failure's exit status is in the
document too.

  $ use arch10
  $ printf '/c0/u0 show status\n\n/c0/p0 show identify\n/c9 show\n' > commands
  $ json -f commands
  valid zt_cli/1
  version 2.00.11.022 exit_status 1
  command: /c0/u0 show status
    line 1
    attribute {"path": "/c0/u0", "key": "status", "title": "status", "value": "OK", "value_key": "ok", "text": "OK"}
  command: /c0/p0 show identify
    line 3
    attribute {"path": "/c0/p0", "key": "identify", "title": "Identify Status", "value": false, "text": "off"}
  error: {"source": "CLI", "code": 3, "message": "Error: (CLI:003) Specified controller does not exist.", "line": 4}
  [1]
  $ printf '/c0/u0 show status\n\n/c0/u0 set cache=off bogus\n' > commands
  $ json -f commands
  valid zt_cli/1
  version 2.00.11.022 exit_status 1
  command: /c0/u0 show status
    line 1
    attribute {"path": "/c0/u0", "key": "status", "title": "status", "value": "OK", "value_key": "ok", "text": "OK"}
  error: {"source": "CLI", "code": 81, "message": "Error: (CLI:081) Invalid unit set cache command.", "line": 3}
  [1]

Bytes that are not UTF-8 never reach the document: each becomes U+FFFD,
and the document stays valid.

  $ json /c0/u0 show $'caf\xe9'
  valid zt_cli/1
  version 2.00.11.022 exit_status 0
  command: /c0/u0 show caf\xef\xbf\xbd (esc)
    line "'caf\ufffd' is not a valid unit parameter of the show command."
  $ printf '/c0/u0 show status\xff\n' > commands
  $ zt_cli_sim --json -f commands < /dev/null | pick '[json.dumps(d["commands"][0]["command"])]'
  "/c0/u0 show status\ufffd"
