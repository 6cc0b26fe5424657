#pragma once
// The screen cells that the map's back tiles hide.  Every pixel of a tile
// whose picture is drawn as it is (no transparent pixel, no blending)
// takes the tile's value whatever was under it, so the layers drawn before
// the back tiles (the back background layers) may leave those cells out.
#include <cstdint>
#include <vector>

#include "play/draw/map_tiles.h"

struct DDSURFACEDATA;

struct cTileCover {
  // Bit c of row r: the window cell (c, r) gets an opaque tile.
  uint32_t rows[kMapWindowRows] = {};
  int32_t offX = 0;  // the scroll position's remainder: cell (c, r) starts at
  int32_t offY = 0;  // (c x 32 - offX, r x 32 - offY)
  bool any = false;
};

// The cells that the back tiles, drawn on `target` at the scroll position
// (scrollX, scrollY) with the state as it is now, cover with a picture
// that hides what is under it.  Only tiles whose showing is known without
// checking conditions count (no conditions, or conditions held once for
// good); the conditions themselves are not looked at.
void FindTileCover(cTileCover& cover, DDSURFACEDATA* target, int32_t scrollX, int32_t scrollY);

// A rectangle of the screen.
struct SCREENSPAN {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
};
// The screen (width x height) less the covered cells, as rectangles that
// do not overlap; empty when everything is covered.
void UncoveredSpans(const cTileCover& cover, int32_t width, int32_t height,
                    std::vector<SCREENSPAN>& out);

// The cover the back background layers leave out while it is set (the
// stage's frame sets it around them); null: none.
void SetBackgroundCover(const cTileCover* cover);
