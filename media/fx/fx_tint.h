#pragma once
// Tinted, translucent and colour-changed drawing.
//
// Texture mode draws a tint or a translucent copy as a textured quad when
// the destination is a render target and the source is no plain texture
// (in system memory), and otherwise pixel by pixel; surface mode always
// works pixel by pixel, at 8 bits per pixel through the blend table.
// Pixel (x, y) of the rectangle is source pixel (nSrcX + x, nSrcY + y) and
// destination pixel (x0 + x, y0 + y); a pixel is drawn only when both lie
// inside their surfaces' logical sizes.
#include <array>
#include <cstdint>
#include <string>

#include "media/draw/dd_types.h"

// The 8-bit blend table: entry a x 256 + b is the palette number that
// stands for the half-and-half mix of colours a and b.  Filled only for
// surface mode at 8 bits, from "bmp\hbt\hbt%s.dat".
using BLENDTABLE = std::array<uint8_t, 65536>;
extern BLENDTABLE& g_BlendTable;

// Reads the first 65536 bytes of a file (a program path) into the table (a
// shorter file fills only its first bytes): 1, or 0 when the file cannot be
// opened.  Texture mode returns 1 without reading.
int32_t ReadFile64K(const std::string& path, BLENDTABLE& buffer);

// A copy pulled toward palette colour nColor, nStrength times (0: nothing,
// 1 at once; a number outside 0..255 draws nothing either).  Surface mode:
// each step halves the distance to the colour, (c + t) >> 1 per component;
// 8 bits steps through g_BlendTable (the table given is not read).
// Texture mode on a render target: the texels mixed with the colour, the
// texel's weight 128, 80, 48, 16 of 255 for strengths 1 to 4 (0 beyond);
// pixel by pixel: strength 1 halves, 2 to 4 weigh the pixel 64, 32, 16 of
// 255.  1, or 0 when a lock failed.
int32_t DDTintBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                  const PALETTE& palette, const BLENDTABLE* lpBlendTable, int32_t nColor,
                  int32_t nStrength);

// A translucent copy over what is there.  Texture mode on a render target:
// the source at opacity (255 - nValue) / 255 (nValue kept to 0..255).
// Pixel by pixel (surface mode, texture mode's other targets): the half
// sum of source and destination whatever nValue; surface mode takes the
// source where the destination holds the transparent colour (8 bits:
// palette number 0, the blend table otherwise: `lpBlendTable`, or
// g_BlendTable when null).  1, or 0 when a lock failed.
int32_t DDAlphaBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                   DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                   const BLENDTABLE* lpBlendTable, int32_t nValue);
// DDAlphaBlt at 128.
int32_t DDHalfAlphaBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                       DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
                       const BLENDTABLE* lpBlendTable);

// Texture mode: the whole surface multiplied by the colour at opacity
// (255 - nAlpha) / 255 (the rectangle is not used).  Surface mode has no
// such drawing: the debug log says so.  Always 1.
int32_t DDChangeColor(DDSURFACEDATA* lpDstSD, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                      int32_t nAlpha, uint8_t bRed, uint8_t bGreen, uint8_t bBlue);
// The same with the picture read from lpSrcSD (from its top-left, over the
// destination's whole size, repeating past the source's edges).
int32_t DDChangeColorEx(DDSURFACEDATA* lpDstSD, int32_t x, int32_t y, int32_t nWidth,
                        int32_t nHeight, DDSURFACEDATA* lpSrcSD, int32_t nAlpha, uint8_t bRed,
                        uint8_t bGreen, uint8_t bBlue);
