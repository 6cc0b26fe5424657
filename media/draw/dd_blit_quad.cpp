// Texture mode's blit quads and clears on render targets.
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/pixel_convert16.h"

namespace media_detail {

uint32_t TransparentValueOf(const DDSURFACEDATA* target) {
  return target == &g_DDBackBuffer ? lpDTCon->dwTransmitBack : lpDTCon->dwTransmitTex;
}

void ClearToTransparent(DDSURFACEDATA* target, const QUADRECT& r) {
  if (target == nullptr || !target->lpDT || !target->lpDT->lpSurface) return;
  cPixelSurface& pixels = *target->lpDT->lpSurface;
  const uint32_t value = TransparentValueOf(target);
  ClearRect(pixels, target->nWidth, target->nHeight, r.x, r.y, r.w, r.h,
            PixelOfArgb(pixels.HasAlpha() ? value : value | 0xFF000000u, pixels.Format()));
}

void DrawBlitQuad(DDSURFACEDATA* target, DDSURFACEDATA* source, const QUADRECT& r,
                  uint32_t dwDiffuse, int32_t nColorOp, int32_t nAlphaOp) {
  if (target == nullptr || source == nullptr || !target->lpDT || !source->lpDT) return;
  const cPixelSurface* texture = source->lpDT->lpSurface.get();
  cPixelSurface* pixels = target->lpDT->lpSurface.get();
  if (texture == nullptr || pixels == nullptr) return;
  TEXSTAGE stage;
  stage.nColorOp = nColorOp;
  stage.nAlphaOp = nAlphaOp;
  stage.dwDiffuse = dwDiffuse;
  stage.dwTextureFactor = g_lpDevice != nullptr ? g_lpDevice->dwTextureFactor : 0xFFFFFFFFu;
  DrawTexturedQuad(*pixels, target->nWidth, target->nHeight, r, *texture, stage);
}

}  // namespace media_detail
