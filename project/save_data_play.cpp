// What a stage start and a restart do with the progress, and the ranking
// kind shown.
#include "core/checked.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/system_data.h"

void cSaveData::ClearCounters() {
  nScoreTotal = 0;
  nSumTime = nSumPlayTime = nSumHp = nSumSp = 0;
}

void cSaveData::BackupVariables() {
  vVarBackup = vCommonVars;
  nLivesBackup = nLives;
  nScoreTotalBackup = nScoreTotal;
}

void cSaveData::RestoreVariables(int32_t always, int32_t gameMode, int32_t directStart) {
  if (always != 0) {
    vCommonVars = vVarBackup;
    nLives = nLivesBackup;
    nScoreTotal = nScoreTotalBackup;
    return;
  }
  int32_t restore = 1;  // a mode without a setting of its own
  if (directStart != 0) {
    restore = g_SystemData.bRestoreVarsDirect;
  } else if (gameMode == kModeStory) {
    restore = g_SystemData.bRestoreVarsStory;
  } else if (gameMode == kModeChallenge) {
    restore = g_SystemData.bRestoreVarsChallenge;
  } else if (gameMode == kModeFreePlay) {
    restore = g_SystemData.bRestoreVarsFree;
  }
  if (restore != 0) vCommonVars = vVarBackup;
  nScoreTotal = nScoreTotalBackup;
}

void cSaveData::StepSelection(int32_t list, int32_t n) {
  const std::vector<uint8_t>& items = CheckedAt(g_SystemData.vRankings, list).vItems;
  auto enabled = [&items](int32_t kind) {
    return static_cast<size_t>(kind) < items.size() && items[static_cast<size_t>(kind)] != 0;
  };
  int32_t count = 0;
  for (int32_t kind = 0; kind < kRankingKindCount; ++kind)
    if (enabled(kind)) ++count;
  if (count == 0) return;
  // A selection outside 0 to 4 (from a damaged file) starts from 0.
  int32_t sel = nRankingSel >= 0 && nRankingSel < kRankingKindCount ? nRankingSel : 0;
  auto step = [&](int32_t direction) {
    do {
      sel = (sel + direction + kRankingKindCount) % kRankingKindCount;
    } while (!enabled(sel));
  };
  if (n == 0) {
    if (!enabled(sel)) step(1);
  } else {
    const int32_t direction = n > 0 ? 1 : -1;
    // After the first step the selection goes round the enabled kinds, so
    // whole rounds change nothing.
    step(direction);
    const int64_t rest = ((n > 0 ? int64_t{n} : -int64_t{n}) - 1) % count;
    for (int64_t i = 0; i < rest; ++i) step(direction);
  }
  nRankingSel = sel;
}

void cSaveData::GiveStartLives(int32_t mode, int32_t bUnlimited) {
  if (bUnlimited != 0 || ModeSetting(g_SystemData.vInfiniteLives, mode) != 0) {
    nStartLives = nLives = kUnlimitedLives;
  } else {
    nStartLives = ModeSetting(g_SystemData.vStartLives, mode);
    nLives = nStartLives - 1;
  }
}
