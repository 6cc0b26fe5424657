#include "project/save_data.h"

#include <algorithm>

#include "core/checked.h"
#include "core/version.h"
#include "project/system_data.h"
#include "project/world_map.h"

cSaveData g_SaveData;
cSaveData g_SaveDataSnapshot;
cSaveData g_SaveDataSnapshot2;

cSaveData::cSaveData() {
  UseLayout(nDataVersion);
  Reset();
}

void cSaveData::Reset() {
  Clear();
  stSaveTime = SYSTEMTIME{};
  vCarryStored.assign(kSaveCarryKindCount, 0);
  vChara.assign(1, cSaveChara());
  vStageRec.clear();
  vChallenge.clear();
  vStageFlags.assign(kSaveStageFlagCount, 0);
  vStageFlags[0] = 1;
  vCommonVars.assign(kSaveCommonVarCount, 0);
  nChallengeProgress = 1;
  nSlot = -1;
  strName = "aaa";
  pWorldEntry = nullptr;
}

void cSaveData::RegisterFields(int32_t version) {
  ClearFields();
  AddField(nReserved);
  AddField(nMapX);
  AddField(nMapY);
  AddField(nWorldEntry);
  AddField(nRunCount);
  if (version >= 758) {
    AddField(bSetVar);
    AddField(nSetVar);
    AddField(nSetValue);
  }
  AddField(nStageFlag);
  AddField(nChainStage);
  AddField(nStartLives);
  AddField(nLives);
  AddField(nStageScore);
  AddField(nScoreTotal);
  AddField(nStageTotal);
  AddField(nSumTime);
  AddField(nSumPlayTime);
  if (version >= 182) {
    AddField(nSumHp);
    AddField(nSumSp);
  }
  AddField(bSubStage);
  AddField(nStageBgm);
  if (version >= 166) AddField(bStageBgmLoop);
  if (version >= 194) AddField(nWalkerState);
  if (version >= 190) AddField(bReturnToMap);
  if (version >= 191) {
    AddField(nReturnX);
    AddField(nReturnY);
  }
  AddField(nChallengeProgress);
  AddField(nSlot);
  if (version >= 169) AddField(bAutoSave);
  AddField(bShowRanking);
  AddField(nRankingSel);
  if (version >= 678) {
    AddField(bNextStart);
    AddField(nNextStartX);
    AddField(nNextStartY);
  }
  if (version >= 679) AddField(nNextStartFacing);
  AddString(strStagePath);
  if (version >= 724) AddString(strStageKey);
  AddString(strName);
}

namespace {

// The time's eight parts one by one; `time` changes only when all are there.
bool ReadTime(cRecordFile& file, SYSTEMTIME& time) {
  SYSTEMTIME read;
  for (uint16_t* part : {&read.wYear, &read.wMonth, &read.wDayOfWeek, &read.wDay, &read.wHour,
                         &read.wMinute, &read.wSecond, &read.wMilliseconds})
    if (!file.Read(part, sizeof *part)) return false;
  time = read;
  return true;
}

void WriteTime(cRecordFile& file, const SYSTEMTIME& time) {
  for (uint16_t v : {time.wYear, time.wMonth, time.wDayOfWeek, time.wDay, time.wHour, time.wMinute,
                     time.wSecond, time.wMilliseconds})
    file.Write(&v, sizeof v);
}

}  // namespace

void cSaveData::Load(cRecordFile& file) {
  Reset();
  cRecord::Load(file);
  if (file.Damaged() || !LoadNested(file)) return;
  Upgrade(nFileVersion);
  Normalize();
}

bool cSaveData::LoadNested(cRecordFile& file) {
  if (!ReadTime(file, stSaveTime)) return false;
  if (nFileVersion > 500 && !LoadValueList(file, vCarryStored)) return false;
  return LoadRecordList(file, vChara, cSaveChara()) &&
         LoadRecordList(file, vStageRec, MakeClearedRecord<cSaveStageRec>()) &&
         LoadRecordList(file, vChallenge, MakeClearedRecord<cSavePair>()) &&
         LoadValueList(file, vStageFlags) && LoadValueList(file, vCommonVars);
}

void cSaveData::Save(cRecordFile& file) {
  Normalize();
  cRecord::Save(file);
  SaveNested(file);
}

void cSaveData::SaveNested(cRecordFile& file) {
  WriteTime(file, stSaveTime);
  SaveValueList(file, vCarryStored);
  SaveRecordList(file, vChara);
  SaveRecordList(file, vStageRec);
  SaveRecordList(file, vChallenge);
  SaveValueList(file, vStageFlags);
  SaveValueList(file, vCommonVars);
}

void cSaveData::Upgrade(int32_t v) {
  if (v >= kCurrentDataVersion) return;
  if (v < 166) bStageBgmLoop = 1;
  if (v < 169) bAutoSave = 0;
  if (v < 182) nSumHp = nSumSp = 0;
  if (v < 190) bReturnToMap = 0;
  if (v <= 190) nReturnX = nReturnY = 0;
  if (v < 194) nWalkerState = 0;
  if (v <= 500) vCarryStored.assign(kSaveCarryKindCount, 1);
  if (v < 754) {
    // Older files kept variables 0 to 999; the engine reads 1 to 1000, so
    // the list takes the current length.
    vCommonVars.resize(kSaveCommonVarCount, 0);
    vVarBackup.assign(vCommonVars.size(), 0);
  }
  if (v < 804) SetFlag(0, 1);
}

void cSaveData::Normalize() {
  if (nMapX >= g_WorldMapData.nWidth) nMapX = g_WorldMapData.nStartX;
  if (nMapY >= g_WorldMapData.nHeight) nMapY = g_WorldMapData.nStartY;
  const int32_t stages = ChallengeStageCount();
  vChallenge.resize(static_cast<size_t>(stages), MakeClearedRecord<cSavePair>());
  if (nChallengeProgress > stages) nChallengeProgress = stages;
  // Every kind has its flag and the first player its character, so the
  // carry-over never indexes past a list read short from a file.
  if (vCarryStored.size() < static_cast<size_t>(kSaveCarryKindCount))
    vCarryStored.resize(kSaveCarryKindCount, 0);
  // Flows read the common variables 1 to 1000 by number: a list read short
  // from a damaged or hand-made file is filled up with zeros.
  if (vCommonVars.size() < static_cast<size_t>(kSaveCommonVarCount))
    vCommonVars.resize(kSaveCommonVarCount, 0);
  if (vChara.empty()) vChara.emplace_back();
}

int32_t ChallengeStageCount() {
  return std::clamp(g_SystemData.nChallengeStages, 0, kMaxChallengeStages);
}

void TakeSaveDataSnapshots(int32_t replayPlayback) {
  if (replayPlayback != 0 || g_SystemData.bReplaySave == 0) return;
  g_SaveDataSnapshot2 = g_SaveDataSnapshot;
  g_SaveDataSnapshot = g_SaveData;
}
