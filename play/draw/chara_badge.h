#pragma once
// The carried item's badge above a computer character draws the item's
// small icon through the drawer installed here (the small-icon drawing of
// the messages); without one the badge only counts its blink.
#include <cstdint>

struct DDSURFACEDATA;

using SmallIconDrawer = void (*)(DDSURFACEDATA* dst, int32_t x, int32_t y, int32_t kind,
                                 int32_t index, int32_t col);
void SetBadgeIconDrawer(SmallIconDrawer drawer);
