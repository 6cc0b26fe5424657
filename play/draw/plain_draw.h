#pragma once
// The plain stage picture: the backdrop and the background layers, the
// map tiles, and each object as its current cell of its sheet, or as a box
// of one colour per kind while the sheet is not loaded.  Every call draws
// nothing while the drawing layer is not running, but changes the same
// state (layer offsets, tile conditions) as when it draws.
#include <cstdint>

#include "engine/objects/object.h"

class cGameState;
struct DDSURFACEDATA;

// Box colours (palette numbers) of the kinds of objects without a sheet.
enum : uint32_t {
  kPlainHero = 15,
  kPlainChara = 12,
  kPlainItem = 14,
  kPlainShot = 13,
  kPlainTile = 8,
};

// The back buffer while the drawing layer runs, else null.
DDSURFACEDATA* PlainTarget();
// The auto-scrolling layers move by their speeds and wrap at their
// picture's size (nothing in the pause step).
void ScrollBgLayers(int32_t step);
// The layers at `front` 0 (behind the map) or 1; behind the map the
// backdrop colour 16 fills the screen where no layer is drawn.
void DrawPlainBackgrounds(const cGameState& game, int32_t front);
// The map tiles of tile layer `layer` (0 behind the characters, 1 in
// front) in the 21 x 16 window under the scroll position; a tile is drawn
// when it has a picture, is of the layer, its conditions hold for the hero
// and it is not hidden (the conditions are tested in that order).
void DrawPlainTiles(cGameState& game, int32_t layer);
// A w x h cell at (srcX, srcY) of system surface `sheet` drawn with
// transparency at the rectangle's top-left corner; the box of `colour`
// when that sheet holds no such cell.
void DrawPlainCell(const cDrawRect& rc, int32_t w, int32_t h, int32_t sheet, int32_t srcX,
                   int32_t srcY, uint32_t colour);
