#pragma once
// Where a picture of the stage comes from: the sheets and the cell of a
// graphic reference (graphic kind, index, column), and the work surfaces
// that character drawing renders into on its way to the screen.
//
// Every sheet exists twice in the system surface table: a plain copy and
// a variant in system memory (in texture mode a view of the plain copy).
// Set A is the plain rows, set B the variants.  Surface mode with stretched
// blits in video memory (System.ini's DD_VideoStretch) draws everything
// from set A; otherwise pictures come from set B.
#include <cstdint>

#include "content/ed_block.h"

struct DDSURFACEDATA;
class cObject;

// A resolved picture: the sheet for the owner's facing and its mirror,
// once for drawing straight to the screen and once for drawing into a work
// surface (or stretching); the cell's top-left corner on them; the size of
// the picture in cells when it is larger than one (bNative); and the flash
// the picture is drawn with (texture mode only).
struct SPRITESRC {
  DDSURFACEDATA* lpSheet = nullptr;
  DDSURFACEDATA* lpMirror = nullptr;
  DDSURFACEDATA* lpWorkSheet = nullptr;
  DDSURFACEDATA* lpWorkMirror = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t bNative = 0;
  int32_t nCellsX = 1;
  int32_t nCellsY = 1;
  int32_t bFlash = 0;
  uint32_t dwFlashColor = 0xFFFFFFFFu;
  int32_t nFlashOp = 0;
};

// Fills `out` for a graphic reference.  Mode 1 takes the sheet by the
// owner's facing (null owner: facing left) and the cell row col + extra;
// items in mode 2 move down by col cells.  Kinds:
//   0 blocks: sheet 2 / 3, cell (column x 32, row x 32);
//   1 characters: sheets 4 + 2 x row (+1 the mirrored view; set B + 18),
//     cell (column x 32, cell row x 32); a cell outside its sheet falls back
//     to the first character sheet at (0, 0);
//   2 items: sheets 40 / 41, cell (column x 32, row x 64);
//   3 shots: sheets 20, 21 (set B 38, 39), 30 cells a row of 32 x 64;
//   4 the stage's own bitmaps (entry `index`): cells of the entry's cell
//     size numbered down the sheet.
// Column and row are index mod 15 and index / 15.  The flash is cleared.
void ResolveSprite(SPRITESRC* out, int32_t mode, int32_t kind, int32_t index, int32_t col,
                   const cObject* owner, int32_t extra);

// Surface mode only: a sheet row that holds no surface gives its variant
// (i + 18) with `loaded` 0; with `loaded` 1 the variant is given when it
// holds one.  Otherwise, and always in texture mode, i.
int32_t RemapGraphicIndex(int32_t i, int32_t loaded);

// Chooses the mark sheet and the two work surfaces for the running back
// end: rows 43 and 67 in surface mode with stretching in video memory,
// else 44 and 68; the second work surface is 68 in surface mode and 70 in
// texture mode.
void SelectSpriteSurfaces();
// The mark sheet chosen (row 43 or 44).
DDSURFACEDATA* SpriteMarkSheet();
// Work surface `which` (0 or 1) at least w x h pixels: made, or made again
// larger, when it is smaller (a view is grown through the surface it views,
// and the surface drawn on is returned).  Null while the layer is not
// running or it cannot be made.
DDSURFACEDATA* SpriteWorkSurface(int32_t which, int32_t w, int32_t h);
// Clears (x, y, w, h) of a work surface to its transparent value.
void ClearSpriteWork(DDSURFACEDATA* work, int32_t x, int32_t y, int32_t w, int32_t h);
