#!/bin/sh
# Writes a default Challenge.dat with data_dump itself and prints it back
# through the player's loader; carries a story slot of version 500, laid
# out field by field, to the current layout, writes it as a slot with the
# player's own writer and prints that slot; refuses hostile slots without a
# crash.
set -eu
tool=$1
. "$(dirname "$0")/../shell/lib.sh"
need_jq
scratch
cd "$work"
mkdir game
"$tool" write-defaults game
"$tool" kinds | grep -q "^Story	$" || { echo "no Story kind"; exit 1; }
"$tool" kinds | grep -q "^Challenge	user_data\\\\challenge\\\\Challenge.dat$" ||
  { echo "no Challenge kind"; exit 1; }
[ ! -e game/user_data/story/Story01.dat ] || { echo "write-defaults made a story slot"; exit 1; }


"$tool" print Challenge game/user_data/challenge/Challenge.dat --save saved.dat >challenge.json
cmp saved.dat game/user_data/challenge/Challenge.dat || { echo "Challenge.dat saved differently"; exit 1; }
holds challenge.json '(keys_unsorted | .[3:8]) == ["nReserved","nMapX","nMapY","nWorldEntry","nRunCount"]'
holds challenge.json '(keys_unsorted | .[-10:]) == ["strStagePath","strStageKey","strName",
  "stSaveTime","vCarryStored","vChara","vStageRec","vChallenge","vStageFlags","vCommonVars"]'
holds challenge.json '(keys_unsorted | length) == 3 + 35 + 10'
holds challenge.json '[.nChallengeProgress, .nSlot, .strName] == [1, -1, "aaa"]'
holds challenge.json '.vCarryStored == [range(25) | 0] and .stSaveTime == [0,0,0,0,0,0,0,0]'
holds challenge.json '(.vChara | length) == 1 and .vChara[0].m_Chara.m_nMaxHp == 10 and
  (.vChara[0].m_Chara.m_InheritFlags | length) == 37'
holds challenge.json '(.vChallenge | length) == 40 and .vStageRec == []'
holds challenge.json '(.vStageFlags | length) == 1000 and .vStageFlags[0] == 1 and
  (.vCommonVars | length) == 1001'

# A story slot of version 500: 28 fields (field n holds 100 + n, the map
# cell 2, 3 and the challenge progress 5), the stage path and the name
# "名", the save time, no stored flags, no character, one stage record of
# the old layout, two challenge records, three stage flags, two variables.
{
  i32 500 28 101 2 3 104 105 109 110 111 112 113 114 115 116 117 118 119 120 121 122 123 124
  i32 125 126 5 128 129 130 131
  i32 2; printf 'data\\stg4\\A.\000' | { i32 13; cat; }; i32 3; printf '\226\274\000'
  i16 2009 7 3 15 20 45 30 500
  i32 0
  i32 1 1 300 1; printf 'data\\stg4\\A.\000' | { i32 13; cat; }
  i32 2 2 1 900 0 2 0 0 0
  i32 3 0 0 1
  i32 2 4 5
} >old.dat
mkdir -p game/user_data/story
"$tool" print Story old.dat --save game/user_data/story/Story01.dat >old.json
holds old.json '.version == 500 and [.nMapX, .nMapY, .nRunCount, .bStageBgmLoop, .nReturnX] == [2, 3, 105, 122, 125]'
holds old.json '[.bSetVar, .nSetVar, .nSetValue, .bNextStart, .nNextStartFacing] == [0, 0, 0, 0, 0]'
holds old.json '[.nChallengeProgress, .nSlot, .bAutoSave, .nRankingSel] == [5, 128, 129, 131]'
holds old.json '[.strStagePath, .strStageKey, .strName] == ["data\\stg4\\A.", "", "名"]'
holds old.json '.stSaveTime == [2009,7,3,15,20,45,30,500] and .vCarryStored == [range(25) | 1]'
holds old.json '.vStageRec == [{"bSetVar":0,"nSetVar":0,"nSetValue":0,"nBest":300,
  "strPath":"data\\stg4\\A.","strKey":"data\\stg4\\A."}]'
holds old.json '(.vChara | length) == 1 and (.vChallenge | length) == 40 and
  .vChallenge[0] == {"bCleared":1,"nBest":900}'
holds old.json '.vStageFlags == [1, 0, 1] and (.vCommonVars | length) == 1001 and
  .vCommonVars[0:3] == [4, 5, 0]'

"$tool" print Story game/user_data/story/Story01.dat --save again.dat >slot.json
cmp again.dat game/user_data/story/Story01.dat || { echo "the slot saved differently"; exit 1; }
jq -e --slurpfile old old.json '.version == 809 and del(.version, .file) == ($old[0] | del(.version, .file))' \
  slot.json >/dev/null || { echo "the slot printed differently"; cat slot.json; exit 1; }

# Bytes after the record are no part of it: the slot reads as written.
{ cat game/user_data/story/Story01.dat; i32 0; } >long.dat
"$tool" print Story long.dat --save trimmed.dat >/dev/null
cmp trimmed.dat game/user_data/story/Story01.dat || { echo "the longer slot read differently"; exit 1; }

# Hostile slots: huge and negative counts, a file cut short.
i32 809 2147483647 >huge.dat
i32 809 35 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 -1 0 0 0 0 0 0 0 >negative.dat
i32 3 1 1 1 >>negative.dat; i16 0 0 0 0 0 0 0 0 >>negative.dat; i32 -1 >>negative.dat
head -c 400 game/user_data/story/Story01.dat >short.dat
for kind in Story Challenge; do
  for f in huge.dat negative.dat short.dat; do
    status=0
    "$tool" print "$kind" "$f" >/dev/null 2>err.txt || status=$?
    [ "$status" -eq 1 ] || { echo "$kind $f: exit status $status"; cat err.txt; exit 1; }
  done
done
echo "data_dump: story slot and Challenge.dat printed"
