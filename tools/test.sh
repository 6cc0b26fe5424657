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
# run as programs on the demo) are meant to stay short; ctest's label
# summary gives their total, the sum of each run's time, printed after each
# configuration's tests whether they passed or not.  It is a figure to
# watch when adding a run, not a check: nothing fails on it
# (docs/developing.md, "End-to-end runs").
e2e_totals=()
run_config() {
  local dir=$1 status=0 e2e
  shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --no-tests=error --output-on-failure -j "$jobs") | tee "$dir/ctest.log" ||
    status=$?
  e2e=$(sed -n 's/^ *e2e *= *\([0-9.]*\) sec.*/\1/p' "$dir/ctest.log")
  echo "end-to-end runs ($(basename "$dir")): ${e2e:-?} s, their times added up (a figure to" \
    "watch, not a check: the aim is under 300 s on idle cores)"
  e2e_totals+=("$(basename "$dir") ${e2e:-?} s;")
  return "$status"
}

# Both builds treat a warning as an error, so that none comes back.
run_config "$top/build" -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON -DPLAYER_WERROR=ON
run_config "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPLAYER_SANITIZE=ON -DPLAYER_BENCH=OFF \
  -DPLAYER_WERROR=ON
echo "all tests passed in both configurations"
echo "end-to-end runs: ${e2e_totals[*]}"
