// Surface mode's set-up: full screen with a flip chain, or windowed with
// a clipper.  Each step that the platform could refuse has its error code;
// a test hook makes any of them fail.
#include "core/report.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"

namespace {

// The step of the surface-mode set-up that a test asked to fail.
class StepFailure {
 public:
  StepFailure() : code_(g_DDTestHooks.nFailSurfaceStep) { g_DDTestHooks.nFailSurfaceStep = 0; }
  bool operator()(int32_t code) const { return code == code_; }

 private:
  int32_t code_;
};

int32_t Fail(int32_t code, const char* text) {
  ReportPrintfDebug("%s", text);
  return code;
}

// One record over a surface of the flip chain (or the window's primary).
bool AttachChainSurface(DDSURFACEDATA& surface, std::shared_ptr<cPixelSurface> pixels) {
  if (!pixels) return false;
  DDAllocSurfaceData(&surface);
  pixels->Fill(PalNumToRGB(0));
  surface.lpDDraw->lpDDSurface = std::move(pixels);
  surface.nTexWidth = surface.nWidth;
  surface.nTexHeight = surface.nHeight;
  return true;
}

// The palette of a new surface-mode display.
void MakeDisplayPalette(bool windowed) {
  for (int32_t i = 0; i < 256; ++i) {
    PALETTEENTRY& e = g_lpDD->Palette[i];
    const uint8_t v = static_cast<uint8_t>(i);
    if (!windowed) {
      e = PALETTEENTRY{v, v, 0, PC_RESERVED};
    } else if (i >= 10 && i <= 245) {
      e = PALETTEENTRY{v, v, 0, PC_RESERVED};
    } else {
      e = PALETTEENTRY{v, 0, 0, PC_EXPLICIT};
    }
  }
  if (!windowed) g_lpDD->Palette[0].peBlue = 255;
  g_lpDD->bPalette = 1;
}

}  // namespace

int32_t DDInitFullScreen(HWND hWnd, int32_t nWidth, int32_t nHeight, int32_t nBpp,
                         int32_t nBackBufferChoice) {
  (void)hWnd;
  const StepFailure fails;
  for (DDSURFACEDATA* s : {&g_DDPrimary, &g_DDBackBuffer, &g_DDOffScreen}) {
    s->nWidth = nWidth;
    s->nHeight = nHeight;
  }
  g_DDPrimary.nMemoryType = 0;
  g_DDBackBuffer.nMemoryType = 0;
  g_DDOffScreen.nMemoryType = 1;

  if (fails(DDINIT_CREATEEX_ERR)) return Fail(DDINIT_CREATEEX_ERR, "DirectDrawCreateEx Err");
  g_lpDD = new DDOBJECT;
  if (fails(DDINIT_SETCOOPLEVEL_ERR))
    return Fail(DDINIT_SETCOOPLEVEL_ERR, "SetCooperativeLevel Err");
  g_lpDD->nCooperativeLevel = 1;

  if (fails(DDINIT_SETDISPLAYMODE_ERR) || DDSurfaceFormat() == FMT_UNKNOWN)
    return Fail(DDINIT_SETDISPLAYMODE_ERR, "SetDisplayMode Err");
  g_lpDD->nDisplayWidth = nWidth;
  g_lpDD->nDisplayHeight = nHeight;
  g_lpDD->nDisplayBpp = nBpp;
  g_lpDD->nDisplayRefresh = g_DDConfig.bVSyncForMode ? g_DDConfig.nRefreshRate : 0;

  // The flip chain: the front surface and one or two back buffers.
  const int32_t backBuffers = nBackBufferChoice == 1 ? 1 : 2;
  for (int32_t i = 0; i <= backBuffers && !fails(DDINIT_CREATESURFACE_ERR); ++i) {
    std::shared_ptr<cPixelSurface> s = cPixelSurface::Make(nWidth, nHeight, DDSurfaceFormat());
    if (!s) break;
    g_lpDD->FlipChain.push_back(std::move(s));
  }
  if (static_cast<int32_t>(g_lpDD->FlipChain.size()) != backBuffers + 1 ||
      !AttachChainSurface(g_DDPrimary, g_lpDD->FlipChain[0]))
    return Fail(DDINIT_CREATESURFACE_ERR, "Primary CreateSurface Err");
  g_lpDD->nBackBufferCount = backBuffers;
  if (fails(DDINIT_GETATTACHEDSURFACE_ERR) ||
      !AttachChainSurface(g_DDBackBuffer, g_lpDD->FlipChain[1]))
    return Fail(DDINIT_GETATTACHEDSURFACE_ERR, "GetAttachedSurface Err");
  g_DDBackBuffer.szName = "BackBuffer";

  if (!DDCreateSurface(&g_DDOffScreen, nWidth, nHeight, 0, 1, 0, 0, 0))
    return DDINIT_CREATESURFACE_ERR;

  if (fails(DDINIT_CREATEPALETTE_ERR)) return Fail(DDINIT_CREATEPALETTE_ERR, "CreatePalette Err");
  MakeDisplayPalette(false);
  // Above 8 bits the primary's masks give the pixel format; at 8 bits the
  // palette is attached to it and pixels are its indices.
  if (nBpp == 8) {
    if (fails(DDINIT_SETPALETTE_ERR)) return Fail(DDINIT_SETPALETTE_ERR, "SetPalette Err");
    g_lpDD->bPaletteAttached = 1;
  } else if (nBpp == 16) {
    DDSetPixelFormatShifts(0xF800, 0x07E0, 0x001F, 0);
  } else {
    DDSetPixelFormatShifts(0x00FF0000, 0x0000FF00, 0x000000FF, 0);
  }

  DDHideCursor();
  return DDINIT_OK;
}

int32_t DDInitWindow(HWND hWnd) {
  const StepFailure fails;
  // The window's client area; the window itself belongs to the shell, so
  // its size is the configured screen at the origin.
  const RECT client{0, 0, g_DDConfig.nWidth, g_DDConfig.nHeight};
  const int32_t width = client.right - client.left;
  const int32_t height = client.bottom - client.top;
  for (DDSURFACEDATA* s : {&g_DDPrimary, &g_DDBackBuffer, &g_DDOffScreen}) {
    s->nWidth = width;
    s->nHeight = height;
  }
  g_DDPrimary.nMemoryType = 0;
  g_DDBackBuffer.nMemoryType = 0;
  g_DDOffScreen.nMemoryType = 1;

  if (fails(DDINIT_CREATEEX_ERR)) return Fail(DDINIT_CREATEEX_ERR, "DirectDrawCreateEx Err");
  g_lpDD = new DDOBJECT;
  g_lpDD->rcClient = client;
  g_lpDD->nDesktopBpp = 32;
  if (fails(DDINIT_SETCOOPLEVEL_ERR))
    return Fail(DDINIT_SETCOOPLEVEL_ERR, "SetCooperativeLevel Err");
  g_lpDD->nCooperativeLevel = 0;

  std::shared_ptr<cPixelSurface> primary;
  if (!fails(DDINIT_CREATESURFACE_ERR)) primary = cPixelSurface::Make(width, height, DDSurfaceFormat());
  if (!primary) return Fail(DDINIT_CREATESURFACE_ERR, "Primary CreateSurface Err");
  g_lpDD->FlipChain.push_back(primary);
  AttachChainSurface(g_DDPrimary, primary);
  if (!DDCreateSurface(&g_DDBackBuffer, width, height, 0, 0, 0, 0, 0) ||
      !DDCreateSurface(&g_DDOffScreen, width, height, 0, 1, 0, 0, 0))
    return DDINIT_CREATESURFACE_ERR;
  g_DDBackBuffer.szName = "BackBuffer";

  if (fails(DDINIT_CREATEPALETTE_ERR)) return Fail(DDINIT_CREATEPALETTE_ERR, "CreatePalette Err");
  MakeDisplayPalette(true);
  DDSetPixelFormatShifts(0x00FF0000, 0x0000FF00, 0x000000FF, 0);

  if (fails(DDINIT_CLIPPER_ERR)) return Fail(DDINIT_CLIPPER_ERR, "CreateClipper Err");
  g_lpDD->bClipper = 1;
  if (fails(DDINIT_SETHWND_ERR)) return Fail(DDINIT_SETHWND_ERR, "SetHWnd Err");
  g_lpDD->hClipperWnd = hWnd;
  if (fails(DDINIT_SETCLIPPER_ERR)) return Fail(DDINIT_SETCLIPPER_ERR, "SetClipper Err");
  g_lpDD->bClipperAttached = 1;

  DDShowCursor();
  return DDINIT_OK;
}
