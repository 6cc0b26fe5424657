#!/bin/sh
# Runs the dialog demo twice without a display: driven by keys through the
# real modal loops, then answered by test mode's script.  Each run's results
# must be the ones the keys or answers lead to.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
scratch
cd "$work"

# The box: No.  The name: "aaa" replaced, the fourth character refused.  The
# start-up dialog: the check box (Shift+Tab from the start button), the
# other radio button, then Enter.  The chooser: the last entry, a stage
# whose name holds the byte 5C.  Saving: a new name, the extension added.
env -u PLAYER_TEST_MODE "$tool" --root "$work/game" --keys \
  "n text:ABCD enter shift+tab space shift+tab right enter end enter text:rep enter" \
  >out.txt 2>err.txt
has_line "box: no" out.txt err.txt
has_line "name: 1 ABC" out.txt err.txt
has_line "start-up: 1 mode 0 no-ask 1" out.txt err.txt
has_line "file: 1 data\\stg4\\ソ面.stg4_809" out.txt err.txt
has_line "save: 1 data\\stg4\\rep.rpl4_809" out.txt err.txt

# Test mode: each dialog writes its texts and takes the next answer; the
# chooser and the save dialog take names, the last is cancelled.
PLAYER_TEST_MODE=1 PLAYER_BOX_ANSWERS="yes,text:XY,ok,file:boss.stg4_809,cancel" \
  "$tool" --root "$work/game2" >out.txt 2>err.txt
has_line "box: yes" out.txt err.txt
has_line "name: 1 XY" out.txt err.txt
has_line "start-up: 1 mode 1 no-ask 0" out.txt err.txt
has_line "file: 1 data\\stg4\\boss.stg4_809" out.txt err.txt
has_line "save: 0 new" out.txt err.txt
grep -qF '[box] 確認: セーブデータを上書きしますか？' err.txt || { cat err.txt; exit 1; }
grep -qF '"aaa" | OK | 登録名(3文字まで)' err.txt || { cat err.txt; exit 1; }
grep -qF '(*) Direct3D | ( ) DirectDraw' err.txt || { cat err.txt; exit 1; }
echo "the dialogs gave what the keys and answers asked for"
