#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Each phase's time is printed at the end, failed or not.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs=$(nproc)

phases=()
phase_start=$SECONDS
phase_name=
# Starts the next phase, closing the one before.
phase() {
  [ -z "$phase_name" ] || phases+=("$(printf '%-34s %4ds' "$phase_name" $((SECONDS - phase_start)))")
  phase_name=$1
  phase_start=$SECONDS
  [ -z "$phase_name" ] || echo "== $phase_name =="
}
report_phases() {
  local status=$?
  phase ""
  echo "== phase times =="
  printf '%s\n' "${phases[@]}"
  printf '%-34s %4ds\n' "total" "$SECONDS"
  return $status
}
trap report_phases EXIT

phase "build (release)"
bash tools/build.sh build
phase "tests (release)"
ctest --test-dir build --output-on-failure -j "$jobs"

phase "Debian packages"
bash tools/package.sh build
bash tools/test_packages.sh build

# The tests need no benchmark program.
phase "build (ASan+UBSan)"
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZT_SANITIZE=ON -DZT_BENCHMARKS=OFF
phase "tests (ASan+UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
