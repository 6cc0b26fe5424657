// The start of a cleared stage's result: the totals of the run, and the
// places the run takes in the rankings when it ends with this stage.
#include <algorithm>

#include "content/ed_stage.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "engine/state/program_flags.h"
#include "project/save_data.h"
#include "project/system_data.h"

namespace {

constexpr int32_t kSoundStageClear = 14;

// Ranking kind `kind` is kept in game mode `mode` by the project and for
// this stage by the stage; a mode or kind the lists do not hold keeps none.
bool RankingKept(int32_t mode, int32_t kind) {
  const std::vector<cMenuFlags>& modes = g_SystemData.vRankings;
  if (mode < 0 || static_cast<size_t>(mode) >= modes.size()) return false;
  const std::vector<uint8_t>& kinds = modes[static_cast<size_t>(mode)].vItems;
  const std::vector<int32_t>& stage = g_Stage.m_RankingSwitches;
  const auto k = static_cast<size_t>(kind);
  return k < kinds.size() && kinds[k] != 0 && k < stage.size() && stage[k] != 0;
}

}  // namespace

void cGameState::BeginResult() {
  EngineHooks().requestSound(kSoundStageClear);
  AddStageTotals();
  m_bRankDone = 0;
  m_bRankIn = 0;
  m_vRankPlace.assign(kRankingKinds, -1);
  // A stage started straight from the command line always ranks; otherwise
  // only the stage that ends the run does, when the run keeps rankings.
  if (!g_bDirectStart && (!RankingsOn() || !IsLastStage(m_nNextStage))) return;
  // The run's totals, in the order of the ranking kinds: score, remaining
  // time, play time, HP and SP at the stage ends.
  m_vRankValue = {g_SaveData.nScoreTotal, g_SaveData.nSumTime, g_SaveData.nSumPlayTime,
                  g_SaveData.nSumHp, g_SaveData.nSumSp};
  if (g_bFromEditor) return;
  const int32_t mode = GameMode();
  for (int32_t i = 0; i < kRankingKinds; ++i) {
    if (!RankingKept(mode, i)) continue;
    const int32_t place = FindRankPlace(i, m_vRankValue[static_cast<size_t>(i)]);
    m_vRankPlace[static_cast<size_t>(i)] = place;
    if (place != -1) m_bRankIn = 1;
  }
}
