// Setting up and releasing the drawing layer.
#include "media/draw/dd_init.h"

#include "core/frame_timing.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "core/sysreport.h"
#include "media/draw/dd_debug_text.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"
#include "platform/cp932_literal.h"
#include "platform/host_faults.h"

DDTESTHOOKS g_DDTestHooks;

void DDTestSetDriverVersion(int32_t version) { g_DDTestHooks.nDriverVersion = version; }
void DDTestSetDesktopRefreshRate(int32_t hz) { g_DDTestHooks.nDesktopRefreshRate = hz; }
void DDTestFailSurfaceStep(int32_t code) { g_DDTestHooks.nFailSurfaceStep = code; }
void DDTestResetHooks() { g_DDTestHooks = DDTESTHOOKS{}; }

void DDTestHooksFromEnvironment() {
  if (host::MakingFailsForTest("drawing")) {
    g_DDTestHooks.nDriverVersion = 1;
    g_DDTestHooks.nFailSurfaceStep = DDINIT_CREATEEX_ERR;
  }
  if (host::MakingFailsForTest("fonts")) g_DDTestHooks.bFailScratchSurfaces = 1;
}

namespace {

void ReleaseIfAny(DDSURFACEDATA* surfaces, int32_t count) {
  if (surfaces == nullptr) return;
  for (int32_t i = 0; i < count; ++i) DDReleaseSurface(&surfaces[i]);
}

}  // namespace

bool DDErrorName(int32_t code) {
  const char* name = nullptr;
  switch (code) {
    case DDINIT_CREATEEX_ERR: name = "CREATEEX_ERR"; break;
    case DDINIT_SETCOOPLEVEL_ERR: name = "SETCOOPLEVEL_ERR"; break;
    case DDINIT_SETDISPLAYMODE_ERR: name = "SETDISPLAYMODE_ERR"; break;
    case DDINIT_CREATESURFACE_ERR: name = "CREATESURFACE_ERR"; break;
    case DDINIT_GETATTACHEDSURFACE_ERR: name = "GETATTACHEDSURFACE_ERR"; break;
    case DDINIT_CREATEPALETTE_ERR: name = "CREATEPALETTE_ERR"; break;
    case DDINIT_SETPALETTE_ERR: name = "SETPALETTE_ERR"; break;
    case DDINIT_CLIPPER_ERR: name = "CLIPPER_ERR"; break;
    case DDINIT_SETHWND_ERR: name = "SETHWND_ERR"; break;
    case DDINIT_SETCLIPPER_ERR: name = "SETCLIPPER_ERR"; break;
    default: return true;
  }
  DebugLogPrintf("%s", name);
  return false;
}

void DDSetPixelFormatShifts(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  g_PixelFormatBack = PixelFormatFromMasks(red, green, blue, alpha);
  g_PixelFormatTexture = g_PixelFormatBack;
}

bool DDInit(int32_t bUseDirect3D, HWND hWnd, int32_t nWidth, int32_t nHeight, int32_t nBpp,
            int32_t bVSync, int32_t bWindowed, int32_t nBackBufferChoice, int32_t nRefreshRate,
            int32_t bVSyncForMode, DDSURFACEDATA* lpSystemSurface, BMPFILEDESC* lpSystemBmpDesc,
            int32_t nSystemSurfaces) {
  // A running back end is released before the next is set up.
  if (DDIsTextureMode() || DDIsSurfaceMode()) DDRelease();
  DDTestHooksFromEnvironment();

  DDCONFIG& c = g_DDConfig;
  g_PixelFormatBack = PIXELFORMATINFO{};
  g_PixelFormatTexture = PIXELFORMATINFO{};
  c.bUseDirect3D = bUseDirect3D;
  c.bInitialized = 0;
  c.hWnd = hWnd;
  c.nWidth = nWidth;
  c.nHeight = nHeight;
  c.nBpp = nBpp;
  c.nBytesPerPixel = nBpp / 8;
  c.bWindowed = bWindowed;
  c.nBackBufferChoice = nBackBufferChoice;
  c.bVSync = bVSync;
  c.nRefreshRate = nRefreshRate;
  c.bVSyncForMode = bVSyncForMode;
  c.lpSystemSurface = lpSystemSurface;
  c.lpSystemBmpDesc = lpSystemBmpDesc;
  c.nSystemSurfaces =
      lpSystemSurface != nullptr && lpSystemBmpDesc != nullptr && nSystemSurfaces > 0
          ? nSystemSurfaces
          : 0;
  ReportPrintf("VSync : %d", bVSync);

  // Surfaces hold 8-bit palette indices, 16-bit or 32-bit pixels; no
  // display mode of 24 bits exists.  Texture mode refuses 8 bits itself.
  if (nBpp != 8 && nBpp != 16 && nBpp != 32) {
    DebugLogPrintf("DDInit : %d bpp", nBpp);
    return false;
  }

  // A window shows the desktop's pixels: surface mode draws windowed at the
  // desktop's depth, which is 32 bits here.
  if (!bUseDirect3D && bWindowed) {
    c.nBpp = 32;
    c.nBytesPerPixel = 4;
  }

  if (bUseDirect3D) {
    if (!DDInit3D(hWnd, nWidth, nHeight)) return false;
  } else {
    int32_t code;
    g_lpDDState = new DDSTATE;
    // A new state: its transparent colour black, the value it packs to 0
    // (a value of another depth's set-up would mean nothing here).
    g_DDTransmit = 0;
    if (!bWindowed)
      code = DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackBufferChoice);
    else
      code = DDInitWindow(hWnd);
    if (code != DDINIT_OK) {
      DDErrorName(code);
      return false;
    }
  }
  c.bInitialized = 1;
  c.bSetupDone = 1;
  // The present paces frames in either mode; the timing overlay is drawn as
  // debug text in texture mode.
  SetDrawingBackEndRunning(true);
  SetDebugTextWriter(DDIsTextureMode() ? &DDOverlayText : nullptr);
  g_DisplayReportState.bWindowed = bWindowed != 0;
  g_DisplayReportState.nBpp = c.nBpp;
  g_DisplayReportState.bTextureMode = DDIsTextureMode();
  g_DisplayReportState.bSurfaceMode = DDIsSurfaceMode();
  g_DisplayReportState.nRefreshRate = static_cast<uint32_t>(nRefreshRate);
  if (lpDTCon != nullptr) {
    g_DisplayReportState.nMaxTextureWidth = lpDTCon->nMaxTextureWidth;
    g_DisplayReportState.nMaxTextureHeight = lpDTCon->nMaxTextureHeight;
  }
  return true;
}

void DDRelease() {
  DDCONFIG& c = g_DDConfig;
  if (DDIsSurfaceMode()) {
    ReleaseIfAny(c.lpSystemSurface, c.nSystemSurfaces);
    g_lpDD->bClipperAttached = g_lpDD->bClipper = 0;
    g_lpDD->bPaletteAttached = g_lpDD->bPalette = 0;
    DDReleaseSurface(&g_DDBackBuffer);
    DDReleaseSurface(&g_DDPrimary);
    DDReleaseSurface(&g_DDOffScreen);
    delete g_lpDD;
    g_lpDD = nullptr;
    // Surfaces still held by their owners keep the display alive.
    if (DDRAWSURFACE::nAlive != 0)
      AppMesBox("解放漏れがあります"_sj, "DirectDraw", MB_OK | MB_ICONERROR);
  }
  delete g_lpDDState;
  g_lpDDState = nullptr;
  if (DDIsTextureMode()) {
    ReleaseIfAny(c.lpSystemSurface, c.nSystemSurfaces);
    DDReleaseSurface(&g_DDWorkSD);
    DDReleaseSurface(&g_DDVirBackBuffer);
    DDReleaseSurface(&g_DDBackBuffer);
    delete g_lpDevice;
    g_lpDevice = nullptr;
    delete lpDTCon;
    lpDTCon = nullptr;
  }
  // Whatever a failed set-up left behind.
  DDFreeLayerState();
  DDResetQueues();
  SetDrawingBackEndRunning(false);
  SetDebugTextWriter(nullptr);
  c.bInitialized = 0;
  g_DisplayReportState.bTextureMode = false;
  g_DisplayReportState.bSurfaceMode = false;
}

void DDEnd() { DDRelease(); }

D3DFORMAT DDSurfaceFormat() {
  switch (g_DDConfig.nBpp) {
    case 8: return FMT_P8;
    case 16: return FMT_R5G6B5;
    case 32: return FMT_X8R8G8B8;
    default: return FMT_UNKNOWN;
  }
}
