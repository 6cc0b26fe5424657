#pragma once
// The stage picture's passes over items and shots, and the drawn areas of
// distance conditions.  Items and shots draw themselves (cItem::Draw,
// cShot::Draw, object_draw.cpp).
#include <cstdint>

class cGameState;
class cLayerIndex;
struct DDSURFACEDATA;

// The stage's draw layers when it draws in layers, and the layer an
// object's depth puts it in: a depth past the last layer (only a damaged
// file has one) counts as the last, so that every object is drawn and a
// hero's death still runs its course.
constexpr int32_t kDrawLayers = 8;
inline int32_t DrawLayerOf(int32_t z) {
  return z < 0 ? 0 : (z >= kDrawLayers ? kDrawLayers - 1 : z);
}

// Each draws onto `dst` (null while the drawing layer is not running: the
// animations still advance).
// Items of draw layer `layer` (items have no layer of their own: they all
// belong to layer 0) that are on screen, through the draw queue with
// per-surface depths: the item sheet and then the overlay sheet are
// registered, so items from other sheets come first and the overlay cells
// over every item last.
void DrawItemPass(DDSURFACEDATA* dst, int32_t layer, int32_t frozen);
// Shots of draw layer `layer` (every shot when `layered` is 0) that are on
// screen now, through the draw queue without depths.
void DrawShotPass(DDSURFACEDATA* dst, cGameState& game, int32_t layer, int32_t layered,
                  int32_t frozen);
// The same pass for a stage drawn in layers, through `index` (made again
// when it no longer holds).
void DrawShotLayer(DDSURFACEDATA* dst, cGameState& game, cLayerIndex& index, int32_t layer,
                   int32_t frozen);

// The areas of the distance conditions that ask to be shown (display 1,
// or 2 while the editor started the game), for every living character on
// the screen: lines at the ends of the range, or the circle.  The colours
// blink through four palette entries over 32 frames.
void DrawDistanceCondAreas(DDSURFACEDATA* dst);
