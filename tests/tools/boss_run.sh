#!/bin/sh
# The boss stage plays headless from a direct start: the hero shoots the
# boss down (boss_run.keys); the boss goes, its shots with it, and drops
# the goal star, and the stage goes on until the hero walks to the star:
# then it is cleared (the result step) with the boss's score, the hero
# still alive; two runs print the same trace.  The ridge, the stage that
# opens the boss's icon, is cleared by its own keys too.
set -eu
make_demo=$1
player=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../shell/lib.sh"
. "$here/../shell/demo_runs.sh"

boss() { direct "$1" boss.stg4 "$here/boss_run.keys" 1800; }
twice boss boss
[ "$failed" = 0 ] || exit 1

# The boss (character 1) starts with its full HP and takes damage.
sed -n 100p "$work/boss.out" | grep -q "| c1 [0-9a-f]*,[0-9a-f]* v=[^|]* hp=48 " ||
  { echo "the boss does not start with 48 HP"; exit 1; }
result=$(first_frame "$work/boss.out" 4 4)
if [ -z "$result" ]; then
  echo "the boss was not defeated: $(tail -n 1 "$work/boss.out" | grep -o '| c1 [^|]*hp=[0-9]*' | grep -o 'hp=[0-9]*')"
  exit 1
fi
line=$(sed -n "${result}p" "$work/boss.out")
! echo "$line" | grep -q "| c1 " || { echo "the stage ended with the boss there"; exit 1; }
# The frame after the boss's last: the boss's shots are gone, the burst
# and the dropped star (a third item) are there, the stage goes on.
fell=$(grep -n "| c1 " "$work/boss.out" | tail -n 1 | cut -d: -f1)
after=$(sed -n "$((fell + 1))p" "$work/boss.out")
echo "$after" | grep -q "kind=4 step=2 " || { echo "the stage ended as the boss fell"; exit 1; }
echo "$after" | grep -q "| i2 " || { echo "the boss dropped no star"; exit 1; }
[ "$(echo "$after" | grep -o "| s[0-9]* o=1 " | wc -l)" = 12 ] ||
  { echo "the boss's shots are not its burst alone: $(echo "$after" | grep -o "| s[0-9]* o=1 " | wc -l)"; exit 1; }
[ "$result" -gt $((fell + 30)) ] || { echo "the star was not walked to"; exit 1; }
echo "$line" | grep -q "| c0 [^|]* hp=[1-9]" || { echo "the hero did not survive"; exit 1; }
score=$(echo "$line" | grep -o "score=[0-9]*" | head -n 1 | cut -d= -f2)
if [ "${score:-0}" != 5000 ]; then echo "the boss's score is not counted (${score:-none})"; exit 1; fi
echo "the boss fell on frame $fell and the stage was cleared on frame $result"

# Standing its ground (the same shots, no jumps), the hero falls before
# the boss does.
sed 's/^\([0-9]*\) z$/\1/; s/^\([0-9]*\) x z$/\1 x/' "$here/boss_run.keys" >"$work/stand.keys"
! grep -q z "$work/stand.keys" || { echo "the standing keys still jump"; exit 1; }
direct stand boss.stg4 "$work/stand.keys" 1800
fell=$(grep -n "| c0 [^|]* hp=0 " "$work/stand.out" | head -n 1 | cut -d: -f1)
[ -n "$fell" ] || { echo "a hero that never jumps survives the boss"; exit 1; }
cleared=$(first_frame "$work/stand.out" 4 4)
[ -z "$cleared" ] || [ "$cleared" -gt "$fell" ] || { echo "the boss falls to a hero that never jumps"; exit 1; }
echo "a hero that never jumps falls on frame $fell"

# The ridge, the story's stage before the boss, is cleared by its own keys.
direct ridge ridge.stg4 "$here/ridge_run.keys" 700
grep -q "kind=4 step=4" "$work/ridge.out" || fail "the ridge was not cleared"
[ "$failed" = 1 ] || echo "the ridge was cleared"
exit $failed
