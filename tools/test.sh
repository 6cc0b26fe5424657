#!/usr/bin/env bash
# Installs what is missing, builds the normal configuration and the one under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test in
# both.  The normal configuration is the optimised build that tools/play.sh
# runs (they share build/); benchmarks are built there but not run.
# Meanwhile, at the lowest priority, tools/check_alone.sh compiles every
# source alone (the builds' batches hide a missing include); it uses what
# the builds and tests leave of the processors, and is waited for at the
# end.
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

# Every source compiled alone (tools/check_alone.sh), in the background at
# the lowest priority; its end is waited for below.
bash "$top/tools/install-deps.sh" clang
mkdir -p "$top/build-alone"
alone_log=$top/build-alone/check.log
JOBS=$jobs setsid nice -n 19 bash "$top/tools/check_alone.sh" >"$alone_log" 2>&1 &
alone_pid=$!
trap 'kill -- -"$alone_pid" 2>/dev/null || true' EXIT

run_config "$top/build" -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON
run_config "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPLAYER_SANITIZE=ON -DPLAYER_BENCH=OFF
alone=0
wait "$alone_pid" || alone=$?
trap - EXIT
cat "$alone_log"
[[ $alone -eq 0 ]] || exit "$alone"
echo "all tests passed in both configurations"
echo "end-to-end runs: ${e2e_totals[*]}"
