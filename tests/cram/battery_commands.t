The battery unit's commands: the capacity test with its question, enabling
and disabling, and their errors. The virtual firmware runs the test on its
clock: Testing, then Charging, then OK, posting its events.

  $ export TZ=UTC
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ use arch8

The errors: the path alone, an unknown word ("installbat" too), "q" for
disable, a second word after the test's.

  $ run /c0/bbu
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu installbat
  Error: (CLI:051) Invalid BBU command.
  
  
  [1]
  $ run /c0/bbu disable q
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu test quiet now
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu test soon
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]
  $ run /c0/bbu enable now
  Error: (CLI:052) Invalid BBU command syntax.
  
  
  [1]

The question: no blank before "?"; an empty answer declines, "yes" goes on.

  $ run /c0/bbu test
  Depending on the Datasafe setting, performing the battery capacity test may
  disable the write cache on controller /c0 for up to 24 hours.
  Do you want to continue? Y|N [N]: Command aborted.  The battery capacity test command on controller /c0 is not issued.
  
  $ printf 'maybe\nyes\n' | zt_cli_sim /c0/bbu test
  Depending on the Datasafe setting, performing the battery capacity test may
  disable the write cache on controller /c0 for up to 24 hours.
  Do you want to continue? Y|N [N]: Depending on the Datasafe setting, performing the battery capacity test may
  disable the write cache on controller /c0 for up to 24 hours.
  Do you want to continue? Y|N [N]: Sending battery capacity test message to /c0/bbu ... Done.
  The write cache will be resumed when the test is completed
  with no error.
  

The test runs on the virtual clock and the last test date follows it.

  $ run /c0/bbu show status
  /c0/bbu BBU Status                = Testing
  
  $ zt_vhost advance system.json 3600
  $ run /c0/bbu show status lasttest ready
  /c0/bbu BBU Status                = Charging
  /c0/bbu Last Capacity Test        = 01-Jan-2026
  /c0/bbu BBU Ready                 = No
  
  $ zt_vhost advance system.json 7200
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = OK
  
  $ run /c0/bbu show tempstat
  /c0/bbu Battery Temperature Status= OK
  
  $ run /c0 show alarms | tail -6
  c0   [Thu Jan 01 2026 00:00:00]  INFO      (0x04:0x004E): Battery capacity test started
  c0   [Thu Jan 01 2026 01:00:00]  INFO      (0x04:0x0050): Battery capacity test completed
  c0   [Thu Jan 01 2026 01:00:00]  INFO      (0x04:0x0055): Battery charging started
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0035): Migration completed: unit=1
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0056): Battery charging completed
  

Disabling asks too; enabling does not. A disabled unit is off.

  $ run /c0/bbu disable
  Disabling BBU will leave the write cache on controller /c0 unprotected
  against power failure.
  Do you want to continue? Y|N [N]: Command aborted.  The BBU is not disabled on controller /c0.
  
  $ run /c0/bbu disable quiet
  Sending disable BBU message to /c0/bbu ... Done.
  Disabling of all unit write caching on controller /c0 is recommended.
  
  $ run /c0/bbu show module
  Error: (CLI:059) Battery Backup Unit is not present.
  
  
  [1]
  $ run /c0/bbu enable
  Sending enable BBU message to /c0/bbu ... Done.
  
  $ run /c0/bbu show module
  /c0/bbu Online State              = On
  
  $ cut -c25- system.json.d/var/log/zt_mgmt.log
   CLI [Start BBU Battery Test(controller=0): Success]
   CLI [Disable BBU(controller=0): Success]
   CLI [Enable BBU(controller=0): Success]

"start" runs the capacity test ("test=capacity", with the test's words) or
the high-current test, which measures the voltage under load at once;
"stop" stops a capacity test and the battery recharges. Both are refused up
to architecture 6.

  $ for words in "start" "start now" "start test=slow" "start test=highcurrent q" \
  >     "stop test=highcurrent" "stop test=capacity now"; do
  >   printf '%s: ' "$words"; run /c0/bbu $words 2>&1 | grep -v '^$' | tr '\n' '|'; echo
  > done
  start: Error: (CLI:052) Invalid BBU command syntax.|
  start now: Error: (CLI:052) Invalid BBU command syntax.|
  start test=slow: Error: (CLI:052) Invalid BBU command syntax.|
  start test=highcurrent q: Error: (CLI:052) Invalid BBU command syntax.|
  stop test=highcurrent: Error: (CLI:052) Invalid BBU command syntax.|
  stop test=capacity now: Error: (CLI:052) Invalid BBU command syntax.|
  $ run /c0/bbu start test=capacity quiet
  Sending battery capacity test message to /c0/bbu ... Done.
  The write cache will be resumed when the test is completed
  with no error.
  
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = Testing
  
  $ run /c0/bbu stop
  Sending stop battery capacity test message to /c0/bbu ... Done.
  
  $ run /c0/bbu show status
  /c0/bbu BBU Status                = Charging
  
  $ run /c0/bbu start test=highcurrent
  Sending start high current battery test message to /c0/bbu ... Done.
  
  $ run /c0/bbu show voltage
  /c0/bbu battery voltage = 9810 mv
  /c0/bbu battery voltage measured at time of high current test = 9660 mv
  /c0/bbu battery charge voltage level = Full Charge
  
  $ run /c0/bbu stop test=capacity
  Sending stop battery capacity test message to /c0/bbu ... Done.
  
  $ run /c0 show alarms | tail -6
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0056): Battery charging completed
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x004E): Battery capacity test started
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0055): Battery charging started
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0051): Battery health check started
  c0   [Thu Jan 01 2026 03:00:00]  INFO      (0x04:0x0052): Battery health check completed
  
  $ cut -c25- system.json.d/var/log/zt_mgmt.log | tail -4
   CLI [Start BBU Battery Test(controller=0): Success]
   CLI [Stop BBU Battery Test(controller=0): Success]
   CLI [Start BBU High Current Test(controller=0): Success]
   CLI [Stop BBU Battery Test(controller=0): Success]
  $ use arch6
  $ run /c0/bbu start test=highcurrent
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/bbu stop
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
