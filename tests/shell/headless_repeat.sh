#!/bin/sh
# Two headless runs of the demo print the same frame hashes and trace lines.
set -eu
player=$1
make_demo=$2
. "$(dirname "$0")/lib.sh"
scratch
"$make_demo" "$work/demo" >/dev/null
for run in 1 2; do
  "$player" --headless --frames 300 --frame-hash --trace --project "$work/demo" >"$work/run$run"
done
cmp "$work/run1" "$work/run2"
test "$(grep -c '^frame [0-9]* hash [0-9a-f]\{16\}$' "$work/run1")" = 300
echo "the same $(wc -l <"$work/run1") lines twice"
