#!/bin/sh
# Writes a project of default databases with data_dump itself, then prints
# each database back through the player's loaders and checks the JSON:
# valid, the expected keys in file order, texts in UTF-8, and the file saved
# again byte for byte the same.  A hostile file is refused without a crash.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game

# kind, number of default entries, keys of an entry in order
expect() {
  kind=$1 count=$2 keys=$3
  file=game/$(printf '%s' "$(grep "^$kind	" kinds.txt | cut -f2)" | tr '\\' '/')
  "$tool" print "$kind" "$file" --save saved.dat >out.json
  jq -e --arg kind "$kind" --argjson count "$count" --argjson keys "$keys" '
    .kind == $kind and .version == 809 and .count == $count and
    (.elements | length) == $count and
    (.elements | all(keys_unsorted == $keys))' out.json >/dev/null ||
    { echo "unexpected output for $kind:"; cat out.json; exit 1; }
  cmp saved.dat "$file" || { echo "$kind saved differently"; exit 1; }
  cp out.json "$kind.json"
}

"$tool" kinds >kinds.txt
[ "$(grep -c '^[^	]*	data\\database\\' kinds.txt)" -eq 10 ] ||
  { echo "expected ten database kinds:"; cat kinds.txt; exit 1; }
expect AnimeSet 1 '["offset 1","offset 2","offset 3","name","postures"]'
expect Anime 2 '["value 1","value 2","value 3","name","frames"]'
expect Bmp_CharaExc 2 '["extra value","large cells","cell size","name","file"]'
expect SwordType 1 '["extra value","name","first image file","second image file","frames"]'
expect Effect 2 '["extra value","cell width","cell height","scalable","name","image file","frames"]'
expect CharaEffect 2 '["kind","parameters","name"]'
expect ScrEffect 2 '["kind","parameters","name"]'
expect Picture 2 '["extra value","name","file"]'
expect Sound 2 '["extra value","name","file"]'
expect Bgm 2 '["extra value","name","file"]'

holds Anime.json '[.elements[].name] == ["なし","アクションA"]'
holds Anime.json '.elements[0].frames == [{"picture":0,"duration":1,"lock":0}]'
holds AnimeSet.json '[.elements[0].postures[].name] == ["立ち","立ち移動","飛行","飛行移動"]'
holds SwordType.json '.elements[0].frames[0] | [.["mirror x"], .time] == [1, 1]'
holds Bmp_CharaExc.json '.elements[0]["cell size"] == 2'
holds Effect.json '.elements[0] | [.["cell width"], .["cell height"]] == [32, 32]'
holds CharaEffect.json '.elements[1].parameters == [0,0,0,0,0]'

# An old file is carried to the current layout: a music entry of version
# 152 loses its extra value and is saved at 809.
printf '\230\000\000\000\001\000\000\000\001\000\000\000\007\000\000\000\002\000\000\000\002\000\000\000a\000\002\000\000\000b\000' >old.dat
printf '\051\003\000\000\001\000\000\000\001\000\000\000\000\000\000\000\002\000\000\000\002\000\000\000a\000\002\000\000\000b\000' >upgraded.dat
"$tool" print Bgm old.dat --save new.dat >old.json
jq -e '.version == 152 and .elements == [{"extra value":0,"name":"a","file":"b"}]' old.json >/dev/null ||
  { echo "old music entry:"; cat old.json; exit 1; }
cmp new.dat upgraded.dat || { echo "old music entry saved differently"; exit 1; }

# Hostile files: a huge count, a negative count, a file cut short.
printf '\051\003\000\000\377\377\377\177' >huge.dat
printf '\051\003\000\000\377\377\377\377' >negative.dat
head -c 20 game/data/database/Anime.dat >short.dat
for f in huge.dat negative.dat short.dat; do
  status=0
  "$tool" print Anime "$f" >/dev/null 2>err.txt || status=$?
  [ "$status" -eq 1 ] || { echo "$f: exit status $status"; cat err.txt; exit 1; }
done
echo "data_dump: ten databases printed"
