#!/bin/sh
# The window closed on the option page keeps what the page shows: music
# switched off (decided) and the volume one step up (still being changed
# when the close comes) are in Option.dat, which the run did not have.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"
data_dump=$(absolute "$3")

# Five rows down from new game to the option item; music (row 1) down to
# off and decided, the volume (row 2) one up; the run's last frame (the
# close button) comes while the volume is still being changed.
{ option_keys; echo 30; } >"$work/close.keys"
fresh close
rm -f "$work/close/user_data/Option.dat"
play_in close "$player" --headless --frames 125 --trace --input "$work/close.keys"
tail -n 1 "$work/close.out" | grep -q ' kind=5 step=1 ' ||
  fail "the run did not end on the option page: $(tail -n 1 "$work/close.out")"
[ -f "$work/close/user_data/Option.dat" ] || { echo "no Option.dat after the close"; exit 1; }
options_hold close '"bBgm": 0,' '"nSeVolume": 8,'
exit $failed
