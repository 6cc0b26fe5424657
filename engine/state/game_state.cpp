#include "engine/state/game_state.h"

#include "core/screen_size.h"
#include "engine/shots/shot.h"
#include "project/save_data.h"

cGameState* g_lpSceneGame = nullptr;
int32_t g_bDirectStart = 0;
int32_t g_bAppActive = 0;

cGameState::cGameState()
    : m_CharaFaction(kFactionCount),
      m_ShotFaction(kFactionCount),
      m_vStageVar(kStageVarCount, 0),
      m_vActiveGroup(kActiveGroupCount, 0),
      m_vRankPlace(kRankingKinds, -1),
      m_vRankValue(kRankingKinds, 0) {
  m_ScrollX.m_nAxis = 0;
  m_ScrollX.m_nView = kScreenWidth;
  m_ScrollY.m_nAxis = 1;
  m_ScrollY.m_nView = kScreenHeight;
  g_SaveData.nStageBgm = 0;
  g_lpSceneGame = this;
}

cGameState::~cGameState() {
  if (g_lpSceneGame == this) g_lpSceneGame = nullptr;
}
