#pragma once
// A block's 32 x 32 picture, as every map tile is drawn.
#include <cstddef>
#include <cstdint>

#include "content/ed_stage.h"
#include "engine/state/map_tiles.h"

class cEdBlock;
struct DDSURFACEDATA;

// The window of map cells drawn under the scroll position: cells of
// kMapCell pixels, kMapWindowColumns x kMapWindowRows of them from the
// cell under the scroll position's top-left, shifted by its remainder.
constexpr int32_t kMapCell = 32;
constexpr int32_t kMapWindowColumns = 21;
constexpr int32_t kMapWindowRows = 16;

// Calls fn(tile, c, r) for each tile of the stage's grid in the window
// under scroll position (sx, sy), row by row: c and r number the window's
// cells, whose top-left on the screen is (c x kMapCell - (sx & 31),
// r x kMapCell - (sy & 31)).
template <class Fn>
void ForEachWindowTile(int32_t sx, int32_t sy, Fn&& fn) {
  const int32_t mapW = g_Stage.m_nWidth + 2 * kMapMargin;
  const int32_t mapH = g_Stage.m_nHeight + 2 * kMapMargin;
  const int32_t shift = MapRowShift(g_Stage.m_nWidth);
  const int32_t col0 = sx >> 5;
  const int32_t row0 = sy >> 5;
  for (int32_t r = 0; r < kMapWindowRows; ++r) {
    const int32_t row = row0 + r;
    if (row < 0 || row >= mapH) continue;
    for (int32_t c = 0; c < kMapWindowColumns; ++c) {
      const int32_t col = col0 + c;
      if (col < 0 || col >= mapW) continue;
      const size_t index = static_cast<size_t>(col) + (static_cast<size_t>(row) << shift);
      if (index < g_MapTiles.size()) fn(g_MapTiles[index], c, r);
    }
  }
}

// Draws the block's picture (its 32 x 32 cell of the sheet its graphic
// kind and number name, as sprites resolve them) with its top-left at
// (x, y), transparent, and its overlay cell over it when it has one.  A
// block without a picture, or a cell outside its sheet, draws nothing.
void DrawObjectIcon(const cEdBlock& block, DDSURFACEDATA* surface, int32_t x, int32_t y);
