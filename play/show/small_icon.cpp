#include "play/show/small_icon.h"

#include "media/draw/dd_blit.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "project/database.h"

namespace {

constexpr int32_t kSmallIconIcon = 16;
constexpr int32_t kSmallIconCell = 32;
constexpr int32_t kPerRow = 15;
constexpr int32_t kCharaPatterns = 20;  // patterns past these are on the mirrored sheet
constexpr int32_t kShotsPerColumn = 30;
constexpr int32_t kOwnBitmapSurfaces = 4;
constexpr int32_t kOwnCellsPerColumn = 16;

struct cIconSource {
  DDSURFACEDATA* sheet = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t size = kSmallIconCell;
};

bool Holds(const DDSURFACEDATA* s, int32_t x, int32_t y, int32_t size) {
  return s != nullptr && x >= 0 && y >= 0 && int64_t{x} + size <= s->nWidth &&
         int64_t{y} + size <= s->nHeight;
}

cIconSource OwnBitmapSource(int32_t index, int32_t col) {
  cIconSource src;
  const auto& entries = g_Database.m_BmpCharaExc;
  if (index < 1 || static_cast<size_t>(index) >= entries.size()) return src;
  const size_t first = static_cast<size_t>(index - 1) * kOwnBitmapSurfaces;
  if (first >= g_StageBmp.size()) return src;
  const cDbBmpCharaExc& e = entries[static_cast<size_t>(index)];
  const int32_t scale = e.m_bLargeCells && e.m_nCellSize > 0 ? e.m_nCellSize : 1;
  const int32_t perColumn = kOwnCellsPerColumn / scale > 0 ? kOwnCellsPerColumn / scale : 1;
  src.sheet = &g_StageBmp[first];
  src.size = kSmallIconCell * scale;
  src.x = col / perColumn * src.size;
  src.y = col % perColumn * src.size;
  return src;
}

cIconSource IconSource(int32_t kind, int32_t index, int32_t col) {
  cIconSource src;
  const int32_t column = index % kPerRow;
  const int32_t row = index / kPerRow;
  switch (kind) {
    case kGraphicBlock:
      src = {&g_SystemSurface[kSysRowBlocks], column * kSmallIconCell, row * kSmallIconCell, kSmallIconCell};
      break;
    case kGraphicChara: {
      int32_t sheet = kSysRowFirstChara + 2 * row;
      int32_t pattern = col;
      if (pattern >= kCharaPatterns) {
        ++sheet;
        pattern -= kCharaPatterns;
      }
      if (sheet >= kSysRowFirstChara && sheet <= kSysRowLastChara)
        src = {&g_SystemSurface[sheet], column * kSmallIconCell, pattern * kSmallIconCell, kSmallIconCell};
      break;
    }
    case kGraphicItem: {
      DDSURFACEDATA* small = &g_SystemSurface[kSysRowSmallItems];
      if (Holds(small, index * kSmallIconIcon, 0, kSmallIconIcon))
        src = {small, index * kSmallIconIcon, 0, kSmallIconIcon};
      else
        src = {&g_SystemSurface[kSysRowItems], column * kSmallIconCell, row * 2 * kSmallIconCell + col * kSmallIconCell, kSmallIconCell};
      break;
    }
    case kGraphicShot:
      src = {&g_SystemSurface[kSysRowShots], index / kShotsPerColumn * 2 * kSmallIconIcon,
             index % kShotsPerColumn * kSmallIconIcon, kSmallIconIcon};
      break;
    case kGraphicOwnBmp:
      src = OwnBitmapSource(index, col);
      break;
    default:
      break;
  }
  return src;
}

}  // namespace

void DrawSmallIcon(DDSURFACEDATA* dest, int32_t x, int32_t y, int32_t kind, int32_t index,
                   int32_t col) {
  if (dest == nullptr || index < 0 || col < 0) return;
  const cIconSource src = IconSource(kind, index, col);
  if (!Holds(src.sheet, src.x, src.y, src.size)) return;
  if (src.size == kSmallIconIcon)
    DDBlt(dest, x, y, kSmallIconIcon, kSmallIconIcon, src.sheet, src.x, src.y, 1);
  else
    DDStretchBlt(dest, x, y, kSmallIconIcon, kSmallIconIcon, src.sheet, src.x, src.y, src.size, src.size, 1);
}
