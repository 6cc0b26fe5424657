#pragma once
// A block's 32 x 32 picture, as every map tile is drawn.
#include <cstdint>

class cEdBlock;
struct DDSURFACEDATA;

// The system surface of the overlay cells that blocks put over their
// picture; the map registers it with the draw queue so that the overlays
// come after all tiles.
constexpr int32_t kOverlaySheet = 43;

// The window of map cells drawn under the scroll position: cells of
// kMapCell pixels, kMapWindowColumns x kMapWindowRows of them from the
// cell under the scroll position's top-left, shifted by its remainder.
constexpr int32_t kMapCell = 32;
constexpr int32_t kMapWindowColumns = 21;
constexpr int32_t kMapWindowRows = 16;

// Draws the block's picture (its 32 x 32 cell of the sheet its graphic
// kind and number name, as sprites resolve them) with its top-left at
// (x, y), transparent, and its overlay cell over it when it has one.  A
// block without a picture, or a cell outside its sheet, draws nothing.
void DrawObjectIcon(const cEdBlock& block, DDSURFACEDATA* surface, int32_t x, int32_t y);
