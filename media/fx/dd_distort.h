#pragma once
// Blit distortions made only of blits: waves, strips, a card turning over
// and a picture bursting into quarters.  Waves, strips and quarters go
// through the draw queue as one batch of their own (dd_queue_scope.h); the
// card turn is one stretch blit.  Every piece is a DDBlt with the
// operation's transparent flag.
#include <cstdint>

#include "media/draw/dd_types.h"

// A sine wave across the picture: the picture is cut into pieces `band`
// pixels thick (columns with bPerColumn, else rows), and piece n is moved
// across by trunc(amplitude x sin(waves x (phase + n' x step) degrees)),
// where step = 360 / size x band and n' counts from 1.  A band of 0 or less
// draws nothing.
void DDWaveBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
               int32_t nWaves, double dAmplitude, int32_t nPhase, int32_t nBand,
               DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
               int32_t bPerColumn);

// The picture in strips of nSize pixels (columns with bVertical, else
// rows): odd strips moved by -nOffset, even ones by +nOffset along the
// strip; what is left after the last whole strip is not drawn.  A size of
// 0 is one plain blit; below 0 nothing is drawn.
void DDStripeBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                 int32_t nSize, int32_t nOffset, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY,
                 int32_t bTransparent, int32_t bVertical);

// A card turning over about its horizontal (nDirection 1) or vertical (0)
// centre line: with u = half the height (width), frames 0 .. u - 1 squeeze
// the first picture to the line, u .. 2u - 1 open the second, and so on.
// Other directions draw nothing.  A card less than 2 pixels across the
// turn cannot turn and shows the first picture; a negative frame is
// frame 0.
void DDFlipCardBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                   DDSURFACEDATA* lpSrc1, int32_t nSrcX1, int32_t nSrcY1, DDSURFACEDATA* lpSrc2,
                   int32_t nSrcX2, int32_t nSrcY2, int32_t nSrcWidth, int32_t nSrcHeight,
                   int32_t bTransparent, int32_t nFrame, int32_t nDirection);

// The picture's four quarters (each half the width by half the height,
// rounded down) moved apart diagonally by nDistance.
void DDQuarterBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nDistance,
                  int32_t bTransparent);
