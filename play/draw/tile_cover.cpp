// The screen cells that the map's back tiles hide, as the tile draw would
// draw them: the same window, the same tiles, the same cells of the same
// sheets.
#include "play/draw/tile_cover.h"

#include <algorithm>

#include "content/ed_stage.h"
#include "engine/state/map_tiles.h"
#include "media/draw/blt_cover.h"
#include "play/draw/sprite.h"

namespace {

// Shown for sure: no conditions, or conditions that held once for good
// (the check would answer 1 without looking at anything).
bool ShownWithoutCheck(const cMapTile& tile) {
  return !tile.m_bHidden && (tile.m_Conds.empty() || (tile.m_bCondOnce && tile.m_bCondPassed));
}

// Whether the tile's picture, drawn as DrawObjectIcon draws it, hides the
// cell.  Neighbouring tiles mostly show one picture: `last` keeps the
// answer for the picture asked for before (within one look at the map the
// same graphic reference always names the same cell of the same sheet).
struct CellAnswer {
  int32_t kind = -1;
  int32_t graphic = 0;
  int32_t pattern = 0;
  bool hides = false;
};
bool PictureHides(const cMapTile& tile, DDSURFACEDATA* target, CellAnswer& last) {
  if (tile.m_nGraphicKind == last.kind && tile.m_sGraphic == last.graphic &&
      tile.m_sPattern == last.pattern)
    return last.hides;
  last.kind = tile.m_nGraphicKind;
  last.graphic = tile.m_sGraphic;
  last.pattern = tile.m_sPattern;
  SPRITESRC src;
  ResolveSprite(&src, 0, tile.m_nGraphicKind, tile.m_sGraphic, tile.m_sPattern, nullptr, 0);
  DDSURFACEDATA* sheet = src.lpSheet;
  last.hides = sheet != nullptr && src.x >= 0 && src.y >= 0 && sheet->Pixels() != nullptr &&
               src.x + kMapCell <= sheet->nWidth && src.y + kMapCell <= sheet->nHeight &&
               DDBltHides(target, sheet, src.x, src.y, kMapCell, kMapCell);
  return last.hides;
}

}  // namespace

void FindTileCover(cTileCover& cover, DDSURFACEDATA* target, int32_t scrollX, int32_t scrollY) {
  cover = cTileCover{};
  if (target == nullptr) return;
  cover.offX = scrollX & 31;
  cover.offY = scrollY & 31;
  CellAnswer last;
  ForEachWindowTile(scrollX, scrollY, [&](const cMapTile& tile, int32_t c, int32_t r) {
    if (tile.m_sGraphic == 0 || tile.m_bFront != 0 || !ShownWithoutCheck(tile)) return;
    if (!PictureHides(tile, target, last)) return;
    cover.rows[r] |= uint32_t{1} << c;
    cover.any = true;
  });
}

void UncoveredSpans(const cTileCover& cover, int32_t width, int32_t height,
                    std::vector<SCREENSPAN>& out) {
  out.clear();
  size_t rowStart = 0;  // the spans of the row before
  uint32_t lastMask = 0;
  int32_t lastBottom = -1;
  for (int32_t r = 0; r < kMapWindowRows; ++r) {
    const int32_t top = std::max(0, r * kMapCell - cover.offY);
    const int32_t bottom = std::min(height, (r + 1) * kMapCell - cover.offY);
    if (bottom <= top) continue;
    const uint32_t mask = cover.rows[r];
    // A row like the one above it (and touching it) makes its spans taller.
    if (top == lastBottom && mask == lastMask) {
      for (size_t i = rowStart; i < out.size(); ++i) out[i].h += bottom - top;
      lastBottom = bottom;
      continue;
    }
    rowStart = out.size();
    lastMask = mask;
    lastBottom = bottom;
    for (int32_t c = 0; c < kMapWindowColumns;) {
      if ((mask >> c) & 1) {
        ++c;
        continue;
      }
      int32_t e = c + 1;
      while (e < kMapWindowColumns && !((mask >> e) & 1)) ++e;
      const int32_t left = std::max(0, c * kMapCell - cover.offX);
      const int32_t right = std::min(width, e * kMapCell - cover.offX);
      if (right > left) out.push_back(SCREENSPAN{left, top, right - left, bottom - top});
      c = e;
    }
  }
}
