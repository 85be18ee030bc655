The power-save standby timer, the power-save status and the ignore-BBU-
not-ready setting of a unit, on the three architectures that have them (7,
8 and 10). Each is a unit parameter of the extended back end: the setting
reads back what was written, and the status is the firmware's.

  $ run() { zt_cli_sim "$@" < /dev/null; }
  $ use() { zt_vhost create "$1" system.json && export ZT_SIM_SYSTEM=$PWD/system.json; }

  $ for preset in arch7 arch8 arch10; do
  >   use $preset
  >   echo "== $preset"
  >   run /c0/u0 show ignorebbu
  >   run /c0/u0 set ignorebbu=on
  >   run /c0/u0 show ignorebbu
  >   run /c0/u0 set psstandbytimer=0
  >   run /c0/u0 show psstandbytimer
  >   run /c0/u0 set powersavestandbytimer=60
  >   run /c0/u0 show powersavestandbytimer
  >   run /c0/u0 show psstatus
  > done
  == arch7
  /c0/u0 Ignore BBU Not Ready setting = off
  
  Setting Ignore BBU Not Ready on /c0/u0 to [on] ... Done.
  
  /c0/u0 Ignore BBU Not Ready setting = on
  
  Disabling Power Save on /c0/u0 ... Done.
  
  /c0/u0 Power Save standby timer value = 0 minutes (Power Save is disabled).
  
  Setting Power Save standby timer value on /c0/u0 to [60] minutes ... Done.
  
  /c0/u0 Power Save standby timer value = 60 minutes
  
  /c0/u0 Power Save status = active
  
  == arch8
  /c0/u0 Ignore BBU Not Ready setting = off
  
  Setting Ignore BBU Not Ready on /c0/u0 to [on] ... Done.
  
  /c0/u0 Ignore BBU Not Ready setting = on
  
  Disabling Power Save on /c0/u0 ... Done.
  
  /c0/u0 Power Save standby timer value = 0 minutes (Power Save is disabled).
  
  Setting Power Save standby timer value on /c0/u0 to [60] minutes ... Done.
  
  /c0/u0 Power Save standby timer value = 60 minutes
  
  /c0/u0 Power Save status = active
  
  == arch10
  /c0/u0 Ignore BBU Not Ready setting = off
  
  Setting Ignore BBU Not Ready on /c0/u0 to [on] ... Done.
  
  /c0/u0 Ignore BBU Not Ready setting = on
  
  Disabling Power Save on /c0/u0 ... Done.
  
  /c0/u0 Power Save standby timer value = 0 minutes (Power Save is disabled).
  
  Setting Power Save standby timer value on /c0/u0 to [60] minutes ... Done.
  
  /c0/u0 Power Save standby timer value = 60 minutes
  
  /c0/u0 Power Save status = active
  

The status is the firmware's own: a unit whose drives sleep shows
"standby". The settings are kept in the system file.

  $ zt_vhost set system.json /controllers/0/units/0/powerSaveStatus=1
  $ run /c0/u0 show powersavestatus
  /c0/u0 Power Save status = standby
  
  $ python3 -c "import json; u = json.load(open('system.json'))['controllers'][0]['units'][0]; print(u['ignoreBbuNotReady'], u['powerSaveTimer'])"
  1 60

The largest timer and switching the setting off again; a refused value
sends nothing.

  $ export ZT_SIM_TRACE=$PWD/trace
  $ run /c0/u0 set psstandbytimer=999 && run /c0/u0 show psstandbytimer
  Setting Power Save standby timer value on /c0/u0 to [999] minutes ... Done.
  
  /c0/u0 Power Save standby timer value = 999 minutes
  
  $ run /c0/u0 set ignorebbunotready=off && run /c0/u0 show ignorebbunotready
  Setting Ignore BBU Not Ready on /c0/u0 to [off] ... Done.
  
  /c0/u0 Ignore BBU Not Ready setting = off
  
  $ rm -f trace; run /c0/u0 set psstandbytimer=1000
  Error: (CLI:171) Invalid Power Save standby timer value [valid: 0|5..999].
  
  
  [1]
  $ grep -c ' write ' trace
  0
  [1]
  $ run /c0/u0 show psstandbytimer
  /c0/u0 Power Save standby timer value = 999 minutes
  
