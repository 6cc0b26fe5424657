// The ranking entry after a result: the name, the new entries, the file,
// and the ranking loop that shows them.
#include <algorithm>

#include "engine/state/engine_hooks.h"
#include "play/scene_game.h"
#include "project/option_data.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "scene/requests.h"

namespace {

constexpr int32_t kSoundRankIn = 16;

// The ranking-entry options that take the stored name without asking.
bool UsesStoredName(int32_t option) { return option == 1 || option == 3; }

}  // namespace

void cSceneGame::RegisterRanking() {
  if (RankingsOn() == 0 || m_bRankIn == 0 || m_bRankDone != 0) return;
  if (UsesStoredName(g_OptionData.nRankingMode)) {
    m_strRankName = g_OptionData.strRankingName;
  } else {
    // The name dialog edits m_strRankName; closing it leaves the name.
    m_strRankName = g_SaveData.strName;
    RequestNameEntry();
    g_SaveData.strName = m_strRankName;
  }
  if (EngineHooks().requestSound) EngineHooks().requestSound(kSoundRankIn);
  const size_t kinds = std::min({g_Ranking.vList.size(), m_vRankPlace.size(), m_vRankValue.size()});
  for (size_t i = 0; i < kinds; ++i)
    if (m_vRankPlace[i] != -1) g_Ranking.vList[i].Insert(m_strRankName, m_vRankValue[i]);
  // A file that cannot be written keeps its old entries; nothing is shown.
  SaveRankingFile(g_Ranking, GameMode(), g_SaveData.strStagePath, g_SaveData.bSetVar,
                  g_SaveData.nSetVar, g_SaveData.nSetValue);
  m_bRankDone = 1;
  RunNestedLoop(thRanking, &cSceneGame::RankingThreadProc, 1, 1);
}
