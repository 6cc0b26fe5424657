#pragma once
// The finished frame as the window takes it: 32-bit X8R8G8B8 rows.  Frames
// of 16 bits expand each field as v x 255 / maximum; frames of palette
// indices are looked up in the display palette as it is when shown.
#include <cstdint>

#include "media/draw/dd_types.h"
#include "media/draw/pixel_surface.h"

// Writes `width` x `height` pixels of `from` (its top-left corner) into
// `to`, rows `toPitch` pixels apart.  `palette` is read for FMT_P8 only.
// False (nothing written) for a format it cannot show.
bool ConvertFrameTo32(const cPixelSurface& from, int32_t width, int32_t height, uint32_t* to,
                      int32_t toPitch, const PALETTE& palette);
