#!/bin/sh
# The demo stage played from the command line with scripted keys, its input
# saved as a replay at the end, then that replay played: the play frames
# print the same stage lines, frame for frame, until the replay's input
# ends (its stage then starts again).  A second recording run in its own
# process prints the same lines as the first.  The replay's ready step
# shows the replay caption and then the stage's start caption, as the
# recording showed it, 79 frames each: a longer lead-in than the
# recording's, which the play frames do not notice.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
check=$(absolute "$3")
. "$here/demo_work.sh"
cat >"$work/keys" <<'KEYS'
30
40 right
12 right z
50 right
6 z
40 right x
30 left
25 right z
KEYS

# The stage fields of the play step's lines; with "first", only those up to
# the stage's first start again.
play_lines() {
  grep ' step=2 ' "$1" | sed 's/^.* stage=//' | {
    if [ "${2:-}" = first ]; then awk 'index($0, "f=0/0 ") == 1 && ++n == 2 { exit } { print }'
    else cat; fi
  }
}

# Frame 50 is in the ready step of the recording (the start caption) and
# in the replay caption of the replay's; frame 130 in its start caption.
for run in 1 2; do
  "$player" --headless --seed 4242 --frames 300 --trace --input "$work/keys" \
    --save-replay "$work/run$run.rpl4_809" --project . data/stg4/demo-1.stg4 \
    --dump-frame 50 "$work/record$run-50.bmp" >"$work/record$run"
done
cmp "$work/record1" "$work/record2"
cmp "$work/run1.rpl4_809" "$work/run2.rpl4_809"
play_lines "$work/record1" >"$work/expected"
recorded=$(wc -l <"$work/expected")
test "$recorded" -gt 100
# Play moved on: the last line is the last play frame's.
last=$(tail -n 1 "$work/expected")
case "$last" in "f=$((recorded - 1))/"*) ;; *) echo "the play frames stop at: $(echo "$last" | cut -c1-40)"; exit 1 ;; esac

"$player" --headless --frames 600 --trace --replay "$work/run1.rpl4_809" --project . \
  --dump-frame 50 "$work/replay-50.bmp" --dump-frame 130 "$work/replay-130.bmp" >"$work/replay"
play_lines "$work/replay" first >"$work/played"
if ! cmp "$work/expected" "$work/played"; then
  diff "$work/expected" "$work/played" | head -n 4 | cut -c1-300
  exit 1
fi
# The replay went on past its input: its stage started again.
test "$(play_lines "$work/replay" | grep -c '^f=0/0 ')" -ge 2
echo "$recorded play frames recorded and played back alike"

# The frames of the first ready step (each trace line is the step after
# its frame): the stage's start caption alone in the recording, the replay
# caption and then the start caption in the replay, each for 79 frames,
# and one frame more that moves on.
ready_frames() { awk '/^frame=/ && / step=2 / { exit } /^frame=/ && / step=1 / { n++ } END { print n + 0 }' "$1"; }
ready=$(ready_frames "$work/record1")
[ "$ready" = 80 ] || { echo "the recording's ready step took $ready frames"; exit 1; }
ready=$(ready_frames "$work/replay")
[ "$ready" = 159 ] || { echo "the replay's ready step took $ready frames"; exit 1; }
# The captions as drawn: the replay's first is the replay caption (its
# golden picture, tests/shell/golden/replay_ready_caption; PLAYER_UPDATE_GOLDEN=1
# writes it again), its second the start caption the recording showed.
caption=256,224,128,32
cmp "$work/record1-50.bmp" "$work/record2-50.bmp"
cd "$work"
"$check" golden replay-50.bmp "$here/golden" replay_ready_caption "$caption"
set -- $("$check" diff record1-50.bmp replay-130.bmp "$caption")
[ "$2" = 0 ] || { echo "the replay's second caption differs from the start caption in $2 pixels"; exit 1; }
set -- $("$check" diff replay-50.bmp replay-130.bmp "$caption")
[ "$2" -ge 300 ] || { echo "the replay's two captions differ in $2 pixels only"; exit 1; }
cd "$work/demo"

# A replay that cannot be read ends the run with a message, and the run
# report says why: damaged (shorter than a version word, or the recording
# cut short), newer than this program (a version word above its own, also
# the first four letters of a text), or above its limit of 512 MiB (a file
# with a hole).
while IFS='|' read -r name why; do
  case $name in
    bad) echo damaged >"$work/$name.rpl4_809" ;;
    short) printf 'ab' >"$work/$name.rpl4_809" ;;
    cut) head -c 300 "$work/run1.rpl4_809" >"$work/$name.rpl4_809" ;;
    newer) { printf '\052\003\000\000'; tail -c +5 "$work/run1.rpl4_809"; } \
      >"$work/$name.rpl4_809" ;;
    huge) truncate -s 513M "$work/$name.rpl4_809" ;;
  esac
  set +e
  "$player" --headless --frames 5 --replay "$work/$name.rpl4_809" --project . >/dev/null \
    2>"$work/err"
  status=$?
  set -e
  test "$status" = 1 || { echo "$name: exit $status"; cat "$work/err"; exit 1; }
  grep -q "cannot be read" "$work/err"
  tr -d '\r' <Report_Game.txt | tr '\\' / |
    grep -qxF "Replay $work/$name.rpl4_809 : $why; it is not played" ||
    { echo "$name: no report line"; grep -a '^Replay' Report_Game.txt; exit 1; }
done <<'TABLE'
bad|newer than this program
short|damaged
cut|damaged
newer|newer than this program
huge|damaged (537919488 bytes, above the limit of 536870912)
TABLE

# A replay given that is not there, or is not a regular file, ends the run
# with a message that says which.
mkfifo "$work/pipe.rpl4_809"
mkdir "$work/folder.rpl4_809"
# the replay given | what the message says of it
while IFS='|' read -r name says; do
  set +e
  "$player" --headless --frames 5 --replay "$work/$name" --project . >/dev/null 2>"$work/err"
  status=$?
  set -e
  [ "$status" = 1 ] || { echo "$name: exit $status"; cat "$work/err"; exit 1; }
  has_line "the replay $work/$name $says" "$work/err"
done <<'TABLE'
none.rpl4_809|does not exist
pipe.rpl4_809|is not a regular file
folder.rpl4_809|is not a regular file
TABLE
