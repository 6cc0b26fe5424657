#!/usr/bin/env bash
# Installs what is missing, builds the player and the demo-project
# generator, and plays a game:
#   bash tools/play.sh [--project DIR] [player options...]
# Without --project it plays the demo project, which it writes to
# build/demo first when it is missing or older than the generator; the
# game opens on its title unless a stage, a replay or the test picture is
# asked for.  Other options go to the player unchanged.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

project=""
user_data=""
args=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --project)
      if [[ $# -lt 2 ]]; then
        echo "play.sh: --project needs a folder" >&2
        exit 2
      fi
      project=$2
      shift 2
      continue
      ;;
    # Options with two values, then those with one, go to the player
    # whole: their values are not read as options here.
    --dump-frame | --lose-device)
      take=3
      ;;
    --user-data)
      # The run report goes there: remembered for printing it afterwards.
      [[ $# -ge 2 ]] && user_data=$2
      take=2
      ;;
    --frames | --input | --seed | --save-replay | --replay)
      take=2
      ;;
    *)
      take=1
      ;;
  esac
  while [[ $take -gt 0 && $# -gt 0 ]]; do
    args+=("$1")
    shift
    take=$((take - 1))
  done
done

bash "$top/tools/install-deps.sh"
# The first start builds everything (about a minute on two cores): say so
# and show the build's steps; a start with nothing to build stays quiet.
if [[ ! -f $top/build/build.ninja ]]; then
  echo "--- configuring the build in $top/build"
fi
# Warnings stay warnings here, whatever the cache holds (tools/test.sh sets
# PLAYER_WERROR in the same build/): a compiler newer than ours may warn of
# something new, and the game should still build.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYER_BENCH=ON \
  -DPLAYER_WERROR=OFF >/dev/null
# The build's own lines pass through as each comes, from its first real
# step on; before that only CMake's checks (and their re-run) can come,
# which stay unsaid.  The shell reads them a line at a time: an awk may
# read a pipe in large blocks and hold the lines back until the build ends.
show_build() {
  local line said=""
  local unsaid='^\[[0-9]+/[0-9]+ .*(Re-checking globbed|Re-running CMake)|^-- |^ninja: no work to do'
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ -z $said ]]; then
      if [[ $line =~ $unsaid ]]; then continue; fi
      echo "--- building the player and the demo generator in $top/build"
      said=1
    fi
    printf '%s\n' "$line"
  done
}
NINJA_STATUS="[%f/%t %p] " cmake --build "$top/build" --target player make_demo | show_build

if [[ -z $project ]]; then
  project=$top/build/demo
  make_demo=$top/build/tools/make_demo
  stamp=$top/build/demo.stamp  # written once the demo is complete
  if [[ ! -e $stamp || $stamp -ot $make_demo ]]; then
    echo "--- writing the demo project to $project"
    "$make_demo" "$project"
    touch "$stamp"
  fi
fi
if [[ ! -d $project ]]; then
  echo "play.sh: $project is not a folder" >&2
  exit 2
fi
project=$(cd "$project" && pwd)

report=$project/Report_Game.txt
lock=$project/user_data/Instance.lock
if [[ -n $user_data ]]; then
  report=$user_data/Report_Game.txt
  lock=$user_data/Instance.lock
fi
# The report is printed afterwards only when this run wrote it: a second
# start in the folder of a running game may end without writing, leaving
# the running game's report as it was; or it may close this run's game
# (answered Yes) and start its report anew in the same file.  A game that
# takes the folder's lock writes its process id there before it writes
# its report, so a report read before the lock is found naming another
# process is this run's.
report_state() { stat -c '%i %s %.9Y' -- "$report" 2>/dev/null || true; }
lock_holder() { cat -- "$lock" 2>/dev/null || true; }
before=$(report_state)
lock_before=$(lock_holder)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

player=$top/build/shell/player
status=0
# The player's process id is noted as it starts (the subshell becomes it).
if grep -q -e '--project' "$player"; then
  (echo "$BASHPID" >"$scratch/pid" && exec "$player" --project "$project" "${args[@]}") ||
    status=$?
else
  # A player without --project takes its working directory as the game.
  (cd "$project" && echo "$BASHPID" >"$scratch/pid" && exec "$player" "${args[@]}") ||
    status=$?
fi
if [[ -f $report && $(report_state) != "$before" ]]; then
  cat -- "$report" >"$scratch/report" 2>/dev/null || true
  holder=$(lock_holder)
  if [[ $holder == "$lock_before" || $holder == "$(cat "$scratch/pid" 2>/dev/null)" ]]; then
    echo "--- $report"
    # The report is Shift JIS text; shown as the terminal's UTF-8 when iconv
    # can convert it.
    iconv -f CP932 -t UTF-8 "$scratch/report" 2>/dev/null || cat "$scratch/report"
  else
    echo "--- $report is now another start's run report: not shown"
  fi
fi
exit $status
