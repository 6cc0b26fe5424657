#include "media/draw/dd_restore.h"

#include <vector>

#include "core/load_stop.h"
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"
#include "media/text/dd_digits.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"

namespace {

// The device's answers, as the platform numbers them.
constexpr int32_t kOk = 0;
constexpr int32_t kErrDeviceLost = static_cast<int32_t>(0x88760868u);
constexpr int32_t kErrDeviceNotReset = static_cast<int32_t>(0x88760869u);

// Whether the device can be reset: a lost device says "not yet" (lost) as
// many times as it was told to, then that it waits for its reset.
int32_t TestCooperativeLevel() {
  if (g_lpDevice == nullptr || !g_lpDevice->bLost) return kOk;
  if (g_lpDevice->nNotYetAnswers > 0) {
    --g_lpDevice->nNotYetAnswers;
    return kErrDeviceLost;
  }
  return kErrDeviceNotReset;
}

// The reset: a new back buffer; the device is whole again.
bool ResetDevice() {
  std::shared_ptr<cPixelSurface> back = cPixelSurface::Make(
      lpDTCon->d3dpp.BackBufferWidth, lpDTCon->d3dpp.BackBufferHeight, lpDTCon->fmtBackBuffer);
  if (!back) return false;
  back->Fill(0xFF000000u);
  g_lpDevice->lpBackBuffer = std::move(back);
  g_lpDevice->bLost = 0;
  g_lpDevice->nNotYetAnswers = 0;
  return true;
}

// Makes one listed surface again after the reset.
void Rebuild(DDSURFACEDATA* s) {
  DTSURFACE& dt = *s->lpDT;
  if (s->HasFile()) {
    const int32_t made = DDCreateSurfaceFromFile(
        s, s->szFileName, dt.bColorKey, g_DDConfig.nBpp, s->nMemoryType, dt.nMemType, 0,
        dt.lpPixels.empty() ? 0 : 1, s->nMirrorWidth, s->nMirrorHeight, 1);
    if (made != DDSURF_OK && !LoadStoppedForClose()) DebugLogPrintf("Err");
    return;
  }
  if (!DDCreateSurface(s, s->nWidth, s->nHeight, dt.bColorKey, s->nMemoryType, dt.nMemType, 0, 1))
    DebugLogPrintf("Err");
  s->bLost = 1;
}

void RestorePlain(DDSURFACEDATA* surface) {
  surface->lpDDraw->nLossCount = DDRAWSURFACE::nDisplayLosses;
  if (surface->lpDDraw->lpDDSurface) surface->lpDDraw->lpDDSurface->Fill(0);
}

}  // namespace

int32_t DDRestoreSurface() {
  if (!DDIsTextureMode()) {
    DebugLogPrintf("%s", "DDではDDRestoreSurfaceは未対応"_sj);
    return 1;
  }
  DebugLogPrintf("Restore In");
  // Asked first: a device that is not lost keeps everything it has (taken
  // apart and then refused, its surfaces would stay without pixels).
  const int32_t level = TestCooperativeLevel();
  if (level == kOk) {
    DebugLogPrintf("Restore Out");
    return 1;
  }
  if (level != kErrDeviceNotReset) {
    DebugLogPrintf("%s", "復旧失敗…リセット可能な状態ではありません…"_sj);
    return 0;
  }
  // What lives in the device goes before the reset; plain textures stay.
  for (DDSURFACEDATA* s : g_SurfaceList)
    if (s->lpDT->nMemType != DTMEMORYTYPE_SYSTEM) s->lpDT->lpSurface.reset();
  g_DDBackBuffer.lpDT->lpSurface.reset();
  if (!ResetDevice()) return 0;
  DDSetDefaultStates();
  g_DDBackBuffer.lpDT->lpSurface = g_lpDevice->lpBackBuffer;
  lpDTCon->bBackBehind = 0;  // a new back buffer owes nothing
  // Rebuilding may list and unlist work surfaces: the list as it was.
  const std::vector<DDSURFACEDATA*> surfaces = g_SurfaceList;
  for (DDSURFACEDATA* s : surfaces) Rebuild(s);
  // The fonts draw their glyph sheets again, then the digit sheets are
  // drawn with them.
  RestoreFonts();
  RestoreExtraSurfaces();
  DebugLogPrintf("Restore Out");
  return 1;
}

bool DDIsSurfaceLost(const DDSURFACEDATA* surface) {
  if (!DDIsSurfaceMode() || surface == nullptr || !surface->lpDDraw) return false;
  return surface->nMemoryType == 0 && surface->lpDDraw->nLossCount != DDRAWSURFACE::nDisplayLosses;
}

int32_t DDRestoreLost(DDSURFACEDATA* surface) {
  if (!DDIsSurfaceLost(surface)) return 0;
  RestorePlain(surface);
  if (!surface->HasFile()) {
    surface->bLost = 1;
    return 1;
  }
  return DDRecopySurface(surface, g_DDConfig.nBpp) != 0 ? 1 : -1;
}

bool DDRestore() {
  if (DDIsTextureMode()) {
    DebugLogPrintf("%s", "D3DではDDRestoreは未対応"_sj);
    return true;
  }
  if (!DDIsSurfaceLost(&g_DDPrimary)) return true;
  // A window's primary that showed the back buffer's pixels (dd_present.cpp)
  // comes back with its own.
  if (g_lpDD != nullptr && g_lpDD->FlipChain.size() == 1 && g_DDPrimary.lpDDraw)
    g_DDPrimary.lpDDraw->lpDDSurface = g_lpDD->FlipChain[0];
  RestorePlain(&g_DDPrimary);
  if (DDIsSurfaceLost(&g_DDBackBuffer)) RestorePlain(&g_DDBackBuffer);
  // Every surface of the flip chain comes back with the primary.
  if (g_lpDD != nullptr)
    for (auto& chain : g_lpDD->FlipChain)
      if (chain) chain->Fill(0);
  const DDCONFIG& c = g_DDConfig;
  for (int32_t i = 0; i < c.nSystemSurfaces; ++i) DDRestoreLost(&c.lpSystemSurface[i]);
  if (c.nBpp == 8 && g_lpDD != nullptr) g_lpDD->Palette = g_PaletteSaved;
  RestoreFonts();
  RestoreExtraSurfaces();
  return true;
}

void DDTestLoseDevice(int32_t nNotYet) {
  if (g_lpDevice == nullptr) return;
  g_lpDevice->bLost = 1;
  g_lpDevice->nNotYetAnswers = nNotYet > 0 ? nNotYet : 0;
}

void DDTestLoseSurfaces() {
  if (DDIsSurfaceMode()) ++DDRAWSURFACE::nDisplayLosses;
}
