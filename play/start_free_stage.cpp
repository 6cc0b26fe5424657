#include "play/start_free_stage.h"

#include "content/stage_file.h"
#include "core/checked.h"
#include "core/paths.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/system_data.h"

int32_t StartFreeStage(const std::string& path, int32_t direct) {
  g_SaveData.Reset();
  if (!LoadStageFile(path, direct, &g_Stage2)) return 0;
  g_SaveData.nStageFlag = 1;
  g_SaveData.nChainStage = 1;
  g_SaveData.GiveStartLives(kModeFreePlay, direct);
  std::string stage = path;
  MakeRelativePath(stage);
  g_SaveData.SetStage(stage, 0, 0, 0);
  return 1;
}
