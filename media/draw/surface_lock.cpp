#include "media/draw/surface_lock.h"

#include <algorithm>

#include "core/report.h"
#include "media/draw/alpha_summary.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_scene.h"
#include "platform/cp932_literal.h"

void DDResolveAlias(DDSURFACEDATA** surface) {
  if (!DDIsTextureMode() || surface == nullptr || *surface == nullptr) return;
  if ((*surface)->lpAlias != nullptr) *surface = (*surface)->lpAlias;
}

int32_t DDResolveVirtual(DDSURFACEDATA** surface) {
  if (!DDIsTextureMode() || surface == nullptr || *surface != &g_DDBackBuffer) return 0;
  if (lpDTCon->bVirtual) {
    *surface = &g_DDVirBackBuffer;
    return 1;
  }
  if (lpDTCon->bBackBehind) DDSettleBackBuffer();
  return 0;
}

bool DDIsFullScreenBack(const DDSURFACEDATA* surface) {
  return surface == &g_DDBackBuffer && !g_DDConfig.bWindowed;
}

PIXELRULES DDPixelRules(const DDSURFACEDATA* destination) {
  PIXELRULES rules;
  rules.bTexture = DDIsTextureMode() ? 1 : 0;
  rules.nBpp = g_DDConfig.nBpp;
  rules.bFullScreenBack = DDIsFullScreenBack(destination) ? 1 : 0;
  rules.dwTransmit = g_DDTransmit;
  rules.fmtTexture = g_PixelFormatTexture;
  rules.fmtBack = g_PixelFormatBack;
  return rules;
}

bool DDLock(DDSURFACEDATA* surface, DDSURFACEDESC* desc, void** bits, int32_t nBpp) {
  (void)nBpp;
  if (DDIsTextureMode()) {
    DebugLogPrintf("%s", "D3DではDDLockは未対応"_sj);
    return true;
  }
  if (surface == nullptr || !surface->lpDDraw || !surface->lpDDraw->lpDDSurface) return false;
  if (DDIsSurfaceLost(surface)) return false;
  cPixelSurface& pixels = *surface->lpDDraw->lpDDSurface;
  if (desc != nullptr) {
    desc->dwWidth = pixels.Width();
    desc->dwHeight = pixels.Height();
    desc->lPitch = pixels.Pitch() * pixels.Bytes();
    desc->lpSurface = pixels.Bits();
  }
  if (bits != nullptr) *bits = pixels.Bits();
  return true;
}

void DDUnlock(DDSURFACEDATA* surface) {
  // What was written through the lock counts as a write.
  if (surface != nullptr && surface->lpDDraw && surface->lpDDraw->lpDDSurface)
    surface->lpDDraw->lpDDSurface->Bits();
}

cSurfaceLock::cSurfaceLock(DDSURFACEDATA* surface) {
  if (surface == nullptr) return;
  std::shared_ptr<cPixelSurface> pixels;
  if (DDIsTextureMode()) {
    DDResolveAlias(&surface);
    DDResolveVirtual(&surface);
    m_lpSD = surface;
    m_nBpp = g_DDConfig.nBpp;
    m_nBytes = m_nBpp / 8;
    if (surface->lpDT) pixels = surface->lpDT->lpSurface;
    if (pixels == nullptr && surface->lpDT && surface->lpDT->bRenderTarget &&
        surface != &g_DDBackBuffer)
      DebugLogPrintf(
          "FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->"
          "lpSystemSurface) )");
  } else if (DDIsSurfaceMode()) {
    m_lpSD = surface;
    m_nBpp = g_DDConfig.nBpp;
    m_nBytes = m_nBpp / 8;
    DDSURFACEDESC desc;
    if (DDLock(surface, &desc, nullptr, m_nBpp)) pixels = surface->lpDDraw->lpDDSurface;
  }
  if (pixels == nullptr || pixels->Bytes() != m_nBytes) {
    if (pixels != nullptr) DDUnlock(m_lpSD);
    m_lpSD = nullptr;
    return;
  }
  m_bHeld = HoldsAlphaSummary(*pixels);
  m_pBits = pixels->Bits();
  m_pPixels = pixels;
  m_nPitch = pixels->Pitch();
  m_nWidth = std::min(surface->nWidth, pixels->Width());
  m_nHeight = std::min(surface->nHeight, pixels->Height());
}

void cSurfaceLock::Unlock() {
  if (m_lpSD == nullptr) return;
  if (DDIsSurfaceMode()) DDUnlock(m_lpSD);
  // The pixels were written through the lock after it was taken.
  if (m_pPixels) {
    m_pPixels->Bits();
    const int32_t* r = m_nWrote;
    KeepAlphaSummary(*m_pPixels, m_bHeld && m_bWroteWhole, r[0], r[1], r[2], r[3],
                     kWroteWhole | kWroteKept);
  }
  m_pPixels.reset();
  m_lpSD = nullptr;
  m_pBits = nullptr;
}

void cSurfaceLock::WroteWhole(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
  if (!m_pPixels) return;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, m_pPixels->Width());
  y1 = std::min(y1, m_pPixels->Height());
  if (x0 >= x1 || y0 >= y1) return;
  int32_t* r = m_nWrote;
  if (m_bWroteWhole) {
    x0 = std::min(x0, r[0]);
    y0 = std::min(y0, r[1]);
    x1 = std::max(x1, r[2]);
    y1 = std::max(y1, r[3]);
  }
  r[0] = x0;
  r[1] = y0;
  r[2] = x1;
  r[3] = y1;
  m_bWroteWhole = true;
}

uint32_t cSurfaceLock::Get(int32_t x, int32_t y) const {
  switch (m_nBytes) {
    case 4: return Row32(y)[x];
    case 2: return Row16(y)[x];
    default: return Row8(y)[x];
  }
}

void cSurfaceLock::Put(int32_t x, int32_t y, uint32_t value) const {
  switch (m_nBytes) {
    case 4: Row32(y)[x] = value; break;
    case 2: Row16(y)[x] = static_cast<uint16_t>(value); break;
    default: Row8(y)[x] = static_cast<uint8_t>(value); break;
  }
}
