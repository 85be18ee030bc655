#!/usr/bin/env bash
# Configures and builds one build folder: tools/build.sh [DIR [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
