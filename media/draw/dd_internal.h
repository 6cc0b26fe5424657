#pragma once
// Pieces shared inside the drawing layer; not for callers.
#include <cstdint>
#include <memory>

#include "media/draw/dd_types.h"
#include "media/draw/quad_raster.h"

namespace media_detail {

// A texture's pixels in the texture format: 0, kErrInvalidCall for a size
// the device refuses, or the out-of-memory error of the memory asked for.
int32_t MakeTexture(int32_t width, int32_t height, bool video,
                    std::shared_ptr<cPixelSurface>& pixels);
// After a texture failure: the advice box (when start-up set one) and a
// close request to the main window.
void TextureFailureExit();
// Appends to g_SurfaceList unless it is there.
void ListSurface(DDSURFACEDATA* surface);
// DTMEMORYTYPE_SYSTEM stays; every other type is a render target.
int32_t NormalMemType(int32_t nMemType);
// Clears a render target to the opaque transparent colour and sets the
// render target back to the restore target.
void ClearRenderTarget(DDSURFACEDATA* surface);

// Texture mode: the transparent value of a render target: the opaque
// transparent colour on BackBuffer, transparent black on every other.
uint32_t TransparentValueOf(const DDSURFACEDATA* target);
// Texture mode: clears a rectangle of a render target to that value.
void ClearToTransparent(DDSURFACEDATA* target, const QUADRECT& r);
// Texture mode: one blit's quad on a render target with the blend state
// given (the source's pixels through the stage, blended over the target).
void DrawBlitQuad(DDSURFACEDATA* target, DDSURFACEDATA* source, const QUADRECT& r,
                  uint32_t dwDiffuse, int32_t nColorOp, int32_t nAlphaOp);
// Surface mode's blit: clipped, then copied (stretched when the sizes
// differ), leaving out the source's colour key when transparent.
void PlainBlt(DDSURFACEDATA* target, QUADRECT r, DDSURFACEDATA* source, int32_t bTransparent);
// DDTradePixels in texture mode (dd_blit.cpp).
bool TextureTradePixels(DDSURFACEDATA* to, DDSURFACEDATA* from);
// Whether the full-size opaque DDBlt of `from` onto `to` (surfaces as they
// are, no alias or virtual view) would be drawn now and give every pixel
// of `to` the very word `from` holds there: both 32-bit surfaces of one
// size, the quad path, the stage opaque (the blend state now, with the
// alpha operation given) and every alpha of `from` 255.  When it would,
// the scene and render target are left as the blit would leave them and
// the pixels are not touched.
bool TextureCopyIsVerbatim(DDSURFACEDATA* to, DDSURFACEDATA* from, int32_t nAlphaOp);

}  // namespace media_detail

// Surface mode's pixel format at the configured depth: palette indices at
// 8 bits, R5G6B5 at 16, X8R8G8B8 at 32; FMT_UNKNOWN at any other depth.
D3DFORMAT DDSurfaceFormat();

// Shows the mouse cursor (the display counter back to 0 or more) or hides
// it (the counter below 0).
void DDShowCursor();
void DDHideCursor();
