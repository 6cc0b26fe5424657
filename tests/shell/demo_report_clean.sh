#!/bin/sh
# A short headless play of the demo in its own drawing mode (texture mode,
# as its System.ini asks) leaves a run report without a line about a
# picture that could not be loaded: the demo writes every sheet the
# program's surface table and its databases name.  Both stages, each in a
# run of its own (every run writes the report anew).
set -eu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/demo_work.sh"
grep -q '^Direct3D=1' System.ini

for stage in demo-1 demo-2; do
  "$player" --headless --frames 120 --trace --project . "data/stg4/$stage.stg4" >"$work/trace"
  if ! grep -q ' step=2 ' "$work/trace"; then
    echo "$stage: the stage was not played"; exit 1
  fi
  if grep -q 'LoadImage Err' Report_Game.txt; then
    echo "$stage: the run report names pictures it could not load:"
    grep 'LoadImage Err' Report_Game.txt | sort | uniq -c
    exit 1
  fi
done
echo "the demo's run reports are clean"
