#!/bin/sh
# Makes a project whose every file holds other than default content (data_dump
# write-defaults, then make_rich_project with the program's own records),
# prints every file of every kind against the project and saves it again:
# each must come back byte for byte.  Read without the project, the stage
# loses its test-play flows and its references to the project's extra
# database entries, which is why the tool reads the project first.
set -eu
tool=$1
maker=$2
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game
"$maker" game

# Every kind the tool knows, with the file of it in the project.
files="AnimeSet data/database/AnimeSet.dat
Anime data/database/Anime.dat
Bmp_CharaExc data/database/Bmp_CharaExc.dat
SwordType data/database/SwordType.dat
Effect data/database/Effect.dat
CharaEffect data/database/CharaEffect.dat
ScrEffect data/database/ScrEffect.dat
Picture data/database/Picture.dat
Sound data/database/Sound.dat
Bgm data/database/Bgm.dat
System data/System.dat
Option user_data/Option.dat
Boot user_data/Boot.dat
Window user_data/Window.dat
WorldMap data/WorldMap.dat
CommonPalette data/CommonPalette.cplt4
Stage data/stg4/rich.stg4_809
Story user_data/story/Story01.dat
Challenge user_data/challenge/Challenge.dat
Replay user_data/rpl4/rich.rpl4_809"
[ "$("$tool" kinds | cut -f1 | sort)" = "$(echo "$files" | cut -d' ' -f1 | sort)" ] ||
  { echo "the kinds are not the ones this test covers"; "$tool" kinds; exit 1; }

echo "$files" | while read -r kind file; do
  "$tool" --project game print "$kind" "game/$file" --save "$kind.saved" >"$kind.json" ||
    { echo "$kind: not printed"; exit 1; }
  cmp "$kind.saved" "game/$file" || { echo "$kind: $file saved differently"; exit 1; }
done

# The files hold what the maker put in them, read as the player reads it:
# registered texts without their carriage returns, System.dat's plain text
# lists with them.
for pair in AnimeSet:set Anime:anime Bmp_CharaExc:bmp SwordType:sword Effect:effect \
    "CharaEffect:chara effect" "ScrEffect:screen effect" Picture:picture Sound:sound Bgm:bgm; do
  holds "${pair%%:*}.json" ".count == 5 and .elements[3].name == \"${pair#*:}3\\n行\""
done
holds System.json '[.bKeepTestFlows, .nChallengeStages, .vSceneBgm[0]] == [1, 12, 3]'
holds System.json '.strTitle == "題名\n二行目" and .vTexts[3] == "改行\r\nあり" and (.vTexts | length) == 30'
holds Option.json '[.nHbtPalette, .bBgm, .nSeVolume, .nRankingMode, .strRankingName] == [5, 0, 3, 2, "名\n"]'
holds WorldMap.json '[.width, .height, (.icons | length), (.chips | length)] == [24, 18, 1, 11]'
holds CommonPalette.json '.m_Charas[1] | (.m_Flows | length) == 3 and .m_Flows[1].m_bTestPlay == 1 and .m_sAnimeSet == 3'
holds Stage.json '.["common palette"] == "data\\CommonPalette.cplt4" and .m_strName == "ステージ\n一" and .m_nBgm == 3'
holds Stage.json '.m_PlacedCharas[0] | .m_nOperation == 0 and .m_sGraphic == 3 and .m_sCharaEffect1 == 3 and
  ([.m_Flows[].m_bTestPlay] == [0, 1, 0]) and .m_Flows[0].m_Cmds[0].m_wSound == 3'
holds Stage.json '.m_Names[5] == "変数\n五" and (.m_PlacedCharas | length) == 2'
holds Story.json '[.nMapX, .nMapY, (.vChallenge | length), .vChallenge[4].nBest, .strName] == [20, 16, 12, 350, "名前\n"]'
holds Story.json '.vChara[0].nBgm == 3 and .vChara[0].m_Chara["flow count"] == 3 and .vStageRec[0].nBest == 700'
holds Challenge.json '[.nRunCount, .nSlot, (.vChallenge | length)] == [2, -1, 12]'
holds Replay.json '.m_Input == {"nSeed":123456,"vDirValues":[0,1,4],"vButtonValues":[0,2,0],
  "vDirRuns":[2,2,2],"vButtonRuns":[3,2,1]}'
holds Replay.json '(.m_Stage.m_PlacedCharas[0].m_Flows | length) == 3 and .m_SaveData.strName == "名前\n"'

# Without the project the stage is read against the defaults.
"$tool" print Stage game/data/stg4/rich.stg4_809 --save alone.stg4_809 >alone.json
jq -e '(.m_PlacedCharas[0].m_Flows | length) == 2 and .m_PlacedCharas[0].m_sAnimeSet == 0 and .m_nBgm == 0' \
  alone.json >/dev/null || { echo "the stage read alone kept the project's references"; exit 1; }
! cmp -s alone.stg4_809 game/data/stg4/rich.stg4_809 || { echo "the project made no difference"; exit 1; }

# A project that cannot be read is named and nothing is printed.
rm game/data/System.dat
status=0
"$tool" --project game print Stage game/data/stg4/rich.stg4_809 >out.json 2>err.txt || status=$?
[ "$status" -eq 1 ] && [ ! -s out.json ] && grep -q 'System.dat cannot be loaded' err.txt ||
  { echo "a project without System.dat: status $status"; cat err.txt; exit 1; }
status=0
"$tool" --project nowhere print Stage game/data/stg4/rich.stg4_809 >/dev/null 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "a missing project folder: status $status"; exit 1; }
echo "data_dump: every file of a project saved as it was"
