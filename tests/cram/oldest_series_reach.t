What the oldest series (architecture 3) answers like the newer ones: its
diagnostic report, its tasks on the virtual clock and faults aimed at its
parameter reads; and what it does not: a commit.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_vhost create default system.json

The diagnostic report prints without the controller log section; the
series keeps a short diagnostic text (the whole lines that fit one of its
parameters). The shell-wide report goes on over every controller.

  $ run /c4 show diag | sed -n '/^=====/,$p'
  ==========================================================================
  Diagnostic Information on Controller //vhost01.lab.example/c4 ...
  --------------------------------------------------------------------------
  
  DIAG firmware FE7X 1.05.00.032
  DIAG trigger flags 0x0000, trigger count 1
  DIAG trigger events: ctlreset 0, fwassert 0, driveerr 0
  DIAG port 0: reallocated sectors 0, pending I/O 0
  DIAG port 1: reallocated sectors 0, pending I/O 1
  
  
  $ run info c4 diag | sed -n '/^Diagnostic/,$p'
  Diagnostic Information on Controller //vhost01.lab.example/c4 ...
  --------------------------------------------------------------------------
  
  DIAG firmware FE7X 1.05.00.032
  DIAG trigger flags 0x0000, trigger count 1
  DIAG trigger events: ctlreset 0, fwassert 0, driveerr 0
  DIAG port 0: reallocated sectors 0, pending I/O 0
  DIAG port 1: reallocated sectors 0, pending I/O 1
  
  
  $ run show diag 2>&1 | grep -E '^Diagnostic Information|^\(|Controller Log'; echo "exit ${PIPESTATUS[0]}"
  Diagnostic Information on Controller //vhost01.lab.example/c0 ...
  //vhost01.lab.example/c0 Controller Log Information ...
  Diagnostic Information on Controller //vhost01.lab.example/c1 ...
  //vhost01.lab.example/c1 Controller Log Information ...
  Diagnostic Information on Controller //vhost01.lab.example/c2 ...
  //vhost01.lab.example/c2 Controller Log Information ...
  Diagnostic Information on Controller //vhost01.lab.example/c3 ...
  //vhost01.lab.example/c3 Controller Log Information ...
  Diagnostic Information on Controller //vhost01.lab.example/c4 ...
  exit 0

A commit is routed to the back ends of architectures 3 and 4, but neither
lays out a commit request: both keep refusing it.

  $ run /c4 commit
  Committing transactions on controller /c4 ...Failed.
  (0x0B:0x0002): Feature not supported
  
  
  [1]
  $ run /c3 commit
  Committing transactions on controller /c3 ...Failed.
  (0x0B:0x0002): Feature not supported
  
  
  [1]

The clock moves the series' verify and rebuild like any other.

  $ zt_vhost create arch3 system.json
  $ run /c0/u0 start verify
  Sending start verify message to /c0/u0 ... Done.
  
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    VERIFYING      -       0%      -       931.513   ON     -      
  u1    RAID-5    REBUILDING     37%     -       64K     1863.03   ON     -      
  
  $ zt_vhost advance system.json 600
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    VERIFYING      -       25%     -       931.513   ON     -      
  u1    RAID-5    REBUILDING     70%     -       64K     1863.03   ON     -      
  
  $ zt_vhost advance system.json 100000
  $ run /c0 show unitstatus
  
  Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy
  ------------------------------------------------------------------------------
  u0    RAID-1    OK             -       -       -       931.513   ON     -      
  u1    RAID-5    OK             -       -       64K     1863.03   ON     -      
  
  $ run /c0 show alarms | grep -E 'complete'
  c0   -                           INFO      (0x0F:0x0005): Rebuild complete: Unit #1
  c0   -                           INFO      (0x0F:0x002B): Verify complete: Unit #0

A fault can target one of its parameter reads (here the model, table 0x0402
index 8), once.

  $ zt_vhost fault system.json parameter=0x0402:8 legacy-status=0xC1 legacy-flags=0x15
  $ run /c0 show model
  (0x0E:0x15C1): Parameter table does not exist
  
  
  [1]
  $ run /c0 show model
  /c0 Model = ZC-2208
  
