#pragma once
// Frames around boxes, made of fills and blits only, so that both modes
// draw them alike.
#include <cstdint>

#include "media/draw/dd_types.h"

// Four bars of the palette colour inside (x, y, width, height), each
// `thickness` thick, drawn as one quad batch: top, bottom, left, right.
void DDDrawFrame(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t thickness, uint32_t palNum);
// The box image's top-left part blitted opaque into (x, y, width, height),
// then a frame of that thickness and colour around it, outside the box.
void DDDrawFramedBox(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                     DDSURFACEDATA* lpBox, int32_t thickness, uint32_t palNum);
