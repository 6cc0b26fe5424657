// Fuzz target: System.dat and the world map, read as start-up reads them
// over the rich project's databases, then looked up as the menus and the
// world-map scene look them up.  The input is System.dat, optionally
// followed by the part separator and WorldMap.dat (otherwise the rich
// project's).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_data_text.h"
#include "project/world_icon_rules.h"
#include "project/world_map.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

void LookUpSystem(const cSystemData& s) {
  volatile int64_t sink = 0;
  for (int32_t mode = 0; mode < kGameModeCount; ++mode) sink = sink + s.CountEnabledItems(mode);
  for (int32_t item = 0; item < kStatusItemCount; ++item)
    sink = sink + s.IsStatusAtThreshold(item, 30, 100) + s.IsStatusAtThreshold(item, -5, 0);
  const int32_t texts = static_cast<int32_t>(s.vTexts.size());
  for (int32_t first = 0; first < texts; first += 3) {
    const TEXTBLOCK block = MakeTextBlock(s, first, 2, first & 1);
    sink = sink + block.nWidth + block.nHeight + GetTextBlockLeft(320, first, 2, 1);
  }
  (void)sink;
}

// Columns or rows to look at in a grid of `n`: the first ones and those
// round its end, a sample between, and some outside it.
std::vector<int32_t> Coords(int32_t n) {
  std::vector<int32_t> out;
  for (int32_t v = -2; v <= 20; ++v) out.push_back(v);
  for (int64_t k = 1; k <= 16; ++k) out.push_back(static_cast<int32_t>(int64_t{n} * k / 16));
  for (int64_t d = -2; d <= 1; ++d) out.push_back(static_cast<int32_t>(int64_t{n} + d));
  return out;
}

void LookUpMap(const cWorldMapData& map, const cSaveData& progress) {
  volatile int64_t sink = 0;
  const std::vector<int32_t> xs = Coords(map.nWidth);
  const std::vector<int32_t> ys = Coords(map.nHeight);
  for (const int32_t y : ys) {
    for (const int32_t x : xs) {
      sink = sink + map.CellIndex(x, y) + WorldMapCellIndex(x, y);
      sink = sink + map.GetCell(x, y) + map.GetChip(x, y).bBlock;
      const cWorldIcon* icon = map.FindIcon(x, y);
      if (icon == nullptr) continue;
      const int32_t cell[2] = {x, y};
      sink = sink + (map.FindIconAt(cell) == icon);
      const cWorldEntry* entry = GetActiveEntry(icon, progress);
      sink = sink + CanPass(entry, progress);
      if (entry == nullptr) continue;
      sink = sink + IsEntryActive(*entry, progress) + IsCleared(*entry, progress);
      sink = sink + map.IsStageOnMap(WorldStageKey(entry->strStageFile), entry->bSetVar,
                                     entry->nSetVar, entry->nSetValue);
    }
  }
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  const auto parts = fuzz::SplitParts(data, size, 2);
  fuzz::WriteGameFile("data/System.dat", parts[0]);
  fuzz::WriteGameFile("data/WorldMap.dat", parts.size() > 1
                                               ? std::string(parts[1])
                                               : fuzz::RichProjectFile("data/WorldMap.dat"));
  // Over the program's defaults, as start-up reads them.
  g_SystemData = cSystemData();
  g_WorldMapData = cWorldMapData();
  bStripCR = 1;
  LoadSystemDataFile(g_FilePathTable[kPathSystem]);
  LoadRecordFile(g_WorldMapData, g_FilePathTable[kPathWorldMap]);
  bStripCR = 0;
  LookUpSystem(g_SystemData);
  cSaveData progress;
  progress.Normalize();
  LookUpMap(g_WorldMapData, progress);
  progress.StartNewRun();
  LookUpMap(g_WorldMapData, progress);
  State().Restore();
  return 0;
}
