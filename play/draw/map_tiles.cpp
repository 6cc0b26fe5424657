// The map tiles of one tile layer in the window under the scroll position.
#include "play/draw/map_tiles.h"

#include "content/ed_block.h"
#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/sprite.h"
#include "play/scene_game.h"

namespace {

constexpr int32_t kCell = kMapCell;
constexpr int32_t kCellsPerRow = 15;
constexpr int32_t kWindowColumns = kMapWindowColumns;
constexpr int32_t kWindowRows = kMapWindowRows;

// Cell (sx, sy) of a sheet (or of the surface it views), drawn when the
// sheet holds it.
void DrawCell(DDSURFACEDATA* dst, int32_t x, int32_t y, DDSURFACEDATA* sheet, int32_t sx,
              int32_t sy) {
  if (sheet == nullptr || sx < 0 || sy < 0) return;
  const DDSURFACEDATA& own =
      sheet->Pixels() == nullptr && sheet->lpAlias != nullptr ? *sheet->lpAlias : *sheet;
  if (own.Pixels() == nullptr || sx + kCell > own.nWidth || sy + kCell > own.nHeight) return;
  DDBlt(dst, x, y, kCell, kCell, sheet, sx, sy, 1);
}

}  // namespace

void DrawObjectIcon(const cEdBlock& block, DDSURFACEDATA* surface, int32_t x, int32_t y) {
  if (surface == nullptr) return;
  if (block.m_sGraphic != 0) {
    SPRITESRC src;
    ResolveSprite(&src, 0, block.m_nGraphicKind, block.m_sGraphic, block.m_sPattern, nullptr, 0);
    DrawCell(surface, x, y, src.lpSheet, src.x, src.y);
  }
  if (block.m_bOverlay == 1) {
    const int32_t o = block.m_sOverlay;
    DrawCell(surface, x, y, &g_SystemSurface[kOverlaySheet], (o / kCellsPerRow) * kCell,
             (o % kCellsPerRow) * kCell);
  }
}

void cSceneGame::DrawMapTiles(DDSURFACEDATA* surface, int32_t layer) {
  const int32_t sx = DoubleToInt32(m_ScrollX.m_dPos);
  const int32_t sy = DoubleToInt32(m_ScrollY.m_dPos);
  const int32_t mapW = g_Stage.m_nWidth + 2 * kMapMargin;
  const int32_t mapH = g_Stage.m_nHeight + 2 * kMapMargin;
  const int32_t shift = MapRowShift(g_Stage.m_nWidth);
  const int32_t col0 = sx >> 5;
  const int32_t row0 = sy >> 5;
  if (surface != nullptr) {
    DDBeginQueue(1);
    DDSetQueueDepth(&g_SystemSurface[kOverlaySheet]);
  }
  for (int32_t r = 0; r < kWindowRows; ++r) {
    const int32_t row = row0 + r;
    if (row < 0 || row >= mapH) continue;
    for (int32_t c = 0; c < kWindowColumns; ++c) {
      const int32_t col = col0 + c;
      if (col < 0 || col >= mapW) continue;
      const size_t index = static_cast<size_t>(col) + (static_cast<size_t>(row) << shift);
      if (index >= g_MapTiles.size()) continue;
      cMapTile& tile = g_MapTiles[index];
      if (tile.m_sGraphic == 0 || tile.m_bFront != layer) continue;
      if (!CheckBlockConds(tile) || tile.m_bHidden) continue;
      DrawObjectIcon(tile, surface, c * kCell - (sx & 31), r * kCell - (sy & 31));
    }
  }
  if (surface != nullptr) DDFlushQueue();
}
