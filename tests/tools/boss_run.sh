#!/bin/sh
# The boss stage plays headless from a direct start: the hero shoots the
# boss down (boss_run.keys), the boss drops the goal star on the hero and
# the stage is cleared (the result step) with the boss's score, the hero
# still alive; two runs print the same trace.  The ridge, the stage that
# opens the boss's icon, is cleared by its own keys too.
set -eu
make_demo=$1
player=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
keys=$(cd "$(dirname "$0")" && pwd)/boss_run.keys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$make_demo" "$work/demo" >/dev/null
run() {
  (cd "$work/demo" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 \
    "$player" --project "$work/demo" --headless --frames 1800 --trace --input "$2" \
    data/stg4/boss.stg4 >"$1" 2>"$1.err")
}
run "$work/a.txt" "$keys"
if [ -s "$work/a.txt.err" ]; then
  echo "the boss stage wrote to stderr:"; cat "$work/a.txt.err"; exit 1
fi
run "$work/b.txt" "$keys"
cmp "$work/a.txt" "$work/b.txt"

# The boss (character 1) starts with its full HP and takes damage.
sed -n 100p "$work/a.txt" | grep -q "| c1 [0-9a-f]*,[0-9a-f]* v=[^|]* hp=48 " ||
  { echo "the boss does not start with 48 HP"; exit 1; }
result=$(grep -n "kind=4 step=4" "$work/a.txt" | head -n 1 | cut -d: -f1)
if [ -z "$result" ]; then
  echo "the boss was not defeated: $(tail -n 1 "$work/a.txt" | grep -o '| c1 [^|]*hp=[0-9]*' | grep -o 'hp=[0-9]*')"
  exit 1
fi
line=$(sed -n "${result}p" "$work/a.txt")
echo "$line" | grep -q "| c1 [^|]* hp=0 " || { echo "the stage ended with the boss alive"; exit 1; }
echo "$line" | grep -q "| c0 [^|]* hp=[1-9]" || { echo "the hero did not survive"; exit 1; }
score=$(echo "$line" | grep -o "score=[0-9]*" | head -n 1 | cut -d= -f2)
if [ "${score:-0}" != 5000 ]; then echo "the boss's score is not counted (${score:-none})"; exit 1; fi
echo "the boss fell and the stage was cleared on frame $result"

# Standing its ground (the same shots, no jumps), the hero falls before
# the boss does.
sed 's/^\([0-9]*\) z$/\1/; s/^\([0-9]*\) x z$/\1 x/' "$keys" >"$work/stand.keys"
! grep -q z "$work/stand.keys" || { echo "the standing keys still jump"; exit 1; }
run "$work/stand.txt" "$work/stand.keys"
fell=$(grep -n "| c0 [^|]* hp=0 " "$work/stand.txt" | head -n 1 | cut -d: -f1)
[ -n "$fell" ] || { echo "a hero that never jumps survives the boss"; exit 1; }
cleared=$(grep -n "kind=4 step=4" "$work/stand.txt" | head -n 1 | cut -d: -f1)
[ -z "$cleared" ] || [ "$cleared" -gt "$fell" ] || { echo "the boss falls to a hero that never jumps"; exit 1; }
echo "a hero that never jumps falls on frame $fell"

# The ridge, the story's stage before the boss, is cleared by its own keys.
ridge_keys=$(cd "$(dirname "$0")" && pwd)/ridge_run.keys
(cd "$work/demo" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYER_TEST_MODE=1 \
  "$player" --project "$work/demo" --headless --frames 700 --trace --input "$ridge_keys" \
  data/stg4/ridge.stg4 >"$work/ridge.txt" 2>"$work/ridge.err")
if [ -s "$work/ridge.err" ]; then echo "the ridge wrote to stderr:"; cat "$work/ridge.err"; exit 1; fi
grep -q "kind=4 step=4" "$work/ridge.txt" || { echo "the ridge was not cleared"; exit 1; }
echo "the ridge was cleared"
