#!/bin/sh
# Runs the dialog demo twice without a display: driven by keys through the
# real modal loops, then answered by test mode's script.  Each run's results
# must be the ones the keys or answers lead to.
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

check() {
  grep -qxF "$1" out.txt || { echo "missing: $1"; echo "--- stdout"; cat out.txt; echo "--- stderr"; cat err.txt; exit 1; }
}

# The box: No.  The name: "aaa" replaced, the fourth character refused.  The
# start-up dialog: the check box (Shift+Tab from the start button), the
# other radio button, then Enter.  The chooser: the last entry, a stage
# whose name holds the byte 5C.  Saving: a new name, the extension added.
env -u PLAYER_TEST_MODE "$tool" --root "$work/game" --keys \
  "n text:ABCD enter shift+tab space shift+tab right enter end enter text:rep enter" \
  >out.txt 2>err.txt
check "box: no"
check "name: 1 ABC"
check "start-up: 1 mode 0 no-ask 1"
check "file: 1 data\\stg4\\ソ面.stg4_809"
check "save: 1 data\\stg4\\rep.rpl4_809"

# Test mode: each dialog writes its texts and takes the next answer; the
# chooser and the save dialog take names, the last is cancelled.
PLAYER_TEST_MODE=1 PLAYER_BOX_ANSWERS="yes,text:XY,ok,file:boss.stg4_809,cancel" \
  "$tool" --root "$work/game2" >out.txt 2>err.txt
check "box: yes"
check "name: 1 XY"
check "start-up: 1 mode 1 no-ask 0"
check "file: 1 data\\stg4\\boss.stg4_809"
check "save: 0 new"
grep -qF '[box] 確認: セーブデータを上書きしますか？' err.txt || { cat err.txt; exit 1; }
grep -qF '"aaa" | OK | 登録名(3文字まで)' err.txt || { cat err.txt; exit 1; }
grep -qF '(*) Direct3D | ( ) DirectDraw' err.txt || { cat err.txt; exit 1; }
echo "the dialogs gave what the keys and answers asked for"
