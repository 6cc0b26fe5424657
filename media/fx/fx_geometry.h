#pragma once
// Lens, rotation and disc blits: geometric copies from a source surface to
// a destination surface.  Only destination pixels inside the destination's
// logical size are written and only source pixels inside the source's
// logical size are read.
#include <cstdint>

#include "media/draw/dd_types.h"

// A disc of radius nRadius about (cx, cy) of the destination shows the
// source about (nSrcCX, nSrcCY) as through a lens of depth nDepth: with
// R = trunc(sqrt(radius^2 + depth^2)) and s = sqrt(R^2 - dx^2 - dy^2),
// destination offset (dx, dy) reads source offset (trunc(dx depth / s +
// 0.5), trunc(dy depth / s + 0.5)), or (dx, dy) itself where s is 0.
// Pixels are copied as they are: surface mode leaves out the transparent
// colour, texture mode at 32 bits texels of alpha 0 (whatever
// bTransparent); with bClear texture mode at 32 bits sets every pixel of
// the square about the disc that was not copied to 0.  0 when the radius
// or the depth is negative or the depth is not below R (nothing drawn),
// or when a lock failed; 1 otherwise.
int32_t DDLensBlt(DDSURFACEDATA* lpDst, int32_t cx, int32_t cy, int32_t nRadius, int32_t nDepth,
                  DDSURFACEDATA* lpSrc, int32_t nSrcCX, int32_t nSrcCY, int32_t bTransparent,
                  int32_t bClear);

// The source rectangle (nSrcX, nSrcY, nWidth, nHeight) turned by nAngle
// degrees about its point (cx, cy), which lands on (x, y) of the
// destination.  Texture mode draws a turned quad with the blend state (the
// vertex colour and the colour and alpha operations) when the destination
// is a render target and the source no plain texture; otherwise pixels are
// copied as they are through the turn in 10-bit fixed point, leaving out
// the transparent value when bTransparent.  0 when a lock failed, 1
// otherwise (texture mode: 1 also when a surface is missing).
int32_t DDRotateBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                    int32_t cx, int32_t cy, int32_t nAngle, DDSURFACEDATA* lpSrc, int32_t nSrcX,
                    int32_t nSrcY, int32_t bTransparent);

// A disc of radius nRadius about (nSrcCX, nSrcCY) of the source, cut to
// the band nHalfWidth to the left and right and nHalfHeight above and
// below, copied about (cx, cy) of the destination as a stack of horizontal
// strips nStrip rows high (blits through the draw queue, which this opens
// and flushes).  0 for a radius or strip height below 1, else 1.
int32_t DDBltDisc(DDSURFACEDATA* lpDst, int32_t cx, int32_t cy, int32_t nHalfWidth,
                  int32_t nHalfHeight, int32_t nRadius, int32_t nStrip, DDSURFACEDATA* lpSrc,
                  int32_t nSrcCX, int32_t nSrcCY, int32_t bTransparent);
