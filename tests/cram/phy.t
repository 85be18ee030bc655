A phy's "show" and its link speed limit. The limit is kept by the
controller, so the next command sees a change.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

A phy toward an enclosure, one with a drive of its own, one with nothing on
it; "show all" is the same table.

  $ use arch8
  $ run /c0/phy0 show
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy0    5000c50000000000     ENCL     N/A        1.5-3.0    3.0      Auto   
  
  $ run /c0/phy10 show all
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy10   5000c5000000000a     SATA     /c0/p10    1.5-3.0    3.0      Auto   
  
  $ run /c0/phy15 show
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy15   -                    -        -          Unknown    Unknown  Auto   
  

Setting the limit; "auto" shows as Auto; several "link=" words are applied
in turn; 6.0 Gb/s needs architecture 10 (24); another value is error 137.

  $ run /c0/phy4 set link=1.5
  Setting Link Speed Control on /c0/phy4 to [1.5] Gbps ... Done.
  The link speed change will take effect after system reboot.
  
  $ run /c0/phy4 show
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy4    5000c50000000004     ENCL     N/A        1.5-3.0    3.0      1.5    
  
  $ run /c0/phy4 set link=3.0 link=auto
  Setting Link Speed Control on /c0/phy4 to [3.0] Gbps ... Done.
  The link speed change will take effect after system reboot.
  Setting Link Speed Control on /c0/phy4 to [auto] Gbps ... Done.
  The link speed change will take effect after system reboot.
  
  $ run /c0/phy4 show
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy4    5000c50000000004     ENCL     N/A        1.5-3.0    3.0      Auto   
  
  $ run /c0/phy4 set link=6.0
  Error: (CLI:024) Invalid operation for the specified controller.
  
  
  [1]
  $ run /c0/phy4 set link=12
  Error: (CLI:137) Invalid phy command.
  
  
  [1]
  $ use arch10
  $ run /c0/phy5 set link=6.0
  Setting Link Speed Control on /c0/phy5 to [6.0] Gbps ... Done.
  The link speed change will take effect after system reboot.
  
  $ run /c0 show phy | sed -n '5,11p'
  phy0    5000c50000000000     ENCL     N/A        1.5-6.0    6.0      Auto   
  phy1    5000c50000000001     ENCL     N/A        1.5-6.0    6.0      6.0    
  phy2    5000c50000000002     ENCL     N/A        1.5-6.0    6.0      3.0    
  phy3    5000c50000000003     ENCL     N/A        1.5-6.0    6.0      Auto   
  phy4    5000c50000000004     ENCL     N/A        1.5-6.0    6.0      Auto   
  phy5    5000c50000000005     ENCL     N/A        1.5-6.0    6.0      6.0    
  phy6    5000c50000000006     ENCL     N/A        1.5-6.0    6.0      Auto   
  $ cut -c25- system.json.d/var/log/zt_mgmt.log
   CLI [Set Phy Link Negotiation Limit(phy=4, limit=1): Success]
   CLI [Set Phy Link Negotiation Limit(phy=4, limit=2): Success]
   CLI [Set Phy Link Negotiation Limit(phy=4, limit=0): Success]
   CLI [Set Phy Link Negotiation Limit(phy=5, limit=4): Success]

The phy's command words: nothing or an unknown word (137), "show" with
anything but "all" or help (138), "show help" with a further word (13),
"set" alone or with another word (137). Phys exist from architecture 8 on,
and on 7 when the controller reports them; a number beyond them is error 136.

  $ run /c0/phy0
  Error: (CLI:137) Invalid phy command.
  
  
  [1]
  $ run /c0/phy0 bogus
  Error: (CLI:137) Invalid phy command.
  
  
  [1]
  $ run /c0/phy0 show status
  Error: (CLI:138) Invalid phy show command.
  
  
  [1]
  $ run /c0/phy0 show help extra
  Error: (CLI:013) Invalid argument in help command.
  
  
  [1]
  $ run /c0/phy0 set
  Error: (CLI:137) Invalid phy command.
  
  
  [1]
  $ run /c0/phy0 set speed=3.0
  Error: (CLI:137) Invalid phy command.
  
  
  [1]
  $ run /c0/phy16 show
  Error: (CLI:136) Invalid phy specified.
  
  
  [1]
  $ use arch7
  $ run /c0/phy7 show
  
                               Device              --- Link Speed (Gbps) ---
  Phy     SAS Address          Type     Device     Supported  Enabled  Control
  -----------------------------------------------------------------------------
  phy7    -                    ENCL     N/A        1.5-3.0    3.0      Auto   
  
  $ use arch6
  $ run /c0/phy0 show
  Error: (CLI:136) Invalid phy specified.
  
  
  [1]
