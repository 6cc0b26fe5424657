#!/bin/sh
# The coverage report of the demo: data_dump reads the generated project
# and prints every vocabulary with each value's uses.
#
# STRICT=1 also demands that the demo uses every value (exit status 0);
# it was off while the demo was growing toward that, and is on since the
# gallery stage completed it.
set -eu
make_demo=$1
data_dump=$2
STRICT=1
. "$(dirname "$0")/../shell/lib.sh"
scratch

"$make_demo" "$work/demo"
status=0
"$data_dump" --project "$work/demo" coverage > "$work/report" || status=$?
cat "$work/report"
# 0: every value used; 3: some unused; anything else: the report failed.
case $status in
  0) ;;
  3) if [ "$STRICT" = 1 ]; then echo "the demo leaves values unused"; exit 1; fi ;;
  *) echo "coverage failed with status $status"; exit 1 ;;
esac
for vocabulary in "command kind" "item command kind" "flow trigger" "condition kind" \
                  "shot formation" "shot movement type" "draw mode" "screen effect" \
                  "message position mode" "message display mode" "message form" \
                  "picture command" "music" "sound effect" "system sound" "title music"; do
  grep -q "^$vocabulary: [0-9]* of [0-9]* used\$" "$work/report" ||
    { echo "no block for $vocabulary"; exit 1; }
done
grep -q "^unused values: [0-9]*\$" "$work/report"
if grep -q "outside their vocabulary" "$work/report"; then
  echo "the demo uses values outside their vocabularies"; exit 1
fi
# Without a project there is nothing to walk.
if "$data_dump" coverage 2>/dev/null; then echo "coverage without a project"; exit 1; fi
echo "the coverage report of the demo names every vocabulary"
