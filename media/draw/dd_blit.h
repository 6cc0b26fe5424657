#pragma once
// Blits: rectangles copied from one surface to another, stretched, mirrored
// and, in texture mode, coloured and blended by the blend state.
//
// Texture mode draws a blit as a textured quad on a render target (or, for
// a destination that is no render target or a source in system memory,
// copies pixel by pixel); the draw queue (dd_queue.h) takes the quads while
// it is open.  Surface mode copies raw pixel values, leaving out those equal
// to the source's colour key when the blit is transparent.
//
// Transparency in texture mode is alpha: keyed texels have alpha 0 and
// leave the target as it was, whatever the flag.  An opaque blit (flag 0)
// of a colour-keyed source first clears its rectangle to the target's
// transparent value (the opaque transparent colour on BackBuffer,
// transparent black elsewhere), so the key shows instead of what was there.
#include <cstdint>

#include "media/draw/dd_types.h"
#include "media/draw/texture_stage.h"

// The per-blit vertex colour and colour operation of DDBltEx and
// DDStretchBltEx.
struct DDBLTEXPARAM {
  uint32_t dwDiffuse = 0xFFFFFFFFu;
  int32_t nColorOp = D3DTOP_MODULATE;
};

// A rectangle of the same size.  bTransparent 1: the source's transparent
// colour is not drawn; 0: opaque.
void DDBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
           DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent);
// The blit core: sizes may differ, and in texture mode a negative source
// extent draws the source mirrored on that axis.
void DDStretchBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                  DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nSrcWidth,
                  int32_t nSrcHeight, int32_t bTransparent);
// The same with a vertex colour and colour operation for this one blit
// (both reset to their defaults afterwards); surface mode ignores them.
void DDBltEx(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
             DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t bTransparent,
             const DDBLTEXPARAM& ex);
void DDStretchBltEx(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                    DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY, int32_t nSrcWidth,
                    int32_t nSrcHeight, int32_t bTransparent, const DDBLTEXPARAM& ex);

// When the two surfaces' pixels are alike (the same size, pitch and
// format, each surface as large as its pixels) and neither is lost, trades
// them and gives true: `to` then holds what a full-size opaque DDBlt from
// `from` would have put in it, and `from` holds what `to` held.  Texture
// mode trades only where that blit would copy the pixels as they are (the
// identity stage, the queue shut, every source alpha 255).  False, and
// nothing done, otherwise.  For a caller that draws every pixel of `from`
// anew afterwards.
bool DDTradePixels(DDSURFACEDATA* to, DDSURFACEDATA* from);

// The blend state of the following blits (texture mode; nothing in surface
// mode).  Defaults: vertex colour 0xFFFFFFFF, colour operation MODULATE,
// alpha operation SELECTARG1.
void DDSetDiffuse(uint32_t dwDiffuse);
void DDResetDiffuse();
void DDSetColorOp(int32_t nOp);
void DDResetColorOp();
void DDSetAlphaOp(int32_t nOp);
void DDResetAlphaOp();

// Cuts a blit to what can be drawn.  1 when something is left, 0 when not.
//   Equal sizes: the source rectangle is cut to the source surface (which
//   leaves the destination where it was: a source starting left of 0 draws
//   its first kept column at x); a destination hanging out on the left or
//   top moves the source start by as much; then both are cut to what fits
//   into the destination.
//   Different sizes: the source rectangle is cut to the source surface
//   (texture mode: a mirrored extent with its edges swapped, keeping its
//   sign) and the destination extent is scaled by the part kept, as
//   kept x destination / source in whole pixels; surface mode then cuts the
//   destination to the destination surface, the source in proportion.
int32_t DDClipBlt(DDSURFACEDATA* lpDst, int32_t* x, int32_t* y, int32_t* nWidth, int32_t* nHeight,
                  DDSURFACEDATA* lpSrc, int32_t* nSrcX, int32_t* nSrcY, int32_t* nSrcWidth,
                  int32_t* nSrcHeight);

// Texture mode, for a source drawn through an alias: maps the source
// rectangle into the mirrored frames of nMirrorWidth (x) and nMirrorHeight
// (y).  A whole frame is drawn mirrored; a part narrower than the frame
// shows the same part of the mirrored frame.
void DDWrapMirrorRect(DDSURFACEDATA* lpSrc, int32_t* nSrcX, int32_t* nSrcY, int32_t* nSrcWidth,
                      int32_t* nSrcHeight);
