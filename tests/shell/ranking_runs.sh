#!/bin/sh
# The rankings of free play kept across runs in one game folder, and kept
# apart from the challenge's.  Three runs of the demo, one after the other
# in the same copy:
#   1. the challenge: the meadow (c01-1) cleared and entered as CHA, back
#      on the challenge list (user_data\challenge\c01.rkg);
#   2. the title's challenge item (the list loads the meadow's ranking for
#      its first row), cancelled back to the title, then free play of
#      demo-1 and demo-2 (game_run.keys from free play on), entered as ABC;
#   3. free play as game_run.keys plays it, entered as XYZ.
# Runs 2 and 3 play alike from the free-play item on, so they score alike.
# The free-play ranking (user_data\free\demo.rkg) then holds ABC and, below
# it on the tie, XYZ in every kind it keeps, and nothing of the challenge;
# the challenge's file still holds CHA alone.
set -eu
player=$1
make_demo=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/demo_runs.sh"

# The used entries of a ranking file, one line each: kind, row (from 1),
# name and value.  The file: its version; the ranking's empty base block
# (field count 0, string count 0); the list count; per list its base block
# (field count 1, the order flag, string count 0) and entry count; per
# entry its base block (field count 2, bUse, the value, string count 1,
# the name: its length with the closing zero, then its bytes and the zero;
# the empty name is the length 1 alone).
ranking() {
  od -An -v -tu1 "$1" | awk '
    { for (i = 1; i <= NF; i++) b[n++] = $i }
    function int32(   v) {
      v = b[p] + 256 * (b[p + 1] + 256 * (b[p + 2] + 256 * b[p + 3]))
      p += 4
      return v >= 2147483648 ? v - 4294967296 : v
    }
    function text(   len, s, k) {
      len = int32()
      s = ""
      for (k = 0; k < len - 1; k++) s = s sprintf("%c", b[p + k] + 0)
      if (len > 1) p += len
      return s
    }
    END {
      p = 0
      int32(); int32(); int32()
      lists = int32()
      for (l = 0; l < lists; l++) {
        int32(); int32(); int32()
        entries = int32()
        for (e = 0; e < entries; e++) {
          int32(); use = int32(); value = int32(); int32(); name = text()
          if (use) print l, e + 1, name, value
        }
      }
      if (p != n) print "bytes read " p " of " n
    }'
}

# 1. The challenge, as story_run.sh plays it (challenge_run.keys): the
# meadow to its star, F3 at the result (the name asked is the answer CHA),
# the table closed, back on the list.
fresh game
play_in game env PLAYER_BOX_ANSWERS=text:CHA "$player" --headless --frames 900 \
  --input "$here/challenge_run.keys"
mv "$work/game.err" "$work/challenge.err"
grep -q -- '-> text:CHA' "$work/challenge.err" || fail "the challenge asked no name"
rankings=$work/game/user_data
ranking "$rankings/challenge/c01.rkg" >"$work/c01"
grep -q ' CHA ' "$work/c01" || fail "the challenge did not rank CHA: $(cat "$work/c01")"

# 2. The challenge list visited and left, then free play from the title's
# cursor, which stands on the challenge item: one row down.
{
  cat <<KEYS
15
1 down
5
1 down
5
1 z
60
1 x
100
1 down
5
1 z
KEYS
  sed '1,/^1 z$/d' "$here/game_run.keys"
} >"$work/visit.keys"
play_in game env PLAYER_BOX_ANSWERS='file:demo-1.stg4_809,text:ABC' \
  "$player" --headless --frames 3000 --trace --input "$work/visit.keys"
mv "$work/game.out" "$work/visit.out"
mv "$work/game.err" "$work/visit.err"
expected="0 0;0 1;0 3;3 -;3 0;3 1;3 2;0 -;0 0;0 1;0 3;4 -;4 0;4 1;4 2;4 4;4 7;4 -1;4 0;4 1;4 2;4 4;4 7;0 -;0 0;0 1;"
[ "$(steps "$work/visit.out")" = "$expected" ] || fail "the visit's scenes and steps: $(steps "$work/visit.out")"
grep -q -- '-> text:ABC' "$work/visit.err" || fail "free play after the visit asked no name"
ranking "$rankings/free/demo.rkg" >"$work/after_visit"
grep -q ' CHA ' "$work/after_visit" &&
  fail "the challenge's entries went into the free-play ranking: $(cat "$work/after_visit")"
# ABC alone, first in each kind it ranks in.
awk '$2 != 1 || $3 != "ABC"' "$work/after_visit" | grep -q . &&
  fail "free play after the visit ranked more than ABC: $(cat "$work/after_visit")"
[ -s "$work/after_visit" ] || fail "free play after the visit ranked nothing"

# 3. Free play again in the same folder.
play_in game env PLAYER_BOX_ANSWERS='file:demo-1.stg4_809,text:XYZ' \
  "$player" --headless --frames 2600 --trace --input "$here/game_run.keys"
grep -q -- '-> text:XYZ' "$work/game.err" || fail "the second free play asked no name"
ranking "$rankings/free/demo.rkg" >"$work/after_twice"
# Each kind ABC ranked in keeps ABC in row 1 and has XYZ below it, with
# the same value; nothing else is ranked.
awk '$2 == 1 && $3 == "ABC" { print; print $1, 2, "XYZ", $4 }' "$work/after_visit" |
  sort >"$work/want"
sort "$work/after_twice" >"$work/got"
cmp -s "$work/want" "$work/got" ||
  fail "two free plays: the ranking holds $(tr '\n' ';' <"$work/after_twice"), not $(tr '\n' ';' <"$work/want")"
# The challenge's file is the challenge's run alone.
ranking "$rankings/challenge/c01.rkg" | cmp -s - "$work/c01" ||
  fail "free play changed the challenge's ranking: $(ranking "$rankings/challenge/c01.rkg")"

echo "free play's ranking after the two runs: $(tr '\n' ';' <"$work/after_twice")"
exit $failed
