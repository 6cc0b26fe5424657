#pragma once
// The plain picture of items and shots: each object as its current cell of
// its sheet, or as a box of one colour per kind while the sheet is not
// loaded.  Nothing is drawn while the drawing layer is not running.
#include <cstdint>

#include "engine/objects/object.h"

struct DDSURFACEDATA;

// Box colours (palette numbers) of the kinds of objects without a sheet.
enum : uint32_t {
  kPlainHero = 15,
  kPlainChara = 12,
  kPlainItem = 14,
  kPlainShot = 13,
};

// The back buffer while the drawing layer runs, else null.
DDSURFACEDATA* PlainTarget();
// A w x h cell at (srcX, srcY) of system surface `sheet` drawn with
// transparency at the rectangle's top-left corner; the box of `colour`
// when that sheet holds no such cell.
void DrawPlainCell(const cDrawRect& rc, int32_t w, int32_t h, int32_t sheet, int32_t srcX,
                   int32_t srcY, uint32_t colour);
