#include "shell/replay_run.h"

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "engine/state/program_flags.h"
#include "platform/host_files.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

namespace {

constexpr int32_t kReplayGameMode = 3;
constexpr int32_t kReplayTitleItem = 4;

}  // namespace

bool StartReplayAtStart(const std::string& hostPath, std::string& error) {
  std::string path;
  if (!host::TrustHostPath(hostPath, path)) {
    error = "the replay path " + hostPath + " cannot be spelled";
    return false;
  }
  if (!host::IsFile(path)) {
    error = "the replay " + hostPath + " does not exist";
    return false;
  }
  // The title's replay item: the game mode and its ranking switch, then
  // the file as the window thread loads it after the dialog.
  cSceneManager& m = g_SceneManager;
  m.m_nTitleItem = kReplayTitleItem;
  m.m_nGameMode = kReplayGameMode;
  const auto& rankings = g_SystemData.vRankings;
  m.m_bRankingOn = static_cast<size_t>(kReplayGameMode) < rankings.size()
                       ? rankings[static_cast<size_t>(kReplayGameMode)].bUse
                       : 0;
  if (!LoadReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveData)) {
    error = "the replay " + hostPath + " cannot be read";
    return false;
  }
  g_Stage.m_strPath = path;
  g_bDirectStart = 0;
  m.m_nKind = kSceneGame;
  m.m_nNextKind = kSceneGame;
  m.m_nEntryMode = kSceneTitle;
  return true;
}

bool SaveReplayAtEnd(const std::string& hostPath, std::string& error) {
  if (g_SceneManager.m_nTitleItem == kReplayTitleItem) {
    error = "a replay being played is not recorded again";
    return false;
  }
  if (g_SystemData.bReplaySave == 0) {
    error = "this game records no replays";
    return false;
  }
  if (g_ReplayStream.vDirRuns.empty()) {
    error = "no input of a stage was recorded";
    return false;
  }
  std::string path;
  if (!host::TrustHostPath(hostPath, path)) {
    error = "the replay path " + hostPath + " cannot be spelled";
    return false;
  }
  if (!SaveReplayFile(g_ReplayStream, path, g_Stage, g_Stage2, g_SaveDataSnapshot)) {
    error = "the replay " + hostPath + " cannot be written";
    return false;
  }
  return true;
}
