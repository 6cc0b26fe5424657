#include "play/draw/sprite.h"

#include <algorithm>
#include <vector>

#include "engine/objects/object.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/scr_effect_work.h"
#include "play/draw/stage_sheets.h"
#include "project/database.h"
#include "project/system_ini.h"

namespace {

constexpr int32_t kVariantRows = 18;  // set B row = set A row + 18
constexpr int32_t kSpriteCell = 32;
constexpr int32_t kRowCells = 15;
constexpr int32_t kShotRowCells = 30;
constexpr int32_t kMirroredColumns = 20;  // columns from 20 on name the mirrored view
constexpr int32_t kOwnSheetCells = 16;

struct SpriteRows {
  int32_t nMark = kSysRowMarksCopy;
  int32_t nWork[2] = {kSysRowWorkCopy, kSysRowSpriteWorkSystem};
};
SpriteRows g_SpriteRows;

bool SpriteVideoStretch() { return DDIsSurfaceMode() && g_SystemIni.DD_VideoStretch != 0; }

DDSURFACEDATA* Row(int32_t row) {
  return row >= 0 && row < kSystemSurfaceCount ? &g_SystemSurface[row] : nullptr;
}

bool Holds(const DDSURFACEDATA* s) {
  return s != nullptr && s->nWidth > 0 && s->nHeight > 0 && (s->lpDT || s->lpDDraw);
}

int32_t Facing(const cObject* owner) { return owner != nullptr && owner->m_nDir == 1 ? 1 : 0; }

// The pair (sheet, mirror) of set A rows `a` and `mirror`: for direct
// drawing the plain rows (a missing plain row gives its variant), for the
// work copy set A or set B as the back end asks.
void SetPairs(SPRITESRC* out, int32_t a, int32_t mirror, int32_t variantA, int32_t variantMirror) {
  out->lpSheet = Row(RemapGraphicIndex(a, 0));
  out->lpMirror = Row(RemapGraphicIndex(mirror, 0));
  const bool useA = SpriteVideoStretch();
  out->lpWorkSheet = Row(useA ? a : variantA);
  out->lpWorkMirror = Row(useA ? mirror : variantMirror);
}

void ResolveChara(SPRITESRC* out, int32_t mode, int32_t index, int32_t col,
                  const cObject* owner, int32_t extra) {
  const int32_t column = index % kRowCells;
  const int32_t row = index / kRowCells;
  const int32_t sheet = kSysRowFirstChara + 2 * row;
  int32_t own = sheet;
  int32_t other = sheet + 1;
  int32_t cellRow = col;
  if (mode == 1) {
    own = sheet + Facing(owner);
    other = sheet + 1 - Facing(owner);
    cellRow = col + extra;
  } else if (col >= kMirroredColumns) {
    own = sheet + 1;
    other = sheet;
    cellRow = col - kMirroredColumns;
  }
  out->x = column * kSpriteCell;
  out->y = cellRow * kSpriteCell;
  const DDSURFACEDATA* s = Row(own);
  const bool inside = index >= 0 && cellRow >= 0 && own <= kSysRowLastChara + 1 && s != nullptr &&
                      out->x + kSpriteCell <= s->nWidth && out->y + kSpriteCell <= s->nHeight;
  if (!inside) {
    own = kSysRowFirstChara;
    other = kSysRowFirstChara + 1;
    out->x = 0;
    out->y = 0;
  }
  SetPairs(out, own, other, own + kVariantRows, other + kVariantRows);
}

void ResolveOwnBitmap(SPRITESRC* out, int32_t mode, int32_t index, int32_t col,
                      const cObject* owner, int32_t extra) {
  const std::vector<cDbBmpCharaExc>& db = g_Database.m_BmpCharaExc;
  int32_t size = 1;
  if (index >= 0 && static_cast<size_t>(index) < db.size()) {
    const cDbBmpCharaExc& e = db[static_cast<size_t>(index)];
    if (e.m_bLargeCells != 0 && e.m_nCellSize >= 1 && e.m_nCellSize <= kOwnSheetCells)
      size = e.m_nCellSize;
  }
  const int32_t cell = mode == 1 ? col + extra : col;
  const int32_t perColumn = std::max(1, kOwnSheetCells / size);
  const int32_t n = std::max(0, cell);
  out->x = n / perColumn * size * kSpriteCell;
  out->y = n % perColumn * size * kSpriteCell;
  if (size > 1) {
    out->bNative = 1;
    out->nCellsX = size;
    out->nCellsY = size;
  }
  // Entry i (from 1) owns four surfaces: plain, plain mirrored, variant,
  // variant mirrored.
  const int64_t first = (int64_t{index} - 1) * kStageBmpPerEntry;
  if (index < 1 || first + kStageBmpPerEntry > static_cast<int64_t>(g_StageBmp.size())) return;
  DDSURFACEDATA* group = &g_StageBmp[static_cast<size_t>(first)];
  const int32_t facing = mode == 1 ? Facing(owner) : 0;
  const bool useA = SpriteVideoStretch();
  out->lpSheet = &group[facing];
  out->lpMirror = &group[1 - facing];
  out->lpWorkSheet = &group[useA ? facing : 2 + facing];
  out->lpWorkMirror = &group[useA ? 1 - facing : 3 - facing];
}

}  // namespace

void ResolveSprite(SPRITESRC* out, int32_t mode, int32_t kind, int32_t index, int32_t col,
                   const cObject* owner, int32_t extra) {
  *out = SPRITESRC{};
  const int32_t column = index % kRowCells;
  const int32_t row = index / kRowCells;
  switch (kind) {
    case kGraphicBlock:
      out->x = column * kSpriteCell;
      out->y = row * kSpriteCell;
      SetPairs(out, kSysRowBlocks, kSysRowBlocks, kSysRowBlocksCopy, kSysRowBlocksCopy);
      return;
    case kGraphicChara:
      ResolveChara(out, mode, index, col, owner, extra);
      return;
    case kGraphicItem:
      out->x = column * kSpriteCell;
      out->y = row * 2 * kSpriteCell + (mode == 2 ? col * kSpriteCell : 0);
      SetPairs(out, kSysRowItems, kSysRowItems, kSysRowItemsCopy, kSysRowItemsCopy);
      return;
    case kGraphicShot: {
      out->x = index % kShotRowCells * kSpriteCell;
      out->y = index / kShotRowCells * 2 * kSpriteCell;
      const int32_t facing = mode == 1 ? Facing(owner) : 0;
      SetPairs(out, kSysRowShots + facing, kSysRowShots + 1 - facing,
               kSysRowShots + facing + kVariantRows, kSysRowShots + 1 - facing + kVariantRows);
      return;
    }
    case kGraphicOwnBmp:
      ResolveOwnBitmap(out, mode, index, col, owner, extra);
      return;
    default:
      return;
  }
}

int32_t RemapGraphicIndex(int32_t i, int32_t loaded) {
  if (!DDIsSurfaceMode() || i < 0 || i + kVariantRows >= kSystemSurfaceCount) return i;
  if (loaded == 0) return Holds(Row(i)) ? i : i + kVariantRows;
  return Holds(Row(i + kVariantRows)) ? i + kVariantRows : i;
}

void SelectSpriteSurfaces() {
  const bool videoStretch = SpriteVideoStretch();
  g_SpriteRows.nMark = videoStretch ? kSysRowMarks : kSysRowMarksCopy;
  g_SpriteRows.nWork[0] = videoStretch ? kSysRowWork : kSysRowWorkCopy;
  g_SpriteRows.nWork[1] = DDIsTextureMode() ? kSysRowSpriteWorkSystem : kSysRowWorkCopy;
}

DDSURFACEDATA* SpriteMarkSheet() { return Row(g_SpriteRows.nMark); }

DDSURFACEDATA* SpriteWorkSurface(int32_t which, int32_t w, int32_t h) {
  if (!g_DDConfig.bInitialized || which < 0 || which > 1) return nullptr;
  const int32_t row = g_SpriteRows.nWork[which];
  DDSURFACEDATA* s = Row(row);
  // Texture mode draws into a view through the surface it views.
  if (DDIsTextureMode() && s->lpAlias != nullptr) s = s->lpAlias;
  return GrowWorkSurface(s, row, w, h, 1);
}

void ClearSpriteWork(DDSURFACEDATA* work, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (work == nullptr) return;
  if (DDIsTextureMode()) {
    DDFillRectColor(work, x, y, w, h, lpDTCon->dwTransmitTex);
  } else if (work->lpDDraw) {
    DDFillRectColor(work, x, y, w, h, work->lpDDraw->dwColorKey);
  }
}
