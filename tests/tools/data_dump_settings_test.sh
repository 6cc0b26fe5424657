#!/bin/sh
# Writes a project's default System.dat, Option.dat and Boot.dat with
# data_dump itself, prints them and a Window.dat back through the player's loaders and checks the
# JSON and that each is saved again byte for byte the same; options out of
# range are shown as the player uses them; hostile files are refused without
# a crash.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game
"$tool" kinds | grep -q "^System	data\\\\System.dat$" || { echo "no System kind"; exit 1; }
"$tool" kinds | grep -q "^Option	user_data\\\\Option.dat$" || { echo "no Option kind"; exit 1; }


"$tool" print System game/data/System.dat --save saved.dat >system.json
cmp saved.dat game/data/System.dat || { echo "System.dat saved differently"; exit 1; }
holds system.json '.version == 809 and (keys_unsorted | .[3:6]) == ["bExtraLife","nExtraLifeScore","bPauseHidesStage"]'
holds system.json '(keys_unsorted | .[-16:]) == ["strTitle","vCarryOver","vCarryReset",
  "vStatusItems","vStartLives","vInfiniteLives","vRankings","vTexts","vSystemSounds","vSceneBgm",
  "vSceneBgmLoop","vTitleMenu","vMapMenu","vOptionMenu","vRankingModeTexts","vStartOptions"]'
holds system.json '(keys_unsorted | length) == 3 + 61 + 16'
holds system.json '[.nExtraLifeScore, .nFontIndex, .nChallengeStages, .nPaletteAnimStep, .nDDDepth] == [100, 60, 40, 16, 2]'
holds system.json '(.vTexts | length) == 29 and .vTexts[16] == "保存先が不明です！一度は「セーブ」して下さい！"'
holds system.json '[.vStatusItems[].strName] == ["スコア","スコア","HP","SP","人"]'
holds system.json '[.vStartOptions[] | .strName] == ["Direct3D","WindowMode","Bpp","VSync",
  "D3D_FontCache","DD_FontCache","DD_VideoStretch","ShowFps","FreeStage","English"]'
holds system.json '[.vStartOptions[] | .nValue] == [2,0,0,2,0,1,0,1,0,0] and .vStartOptions[8].nKind == 1'
holds system.json '[.vRankings[] | .bUse] == [1,1,1,0] and .vRankings[3].vItems == [0,0,0,0,0]'
holds system.json '[.vTitleMenu[].strText] == ["はじめから","つづきから","チャレンジ","フリー","リプレイ","オプション","しゅうりょう"]'
holds system.json '.vRankingModeTexts[3] == "自動登録（登録名固定）" and (.vSystemSounds | length) == 17'

"$tool" print Option game/user_data/Option.dat --save saved.dat >option.json
cmp saved.dat game/user_data/Option.dat || { echo "Option.dat saved differently"; exit 1; }
[ "$(wc -c <saved.dat)" -eq 36 ] || { echo "Option.dat is not 36 bytes"; exit 1; }
holds option.json '. == {"kind":"Option","file":"game/user_data/Option.dat","version":809,
  "nHbtPalette":0,"bBgm":1,"nSeVolume":7,"nRankingMode":0,"strRankingName":"aaa"}'

"$tool" print Boot game/user_data/Boot.dat --save saved.dat >boot.json
cmp saved.dat game/user_data/Boot.dat || { echo "Boot.dat saved differently"; exit 1; }
holds boot.json '. == {"kind":"Boot","file":"game/user_data/Boot.dat","version":809,
  "nDrawMode":1,"bNoAsk":0}'
printf '\051\003\000\000\005\000\000\000\373\377\377\377\000\020\000\000\200\002\000\000\340\001\000\000\001\000\000\000\000\000\000\000' >window.dat
"$tool" print Window window.dat --save saved.dat >window.json
cmp saved.dat window.dat || { echo "Window.dat saved differently"; exit 1; }
holds window.json '[.x, .y, .width, .height, .bMaximized] == [-5, 4096, 640, 480, 1]'

# Options edited by hand beyond their ranges: palette 30, volume 99.
printf '\051\003\000\000\004\000\000\000\036\000\000\000\000\000\000\000\143\000\000\000\003\000\000\000\001\000\000\000\004\000\000\000abc\000' >edited.dat
"$tool" print Option edited.dat >edited.json
holds edited.json '[.nHbtPalette, .bBgm, .nSeVolume, .nRankingMode, .strRankingName] == [0, 0, 7, 3, "abc"]'

# Hostile files: a huge count, a negative count, a file cut short.
printf '\051\003\000\000\377\377\377\177' >huge.dat
printf '\051\003\000\000\377\377\377\377' >negative.dat
head -c 300 game/data/System.dat >System-short.dat
head -c 30 game/user_data/Option.dat >Option-short.dat
head -c 10 game/user_data/Boot.dat >Boot-short.dat
head -c 10 game/user_data/Window.dat >Window-short.dat
for kind in System Option Boot Window; do
  for f in huge.dat negative.dat "$kind-short.dat"; do
    status=0
    "$tool" print "$kind" "$f" >/dev/null 2>err.txt || status=$?
    [ "$status" -eq 1 ] || { echo "$kind $f: exit status $status"; cat err.txt; exit 1; }
  done
done
echo "data_dump: System.dat, Option.dat, Boot.dat and Window.dat printed"
