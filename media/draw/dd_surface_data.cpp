// The surface record's lifetime: its back-end records, the surface list and
// moves between places in the callers' collections.
#include <algorithm>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_surface.h"

namespace {

// Points every reference the layer keeps at `from` to `to` (null: drops it).
void Repoint(const DDSURFACEDATA* from, DDSURFACEDATA* to) {
  if (to != nullptr) {
    std::replace(g_SurfaceList.begin(), g_SurfaceList.end(), const_cast<DDSURFACEDATA*>(from), to);
  } else {
    std::erase(g_SurfaceList, from);
  }
  if (lpDTCon != nullptr && lpDTCon->lpRestoreTarget == from) lpDTCon->lpRestoreTarget = to;
  DDQueueRepoint(from, to);
  if (g_lpDevice != nullptr && g_lpDevice->lpRenderTarget == from) g_lpDevice->lpRenderTarget = to;
}

}  // namespace

DDSURFACEDATA::~DDSURFACEDATA() {
  DDFreeSurfaceData(this);
  Repoint(this, nullptr);
}

DDSURFACEDATA::DDSURFACEDATA(DDSURFACEDATA&& other) noexcept { TakeFrom(other); }

DDSURFACEDATA& DDSURFACEDATA::operator=(DDSURFACEDATA&& other) noexcept {
  if (this != &other) {
    Clear();
    Repoint(this, nullptr);
    TakeFrom(other);
  }
  return *this;
}

void DDSURFACEDATA::TakeFrom(DDSURFACEDATA& other) {
  lpDT = std::move(other.lpDT);
  lpDDraw = std::move(other.lpDDraw);
  szName = std::move(other.szName);
  nWidth = other.nWidth;
  nHeight = other.nHeight;
  nTexWidth = other.nTexWidth;
  nTexHeight = other.nTexHeight;
  szFileName = std::move(other.szFileName);
  nMemoryType = other.nMemoryType;
  nMirrorWidth = other.nMirrorWidth;
  nMirrorHeight = other.nMirrorHeight;
  lpAlias = other.lpAlias;
  bLost = other.bLost;
  Repoint(&other, this);
  other.Clear();
}

void DDSURFACEDATA::Clear() {
  DDFreeSurfaceData(this);
  szName.clear();
  nWidth = nHeight = nTexWidth = nTexHeight = 0;
  szFileName.clear();
  nMemoryType = nMirrorWidth = nMirrorHeight = 0;
  lpAlias = nullptr;
  bLost = 0;
}

cPixelSurface* DDSURFACEDATA::Pixels() const {
  if (lpDT) return lpDT->lpSurface.get();
  if (lpDDraw) return lpDDraw->lpDDSurface.get();
  return nullptr;
}

void DDAllocSurfaceData(DDSURFACEDATA* surface) {
  if (surface == nullptr) return;
  if (DDIsTextureMode() && !surface->lpDT) surface->lpDT = std::make_unique<DTSURFACE>();
  if (DDIsSurfaceMode() && !surface->lpDDraw) surface->lpDDraw = std::make_unique<DDRAWSURFACE>();
}

void DDFreeSurfaceData(DDSURFACEDATA* surface) {
  if (surface == nullptr) return;
  if (surface->lpDT) {
    // Only surfaces with a texture of their own are listed.
    std::erase(g_SurfaceList, surface);
    surface->lpDT.reset();
  }
  surface->lpDDraw.reset();
  if (g_lpDevice != nullptr && g_lpDevice->lpRenderTarget == surface)
    g_lpDevice->lpRenderTarget = nullptr;
}

void DDReleaseSurface(DDSURFACEDATA* surface) { DDFreeSurfaceData(surface); }
