#!/usr/bin/env bash
# Checks the Debian packages of a build folder (tools/package.sh makes them):
# lintian finds nothing even at --pedantic, the programs carry the hardening
# a distribution asks for, they unpack into a scratch root, the installed
# programs run, the manual pages format and the completion loads.
#   tools/test_packages.sh [DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir=$(realpath -m "${1:-$root/build}")
debs=("$dir"/packages/*.deb)
((${#debs[@]} == 2)) || { echo "expected two packages in $dir/packages" >&2; exit 1; }

echo "-- lintian --pedantic"
lintian --pedantic --fail-on error,warning,info,pedantic "${debs[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for deb in "${debs[@]}"; do
  dpkg-deb --field "$deb" Package Version Section Depends
  dpkg -x "$deb" "$scratch/root"
done
usr="$scratch/root/usr"
for program in sbin/zt_cli bin/zt_cli_sim bin/zt_vhost; do
  [ -x "$usr/$program" ] || { echo "missing $program" >&2; exit 1; }
done
for file in usr/share/doc/zt-cli/README.md usr/share/doc/zt-cli/json-schema.json \
  usr/share/doc/zt-cli/copyright etc/logrotate.d/zt-cli; do
  [ -f "$scratch/root/$file" ] || { echo "missing $file" >&2; exit 1; }
done

echo "-- hardening-check"
# Control-flow protection is not among the flags this release's
# dpkg-buildflags asks for.
hardening-check --nocfprotection "$usr/sbin/zt_cli" "$usr/bin/zt_cli_sim"

echo "-- installed zt_cli_sim show"
"$usr/bin/zt_vhost" create default "$scratch/system.json"
HOME="$scratch" ZT_CLI_LOG=off ZT_SIM_SYSTEM="$scratch/system.json" "$usr/bin/zt_cli_sim" show
# The product runs for root only; its help needs no controller. --version
# answers anyone.
"$usr/sbin/zt_cli" --version
if [ "$(id -u)" -eq 0 ]; then HOME="$scratch" "$usr/sbin/zt_cli" help >/dev/null; fi

echo "-- cmake --install"
cmake --install "$dir" --prefix "$scratch/prefix" >/dev/null
for file in sbin/zt_cli bin/zt_cli_sim bin/zt_vhost share/man/man8/zt_cli.8.gz \
  share/man/man1/zt_cli_sim.1.gz share/man/man1/zt_vhost.1.gz \
  share/bash-completion/completions/zt_cli share/bash-completion/completions/zt_cli_sim; do
  [ -e "$scratch/prefix/$file" ] || { echo "cmake --install left out $file" >&2; exit 1; }
done

echo "-- manual pages"
for page in "$usr"/share/man/man*/*.gz; do
  MANWIDTH=80 man -l -P cat "$page" >"$scratch/page" 2>"$scratch/warnings"
  lines=$(wc -l <"$scratch/page")
  if ((lines < 20)) || [ -s "$scratch/warnings" ]; then
    echo "$page does not format:" >&2
    cat "$scratch/warnings" >&2
    exit 1
  fi
  echo "$(basename "$page"): $lines lines"
done

echo "-- completion"
for name in zt_cli zt_cli_sim; do
  bash -c 'source "$1" && complete -p "$2"' sh "$usr/share/bash-completion/completions/$name" "$name"
done
