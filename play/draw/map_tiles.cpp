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
    DrawCell(surface, x, y, &g_SystemSurface[kSysRowMarks], (o / kCellsPerRow) * kCell,
             (o % kCellsPerRow) * kCell);
  }
}

void cSceneGame::DrawMapTiles(DDSURFACEDATA* surface, int32_t layer) {
  const int32_t sx = DoubleToInt32(m_ScrollX.m_dPos);
  const int32_t sy = DoubleToInt32(m_ScrollY.m_dPos);
  if (surface != nullptr) {
    DDBeginQueue(1);
    DDSetQueueDepth(&g_SystemSurface[kSysRowMarks]);
  }
  ForEachWindowTile(sx, sy, [&](const cMapTile& tile, int32_t c, int32_t r) {
    if (tile.m_sGraphic == 0 || tile.m_bFront != layer) return;
    if (!tile.m_Conds.empty() && !CheckBlockConds(g_MapTiles.Edit(tile))) return;
    if (tile.m_bHidden) return;
    DrawObjectIcon(tile, surface, c * kCell - (sx & 31), r * kCell - (sy & 31));
  });
  if (surface != nullptr) DDFlushQueue();
}
