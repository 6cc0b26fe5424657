#pragma once
// Blur and mosaic: a rectangle of a source surface copied to a destination
// surface pixel by pixel, averaged with its neighbours (DDBlur) or painted
// in square blocks of one colour (DDMosaic).
//
// Pixel (x, y) of the rectangle is source pixel (nSrcX + x, nSrcY + y) and
// destination pixel (x0 + x, y0 + y), 0 <= x < nWidth, 0 <= y < nHeight.
// Only destination pixels inside the destination's logical size are
// written, and only source pixels inside the source's logical size are
// read: a pixel whose own source lies outside is not written, and a
// neighbour outside does not count.  Both return 0 when a lock fails and 1
// otherwise.
#include <cstdint>

#include "media/draw/dd_types.h"

// Each written pixel becomes the average of the source pixels of the
// rectangle in the window of columns x - nRadiusX .. x + nRadiusX - 1 and
// rows y - nRadiusY .. y + nRadiusY - 1 (one more before the pixel than
// after it), each component truncated.  bTransparent 1: a pixel whose own
// source is transparent is left as it is, and transparent neighbours do
// not count.  A radius below 1 draws nothing (1 at once); at 8 bits per
// pixel nothing is drawn either ("8ビットぼかしは不可能！" in the debug log).
int32_t DDBlur(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
               int32_t nRadiusX, int32_t nRadiusY, DDSURFACEDATA* lpSrc, int32_t nSrcX,
               int32_t nSrcY, int32_t bTransparent);

// Blocks of nBlock x nBlock pixels from the rectangle's top-left corner
// (cut at its right and bottom edges), each painted in one colour: texture
// mode and 8 bits take the block's top-left source pixel (texture mode with
// alpha 255); surface mode at 16 and 32 bits the average of the block's
// source pixels.  bTransparent 1 leaves a block unpainted when its top-left
// pixel is transparent (texture mode, 8 bits), or when no pixel counts or
// the average is the transparent colour (surface mode; transparent pixels
// do not count).  A block size below 1 draws nothing (1 at once).
int32_t DDMosaic(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                 int32_t nBlock, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                 int32_t bTransparent);
