The bash completion of zt_cli and zt_cli_sim, as the build makes it from the
command tables (generated/zt_cli beside the programs).

  $ build=$(dirname "$(command -v zt_cli_sim)")
  $ source "$build/generated/zt_cli"
  $ complete -p zt_cli zt_cli_sim
  complete -F _zt_cli zt_cli
  complete -F _zt_cli zt_cli_sim

comp fills COMP_WORDS and COMP_CWORD as bash does (it breaks words at "=")
and prints what the completion offers for the last word.

  $ comp() {
  >   local line="$*"
  >   read -ra COMP_WORDS <<<"${line//=/ = }"
  >   [[ $line == *" " ]] && COMP_WORDS+=("")
  >   COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  >   COMP_LINE=$line COMP_POINT=${#line}
  >   _zt_cli
  >   for offered in "${COMPREPLY[@]}"; do echo "$offered"; done
  > }

The words of an object, its "set" keys and their values, and help topics.

  $ comp 'zt_cli /c0 s'
  set
  show
  start
  stop
  shutdown

A unit's "set" offers the keys of its setting rows and the words each takes.

  $ comp 'zt_cli /c0/u0 set c'
  cache=
  $ comp 'zt_cli /c0/u0 set i'
  ignoreecc=
  identify=
  ignorebbunotready=
  ignorebbu=
  $ comp 'zt_cli /c0/u0 set datasafe='
  protect
  perform
  balance
  protection
  performance
  $ comp 'zt_cli /c0/u0 set writedpo=h'
  honor
  $ comp 'zt_cli /c0/u0 set frt='
  all
  rebuild
  disable
  $ comp 'zt_cli /c0/u0 set name='
  $ comp 'zt_cli /c0/phy0 set '
  link=
  $ comp 'zt_cli /c0/phy0 set link='
  auto
  1.5
  3.0
  6.0
  $ comp 'zt_cli /c0/e0/alm1 set alarm=m'
  mute
  $ comp 'zt_cli help ' | head -5
  show
  flush
  update
  rescan
  commit
  $ comp 'zt_cli help /cx/u'
  /cx/ux
  $ comp 'zt_cli show a'
  alarms
  aens

Paths are completed one component at a time.

  $ comp 'zt_cli /'
  /c
  /e
  $ comp 'zt_cli /c0'
  /c0/
  /c0
  $ comp 'zt_cli /c0/'
  /c0/u
  /c0/phy
  /c0/e
  /c0/p
  /c0/bbu
  $ comp 'zt_cli /c0/e0/s'
  /c0/e0/slot
  /c0/e0/slt
  $ comp 'zt_cli /e1/slot2 '
  help
  ?
  show
  set

Nothing lies below a unit, and a path the grammar does not know gets no
words.

  $ comp 'zt_cli /c0/u0/'
  $ comp 'zt_cli /x0 '

Every word of the command tables is offered where it belongs: zt_grammar
lists them from the same tables the dispatcher walks.

  $ zt_grammar words > words
  $ wc -l < words | awk '$1 < 100 { print "too few words: " $1 }'
  $ while read -r place a b; do
  >   case $place in
  >     first) offered=$(comp 'zt_cli ') word=$a ;;
  >     show) offered=$(comp 'zt_cli show ') word=$a ;;
  >     help) offered=$(comp 'zt_cli help ') word=$a ;;
  >     path) offered=$(comp "zt_cli $a") word=$a ;;
  >     command) offered=$(comp "zt_cli $a ") word=$b ;;
  >     key) offered=$(comp "zt_cli $a set ") word=$b ;;
  >     value) offered=$(comp "zt_cli $a set ${b%%=*}=") word=${b#*=} ;;
  >     showword) offered=$(comp "zt_cli $a show ") word=$b ;;
  >     addword) offered=$(comp "zt_cli $a add ") word=$b ;;
  >     addvalue) offered=$(comp "zt_cli $a add ${b%%=*}=") word=${b#*=} ;;
  >   esac
  >   grep -qxF -- "$word" <<<"$offered" || echo "missing: $place $a $b"
  > done < words

Command line and table words
----------------------------

The command line offers the options and no word of the interactive prompt
alone (quit, focus).

  $ comp 'zt_cli -'
  -f
  --help
  --version
  --json
  --check
  --metrics
  $ comp 'zt_cli ' | grep -xE 'quit|exit|q|focus|cf'
  [1]

A controller's "show" words and its "add" words and their values; a port's
identify values.

  $ comp 'zt_cli /c0 show dr'
  driver
  drivestatus
  drvcnt
  drvcoercionfactor
  $ comp 'zt_cli /c0 add '
  rebuild=
  verify=
  selftest=
  type=
  disk=
  stripe=
  group=
  name=
  datasafe=
  v0=
  vol=
  fastresync=
  noscan
  nocache
  nowrcache
  nordcache
  rdcachebasic
  autoverify
  noautoverify
  noqpolicy
  ignoreecc
  $ comp 'zt_cli /c0 add type=raid5 disk=0-2 type=raid1'
  raid1
  raid10
  $ comp 'zt_cli /c0/p0 set identify='
  on
  off

Every "set" key and value of every kind of object, every "show" word and
every creation word is in the manual's command-word section too.

  $ zt_grammar manual > manual
  $ while read -r place a b; do
  >   case $place in
  >     key) entry="*set $b*" word= ;;
  >     value) entry="*set ${b%%=*}=*" word=${b#*=} ;;
  >     addword) entry="*add $b*" word= ;;
  >     addvalue) entry="*add ${b%%=*}=*" word=${b#*=} ;;
  >     showword) entry="*show* {" word=$b ;;
  >     *) continue ;;
  >   esac
  >   grep -F -- "$entry" manual | grep -qF -- "$word" || echo "not in the manual: $place $a $b"
  > done < words

Object numbers
--------------

Paths offer the objects that exist, as the program lists them with
--list-objects: the controllers and shell-level enclosures, or the children
of one controller. The listing prints paths only.

  $ zt_vhost create default system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_cli_sim --list-objects
  /c0
  /c1
  /c2
  /c3
  /c4
  /e0
  $ zt_cli_sim --list-objects /c0 | grep -v '/p'
  /c0/u0
  /c0/u1
  /c0/u3
  /c0/e0
  $ comp 'zt_cli_sim /c'
  /c0
  /c1
  /c2
  /c3
  /c4
  $ comp 'zt_cli_sim /c0/u'
  /c0/u0
  /c0/u1
  /c0/u3
  $ comp 'zt_cli_sim /c0/u1'
  /c0/u1
  $ comp 'zt_cli_sim /c0/u2'
  $ comp 'zt_cli_sim focus /c2'
  /c2/
  /c2
  $ comp 'zt_cli_sim /'
  /c0
  /c1
  /c2
  /c3
  /c4
  /e0
  $ comp 'zt_cli_sim /c0/p1'
  /c0/p1
  /c0/p10
  /c0/p11
  /c0/p12
  /c0/p13
  /c0/p14
  /c0/p15

Where the objects cannot be listed (here: not root) the listing prints
nothing at all, and paths are completed from the grammar alone.

  $ cp "$FIXTURES/nonroot.json" other.json
  $ ZT_SIM_SYSTEM=$PWD/other.json zt_cli_sim --list-objects
  [1]
  $ ZT_SIM_SYSTEM=$PWD/other.json comp 'zt_cli_sim /c0/u'
  /c0/u

