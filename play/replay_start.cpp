#include "play/replay_start.h"

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "engine/state/program_flags.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

int32_t StartReplay(const std::string& path) {
  cSceneManager& m = g_SceneManager;
  m.m_nTitleItem = kTitleReplay;
  m.m_nGameMode = kModeReplay;
  m.m_bRankingOn = RankingsKept(kModeReplay);
  if (!LoadReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveData)) return 0;
  g_bDirectStart = 0;
  m.m_nKind = kSceneGame;
  m.m_nNextKind = kSceneGame;
  m.m_nEntryMode = kSceneTitle;
  return 1;
}

bool ReplayPlaying() { return g_SceneManager.m_nTitleItem == kTitleReplay; }
