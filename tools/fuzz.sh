#!/usr/bin/env bash
# Fuzzes the readers of outside data.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz/, writes the seeds from the
# program's own writers (make_fuzz_seeds: the defaults of data_dump
# write-defaults, the rich project, bitmaps of every depth and RLE, WAV, Ogg
# and MIDI files of formats 0 and 1, key configurations, input scripts), and
# runs each target (all of them by default) for SECONDS seconds (60 by
# default) on every core, with a memory limit of 1024 MB and a time limit of
# 5 s per input.  Each target's corpus grows in build-fuzz/corpus/TARGET/
# from run to run.  Prints each target's executions and faults; every input
# that found a fault is copied into fuzz/regressions/TARGET/ (where the
# regression tests run it) and the script exits 1.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

seconds=60
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
all=$(sed -n '/^set(PLAYER_FUZZ_TARGETS/,/)/p' "$top/fuzz/CMakeLists.txt" |
      sed 's/set(PLAYER_FUZZ_TARGETS//; s/)//' | tr -s ' \n' '\n' | sed '/^$/d')
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets <<<"$all"
fi
for t in "${targets[@]}"; do
  grep -qx "$t" <<<"$all" || { echo "fuzz.sh: no target $t (targets: $(echo $all))" >&2; exit 2; }
done

bash "$top/tools/install-deps.sh" fuzz

build=$top/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
build_jobs=$((jobs < 4 ? jobs : 4))
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
  -DPLAYER_FUZZ=ON -DPLAYER_BENCH=OFF -DPLAYER_WERROR=ON >/dev/null
names=(make_fuzz_seeds)
for t in "${targets[@]}"; do names+=("${t}_fuzz"); done
cmake --build "$build" -j "$build_jobs" --target "${names[@]}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets' game folders are made under TMPDIR: a memory file system
# when there is one (the targets write and remove files on every input), and
# a crashed run leaves its folder there rather than in /tmp.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  TMPDIR=$(mktemp -d /dev/shm/player-fuzz.XXXXXX)
else
  TMPDIR=$(mktemp -d "$build/tmp.XXXXXX")
fi
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
rm -rf "$build/seeds"
"$build/fuzz/make_fuzz_seeds" "$build/seeds" >/dev/null 2>"$build/seeds.log" ||
  { cat "$build/seeds.log"; echo "fuzz.sh: the seeds cannot be made" >&2; exit 1; }

summary=()
faults_total=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  artifacts=$build/artifacts/$t
  regressions=$top/fuzz/regressions/$t
  log=$build/logs/$t.log
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  rm -f "$artifacts"/*
  inputs=("$corpus" "$build/seeds/$t")
  [[ -d $regressions ]] && inputs+=("$regressions")
  echo "fuzzing $t for $seconds s on $jobs cores"
  work=$build/work/$t
  rm -rf "$work"
  mkdir -p "$work"
  # One child fuzzing process per core, restarted in turns; they share the
  # corpus.  A crash or running out of memory ends the run; a time-out is
  # kept and the run goes on (on a loaded machine an input can miss the
  # limit for want of a core; it is tried alone below).  A child can hang
  # for good when the time limit strikes inside the allocator: the whole
  # group is ended a while after the time is up.
  status=0
  (cd "$work" &&
   timeout -k 10 $((seconds + 60)) \
   "$build/fuzz/${t}_fuzz" -fork="$jobs" -ignore_timeouts=1 -max_total_time="$seconds" \
     -rss_limit_mb=1024 -timeout=5 -close_fd_mask=3 -artifact_prefix="$artifacts/" \
     "${inputs[@]}") >"$log" 2>&1 || status=$?

  # The status lines "#EXECUTIONS: cov: ..." count the children's runs.
  execs=$(grep -aE '^#[0-9]+' "$log" | tail -n 1 | sed -E 's/^#([0-9]+).*/\1/' || true)
  ran=1
  [[ -n $execs ]] || { execs=0; ran=0; }
  faults=$(find "$artifacts" -type f | wc -l)
  if [[ $ran -eq 0 ]]; then
    [[ $faults -eq 0 ]] && faults=1  # the target did not run at all
    echo "  $t did not run (status $status); see $log"
  fi
  [[ $status -eq 124 || $status -eq 137 ]] && echo "  $t: a worker hung and was ended"
  for f in "$artifacts"/*; do
    [[ -f $f ]] || continue
    if [[ ! -s $f ]]; then
      # Written by a worker that hung while writing it: the input is lost.
      echo "  fault: $(basename "$f"), its input lost (see $log)"
      continue
    fi
    # On a loaded machine a worker can miss the time limit for want of a
    # core: a time-out counts when the input also times out run alone.
    if [[ $(basename "$f") == timeout-* ]] &&
       (cd "$work" && timeout -k 10 60 "$build/fuzz/${t}_fuzz" -rss_limit_mb=1024 -timeout=5 \
          "$f" >>"$log" 2>&1); then
      echo "  $(basename "$f"): slow only under load; within the limit alone (not kept)"
      faults=$((faults - 1))
      continue
    fi
    mkdir -p "$regressions"
    cp "$f" "$regressions/$(basename "$f")"
    echo "  fault: $(basename "$f") -> fuzz/regressions/$t/"
  done
  summary+=("$(printf '%-14s %12s executions %4s faults' "$t" "$execs" "$faults")")
  faults_total=$((faults_total + faults))
done

echo
printf '%s\n' "${summary[@]}"
if [[ $faults_total -ne 0 ]]; then
  echo "$faults_total faults; their inputs are in fuzz/regressions/ and the logs in build-fuzz/logs/"
  exit 1
fi
echo "no faults"
