#include "media/draw/dd_scene.h"

#include "core/report.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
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
  lpDTCon->bCopyingVirtual = 1;
  DDSetAlphaOp(D3DTOP_DISABLE);
  DDBlt(&g_DDBackBuffer, 0, 0, g_DDVirBackBuffer.nWidth, g_DDVirBackBuffer.nHeight,
        &g_DDVirBackBuffer, 0, 0, 0);
  DDResetAlphaOp();
  lpDTCon->bCopyingVirtual = 0;
}
