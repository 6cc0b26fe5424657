// Reading System.dat into the program's settings.
#include "content/editor_switches.h"
#include "core/game_files.h"
#include "project/system_data.h"

int32_t LoadSystemDataFile(const std::string& path) {
  if (!LoadRecordFile(g_SystemData, path, kMaxGameDataFileBytes)) return 0;
  // Definitions read from now on keep or drop their test-play flows by it.
  g_bKeepTestFlows = g_SystemData.bKeepTestFlows;
  return 1;
}
