#!/usr/bin/env bash
# Builds zt_cli_sim and runs it with the given words on the virtual host
# (the built-in default system unless ZT_SIM_SYSTEM names a system file).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/build.sh" "$root/build" >/dev/null
exec "$root/build/zt_cli_sim" "$@"
