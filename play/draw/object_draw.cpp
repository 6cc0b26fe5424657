// Items, shots and swords drawing themselves, and the stage picture's
// passes over them.
#include "play/draw/object_draw.h"

#include <algorithm>

#include "engine/objects/chara_lists.h"
#include "engine/objects/item.h"
#include "engine/shots/shot.h"
#include "engine/state/game_state.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/layer_index.h"
#include "play/draw/sprite.h"
#include "play/draw/stage_sheets.h"
#include "project/db_sword.h"
#include "project/system_ini.h"

namespace {

constexpr int32_t kObjectCell = 32;
constexpr int32_t kOverlayCells = 15;  // overlay cells in a row
constexpr int32_t kShotCell = 16;
constexpr int32_t kShotRowsPerColumn = 30;

// Surface mode stretching in video memory: stretched pictures come from
// the plain sheets.
void DrawShotOnScreen(DDSURFACEDATA* dst, cShot& shot, int32_t frozen) {
  if (!shot.IsOnScreen()) return;
  shot.UpdateRect();
  shot.Draw(dst, frozen);
}

bool VideoStretch() { return DDIsSurfaceMode() && g_SystemIni.DD_VideoStretch != 0; }

DDSURFACEDATA* SystemRow(int32_t row) {
  return row >= 0 && row < kSystemSurfaceCount ? &g_SystemSurface[row] : nullptr;
}

}  // namespace

void cItem::Draw(DDSURFACEDATA* surface, int32_t frozen) {
  if (m_Def.m_bHidden != 0) return;
  const int32_t frame = frozen ? m_Anime.GetFrame() : m_Anime.Tick();
  SPRITESRC src;
  ResolveSprite(&src, 2, m_Def.m_nGraphicKind, m_nGraphic, m_Def.m_sPattern, this, frame);
  const int32_t size = m_Def.m_cScale;
  const bool scaled = src.bNative != 0 ? size != src.nCellsX : size > 1;
  const int32_t x = m_rcDraw.left;
  const int32_t y = m_rcDraw.top;
  if (scaled) {
    DDStretchBlt(surface, x, y, m_nDrawW, m_nDrawH, src.lpWorkSheet, src.x, src.y,
                 kObjectCell * src.nCellsX, kObjectCell * src.nCellsY, 1);
  } else {
    DDBlt(surface, x, y, m_nDrawW, m_nDrawH, src.lpSheet, src.x, src.y, 1);
  }
  if (m_Def.m_bOverlay != 1) return;
  const int32_t n = std::max<int32_t>(m_Def.m_sOverlay, 0);
  const int32_t sx = n % kOverlayCells * kObjectCell;
  const int32_t sy = n / kOverlayCells * kObjectCell;
  if (size > 1)
    DDStretchBlt(surface, x, y, m_nDrawW, m_nDrawH, SpriteMarkSheet(), sx, sy, kObjectCell, kObjectCell, 1);
  else
    DDBlt(surface, x, y, kObjectCell, kObjectCell, SpriteMarkSheet(), sx, sy, 1);
}

void cShot::Draw(DDSURFACEDATA* surface, int32_t frozen) {
  if (m_Def.m_bInvisible != 0) return;
  const int32_t x = m_rcDraw.left;
  const int32_t y = m_rcDraw.top;
  const int32_t scale = m_Def.m_cSize;
  if (m_bShot) {
    const int32_t a = std::max(frozen ? m_Anime.GetFrame() : m_Anime.Tick(), 0);
    const int32_t g = std::max(m_nGraphic, 0);
    const int32_t sx = (a + g / kShotRowsPerColumn * 2) * kShotCell;
    const int32_t sy = g % kShotRowsPerColumn * kShotCell;
    const int32_t sheet = kSysRowShots + (m_nDir == 1 ? 1 : 0);
    if (scale > 1) {
      DDStretchBlt(surface, x, y, m_nDrawW, m_nDrawH,
                   SystemRow(RemapGraphicIndex(sheet, VideoStretch() ? 0 : 1)), sx, sy, kShotCell,
                   kShotCell, 1);
    } else {
      DDBlt(surface, x, y, kShotCell, kShotCell, SystemRow(RemapGraphicIndex(sheet, 0)), sx, sy, 1);
    }
    return;
  }
  // A sword: the current frame of its type, from the type's pictures for
  // its facing (the variants for stretching).
  const cDbSwordFrame* f = SwordFrame(m_Def.m_nMoveType, m_nSwordFrame);
  if (f == nullptr) return;
  const int64_t sheet = int64_t{m_Def.m_nMoveType} * kSwordBmpPerEntry + (m_nDir == 1 ? 1 : 0);
  if (scale > 1) {
    const int64_t stretched = VideoStretch() ? sheet : sheet + 2;
    if (stretched >= static_cast<int64_t>(g_SwordBmp.size())) return;
    DDStretchBlt(surface, x, y, m_nDrawW, m_nDrawH, &g_SwordBmp[static_cast<size_t>(stretched)],
                 f->m_nSourceX, f->m_nSourceY, f->m_nWidth, f->m_nHeight, 1);
  } else {
    if (sheet >= static_cast<int64_t>(g_SwordBmp.size())) return;
    DDBlt(surface, x, y, f->m_nWidth, f->m_nHeight, &g_SwordBmp[static_cast<size_t>(sheet)],
          f->m_nSourceX, f->m_nSourceY, 1);
  }
}

void DrawItemPass(DDSURFACEDATA* dst, int32_t layer, int32_t frozen) {
  if (layer != 0) return;
  DDBeginQueue(1);
  DDSetQueueDepth(SystemRow(kSysRowItems));
  DDSetQueueDepth(SpriteMarkSheet());
  for (cItem& item : ItemList) {
    if (!item.m_bOnScreen) continue;
    item.UpdateRect();
    item.Draw(dst, frozen);
  }
  DDFlushQueue();
}

void DrawShotPass(DDSURFACEDATA* dst, cGameState& game, int32_t layer, int32_t layered,
                  int32_t frozen) {
  DDBeginQueue(0);
  for (cShot& shot : game.m_ShotList) {
    if (layered && DrawLayerOf(shot.m_Def.m_nZ) != layer) continue;
    DrawShotOnScreen(dst, shot, frozen);
  }
  DDFlushQueue();
}

void DrawShotLayer(DDSURFACEDATA* dst, cGameState& game, cLayerIndex& index, int32_t layer,
                   int32_t frozen) {
  DDBeginQueue(0);
  if (!index.ShotsHold()) index.IndexShots(game.m_ShotList);
  const std::vector<cLayerIndex::ShotIt>& shots = index.Shots(layer);
  constexpr size_t kAhead = 2;
  for (size_t k = 0; k < shots.size(); ++k) {
    auto it = shots[k];
    if (k + kAhead < shots.size() && index.ShotsHold()) PrefetchShot(*shots[k + kAhead]);
    DrawShotOnScreen(dst, *it, frozen);
    if (index.ShotsHold()) continue;
    // A shot was made or destroyed while drawing: the rest of the list
    // as it is now.
    for (++it; it != game.m_ShotList.end(); ++it)
      if (DrawLayerOf(it->m_Def.m_nZ) == layer) DrawShotOnScreen(dst, *it, frozen);
    break;
  }
  DDFlushQueue();
}
