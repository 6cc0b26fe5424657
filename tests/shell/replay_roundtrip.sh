#!/bin/sh
# The demo stage played from the command line with scripted keys, its input
# saved as a replay at the end, then that replay played: the play frames
# print the same stage lines, frame for frame, until the replay's input
# ends (its stage then starts again).  A second recording run in its own
# process prints the same lines as the first.
set -eu
. "$(dirname "$0")/demo_work.sh"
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

for run in 1 2; do
  "$player" --headless --seed 4242 --frames 300 --trace --input "$work/keys" \
    --save-replay "$work/run$run.rpl4_809" --project . data/stg4/demo-1.stg4 >"$work/record$run"
done
cmp "$work/record1" "$work/record2"
cmp "$work/run1.rpl4_809" "$work/run2.rpl4_809"
play_lines "$work/record1" >"$work/expected"
recorded=$(wc -l <"$work/expected")
test "$recorded" -gt 100
# Play moved on: the last line is the last play frame's.
last=$(tail -n 1 "$work/expected")
case "$last" in "f=$((recorded - 1))/"*) ;; *) echo "the play frames stop at: $(echo "$last" | cut -c1-40)"; exit 1 ;; esac

"$player" --headless --frames 600 --trace --replay "$work/run1.rpl4_809" --project . >"$work/replay"
play_lines "$work/replay" first >"$work/played"
if ! cmp "$work/expected" "$work/played"; then
  diff "$work/expected" "$work/played" | head -n 4 | cut -c1-300
  exit 1
fi
# The replay went on past its input: its stage started again.
test "$(play_lines "$work/replay" | grep -c '^f=0/0 ')" -ge 2
echo "$recorded play frames recorded and played back alike"

# A replay that cannot be read ends the run with a message.
echo damaged >"$work/bad.rpl4_809"
set +e
"$player" --headless --frames 5 --replay "$work/bad.rpl4_809" --project . >/dev/null 2>"$work/err"
status=$?
set -e
test "$status" = 1
grep -q "cannot be read" "$work/err"
