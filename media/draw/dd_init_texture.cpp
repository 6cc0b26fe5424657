// Texture mode's set-up: the device, its back buffer and the two
// render targets of the screen's size.
#include "core/report.h"
#include "core/sysreport.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_init.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"
#include "platform/cp932_literal.h"

void DDSetDefaultStates() {
  if (g_lpDevice == nullptr) return;
  g_lpDevice->bAlphaBlend = 1;
  g_lpDevice->bPointFilter = 1;
  g_lpDevice->bWrap = 1;
}

namespace {

// The driver's interface version, or the one a test set for this start.
int32_t DriverVersion() {
  int32_t version = GetDDIVersion();
  if (g_DDTestHooks.nDriverVersion != 0) {
    version = g_DDTestHooks.nDriverVersion;
    g_DDTestHooks.nDriverVersion = 0;
  }
  return version;
}

// Window or full screen, the refresh rate and the vsync the display gives.
void ChoosePresentation(DDCONFIG& c, DTPRESENT& pp) {
  if (c.bWindowed) {
    pp.Windowed = 1;
    pp.FullScreen_RefreshRateInHz = 0;
    if (c.bVSync) {
      // The desktop is asked for 60 Hz; a desktop that stays at another
      // rate turns vsync off, and frames are paced by the clock.
      const int32_t rate =
          g_DDTestHooks.nDesktopRefreshRate != 0 ? g_DDTestHooks.nDesktopRefreshRate : 60;
      ReportPrintfDebug("RefreshRate : %d", rate);
      if (rate != 60) {
        c.bVSync = 0;
        ReportPrintfDebug("%s", "リフレッシュレートの変更に失敗しました！垂直同期が無効になります！"_sj);
      }
    }
  } else {
    pp.Windowed = 0;
    pp.FullScreen_RefreshRateInHz = 60;
  }
  pp.PresentationInterval = c.bVSync ? kPresentIntervalDefault : kPresentIntervalImmediate;
}

// The back buffer's and the textures' formats at the configured depth;
// false for a depth texture mode does not draw at.
bool ChooseFormats(const DDCONFIG& c, DTCONTEXT& t) {
  switch (c.nBpp) {
    case 32:
      t.fmtBackBuffer = FMT_X8R8G8B8;
      t.fmtTexture = FMT_A8R8G8B8;
      g_PixelFormatTexture = PIXELFORMATINFO{16, 8, 0, 24, 255, 255, 255, 255};
      return true;
    case 16:
      t.fmtBackBuffer = c.bWindowed ? FMT_A1R5G5B5 : FMT_R5G6B5;
      t.fmtTexture = FMT_A1R5G5B5;
      g_PixelFormatBack = c.bWindowed ? PIXELFORMATINFO{10, 5, 0, 15, 31, 31, 31, 1}
                                      : PIXELFORMATINFO{11, 5, 0, 16, 31, 63, 31, 0};
      g_PixelFormatTexture = PIXELFORMATINFO{10, 5, 0, 15, 31, 31, 31, 1};
      return true;
    default: return false;
  }
}

// The back buffer surface drawn on: the device's own back buffer.
void WrapBackBuffer(DTCONTEXT& t, int32_t nWidth, int32_t nHeight) {
  DDSURFACEDATA& back = g_DDBackBuffer;
  DDAllocSurfaceData(&back);
  back.nWidth = back.nTexWidth = nWidth;
  back.nHeight = back.nTexHeight = nHeight;
  back.nMemoryType = 0;
  back.szName = "BackBuffer";
  back.szFileName = "E";
  back.lpDT->nMemType = DTMEMORYTYPE_VIDEO_RT;
  back.lpDT->bColorKey = 0;
  back.lpDT->bRenderTarget = 1;
  back.lpDT->lpSurface = g_lpDevice->lpBackBuffer;
  back.lpDT->Desc = D3DSURFACE_DESC{t.fmtBackBuffer, nWidth, nHeight};
  back.lpDT->nID = 0;
  t.nNextID = 1;
  g_lpDevice->lpRenderTarget = &back;
}

// The virtual back buffer (switched off at first) and the work target.
bool MakeScreenTargets(DTCONTEXT& t, int32_t nWidth, int32_t nHeight) {
  t.bVirtual = 0;
  t.bBackBehind = 0;
  t.lpRestoreTarget = &g_DDVirBackBuffer;
  if (!DDCreateSurface(&g_DDVirBackBuffer, nWidth, nHeight, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0))
    return false;
  g_DDVirBackBuffer.szName = "VirBackBuffer";
  if (!DDCreateSurface(&g_DDWorkSD, nWidth, nHeight, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0))
    return false;
  g_DDWorkSD.szName = "WorkSD";
  return true;
}

}  // namespace

int32_t DDInit3D(HWND hWnd, int32_t nWidth, int32_t nHeight) {
  (void)hWnd;
  DDCONFIG& c = g_DDConfig;
  const int32_t version = DriverVersion();
  if (version < 9) {
    ReportPrintfDebug("%s %d", "ビデオカードのドライバがDirectX9をサポートしていません！"_sj, version);
    return 0;
  }

  lpDTCon = new DTCONTEXT;
  DTCONTEXT& t = *lpDTCon;
  DTPRESENT& pp = t.d3dpp;
  ChoosePresentation(c, pp);
  t.nAdapter = 0;
  t.nDeviceType = 1;
  pp.SwapEffect = 1;  // discard
  if (!ChooseFormats(c, t)) return 0;
  pp.BackBufferWidth = nWidth;
  pp.BackBufferHeight = nHeight;
  pp.BackBufferFormat = t.fmtBackBuffer;
  pp.BackBufferCount = 1;
  pp.Flags = 1;  // lockable back buffer

  g_lpDevice = new DTDEVICE;
  g_lpDevice->lpBackBuffer = cPixelSurface::Make(nWidth, nHeight, t.fmtBackBuffer);
  if (!g_lpDevice->lpBackBuffer) {
    DebugLogPrintf("CreateDevice Err");
    return 0;
  }
  g_lpDevice->lpBackBuffer->Fill(0xFF000000u);
  ReportPrintfDebug("Device HAL-HARD");
  ReportPrintfDebug("%s", FormatName(t.fmtBackBuffer));

  DDSetDefaultStates();
  t.dwDiffuse = 0xFFFFFFFFu;
  t.nColorOp = 4;
  t.nAlphaOp = 2;
  WrapBackBuffer(t, nWidth, nHeight);
  if (!MakeScreenTargets(t, nWidth, nHeight)) return 0;

  if (!c.bWindowed) DDHideCursor();
  return 1;
}
