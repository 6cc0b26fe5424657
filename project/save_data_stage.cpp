// The current stage, the per-stage results, the ends of story and
// challenge chains, and the flags and variables as the world map reads them.
#include <algorithm>
#include <cstdio>

#include "core/checked.h"
#include "project/file_paths.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/world_map.h"

namespace {

// Scores add up as 32-bit numbers do, wrapping rather than overflowing.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// The stage's name: the path cut before its last "-1" and ended with ".",
// or else cut after its last "." (a path without one gives "").
std::string ReduceStagePath(const std::string& path, bool& subStage) {
  const size_t dash = path.rfind("-1");
  subStage = dash != std::string::npos;
  if (subStage) return path.substr(0, dash) + ".";
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(0, dot + 1);
}

}  // namespace

void MakeStageKey(std::string& key, int32_t setFlag, int32_t setVar, int32_t setValue) {
  if (setFlag == 0) return;
  const bool dot = !key.empty() && key.back() == '.';
  if (dot) key.pop_back();
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, "_c%03d_%d", setVar, setValue);
  key += suffix;
  if (dot) key += '.';
}

void cSaveData::SetStage(const std::string& path, int32_t setFlag, int32_t setVar,
                         int32_t setValue) {
  bSetVar = setFlag;
  nSetVar = setVar;
  nSetValue = setValue;
  bool subStage = false;
  strStagePath = ReduceStagePath(path, subStage);
  bSubStage = subStage ? 1 : 0;
  strStageKey = strStagePath;
  MakeStageKey(strStageKey, setFlag, setVar, setValue);
}

void cSaveData::ApplyLivesRule(int32_t mode) {
  if (CheckedAt(g_SystemData.vInfiniteLives, mode) != 0) {
    nStartLives = nLives = kUnlimitedLives;
  } else if (nLives == kUnlimitedLives) {
    nLives = CheckedAt(g_SystemData.vStartLives, mode);
  }
}

void cSaveData::ApplyStageVariable() {
  if (bSetVar != 0) SetVariable(nSetVar, nSetValue);
}

void cSaveData::RecordStageScore(const std::string& path, const std::string& key, int32_t setFlag,
                                 int32_t setVar, int32_t setValue, int32_t score) {
  for (cSaveStageRec& rec : vStageRec) {
    if (rec.strKey != key) continue;
    if (rec.nBest < score) {
      nStageTotal = Wrapped(int64_t{nStageTotal} + score - rec.nBest);
      rec.nBest = score;
    }
    return;
  }
  cSaveStageRec rec = MakeClearedRecord<cSaveStageRec>();
  rec.strPath = path;
  rec.strKey = key;
  rec.bSetVar = setFlag;
  rec.nSetVar = setVar;
  rec.nSetValue = setValue;
  rec.nBest = score;
  vStageRec.push_back(rec);
  nStageTotal = Wrapped(int64_t{nStageTotal} + score);
}

int32_t cSaveData::GetStageScore(const std::string& key) const {
  for (const cSaveStageRec& rec : vStageRec)
    if (rec.strKey == key) return rec.nBest;
  return 0;
}

void cSaveData::RecalcTotal() {
  int64_t total = 0;
  for (const cSaveStageRec& rec : vStageRec)
    if (g_WorldMapData.IsStageOnMap(rec.strPath, rec.bSetVar, rec.nSetVar, rec.nSetValue) != 0)
      total += rec.nBest;
  nStageTotal = Wrapped(total);
}

int32_t cSaveData::StoreStoryClear() {
  SetFlag(nStageFlag, 1);
  RecordStageScore(strStagePath, strStageKey, bSetVar, nSetVar, nSetValue, nScoreTotal);
  const int32_t after = pWorldEntry != nullptr ? pWorldEntry->nAfterClear : kAfterClearNothing;
  if (after == kAfterClearSecondRound) StartNewRun();
  return after;
}

int32_t cSaveData::StoreChallengeClear() {
  const int64_t index = int64_t{nStageFlag} - 1;
  if (index >= 0 && index < static_cast<int64_t>(vChallenge.size())) {
    cSavePair& rec = vChallenge[static_cast<size_t>(index)];
    rec.bCleared = 1;
    if (rec.nBest < nScoreTotal) {
      nStageTotal = Wrapped(int64_t{nStageTotal} + nScoreTotal - rec.nBest);
      rec.nBest = nScoreTotal;
    }
  }
  if (nStageFlag >= nChallengeProgress)
    nChallengeProgress =
        static_cast<int32_t>(std::min<int64_t>(int64_t{nStageFlag} + 1, ChallengeStageCount()));
  return SaveToFile(g_FilePathTable[kPathChallengeSave]);
}

void cSaveData::StartNewRun() {
  nRunCount = Wrapped(int64_t{nRunCount} + 1);
  std::fill(vStageFlags.begin(), vStageFlags.end(), 0);
  SetFlag(0, 1);
  nMapX = g_WorldMapData.nStartX;
  nMapY = g_WorldMapData.nStartY;
}

bool cSaveData::IsFlagSet(int32_t flag) const {
  return flag >= 0 && static_cast<size_t>(flag) < vStageFlags.size() &&
         vStageFlags[static_cast<size_t>(flag)] != 0;
}

void cSaveData::SetFlag(int32_t flag, int32_t value) {
  if (flag >= 0 && static_cast<size_t>(flag) < vStageFlags.size())
    vStageFlags[static_cast<size_t>(flag)] = value;
}

int32_t cSaveData::GetVariable(int32_t number) const {
  if (number < 0 || static_cast<size_t>(number) >= vCommonVars.size()) return 0;
  return vCommonVars[static_cast<size_t>(number)];
}

void cSaveData::SetVariable(int32_t number, int32_t value) {
  if (number >= 0 && static_cast<size_t>(number) < vCommonVars.size())
    vCommonVars[static_cast<size_t>(number)] = value;
}
