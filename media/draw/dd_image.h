#pragma once
// Reading a surface's pixels out as ARGB, and writing them to image files
// for tests and for looking at results.
#include <cstdint>
#include <string>
#include <vector>

#include "media/draw/dd_types.h"

// The surface's pixels (its alias followed), logical size, as 0xAARRGGBB,
// top row first.  Texture mode gives the texels as they are; surface mode
// gives its 32-bit values as opaque colours, and its indices (through the
// display palette as it is now) and 16-bit pixels as the present shows
// them.  False (and `pixels` empty)
// when the surface cannot be locked.
bool DDReadSurfacePixels(DDSURFACEDATA* surface, std::vector<uint32_t>& pixels, int32_t* width,
                         int32_t* height);
// Writes the surface to a BMP or PNG file (by the name's ending, through the
// host file service).
bool DDSaveSurfaceImage(DDSURFACEDATA* surface, const std::string& path);
