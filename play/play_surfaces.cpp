#include "play/play_surfaces.h"

#include <vector>

#include "content/ed_stage.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"

namespace {

constexpr int32_t kLayerRows = 8;

void NameLayerRows(BMPFILEDESC* descs) {
  for (int32_t i = 0; i < kLayerRows; ++i) {
    std::string name;
    // A plain fill has no picture.
    if (static_cast<size_t>(i) < g_Stage.m_BgLayers.size() &&
        g_Stage.m_BgLayers[static_cast<size_t>(i)].m_bPlainFill == 0) {
      const std::string& picture = g_Stage.m_BgLayers[static_cast<size_t>(i)].m_strPicture;
      int32_t over = 0;
      if (!picture.empty() && DDCheckBitmapSize(&over, picture, 640, 480) == 1 && over == 0)
        name = picture;
    }
    descs[kSysRowFirstLayer + i].szFileName = name;
  }
}

}  // namespace

bool LoadPlaySurfaces(int32_t bFollowsItself) {
  if (!g_DDConfig.bInitialized || g_DDConfig.lpSystemBmpDesc == nullptr) return true;
  if (g_DDConfig.nSystemSurfaces < kSystemSurfaceCount) return false;
  NameLayerRows(g_DDConfig.lpSystemBmpDesc);
  std::vector<int32_t> rows;
  if (bFollowsItself == 0) {
    for (int32_t r = kSysRowBlocks; r <= kSysRowTitle; ++r) rows.push_back(r);
    for (int32_t r = kSysRowAccessory; r <= kSysRowWord; ++r) rows.push_back(r);
    for (int32_t r = kSysRowFirstLayer; r < kSystemSurfaceCount; ++r) rows.push_back(r);
  } else {
    for (int32_t r = kSysRowFirstLayer; r < kSysRowFirstLayer + kLayerRows; ++r) rows.push_back(r);
  }
  return DDLoadSurfaces(g_SystemSurface, rows.data(), static_cast<int32_t>(rows.size()));
}
