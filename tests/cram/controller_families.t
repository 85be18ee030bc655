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
