// The 8-bit palette variants of the option page.
#include <cstdio>
#include <string>

#include "core/load_stop.h"
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_palette.h"
#include "media/fx/fx_tint.h"
#include "platform/cp932_literal.h"
#include "scene/palette_cycle.h"

namespace {

constexpr int32_t kFirstEntry = 16;
constexpr int32_t kLastEntry = 207;
constexpr int32_t kBlock = 16;
constexpr int32_t kBlocks = 12;

}  // namespace

void ArrangeHbtPalette(int32_t variant, PALETTE& palette) {
  if (variant < kBlocks) {
    const PALETTE loaded = palette;
    const int32_t count =
        static_cast<int32_t>(static_cast<uint32_t>(variant) * static_cast<uint32_t>(kBlock));
    DDRotatePalette(palette, kFirstEntry, kLastEntry, count, 1, loaded);
    return;
  }
  // Block n starts at entry 16 n; a block the palette does not hold leaves
  // the entries as they are.
  const int64_t start = (int64_t{variant} - (kBlocks - 1)) * kBlock;
  if (start + kBlock > static_cast<int64_t>(palette.size())) return;
  for (int32_t b = 0; b < kBlocks; ++b)
    for (int32_t i = 0; i < kBlock; ++i)
      palette[static_cast<size_t>(kFirstEntry + b * kBlock + i)] =
          palette[static_cast<size_t>(start + i)];
}

int32_t LoadHbtPalette(int32_t variant) {
  if (!DDIsSurfaceMode() || g_DDConfig.nBpp != 8) return 1;
  char name[64];
  std::snprintf(name, sizeof name, "bmp\\hbt\\hbt%02d.dat", static_cast<int>(variant));
  if (ReadFile64K(name, g_BlendTable) == 0) {
    ReportPrintfBox("%s%s", name, " の読み込みに失敗！"_sj);
    return 0;
  }
  const std::string& palette = g_SystemBmpDesc[0].szFileName;
  if (DDLoadPaletteFromFile(g_PaletteSaved, palette) == 0) {
    if (LoadStoppedForClose()) return 0;  // the close's, told by nobody
    DebugLogPrintf("%s", "DDLoadPaletteFromFile失敗"_sj);
    ReportPrintfBox("%s%s", palette.c_str(), " の読み込みに失敗！"_sj);
    return 0;
  }
  ArrangeHbtPalette(variant, g_PaletteSaved);
  g_Palette = g_PaletteSaved;
  ShowPaletteEntries(0, 254);
  return 1;
}
