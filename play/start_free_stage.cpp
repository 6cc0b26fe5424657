#include "play/start_free_stage.h"

#include "content/stage_file.h"
#include "core/checked.h"
#include "core/paths.h"
#include "project/save_data.h"
#include "project/system_data.h"

namespace {

constexpr int32_t kFreePlayModeIndex = 2;

// Entry `mode` of a per-mode list of the project, 0 when the list is short.
int32_t ModeValue(const std::vector<int32_t>& list, int32_t mode) {
  return static_cast<size_t>(mode) < list.size() ? list[static_cast<size_t>(mode)] : 0;
}

}  // namespace

int32_t StartFreeStage(const std::string& path, int32_t direct) {
  g_SaveData.Reset();
  if (!LoadStageFile(path, direct, &g_Stage2)) return 0;
  g_SaveData.nStageFlag = 1;
  g_SaveData.nChainStage = 1;
  if (direct != 0 || ModeValue(g_SystemData.vInfiniteLives, kFreePlayModeIndex) != 0) {
    g_SaveData.nStartLives = g_SaveData.nLives = kUnlimitedLives;
  } else {
    g_SaveData.nStartLives = ModeValue(g_SystemData.vStartLives, kFreePlayModeIndex);
    g_SaveData.nLives = g_SaveData.nStartLives - 1;
  }
  std::string stage = path;
  MakeRelativePath(stage);
  g_SaveData.SetStage(stage, 0, 0, 0);
  return 1;
}
