The controller summary: "show" at the root, in both output styles. Rows
follow the order of the controller names, so c10 and c11 come before c2.

  $ cp "$FIXTURES/twelve_controllers.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ run() { zt_cli_sim "$@" < /dev/null; }

  $ run show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    4         4        2       1       4       2      OK       
  c1    ZC-6016S     2         2        1       0       4       2      Off      
  c10   ZC-6216SE    1         1        0       0       4       2      -        
  c11   ZC-5112      12        0        0       0       4       2      -        
  c2    ZC-5224ML    24        3        2       0       4       2      Charging 
  c3    ZC-5216M     16        1        0       0       4       2      -        
  c4    ZC-5108      8         2        1       1       4       2      WeakBat  
  c5    ZC-5108      8         0        0       0       4       2      -        
  c6    ZC-5104      4         0        0       0       4       2      -        
  c7    ZC-5108      8         1        0       0       4       2      -        
  c8    ZC-5216M     16        0        0       0       4       2      -        
  c9    ZC-6016S     0         0        0       0       4       2      -        
  

The same through the shell's own path, and in a command file.

  $ run //lab7 show | head -4
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    4         4        2       1       4       2      OK       
  $ printf 'show\n' > commands
  $ zt_cli_sim -f commands < /dev/null | head -5
  //lab7> show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    4         4        2       1       4       2      OK       

The old output style lists model and port count.

  $ ZT_CLI_STYLE=old zt_cli_sim show < /dev/null
  List of controllers
  -------------------
  Controller 0: ZC-6216SE (4)
  Controller 1: ZC-6016S (2)
  Controller 10: ZC-6216SE (1)
  Controller 11: ZC-5112 (12)
  Controller 2: ZC-5224ML (24)
  Controller 3: ZC-5216M (16)
  Controller 4: ZC-5108 (8)
  Controller 5: ZC-5108 (8)
  Controller 6: ZC-5104 (4)
  Controller 7: ZC-5108 (8)
  Controller 8: ZC-5216M (16)
  Controller 9: ZC-6016S (0)
  

A port count that cannot be read is reported where that controller's row
comes; the row shows 0 ports and the other controllers are listed as usual.

  $ zt_vhost fault system.json path=/dev/zta254 parameter=0x0403:3 firmware-error=0x010C
  $ run show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    4         4        2       1       4       2      OK       
  c1    ZC-6016S     2         2        1       0       4       2      Off      
  c10   ZC-6216SE    1         1        0       0       4       2      -        
  c11   ZC-5112      12        0        0       0       4       2      -        
  c2    ZC-5224ML    24        3        2       0       4       2      Charging 
  (0x03:0x010C): Parameter index does not exist 
  
  c3    ZC-5216M     0         1        0       0       4       2      -        
  c4    ZC-5108      8         2        1       1       4       2      WeakBat  
  c5    ZC-5108      8         0        0       0       4       2      -        
  c6    ZC-5104      4         0        0       0       4       2      -        
  c7    ZC-5108      8         1        0       0       4       2      -        
  c8    ZC-5216M     16        0        0       0       4       2      -        
  c9    ZC-6016S     0         0        0       0       4       2      -        
  

Any other failing read ends the command; rows already written stay.

  $ zt_vhost fault system.json path=/dev/zta253 parameter=0x0402:8 firmware-error=0x010C
  $ run show
  
  Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU
  ------------------------------------------------------------------------
  c0    ZC-6216SE    4         4        2       1       4       2      OK       
  c1    ZC-6016S     2         2        1       0       4       2      Off      
  c10   ZC-6216SE    1         1        0       0       4       2      -        
  c11   ZC-5112      12        0        0       0       4       2      -        
  c2    ZC-5224ML    24        3        2       0       4       2      Charging 
  c3    ZC-5216M     16        1        0       0       4       2      -        
  (0x03:0x010C): Parameter index does not exist 
  
  
  [1]

Versions. Keywords of "show" run in turn; an unknown one stops the line,
and what came before it stays printed.

  $ run show ver
  CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  
  $ run show version bogus ver
  CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  Error: (CLI:041) Invalid shell command.
  
  
  [1]

With no controller the notice is not an error.

  $ cp "$FIXTURES/basic.json" system.json
  $ run show
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
  $ ZT_CLI_STYLE=old zt_cli_sim show < /dev/null
  
  No controller found.
  Make sure appropriate Norvik/zelto device driver(s) are loaded.
  
