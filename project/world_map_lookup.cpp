// Lookups on the world map's icons: the icon on a cell, and whether a
// stage is still offered by the map.
#include "core/paths.h"
#include "project/world_map.h"

const cWorldIcon* cWorldMapData::FindIcon(int32_t x, int32_t y) const {
  for (const cWorldIcon& icon : vIcon)
    if (icon.nX == x && icon.nY == y) return &icon;
  return nullptr;
}

std::string WorldStageKey(const std::string& stageFile) {
  std::string key = stageFile;
  DropExtension(key);
  const size_t dash = key.rfind("-1");
  if (dash != std::string::npos) key.erase(dash);
  return key + ".";
}

int32_t cWorldMapData::IsStageOnMap(const std::string& key, int32_t bSetVar, int32_t nSetVar,
                                    int32_t nSetValue) const {
  for (const cWorldIcon& icon : vIcon) {
    for (const cWorldEntry& entry : icon.vEntry) {
      if (entry.nKind != kWorldEntryStage) continue;
      if (WorldStageKey(entry.strStageFile) != key) continue;
      const bool same = bSetVar == 0 ? entry.bSetVar == 0
                                     : entry.bSetVar != 0 && entry.nSetVar == nSetVar &&
                                           entry.nSetValue == nSetValue;
      if (same) return 1;
    }
  }
  return 0;
}
