#include "media/draw/dd_scene.h"

#include "core/report.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_surface.h"

int32_t DDBeginScene() {
  if (!DDIsTextureMode() || g_lpDevice == nullptr) return 0;
  lpDTCon->bInScene = 1;
  return 1;
}

void DDEndScene() {
  if (DDIsTextureMode()) lpDTCon->bInScene = 0;
}

int32_t DDSetRenderTarget(DDSURFACEDATA* surface) {
  if (!DDIsTextureMode() || g_lpDevice == nullptr || surface == nullptr || !surface->lpDT ||
      !surface->lpDT->bRenderTarget)
    return 0;
  if (!surface->lpDT->lpSurface) {
    ReportPrintfDebug("SetRenderTarget Err %x (%s)", static_cast<uint32_t>(kErrInvalidCall),
                      surface->szFileName.c_str());
    return 0;
  }
  g_lpDevice->lpRenderTarget = surface;
  return 1;
}

void DDRestoreRenderTarget() {
  if (!DDIsTextureMode() || g_lpDevice == nullptr) return;
  DDSURFACEDATA* target = lpDTCon->lpRestoreTarget;
  if (target != nullptr && target->lpDT && target->lpDT->lpSurface)
    g_lpDevice->lpRenderTarget = target;
}

void DDSetVirtualMode(int32_t on) {
  if (!DDIsTextureMode()) return;
  if (!on && lpDTCon->bVirtual && g_DDVirBackBuffer.lpDT && g_DDVirBackBuffer.lpDT->lpSurface)
    DDCopyVirtualToBack();
  lpDTCon->bVirtual = on ? 1 : 0;
  lpDTCon->lpRestoreTarget = on ? &g_DDBackBuffer : &g_DDVirBackBuffer;
  DDRestoreRenderTarget();
}

void DDCopyVirtualToBack() {
  if (!DDIsTextureMode()) return;
  lpDTCon->bBackBehind = 0;  // the copy overwrites the whole back buffer
  lpDTCon->bCopyingVirtual = 1;
  DDSetAlphaOp(D3DTOP_DISABLE);
  DDBlt(&g_DDBackBuffer, 0, 0, g_DDVirBackBuffer.nWidth, g_DDVirBackBuffer.nHeight,
        &g_DDVirBackBuffer, 0, 0, 0);
  DDResetAlphaOp();
  lpDTCon->bCopyingVirtual = 0;
}

bool DDLeaveVirtualCopy() {
  if (!DDIsTextureMode() || !lpDTCon->bVirtual) return false;
  if (!media_detail::TextureCopyIsVerbatim(&g_DDBackBuffer, &g_DDVirBackBuffer, D3DTOP_DISABLE))
    return false;
  DDResetAlphaOp();  // as DDCopyVirtualToBack leaves it
  lpDTCon->bBackBehind = 1;
  return true;
}

void DDSettleBackBuffer() {
  if (!DDIsTextureMode() || !lpDTCon->bBackBehind) return;
  lpDTCon->bBackBehind = 0;
  cPixelSurface* to = g_DDBackBuffer.Pixels();
  const cPixelSurface* from = g_DDVirBackBuffer.Pixels();
  if (to == nullptr || from == nullptr || to == from || to->Bytes() != 4 || from->Bytes() != 4 ||
      to->Width() != from->Width() || to->Height() != from->Height())
    return;
  // The copy as the opaque stage draws it: each texel with alpha 255.
  for (int32_t y = 0; y < to->Height(); ++y) {
    uint32_t* d = to->Row32(y);
    const uint32_t* s = from->Row32(y);
    for (int32_t x = 0; x < to->Width(); ++x) d[x] = s[x] | 0xFF000000u;
  }
}
