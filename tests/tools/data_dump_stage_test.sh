#!/bin/sh
# Writes a project's default common palette with data_dump itself and prints
# it back; carries a stage of version 100 to the current layout through the
# player's loader and our writer, prints the stage we wrote and saves it
# again byte for byte the same; refuses hostile stages without a crash.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game
"$tool" kinds | grep -q "^CommonPalette	data\\\\CommonPalette.cplt4$" || { echo "no CommonPalette kind"; exit 1; }
"$tool" kinds | grep -q "^Stage	$" || { echo "no Stage kind"; exit 1; }

"$tool" print CommonPalette game/data/CommonPalette.cplt4 --save saved.cplt4 >palette.json
cmp saved.cplt4 game/data/CommonPalette.cplt4 || { echo "the palette saved differently"; exit 1; }
holds palette.json 'keys_unsorted == ["kind","file","version","m_Blocks","m_Charas","m_Items"]'
holds palette.json '[.m_Blocks, .m_Charas, .m_Items | length] == [2, 2, 2]'
holds palette.json '.m_Blocks[0] | .m_nCollision == 0 and .m_cPassGroup == -1 and (.m_InheritFlags | length) == 11'
holds palette.json '.m_Charas[1] | .m_nMaxHp == 10 and .m_nOperation == 1 and (.m_InheritFlags | length) == 37 and .m_Flows == []'
holds palette.json '.m_Items[1] | .m_nSpare == 6 and .m_cScale == 1 and .m_Cmds == []'

# A stage of version 100: 71 settings (the hit-box values of that version
# only), an area record of 5 values each, empty palette and placed lists, one
# background layer, no names, no trailer.
{
  i32 100 71
  i32 30 0 0 20  0 0 0 0  0 99 0 19  60 1 150 30  0 0 0 0
  i32 -1717986918 1071225241                      # gravity 0.4
  i32 12 0 2  1 0 0  1  1 1
  i32 16 24 12 8 16 16 0 0 0 0 0 0 12 24 30 30 28 28 16 16 16 16 16 16 16 16 1
  i32 0 0  0 0 0 0 0 0 0 0 0 0 0 0  1 30 0 30 0
  i32 1 4; printf 'old\000'
  i32 0
  for a in 1 2 3 4 5; do i32 5 1 2 3 4 $a 0; done
  i32 0 0 0  0 0 0
  i32 1 10 1 0 16 0 -1717986918 1069128089 -1717986918 1069128089 0 0 0 0 0 0 1 8; printf 'sky.bmp\000'
  i32 0
} >old.stg4_100
mkdir -p game/data/stg4
"$tool" print Stage old.stg4_100 --save game/data/stg4/new.stg4_809 >old.json
holds old.json '.version == 100 and .["common palette"] == "none" and .m_strName == "old"'
holds old.json '[.m_nWidth, .m_nXEndTile, .m_nHitLevel, .m_nFrameScale, .m_nBgmLoop, .m_bStartCaption,
  .m_nSetting308] == [30, 29, 12, 2, 1, 0, 1]'
holds old.json '[.["hit-box value 7"], .["hit-box value 8"], .["hit-box value 21"], .["hit-box value 26"]]
  == [16, 24, 5, 30]'
holds old.json '.m_RankingSwitches == [0, 0, 0, 0, 0] and (.m_Names | length) == 1000'
holds old.json '.m_Areas[4] == {"m_bLeft":1,"m_bRight":1,"m_bTop":1,"m_bBottom":1,"m_nLeft":2,
  "m_nRight":3,"m_nTop":4,"m_nBottom":5}'
holds old.json '[.m_Palette.m_Blocks, .m_Palette.m_Charas, .m_Palette.m_Items | length] == [2, 2, 2]'
holds old.json '.m_PlacedCharas == [] and .m_BgLayers[0].m_strPicture == "sky.bmp" and .m_BgLayers[0].m_dFactorX == 0.1'

# The stage we wrote, beside the project's common palette.
"$tool" print Stage game/data/stg4/new.stg4_809 --save again.stg4_809 >new.json
cmp again.stg4_809 game/data/stg4/new.stg4_809 || { echo "the stage saved differently"; exit 1; }
holds new.json '.version == 809 and .["common palette"] == "game/data/CommonPalette.cplt4"'
jq -e --slurpfile old old.json 'del(.version, .file, .["common palette"]) ==
  ($old[0] | del(.version, .file, .["common palette"]))' new.json >/dev/null ||
  { echo "the old stage saved differently"; cat new.json; exit 1; }
[ "$(tail -c 4 again.stg4_809 | od -An -tu4 | tr -d ' ')" = 123456789 ] || { echo "no trailer"; exit 1; }

# Hostile stages: a huge count, a map wider than any stage, a file cut
# short, a wrong trailer.
cp again.stg4_809 wide.stg4_809
i32 2147483647 | dd of=wide.stg4_809 bs=1 seek=8 conv=notrunc 2>/dev/null
{ head -c 436 again.stg4_809; i32 2147483647; tail -c +441 again.stg4_809; } >huge.stg4_809
head -c 600 again.stg4_809 >short.stg4_809
{ head -c $(($(wc -c <again.stg4_809) - 4)) again.stg4_809; i32 5; } >trailer.stg4_809
for f in wide huge short trailer; do
  status=0
  "$tool" print Stage "$f.stg4_809" >/dev/null 2>err.txt || status=$?
  [ "$status" -eq 1 ] || { echo "$f: exit status $status"; cat err.txt; exit 1; }
done
echo "data_dump: stage and common palette printed"
