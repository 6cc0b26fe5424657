#!/usr/bin/env bash
# Measures the player's frame, start-up and memory figures on the optimised
# build (build/ unless BUILD is given), as docs/developing.md's table gives them:
#   bash tools/measure_speed.sh [--no-bench] [RUNS]
# Start-up: the whole process, headless (dummy drivers), to the first
# presented frame of the title and of a directly started stage
# (--frames 1): the best wall time of RUNS (5) runs, measured around
# /usr/bin/time -v, and the least CPU time (user and system) of them.
# Memory: the peak resident size (/usr/bin/time -v) of each, and of a heavy
# stage played for 3600 frames.  Then the frame and stage-load benchmarks
# (bench_stage) and the blits (bench_blit), each a ratio to one memcpy of a
# 640 x 480 x 4 frame measured in the same run.
# The machine's load average is printed first: compare figures only from
# runs under a like load.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
bench=1
if [[ ${1:-} == --no-bench ]]; then
  bench=0
  shift
fi
runs=${1:-5}
player=$build/shell/player
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$build/tools/make_demo" --heavy-stage "$work/demo" >/dev/null

# One run: prints "WALL_MS PEAK_KIB CPU_MS" (CPU: user and system time,
# which a busy machine disturbs less than the wall clock).
run_once() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time" "$player" --headless --project "$work/demo" "$@" \
    >/dev/null 2>&1
  end=$(date +%s%N)
  local peak
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
  local cpu
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {printf "%d", s * 1000}' "$work/time")
  echo "$(((end - start) / 1000000)) $peak $cpu"
}

# The best wall time and the largest peak of RUNS runs.
measure() {
  local label=$1
  shift
  local best=999999 bestCpu=999999 peak=0 ms kib cpu
  for ((i = 0; i < runs; ++i)); do
    read -r ms kib cpu < <(run_once "$@")
    ((ms < best)) && best=$ms
    ((cpu < bestCpu)) && bestCpu=$cpu
    ((kib > peak)) && peak=$kib
  done
  printf '%-34s %6d ms (cpu %6d ms)  peak %6d KiB (%.1f MB)\n' "$label" "$best" "$bestCpu" \
    "$peak" "$(echo "$peak * 1024 / 1000000" | bc -l)"
}

measure "start-up to the first title frame" --frames 1
measure "start-up to the first stage frame" --frames 1 "$work/demo/data/stg4/demo-1.stg4"
runs=1 measure "heavy stage, 3600 frames" --frames 3600 "$work/demo/data/stg4/heavy-1.stg4"

if ((bench)); then
  "$build/bench/bench_stage" --benchmark_counters_tabular=true
  "$build/bench/bench_blit" --benchmark_counters_tabular=true
fi
