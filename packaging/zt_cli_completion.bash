
# The completion of zt_cli and zt_cli_sim. The word tables above are made
# from the program's command tables at build time; this part only walks them.

# Adds the words that begin with $1 to COMPREPLY.
_zt_cli_offer() {
  local cur=$1 word
  shift
  for word; do
    [[ $word == "$cur"* && " ${COMPREPLY[*]} " != *" $word "* ]] && COMPREPLY+=("$word")
  done
}

# Prints the kind of object the complete path $1 names; fails when the path
# grammar does not reach one.
_zt_cli_kind() {
  local path=$1 node=top component rule text kind numbered found
  if [[ $path == //* ]]; then
    [[ ${path:2} == */* ]] && return 1
    echo shell
    return 0
  fi
  local -a components
  IFS=/ read -ra components <<<"$path"
  for component in "${components[@]}"; do
    [[ -z $component ]] && continue
    found=
    for rule in ${_zt_cli_children[$node]-}; do
      IFS=: read -r text kind numbered <<<"$rule"
      if [[ $numbered == 1 && $component =~ ^"$text"[0-9]+$ ]] ||
        [[ $numbered == 0 && $component == "$text" ]]; then
        found=$kind
        break
      fi
    done
    [[ -z $found ]] && return 1
    node=$found
  done
  [[ $node != top ]] && echo "$node"
}

# Fills _zt_cli_live with the numbered objects that exist below the parent
# path $2 ("" for the top), as the program $1 lists them; fails when it
# cannot tell (not root, no system). The simulator waits at most a second
# for a system another run holds.
_zt_cli_list() {
  local listed
  listed=$(ZT_SIM_LOCK_TIMEOUT=${ZT_SIM_LOCK_TIMEOUT:-1} "$1" --list-objects "$2" 2>/dev/null) || return 1
  [[ -n $listed ]] || return 1
  mapfile -t _zt_cli_live <<<"$listed"
}

# Offers the listed paths under the component rule of text $3 and kind $4
# in the parent $2 that begin with $1.
_zt_cli_offer_live() {
  local cur=$1 parent=$2 text=$3 kind=$4 path
  for path in "${_zt_cli_live[@]}"; do
    [[ $path == "$cur"* && ${path#"$parent"} =~ ^"$text"[0-9]+$ ]] || continue
    # The typed object itself: go on below it, if anything lies below.
    [[ $path == "$cur" && -n ${_zt_cli_children[$kind]-} ]] && COMPREPLY+=("$path/")
    COMPREPLY+=("$path")
  done
}

# Completes the path $2 by one component; $1 is the program, which names
# the objects that exist.
_zt_cli_path() {
  local program=$1 cur=$2 parent=${2%/*}/ typed=${2##*/} node=top rule text kind numbered live=
  [[ $cur == //* ]] && return
  if [[ $parent != / ]]; then
    node=$(_zt_cli_kind "${parent%/}") || return
  fi
  local -a _zt_cli_live=()
  _zt_cli_list "$program" "${parent%/}" && live=1
  for rule in ${_zt_cli_children[$node]-}; do
    IFS=: read -r text kind numbered <<<"$rule"
    if [[ ($numbered == 1 && $typed =~ ^"$text"[0-9]+$) || ($numbered == 0 && $typed == "$text") ]]; then
      if [[ -n $live && $numbered == 1 ]]; then
        _zt_cli_offer_live "$cur" "$parent" "$text" "$kind"
        return
      fi
      # A complete component: go on below it, if anything lies below.
      [[ -n ${_zt_cli_children[$kind]-} ]] && COMPREPLY+=("$cur/")
      COMPREPLY+=("$cur")
      return
    fi
  done
  for rule in ${_zt_cli_children[$node]-}; do
    IFS=: read -r text kind numbered <<<"$rule"
    if [[ -n $live && $numbered == 1 && ($text == "$typed"* || $typed == "$text"*) ]]; then
      _zt_cli_offer_live "$cur" "$parent" "$text" "$kind"
    elif [[ $text == "$typed"* ]]; then
      COMPREPLY+=("$parent$text")
    fi
  done
  compopt -o nospace 2>/dev/null || true
}

_zt_cli() {
  COMPREPLY=()
  # Bash breaks "key=value" at "=" (COMP_WORDBREAKS); join it back.
  local -a words=()
  local i token
  for ((i = 1; i <= COMP_CWORD; i++)); do
    token=${COMP_WORDS[i]}
    if ((${#words[@]})) && [[ $token == "=" || ${words[-1]} == *= ]]; then
      words[-1]+=$token
    else
      words+=("$token")
    fi
  done
  ((${#words[@]})) || words=("")
  local cur=${words[-1]}
  local -a before=("${words[@]:0:${#words[@]}-1}")

  if ((${#before[@]} == 0)); then
    if [[ $cur == /* ]]; then
      _zt_cli_path "${COMP_WORDS[0]}" "$cur"
    else
      _zt_cli_offer "$cur" "${_zt_cli_first_words[@]}"
    fi
    return
  fi
  local first=${before[0]} kind word
  for word in "${_zt_cli_help_words[@]}"; do
    if [[ $first == "$word" ]]; then
      _zt_cli_offer "$cur" "${_zt_cli_help_topics[@]}"
      return
    fi
  done
  case $first in
    show)
      _zt_cli_offer "$cur" "${_zt_cli_show_words[@]}"
      return
      ;;
    focus | cf)
      ((${#before[@]} == 1)) && _zt_cli_path "${COMP_WORDS[0]}" "$cur"
      return
      ;;
    -f)
      ((${#before[@]} == 1)) && mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    /*) ;;
    *) return ;;
  esac
  kind=$(_zt_cli_kind "$first") || return
  if ((${#before[@]} == 1)); then
    local -a commands
    read -ra commands <<<"${_zt_cli_commands[$kind]-}"
    _zt_cli_offer "$cur" "${_zt_cli_help_words[@]}" "${commands[@]}"
  elif [[ ${before[1]} == set ]]; then
    local -a keys values
    read -ra keys <<<"${_zt_cli_settings[$kind]-}"
    if [[ $cur == *=* ]]; then
      local key=${cur%%=*}
      read -ra values <<<"${_zt_cli_values[$kind:$key]-}"
      for word in "${values[@]}"; do
        [[ $key=$word == "$cur"* ]] || continue
        # Where "=" breaks words, bash replaces only what follows it.
        if [[ $COMP_WORDBREAKS == *=* ]]; then COMPREPLY+=("$word"); else COMPREPLY+=("$key=$word"); fi
      done
    else
      for word in "${keys[@]}"; do
        [[ $word= == "$cur"* ]] && COMPREPLY+=("$word=")
      done
      compopt -o nospace 2>/dev/null || true
    fi
  elif [[ $kind == shell && ${before[1]} == show ]]; then
    _zt_cli_offer "$cur" "${_zt_cli_show_words[@]}"
  elif [[ ${before[1]} == show ]] && ((${#before[@]} == 2)); then
    local -a shown
    read -ra shown <<<"${_zt_cli_show[$kind]-}"
    _zt_cli_offer "$cur" "${shown[@]}"
  elif [[ ${before[1]} == add ]]; then
    local -a keys values
    read -ra keys <<<"${_zt_cli_creation[$kind]-}"
    if [[ $cur == *=* ]]; then
      local key=${cur%%=*}=
      read -ra values <<<"${_zt_cli_creation_values[$kind:$key]-}"
      for word in "${values[@]}"; do
        [[ $key$word == "$cur"* ]] || continue
        if [[ $COMP_WORDBREAKS == *=* ]]; then COMPREPLY+=("$word"); else COMPREPLY+=("$key$word"); fi
      done
    else
      _zt_cli_offer "$cur" "${keys[@]}"
      [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && { compopt -o nospace 2>/dev/null || true; }
    fi
  fi
}

complete -F _zt_cli zt_cli zt_cli_sim
