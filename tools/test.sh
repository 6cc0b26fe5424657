#!/usr/bin/env bash
# Installs what is missing, builds the normal configuration and the one under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test in
# both.  The normal configuration is the optimised build that tools/play.sh
# runs (they share build/); benchmarks are built there but not run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"

jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The end-to-end runs (the tests labelled e2e: the player and the tools
# run as programs on the demo) must stay under five minutes together in
# each configuration; ctest's label summary gives their total, printed
# after each run whether it passed or not.
e2e_totals=()
run_config() {
  local dir=$1 status=0 e2e
  shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --no-tests=error --output-on-failure -j "$jobs") | tee "$dir/ctest.log" ||
    status=$?
  e2e=$(sed -n 's/^ *e2e *= *\([0-9.]*\) sec.*/\1/p' "$dir/ctest.log")
  echo "end-to-end runs ($(basename "$dir")): ${e2e:-?} s (limit 300 s)"
  e2e_totals+=("$(basename "$dir") ${e2e:-?} s;")
  return "$status"
}

run_config "$top/build" -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON
run_config "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPLAYER_SANITIZE=ON -DPLAYER_BENCH=OFF
echo "all tests passed in both configurations"
echo "end-to-end runs: ${e2e_totals[*]}"
