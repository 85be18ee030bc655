#!/usr/bin/env bash
# Builds zt_cli_sim alone and runs it with the given words on the virtual
# host (the built-in default system unless ZT_SIM_SYSTEM names a system file).
# The build's progress goes to standard error, so the program's output stays
# clean; once built, a run starts at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
bash "$root/tools/install_deps.sh"
if [ ! -x "$dir/zt_cli_sim" ]; then
  echo "Building zt_cli_sim in $dir: the first build takes a few minutes, later runs start at once." >&2
fi
if [ ! -f "$dir/build.ninja" ]; then
  # Tests are configured by tools/test_all.sh, which installs their tools.
  cmake -S "$root" -B "$dir" -G Ninja -DBUILD_TESTING=OFF >&2
fi
cmake --build "$dir" --target zt_cli_sim 2>&1 | { grep -v '^ninja: no work to do' || true; } >&2
exec "$dir/zt_cli_sim" "$@"
