Background-task schedules: the tables, adding and deleting slots with their
limits and texts, switching schedules on and off, basic verify and the
self-test switches. Every change writes its operation-log line.

  $ export TZ=UTC
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ use arch8

The preset's rebuild schedule is full: adding says so and changes nothing.

  $ run /c0 add rebuild=sun:2:4
  Rebuild schedule full - delete one or more slots before adding.
  
  
  $ run /c0 del rebuild=1
  Removing scheduled rebuild slot [1] ... Done.
  
  $ run /c0 add rebuild=sat:23:24
  Adding scheduled rebuild to slot 1 for [Sat, 11:00PM, 24hr(s)] ... Done.
  
  $ run /c0 show rebuild
  
  Rebuild Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tStatus (esc)
  --------------------------------------------------------
  1\tSat\t11:00pm\t\t24 hr(s)\tenabled (esc)
  2\tMon\t1:00am\t\t 4 hr(s)\tenabled (esc)
  3\tTue\t1:00am\t\t 4 hr(s)\tenabled (esc)
  4\tWed\t1:00am\t\t 4 hr(s)\tenabled (esc)
  5\tThu\t1:00am\t\t 4 hr(s)\tenabled (esc)
  6\tFri\t1:00am\t\t 4 hr(s)\tenabled (esc)
  7\tSat\t1:00am\t\t 4 hr(s)\tenabled (esc)
  
  $ python3 -c "import json; s=json.load(open('system.json'))['controllers'][0]['schedules']['rebuild'][0]; print(s['start'], s['duration'])"
  10020 1440

The 12-hour clock: hour 0 is 12:00AM, hour 12 is 12:00PM.

  $ run /c0 del rebuild=2 rebuild=3
  Removing scheduled rebuild slot [2] ... Done.
  Removing scheduled rebuild slot [3] ... Done.
  
  $ run /c0 add rebuild=sun:0:1 rebuild=SUN:12:1
  Adding scheduled rebuild to slot 2 for [Sun, 12:00AM, 1hr(s)] ... Done.
  Adding scheduled rebuild to slot 3 for [Sun, 12:00PM, 1hr(s)] ... Done.
  

The limits, in the order they are checked.

  $ run /c0 add rebuild=sun:24:1
  Error: (CLI:049) Invalid background task time specification.
  
  
  [1]
  $ run /c0 add rebuild=sun:2:25
  Error: (CLI:049) Invalid background task time specification.
  
  
  [1]
  $ run /c0 add rebuild=xyz:2:1
  Error: (CLI:061) Invalid background task day specification.
  
  
  [1]
  $ run /c0 add rebuild=sun:2:1:5
  Error: (CLI:017) Invalid argument in sched command.
  
  
  [1]
  $ run /c0 add rebuild=
  Error: (CLI:048) Invalid background task slot number.
  
  
  [1]
  $ run /c0 del verify=8
  Error: (CLI:048) Invalid background task slot number.
  
  
  [1]
  $ run /c0 del verify=0
  Error: (CLI:048) Invalid background task slot number.
  
  
  [1]

Switching rebuilds off shows in the table's status; "Done. " and "Done.  "
tell the self-test's enable and disable apart.

  $ run /c0 set rebuild=disable
  Disabling scheduled rebuilds on controller /c0 ... Done.
  
  $ run /c0 set rebuild=disable now
  Error: (CLI:063) Invalid set rebuild command.
  
  
  [1]
  $ run /c0 set rebuild=sometimes
  Error: (CLI:063) Invalid set rebuild command.
  
  
  [1]
  $ run /c0 show rebuild
  
  Rebuild Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tStatus (esc)
  --------------------------------------------------------
  1\tSat\t11:00pm\t\t24 hr(s)\tdisabled (esc)
  2\tSun\t12:00am\t\t 1 hr(s)\tdisabled (esc)
  3\tSun\t12:00pm\t\t 1 hr(s)\tdisabled (esc)
  4\tWed\t1:00am\t\t 4 hr(s)\tdisabled (esc)
  5\tThu\t1:00am\t\t 4 hr(s)\tdisabled (esc)
  6\tFri\t1:00am\t\t 4 hr(s)\tdisabled (esc)
  7\tSat\t1:00am\t\t 4 hr(s)\tdisabled (esc)
  
  $ run /c0 add selftest=mon:13
  Adding scheduled selftest to slot 2 for [Mon, 1:00PM] ... Done.
  
  $ run /c0 set selftest=disable task=smart
  Sending commands to disable SMART selftest ... Done.  
  
  
  $ run /c0 set selftest=enable
  Sending commands to enable all selftests ... Done. 
  
  
  $ run /c0 set selftest=enable task=disk
  Error: (CLI:065) Invalid set selftest command.
  
  
  [1]
  $ run /c0 show selftest
  
  Selftest Schedule for Controller /c0
  ===========================================
  Slot\tDay\tHour\t\tSMART (esc)
  -------------------------------------------
  1\tMon\t12:00am\t\tenabled (esc)
  2\tMon\t1:00pm\t\tenabled (esc)
  3\t-  \t-   \t\tenabled (esc)
  4\t-  \t-   \t\tenabled (esc)
  5\t-  \t-   \t\tenabled (esc)
  6\t-  \t-   \t\tenabled (esc)
  7\t-  \t-   \t\tenabled (esc)
  

Basic verify: the single preferred-start line replaces the table; the
verify slots still take adds, with a warning.

  $ run /c0 show verify
  
  Verify Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tAdvVerify (esc)
  --------------------------------------------------------
  1\tSat\t2:00am\t\t 5 hr(s)\t (esc)
  2\t-  \t-   \t\t-          \t (esc)
  3\t-  \t-   \t\t-          \t (esc)
  4\t-  \t-   \t\t-          \t (esc)
  5\t-  \t-   \t\t-          \t (esc)
  6\t-  \t-   \t\t-          \t (esc)
  7\t-  \t-   \t\t-          \t (esc)
  
  
  $ run /c0 set verify=basic pref=sun:5
  Setting /c0 basic verify preferred time to [Sun, 5:00AM] ... Done.
  
  $ run /c0 show verify
  /c0 basic verify weekly preferred start: Sunday, 5:00AM
  
  $ run /c0 add verify=wed:3:2
  WARNING: A background verify task will be added to the schedule,
  however, this operation is associated with Advanced Verify only,
  and not Basic Verify.
  
  Adding scheduled verify to slot 2 for [Wed, 3:00AM, 2hr(s)] ... Done.
  
  $ run /c0 set verify=basic pref=sun:25
  Error: (CLI:049) Invalid background task time specification.
  
  
  [1]
  $ run /c0 set verify=advanced
  Enabling scheduled verifies on controller /c0 ...  Done.
  
  $ run /c0 show verify
  
  Verify Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tAdvVerify (esc)
  --------------------------------------------------------
  1\tSat\t2:00am\t\t 5 hr(s)\ton (esc)
  2\tWed\t3:00am\t\t 2 hr(s)\ton (esc)
  3\t-  \t-   \t\t-          \ton (esc)
  4\t-  \t-   \t\t-          \ton (esc)
  5\t-  \t-   \t\t-          \ton (esc)
  6\t-  \t-   \t\t-          \ton (esc)
  7\t-  \t-   \t\t-          \ton (esc)
  
  
  $ run /c0 del verify=2
  Removing scheduled verify slot [2]... Done.
  
  $ run /c0 del verify=2
  Task has already been deleted.
  
  $ run /c0 del verify=1
  Cannot delete last scheduled task. At least one task must remain.
  

Architecture 4 has no basic verify.

  $ use arch4
  $ run /c0 set verify=basic
  Error: (CLI:148) Basic/Advanced Verify not supported.
  
  
  [1]
  $ run /c0 set verify=disable
  Disabling scheduled verifies on controller /c0 ...  Done.
  
  $ run /c0 show verify
  
  Verify Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tStatus (esc)
  --------------------------------------------------------
  1\tSat\t2:00am\t\t 5 hr(s)\tdisabled (esc)
  2\t-  \t-   \t\t-          \tdisabled (esc)
  3\t-  \t-   \t\t-          \tdisabled (esc)
  4\t-  \t-   \t\t-          \tdisabled (esc)
  5\t-  \t-   \t\t-          \tdisabled (esc)
  6\t-  \t-   \t\t-          \tdisabled (esc)
  7\t-  \t-   \t\t-          \tdisabled (esc)
  
  

The operation log, both controllers' changes.

  $ cut -c25- system.json.d/var/log/zt_mgmt.log
   CLI [Set Rebuild Task(controller=0, slot=1, start=delete: Success]
   CLI [Set Rebuild Task(controller=0, slot=1, start=Sat.23:00, duration=1440): Success]
   CLI [Set Rebuild Task(controller=0, slot=2, start=delete: Success]
   CLI [Set Rebuild Task(controller=0, slot=3, start=delete: Success]
   CLI [Set Rebuild Task(controller=0, slot=2, start=Sun.00:00, duration=60): Success]
   CLI [Set Rebuild Task(controller=0, slot=3, start=Sun.12:00, duration=60): Success]
   CLI [Disable Rebuild Schedule(controller=0): Success]
   CLI [Set Selftest Task(controller=0, slot=2, start=Mon.13:00): Success]
   CLI [Set Selftest Flags(controller=0, flags=1(DMA)): Success]
   CLI [Set Selftest Flags(controller=0, flags=3(DMA|SMART)): Success]
   CLI [Basic Verify Schedule(controller=0): Success]
   CLI [Set Verify Task(controller=0, slot=2, start=Wed.03:00, duration=120): Success]
   CLI [Advance Verify Schedule(controller=0): Success]
   CLI [Set Verify Task(controller=0, slot=2, start=delete: Success]
   CLI [Disable Verify Schedule(controller=0): Success]

The older "sched" command: the table without a word, "add" with d, h and t
words, "remove", and the switches ("s0"/"s1" pick one self-test).

  $ use arch8
  $ for line in "sched bogus c0" "sched rebuild c9" "sched rebuild c0 remove 1" \
  >     "sched rebuild c0 add d6 h23 t24" "sched rebuild c0 add d7 h1 t1" "sched rebuild c0 add d1 h1" \
  >     "sched rebuild c0 add h1 d1 t1" "sched rebuild c0 add d1 h1 t1 x" "sched rebuild c0 remove 8" \
  >     "sched rebuild c0 remove 2 x" "sched rebuild c0 frob" "sched rebuild c0 disable" \
  >     "sched rebuild c0 enable" "sched verify c0 enable" "sched selftest c0 add d1 h13 t2" \
  >     "sched selftest c0 remove 1" "sched selftest c0 add d1 h13" "sched selftest c0 disable s1" \
  >     "sched selftest c0 enable" "sched selftest c0 enable s2"; do
  >   printf '%s: ' "$line"; run $line 2>&1 | grep -v '^$' | tr '\n' '|'; echo
  > done
  sched bogus c0: Error: (CLI:017) Invalid argument in sched command.|
  sched rebuild c9: Error: (CLI:003) Specified controller does not exist.|
  sched rebuild c0 remove 1: Removing scheduled rebuild slot [1] ... Done.|
  sched rebuild c0 add d6 h23 t24: Adding scheduled rebuild to slot 1 for [Sat, 11:00PM, 24hr(s)] ... Done.|
  sched rebuild c0 add d7 h1 t1: Error: (CLI:049) Invalid background task time specification.|
  sched rebuild c0 add d1 h1: Error: (CLI:049) Invalid background task time specification.|
  sched rebuild c0 add h1 d1 t1: Error: (CLI:049) Invalid background task time specification.|
  sched rebuild c0 add d1 h1 t1 x: Error: (CLI:017) Invalid argument in sched command.|
  sched rebuild c0 remove 8: Error: (CLI:048) Invalid background task slot number.|
  sched rebuild c0 remove 2 x: Error: (CLI:017) Invalid argument in sched command.|
  sched rebuild c0 frob: Error: (CLI:017) Invalid argument in sched command.|
  sched rebuild c0 disable: Disabling scheduled rebuilds on controller /c0 ... Done.|
  sched rebuild c0 enable: Enabling scheduled rebuilds on controller /c0 ... Done.|
  sched verify c0 enable: Enabling scheduled verifies on controller /c0 ...  Done.|
  sched selftest c0 add d1 h13 t2: Error: (CLI:017) Invalid argument in sched command.|
  sched selftest c0 remove 1: Removing scheduled selftest slot [1] ... Done.|
  sched selftest c0 add d1 h13: Adding scheduled selftest to slot 1 for [Mon, 1:00PM] ... Done.|
  sched selftest c0 disable s1: Sending commands to disable selftest task 1...Done.  |
  sched selftest c0 enable: Sending commands to enable all selftest tasks ... Done. |
  sched selftest c0 enable s2: Error: (CLI:017) Invalid argument in sched command.|
  $ run sched rebuild c0
  
  Rebuild Schedule for Controller /c0
  ========================================================
  Slot\tDay\tHour\t\tDuration\tStatus (esc)
  --------------------------------------------------------
  1\tSat\t11:00pm\t\t24 hr(s)\tenabled (esc)
  2\tMon\t1:00am\t\t 4 hr(s)\tenabled (esc)
  3\tTue\t1:00am\t\t 4 hr(s)\tenabled (esc)
  4\tWed\t1:00am\t\t 4 hr(s)\tenabled (esc)
  5\tThu\t1:00am\t\t 4 hr(s)\tenabled (esc)
  6\tFri\t1:00am\t\t 4 hr(s)\tenabled (esc)
  7\tSat\t1:00am\t\t 4 hr(s)\tenabled (esc)
  
  $ run sched selftest c0
  
  Selftest Schedule for Controller /c0
  ===========================================
  Slot\tDay\tHour\t\tSMART (esc)
  -------------------------------------------
  1\tMon\t1:00pm\t\tenabled (esc)
  2\t-  \t-   \t\tenabled (esc)
  3\t-  \t-   \t\tenabled (esc)
  4\t-  \t-   \t\tenabled (esc)
  5\t-  \t-   \t\tenabled (esc)
  6\t-  \t-   \t\tenabled (esc)
  7\t-  \t-   \t\tenabled (esc)
  
  $ cut -c25- system.json.d/var/log/zt_mgmt.log | tail -9
   CLI [Set Rebuild Task(controller=0, slot=1, start=delete: Success]
   CLI [Set Rebuild Task(controller=0, slot=1, start=Sat.23:00, duration=1440): Success]
   CLI [Disable Rebuild Schedule(controller=0): Success]
   CLI [Enable Rebuild Schedule(controller=0): Success]
   CLI [Advance Verify Schedule(controller=0): Success]
   CLI [Set Selftest Task(controller=0, slot=1, start=delete: Success]
   CLI [Set Selftest Task(controller=0, slot=1, start=Mon.13:00): Success]
   CLI [Set Selftest Flags(controller=0, flags=1(DMA)): Success]
   CLI [Set Selftest Flags(controller=0, flags=3(DMA|SMART)): Success]
  $ use arch3
  $ run sched rebuild c0
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run sched rebuild c0 add d1 h1 t1
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]

The shell-level "show selftest" lists every controller's table.

  $ use arch4
  $ run show selftest
  
  Selftest Schedule for Controller /c0
  ===========================================
  Slot\tDay\tHour\t\tSMART (esc)
  -------------------------------------------
  1\tMon\t12:00am\t\tenabled (esc)
  2\t-  \t-   \t\tenabled (esc)
  3\t-  \t-   \t\tenabled (esc)
  4\t-  \t-   \t\tenabled (esc)
  5\t-  \t-   \t\tenabled (esc)
  6\t-  \t-   \t\tenabled (esc)
  7\t-  \t-   \t\tenabled (esc)
  
