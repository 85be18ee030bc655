What each controller family answers: one row per command word, one column
per family, run on the preset of each architecture code (2100: 3, 5000: 4,
5200M: 6, 6000: 8 and 10). A cell is the value the word reports, or the
catalog error it raises.

  $ for p in arch3 arch4 arch6 arch8 arch10; do zt_vhost create $p $p.json; done
  $ cell() {
  >   out=$(ZT_SIM_SYSTEM=$PWD/$1.json zt_cli_sim /c0 $2 2>&1 < /dev/null)
  >   code=$(echo "$out" | grep -o 'CLI:[0-9]*' | head -1)
  >   [ -n "$code" ] && { echo "$code"; return; }
  >   value=$(echo "$out" | grep -m1 ' = ' | sed 's/.* = //; s/ (.*//; s/ *$//')
  >   echo "${value:-listed}"
  > }
  $ row() {
  >   printf '%-18s' "$1"
  >   for p in arch3 arch4 arch6 arch8 arch10; do printf '| %-14s' "$(cell $p "show $1")"; done
  >   echo
  > }
  $ printf '%-18s' word; for c in 2100/3 5000/4 5200M/6 6000/8 6000/10; do printf '| %-14s' $c; done; echo
  word              | 2100/3        | 5000/4        | 5200M/6       | 6000/8        | 6000/10       
  $ for w in ignorefuawrite lbareorder autorebuild autocarve exportjbod maxdrivesperunit \
  >          rebuildrate iostat phy; do row $w; done
  ignorefuawrite    | Not Supported | OFF           | Not Supported | Not Supported | Not Supported 
  lbareorder        | Not Supported | off           | off           | off           | off           
  autorebuild       | CLI:024       | Not Supported.| off           | off           | off           
  autocarve         | Not Supported.| off           | off           | off           | off           
  exportjbod        | Not Supported | off           | off           | off           | N/A           
  maxdrivesperunit  | CLI:024       | CLI:024       | CLI:024       | 32            | 32            
  rebuildrate       | CLI:024       | 4             | 4             | 4             | 4             
  iostat            | CLI:024       | CLI:024       | listed        | listed        | listed        
  phy               | CLI:024       | CLI:024       | CLI:024       | listed        | listed        

The words that change something, run the same way: a cell is the catalog
error the word raises, else the interface error it fails with, else
"done". The 2100 refuses an update before it reads the file (the others
read it and find none); it knows no RAID-50, RAID-6 or single-disk unit
(26 before any drive is looked at, where the others go on to the drives;
RAID-6 needs architecture 7: 29 on the 5000, 26 on the 5200M); it keeps
no schedules (24, and 57 for a slot) and has no controller policies to
set. Its diagnostic report is its own, but the interface has no
diagnostic text for the series; the diagnostic triggers need
architecture 7.

  $ did() {
  >   out=$(ZT_SIM_SYSTEM=$PWD/$1.json zt_cli_sim $2 2>&1 < /dev/null)
  >   code=$(echo "$out" | grep -o 'CLI:[0-9]*\|(0x[0-9A-F]*:0x[0-9A-F]*)' | head -1)
  >   echo "${code:-done}"
  > }
  $ act() {
  >   printf '%-28s' "$1"
  >   for p in arch3 arch4 arch6 arch8 arch10; do printf '| %-14s' "$(did $p "/c0 $1")"; done
  >   echo
  > }
  $ printf '%-28s' words; for c in 2100/3 5000/4 5200M/6 6000/8 6000/10; do printf '| %-14s' $c; done; echo
  words                       | 2100/3        | 5000/4        | 5200M/6       | 6000/8        | 6000/10       
  $ act "update fw=absent.img force"
  update fw=absent.img force  | CLI:024       | (0x09:0x0002) | (0x09:0x0002) | (0x09:0x0002) | (0x09:0x0002) 
  $ act "add type=raid50 disk=0-5"
  add type=raid50 disk=0-5    | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) 
  $ act "add type=raid6 disk=0-4"
  add type=raid6 disk=0-4     | CLI:026       | CLI:029       | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) 
  $ act "add type=single disk=0"
  add type=single disk=0      | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) 
  $ act "add rebuild=sun:2:3"
  add rebuild=sun:2:3         | CLI:057       | done          | done          | done          | done          
  $ act "del rebuild=1"
  del rebuild=1               | CLI:057       | done          | done          | done          | done          
  $ act "show rebuild"
  show rebuild                | CLI:024       | done          | done          | done          | done          
  $ act "set rebuild=enable"
  set rebuild=enable          | CLI:024       | done          | done          | done          | done          
  $ act "set rebuildrate=2"
  set rebuildrate=2           | CLI:024       | done          | done          | done          | done          
  $ act "set ignorefuawrite=on"
  set ignorefuawrite=on       | CLI:024       | done          | CLI:024       | CLI:024       | CLI:024       
  $ act "set forcedrivecacheon=on"
  set forcedrivecacheon=on    | CLI:024       | done          | done          | done          | done          
  $ act "set ondegrade=follow"
  set ondegrade=follow        | CLI:024       | done          | CLI:024       | CLI:024       | CLI:024       
  $ act "set lbareorder=on"
  set lbareorder=on           | CLI:024       | done          | done          | done          | done          
  $ act "set autorebuild=on"
  set autorebuild=on          | CLI:024       | CLI:024       | done          | done          | done          
  $ act "set carvesize=1024"
  set carvesize=1024          | CLI:024       | done          | done          | done          | done          
  $ act "show diag"
  show diag                   | done          | done          | done          | done          | done          
  $ act "set diagsavemode=once"
  set diagsavemode=once       | CLI:024       | CLI:024       | CLI:024       | done          | done          

The older words, as whole lines: "sched" reaches the same schedules as
"add", "del" and "set" (the 2100 keeps none), and "createunit" makes the
unit "add" makes, refusing the same types on the 2100; a stripe for a
RAID 1 is no word of the older syntax anywhere (16).

  $ older() {
  >   printf '%-36s' "$1"
  >   for p in arch3 arch4 arch6 arch8 arch10; do printf '| %-14s' "$(did $p "$1")"; done
  >   echo
  > }
  $ older "sched rebuild c0"
  sched rebuild c0                    | CLI:024       | done          | done          | done          | done          
  $ older "sched rebuild c0 remove 1"
  sched rebuild c0 remove 1           | CLI:024       | done          | done          | done          | done          
  $ older "sched rebuild c0 add d0 h2 t3"
  sched rebuild c0 add d0 h2 t3       | CLI:024       | done          | done          | done          | done          
  $ older "sched verify c0 disable"
  sched verify c0 disable             | CLI:024       | done          | done          | done          | done          
  $ older "sched selftest c0 enable s1"
  sched selftest c0 enable s1         | CLI:024       | done          | done          | done          | done          
  $ older "maint createunit c0 rraid50 p0-5"
  maint createunit c0 rraid50 p0-5    | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) 
  $ older "maint createunit c0 rraid6 p0-4"
  maint createunit c0 rraid6 p0-4     | CLI:026       | CLI:029       | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) 
  $ older "maint createunit c0 rsingle p0"
  maint createunit c0 rsingle p0      | CLI:026       | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) | (0x0B:0x001F) 
  $ older "maint createunit c0 rraid1 k64 p0:1"
  maint createunit c0 rraid1 k64 p0:1 | CLI:016       | CLI:016       | CLI:016       | CLI:016       | CLI:016       
