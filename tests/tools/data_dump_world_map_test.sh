#!/bin/sh
# Writes a project's default world map with data_dump itself, prints it back
# through the player's loader and checks the JSON; carries an old map to the
# current layout; refuses hostile maps without a crash.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game
"$tool" kinds | grep -q "^WorldMap	data\\\\WorldMap.dat$" || { echo "no WorldMap kind"; exit 1; }

"$tool" print WorldMap game/data/WorldMap.dat --save saved.dat >map.json
cmp saved.dat game/data/WorldMap.dat || { echo "the default map saved differently"; exit 1; }
holds map.json 'keys_unsorted == ["kind","file","version","width","height","pitch","pitch shift",
  "start x","start y","back colour","back picture shown","name","back picture","chips","cells",
  "icons","second icons"]'
holds map.json '[.width, .height, .pitch, .["pitch shift"], .["start x"], .["start y"],
  .["back colour"], .["back picture shown"]] == [20, 15, 32, 5, 9, 7, 16, 0]'
holds map.json '.name == "ワールド" and .["back picture"] == ""'
holds map.json '(.cells | length) == 480 and all(.cells[]; . == 0)'
holds map.json '[.chips[] | [.blocks, .graphic, .name]] ==
  [range(10) | [(if . < 5 then 1 else 0 end), ., (if . < 5 then "通行不可" else "通行可" end)]]'
holds map.json '.icons == [] and (.["second icons"] | length) == 1'
holds map.json '.["second icons"][0] | .name == "デフォルト" and (.entries | length) == 1'
holds map.json '.["second icons"][0].entries[0] | keys_unsorted == ["kind","graphic",
  "clear flag","pass through","replay","after clear","need flag","condition variable",
  "condition value","condition operator","need total","sets variable","set variable",
  "set value","caption","stage file"] and .["set variable"] == 1'

# A map of version 208: a 1 x 1 grid, one chip, one cell, one icon with an
# entry of ten numbers; the start cell (5, 0) is clamped to (0, 0).
{
  i32 208 8 1 1 1 0 5 0 3 0 2 1 1
  i32 1 3 0 1 4 2 1 1
  i32 1 2
  i32 1 2 0 0 1 1 1
  i32 10 0 7 12 0 0 1 0 0 0 0 2 1; printf 'A-1.stg4_208\000' | { i32 13; cat; }
  i32 0
} >old.dat
"$tool" print WorldMap old.dat --save new.dat >old.json
holds old.json '.version == 208 and .["start x"] == 0 and .cells == [2] and .chips[0].graphic == 4'
holds old.json '.icons[0].entries[0] | [.graphic, .["clear flag"], .["after clear"], .["need total"],
  .["sets variable"], .["set variable"], .["set value"], .["stage file"]] ==
  [7, 12, 1, 0, 0, 1, 0, "A-1.stg4_208"]'
"$tool" print WorldMap new.dat >new.json
jq -e --slurpfile old old.json '.version == 809 and del(.version, .file) == ($old[0] | del(.version, .file))' \
  new.json >/dev/null || { echo "the old map saved differently"; cat new.json; exit 1; }

# Hostile maps: huge and negative counts, a file cut short.
i32 809 2147483647 >huge.dat
i32 809 8 1 1 1 0 0 0 0 0 2 1 1 -1 >negative.dat
head -c 100 game/data/WorldMap.dat >short.dat
for f in huge.dat negative.dat short.dat; do
  status=0
  "$tool" print WorldMap "$f" >/dev/null 2>err.txt || status=$?
  [ "$status" -eq 1 ] || { echo "$f: exit status $status"; cat err.txt; exit 1; }
done
echo "data_dump: world map printed"
