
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

# Completes the path $1 by one component.
_zt_cli_path() {
  local cur=$1 parent=${1%/*}/ typed=${1##*/} node=top rule text kind numbered
  [[ $cur == //* ]] && return
  if [[ $parent != / ]]; then
    node=$(_zt_cli_kind "${parent%/}") || return
  fi
  for rule in ${_zt_cli_children[$node]-}; do
    IFS=: read -r text kind numbered <<<"$rule"
    if [[ ($numbered == 1 && $typed =~ ^"$text"[0-9]+$) || ($numbered == 0 && $typed == "$text") ]]; then
      # A complete component: go on below it, if anything lies below.
      [[ -n ${_zt_cli_children[$kind]-} ]] && COMPREPLY+=("$cur/")
      COMPREPLY+=("$cur")
      return
    fi
  done
  for rule in ${_zt_cli_children[$node]-}; do
    IFS=: read -r text kind numbered <<<"$rule"
    [[ $text == "$typed"* ]] && COMPREPLY+=("$parent$text")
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
      _zt_cli_path "$cur"
    else
      _zt_cli_offer "$cur" "${_zt_cli_first_words[@]}" -f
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
      ((${#before[@]} == 1)) && _zt_cli_path "$cur"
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
  fi
}

complete -F _zt_cli zt_cli zt_cli_sim
