#!/usr/bin/env bash
# Builds the Debian packages zt-cli and zt-cli-sim from a build folder
# (default: build, the release build, so nothing is compiled twice):
#   tools/package.sh [DIR]   -> DIR/packages/*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir=$(realpath -m "${1:-$root/build}")
bash "$root/tools/build.sh" "$dir"
rm -rf "$dir/packages"
(cd "$dir" && cpack -G DEB -B "$dir/packages" >/dev/null)
rm -rf "$dir/packages/_CPack_Packages"
ls "$dir"/packages/*.deb
