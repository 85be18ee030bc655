#!/usr/bin/env bash
# Configures and builds one build folder with its tests:
#   tools/build.sh [DIR [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh --test
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build "$dir"
