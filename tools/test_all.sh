#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs=$(nproc)

echo "== build and test (release) =="
bash tools/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Debian packages (from the release build) =="
bash tools/package.sh build
bash tools/test_packages.sh build

echo "== build and test (ASan+UBSan) =="
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZT_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
