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
  >   esac
  >   grep -qxF -- "$word" <<<"$offered" || echo "missing: $place $a $b"
  > done < words
