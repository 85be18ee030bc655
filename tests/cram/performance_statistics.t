The drive performance monitor: the controller's "set pmstat" and "show
pmstat" report, a port's "show dpmstat" tables of every type and "set
dpmstat=clear", on architectures 7, 8 and 10, and the refusals below.

  $ export TZ=UTC
  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }
  $ edit() { python3 -c "import json,sys; d=json.load(open('system.json')); c=d['controllers'][0]; exec(sys.argv[1]); json.dump(d, open('system.json','w'))" "$1"; }

Architecture 10, monitor off: the configuration block and every port's
row; ports without a unit show dashes, and from architecture 8 on, the
controller's table leaves out ports without a drive.

  $ use arch10
  $ run /c0 show pmstat
  Drive Performance Monitor Configuration for /c0 ...
  Performance Monitor: OFF
  Version: 1
  Capability: 15
  Max commands for averaging: 100
  Max latency commands to save: 10
  Requested data: Instantaneous Drive Statistics
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ------------------------------------------------------------------------
  p0     OK               u0     2       1500    64.453       0         
  p1     OK               u0     2       1500    64.453       0         
  p2     OK               u0     2       1500    64.453       0         
  p3     OK               u0     2       1500    64.453       0         
  p4     REBUILDING       u1     2       1500    64.453       0         
  p5     REBUILDING       u1     2       1500    64.453       0         
  p6     REBUILDING       u1     2       1500    64.453       0         
  p7     REBUILDING       u1     2       1500    64.453       0         
  p8     OK               -      -       -       -            -         
  p9     OK               u3     2       1500    64.453       0         
  
  $ run /c0 show dpmstat type=ra
  Drive Performance Monitor Configuration for /c0 ...
  Performance Monitor: OFF
  Version: 1
  Capability: 15
  Max commands for averaging: 100
  Max latency commands to save: 10
  Requested data: Running Average Drive Statistics
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ------------------------------------------------------------------------
  p0     OK               u0     2       120     8.008        6         
  p1     OK               u0     2       121     8.018        6         
  p2     OK               u0     2       122     8.027        6         
  p3     OK               u0     2       123     8.037        6         
  p4     REBUILDING       u1     2       124     8.047        6         
  p5     REBUILDING       u1     2       125     8.057        6         
  p6     REBUILDING       u1     2       126     8.066        6         
  p7     REBUILDING       u1     2       127     8.076        6         
  p8     OK               -      -       -       -            -         
  p9     OK               u3     2       129     8.096        6         
  
  $ run /c0 show pmstat type=ext
  Extended Drive Statistics for /c0 ...
  
                    Sectors                            Commands           
         -----------------------------  ---------------------------------------  
  Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
  ------------------------------------------------------------------------------
  p0     48213     20517     311        6120      2890      40         17        
  p1     48214     20517     311        6120      2890      40         17        
  p2     48215     20517     311        6120      2890      40         17        
  p3     48216     20517     311        6120      2890      40         17        
  p4     48217     20517     311        6120      2890      40         17        
  p5     48218     20517     311        6120      2890      40         17        
  p6     48219     20517     311        6120      2890      40         17        
  p7     48220     20517     311        6120      2890      40         17        
  p8     48221     20517     311        6120      2890      40         17        
  p9     48222     20517     311        6120      2890      40         17        
  

A port's tables, each with its own header (69 dashes where the
controller's has 72).

  $ run /c0/p1 show dpmstat
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p1     OK               u0     2       1500    64.453       0         
  
  $ run /c0/p1 show pmstat type=inst type=ra type=raondisk type=ext
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p1     OK               u0     2       1500    64.453       0         
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p1     OK               u0     2       121     8.018        6         
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p1     OK               u0     1       96      5.967        7         
  
                    Sectors                            Commands           
         -----------------------------  ----------------------------------------
  Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
  ------------------------------------------------------------------------------
  p1     48214     20517     311        6120      2890      40         17        
  
  $ run /c0/p2 show dpmstat type=histdata
  
                                
  Port   Status           Unit   
  ------------------------------
  p2     OK               u0     
  
  Bin     Response Time(ms)      IO Count
  -----------------------------------------------
  1       1                      4194         
  2       2                      4194         
  3       3                      2097         
  4       4                      2097         
  5       5                      1048         
  6       6                      1048         
  7       7                      524          
  8       8                      524          
  9       9                      262          
  10      10                     262          
  11      20                     131          
  12      30                     131          
  13      40                     65           
  14      50                     65           
  15      60                     32           
  16      70                     32           
  17      80                     16           
  18      90                     16           
  19      100                    8            
  20      200                    8            
  21      300                    0            
  22      400                    0            
  23      500                    0            
  24      600                    0            
  25      700                    0            
  26      800                    0            
  27      900                    0            
  28      1000                   0            
  29      2000                   0            
  30      3000                   0            
  31      4000                   0            
  32      5000                   0            
  33      6000                   0            
  34      7000                   0            
  35      8000                   0            
  36      9000                   0            
  37      10000                  0            
  38      10000+                 0            
  
  $ run /c0/p2 show dpmstat type=histdataondisk | tail -3
  37      10000                  0            
  38      10000+                 0            
  
  $ run /c0/p1 show dpmstat type=lct type=lctondisk
  
                                
  Port   Status           Unit   
  ------------------------------
  p1     OK               u0     
  
                       Resp
  Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------
  ------------------------------------------------------------------------------
  2025-12-31 23:50:00  251.000  28 00 00 00 10 00 00 00 80 00 00 00 00 00 00 00 
  2025-12-31 23:55:00  1500.000 2a 00 00 01 00 00 00 00 08 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  
                                
  Port   Status           Unit   
  ------------------------------
  p1     OK               u0     
  
                       Resp
  Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------
  ------------------------------------------------------------------------------
  0000-00-00 00:00:00  120.000  35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  0000-00-00 00:00:00  00.000   00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  

A drive in no unit: dashes for its figures and its long commands' times.

  $ run /c0/p8 show dpmstat type=inst type=lct | head -12
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p8     OK               -      -       -       -            -         
  
                                
  Port   Status           Unit   
  ------------------------------
  p8     OK               -      
  
                       Resp
  $ run /c0/p1 show dpmstat type=nonsense
  Error: (CLI:146) Invalid performance statistics type in command.
  
  
  [1]
  $ run /c0/p1 show dpmstat help | head -3
  
    /cx/px show dpmstat [type=inst|ra|lct|histdata|ext]   (5200M and higher)
    /cx/px show dpmstat type=raondisk|lctondisk           (5200M and higher)

An extended counter above 99,999,999 does not fit its column.

  $ edit 'c["drives"][1]["counters"] = [100000000, 99999999, 1, 2, 3, 4, 5]'
  $ run /c0/p1 show dpmstat type=ext
  
                    Sectors                            Commands           
         -----------------------------  ----------------------------------------
  Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
  ------------------------------------------------------------------------------
  p1     ########  99999999  1          2         3         4          5         
  

Switched on, the monitor sees the drives' I/O as the virtual clock moves:
each minute is one more sample period, so the numbers grow. A read alone
changes nothing: what the system file holds is what the first read shows.

  $ run /c0 set pmstat=on
  Setting Drive Performance Monitoring on /c0 to [on] ... Done.
  
  $ run /c0 show pmstat | sed -n '1,2p'
  Drive Performance Monitor Configuration for /c0 ...
  Performance Monitor: ON
  $ run /c0/p3 show dpmstat type=ext
  
                    Sectors                            Commands           
         -----------------------------  ----------------------------------------
  Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush
  ------------------------------------------------------------------------------
  p3     48216     20517     311        6120      2890      40         17        
  
  $ run /c0/p3 show dpmstat type=ext | grep '^p'
  p3     48216     20517     311        6120      2890      40         17        
  $ edit 'c["drives"][3]["counters"] = [1000, 2000, 3, 40, 50, 6, 7]'
  $ run /c0/p3 show dpmstat type=ext | grep '^p'
  p3     1000      2000      3          40        50        6          7         
  $ run /c0/p3 show dpmstat type=ext | grep '^p'
  p3     1000      2000      3          40        50        6          7         
  $ zt_vhost advance system.json 119
  $ run /c0/p3 show dpmstat type=ext | grep '^p'
  p3     3240      3024      19         72        66        8          8         
  $ run /c0/p3 show dpmstat type=ra | grep '^p'
  p3     OK               u0     2       101     6.375        4         
  $ run /c0/p3 show dpmstat type=ra type=lct | grep '^20'
  2025-12-31 23:50:00  253.000  28 00 00 00 10 00 00 00 80 00 00 00 00 00 00 00 
  2025-12-31 23:55:00  1500.000 2a 00 00 01 00 00 00 00 08 00 00 00 00 00 00 00 

Clearing: no type word clears the running averages (with the note on the
histogram); "ra" runs into the path without a blank.

  $ run /c0/p3 set dpmstat=clear
  Clearing Drive Performance Monitor running average data on/c0/p3 ... Done.
  Please note this clears the Running Average and Histogram data.
  
  $ run /c0/p3 set pmstat=clear type=lct type=ext
  Clearing Drive Performance Monitor long command times data on /c0/p3 ... Done.
  Clearing Performance Monitor extended drive statistics on /c0/p3 ... Done.
  
  $ run /c0/p3 set dpmstat=clear type=everything
  Error: (CLI:087) Invalid port set command.
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x0103:3 firmware-error=0x01D2
  $ run /c0/p3 set dpmstat=clear type=ra
  Clearing Drive Performance Monitor running average data on/c0/p3 ... Failed.
  (0x03:0x01D2): Parameter not changeable 
  
  
  [1]
  $ zt_vhost clear-faults system.json
  $ run /c0 set pmstat=off
  Setting Drive Performance Monitoring on /c0 to [off] ... Done.
  

The switch's own checks: on or off as the last word (14). A refused switch
says "Failed." and raises nothing.

  $ run /c0 set pmstat=maybe
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ run /c0 set dpmstat=on extra
  Error: (CLI:014) Invalid argument in set command.
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x0009:4 firmware-error=0x01D2
  $ run /c0 set pmstat=on
  Setting Drive Performance Monitoring on /c0 to [on] ... Failed.
  
  $ zt_vhost clear-faults system.json

The report's kinds: "type=" must appear (56); unknown kinds are 146.

  $ run /c0 show pmstat inst
  Error: (CLI:056) Invalid argument in show command.
  
  
  [1]
  $ run /c0 show pmstat type=lct
  Error: (CLI:146) Invalid performance statistics type in command.
  
  
  [1]
  $ zt_vhost fault system.json parameter=0x0009:5 firmware-error=0x010C
  $ run /c0 show pmstat
  Drive Performance Monitor Configuration for /c0 ...
  Performance Monitor: OFF
  API pmstat config interface failed.
  
  $ zt_vhost clear-faults system.json

Monitor configurations the firmware reports oddly: a tick period above a
second and more averaging commands than the trace holds give zeros, not a
crash.

  $ edit 'c["monitor"]["tickNanoseconds"] = 2000000000'
  $ run /c0/p1 show dpmstat type=inst | grep '^p'
  p1     OK               u0     0       0       0.000        0         
  $ edit 'c["monitor"]["tickNanoseconds"] = 1000; c["monitor"]["averagedCommands"] = 65535; c["monitor"]["longCommands"] = 65535'
  $ run /c0/p1 show dpmstat type=inst | grep '^p'
  p1     OK               u0     2       121     3.551        4         
  $ run /c0/p1 show dpmstat type=lct | grep -c '^0000-00-00'
  998

Architecture 8 and 7: every table of a port (its data rows: the port's
row, the first and last bins, the long commands that took time), and a clear.

  $ tables() { for t in inst ra raondisk ext histdata histdataondisk lct lctondisk; do echo "type=$t"; run "$1" show dpmstat type=$t | grep -E '^(p[0-9]+ |1  |38 |[0-9-]{10} [0-9:]{8}  [1-9])' | head -3; done; }
  $ use arch8
  $ tables /c0/p0
  type=inst
  p0     OK               u0     2       1500    64.453       0         
  type=ra
  p0     OK               u0     2       120     8.008        6         
  type=raondisk
  p0     OK               u0     1       95      5.957        7         
  type=ext
  p0     48213     20517     311        6120      2890      40         17        
  type=histdata
  p0     OK               u0     
  1       1                      4000         
  38      10000+                 0            
  type=histdataondisk
  p0     OK               u0     
  1       1                      4097         
  38      10000+                 0            
  type=lct
  p0     OK               u0     
  2025-12-31 23:50:00  250.000  28 00 00 00 10 00 00 00 80 00 00 00 00 00 00 00 
  2025-12-31 23:55:00  1500.000 2a 00 00 01 00 00 00 00 08 00 00 00 00 00 00 00 
  type=lctondisk
  p0     OK               u0     
  0000-00-00 00:00:00  120.000  35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  $ run /c0 show pmstat type=ra | tail -4
  p11    OK               -      -       -       -            -         
  p12    RECOVERY         u4     2       132     8.125        6         
  p13    RECOVERY         u4     2       133     8.135        6         
  
  $ run /c0/p0 show dpmstat type=ra
  
                                 Queue           Xfer         Resp
  Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)
  ---------------------------------------------------------------------
  p0     OK               u0     2       120     8.008        6         
  
  $ use arch7
  $ tables /c0/p1
  type=inst
  p1     DEGRADED         u0     2       1500    64.453       0         
  type=ra
  p1     DEGRADED         u0     2       121     8.018        6         
  type=raondisk
  p1     DEGRADED         u0     1       96      5.967        7         
  type=ext
  p1     48214     20517     311        6120      2890      40         17        
  type=histdata
  p1     DEGRADED         u0     
  1       1                      4097         
  38      10000+                 0            
  type=histdataondisk
  p1     DEGRADED         u0     
  1       1                      4194         
  38      10000+                 0            
  type=lct
  p1     DEGRADED         u0     
  2025-12-31 23:50:00  251.000  28 00 00 00 10 00 00 00 80 00 00 00 00 00 00 00 
  2025-12-31 23:55:00  1500.000 2a 00 00 01 00 00 00 00 08 00 00 00 00 00 00 00 
  type=lctondisk
  p1     DEGRADED         u0     
  0000-00-00 00:00:00  120.000  35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 
  $ run /c0 show pmstat | tail -3
  p22    NOT-PRESENT      -      -       -       -            -         
  p23    NOT-PRESENT      -      -       -       -            -         
  
  $ run /c0/p0 set dpmstat=clear type=ra
  Clearing Drive Performance Monitor running average data on/c0/p0 ... Done.
  Please note this clears the Running Average and Histogram data.
  

Architecture 4: no monitor (149), for the controller and the clear; the
port's own tables are still read.

  $ use arch4
  $ run /c0 show pmstat
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ run /c0 set pmstat=on
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ run /c0/p0 set dpmstat=clear
  Error: (CLI:149) Feature not supported.
  
  
  [1]
  $ run /c0/p0 show dpmstat type=ext
  Extended drive statistics is not supported for this controller type/model.
  
