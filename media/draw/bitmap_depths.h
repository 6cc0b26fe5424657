#pragma once
// Surface mode: a decoded bitmap into a locked surface at the screen's
// depth, mirrored by frames.
//   8 bits   the surface and the bitmap must be of one size, else nothing
//            is copied and "CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)"
//            is debug-logged.  An 8-bit file gives its indices as they are;
//            any other file gives each colour the nearest entry of the
//            palette other than the key index (least squared distance, the
//            lowest entry of equal ones), and the key colour itself the key
//            index.
//   16 bits  a colour equal to the key colour becomes the transparent
//            value; any other colour is packed component by component
//            as Field16 (media/draw/pixel_format.h), its blue moved by one
//            (down at its maximum, else up) when that packs to the
//            transparent value, so that no opaque pixel turns transparent.
//            Files of every depth.
//   32 bits  the colours, the spare byte 0.
#include <cstdint>
#include <string>

#include "media/draw/bmp_reader.h"
#include "media/draw/dd_types.h"
#include "media/draw/surface_lock.h"

// The transparent colour as a bitmap's pixels meet it: the colour itself
// (the surface-mode state's second triple) and the value it is given (the
// key index at 8 bits, the 16-bit pixel value at 16).
struct BITMAPKEY {
  RGBTRIPLE rgb;
  uint32_t dwValue = 0;
};

// Index of the palette entry nearest to a colour, leaving out `skip`.
uint8_t NearestPaletteEntry(const PALETTE& palette, uint32_t rgb, uint32_t skip);

// False when the surface holds pixels of no depth it knows, or when a close
// stopped the copy between its rows (core/load_stop.h).
bool CopySurfaceBitmap(const cSurfaceLock& lock, const BmpImage& image, const std::string& file,
                       int32_t nMirrorWidth, int32_t nMirrorHeight, const BITMAPKEY& key,
                       const PALETTE& palette, const PIXELFORMATINFO& format);
