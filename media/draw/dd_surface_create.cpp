// Empty surfaces of both modes, and the texture-size rules.
#include <bit>

#include "core/msgbox.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_internal.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_test_hooks.h"
#include "media/draw/pixel_convert16.h"
#include "platform/cp932_literal.h"

namespace {

// Set while a scratch surface is made: its pixels stay as memory gives
// them (0) instead of being cleared.
bool g_bScratchSurface = false;

}  // namespace

namespace media_detail {

int32_t MakeTexture(int32_t width, int32_t height, bool video,
                    std::shared_ptr<cPixelSurface>& pixels) {
  pixels.reset();
  const int32_t maxW = lpDTCon != nullptr ? lpDTCon->nMaxTextureWidth : cPixelSurface::kMaxSide;
  const int32_t maxH = lpDTCon != nullptr ? lpDTCon->nMaxTextureHeight : cPixelSurface::kMaxSide;
  if (width < 1 || height < 1 || width > maxW || height > maxH) return kErrInvalidCall;
  const D3DFORMAT format = lpDTCon != nullptr ? lpDTCon->fmtTexture : FMT_A8R8G8B8;
  pixels = cPixelSurface::Make(width, height, format);
  if (!pixels) return video ? kErrOutOfVideoMemory : kErrOutOfMemory;
  return 0;
}

void TextureFailureExit() {
  if (lpDTCon != nullptr && !lpDTCon->strTextureAdvice.empty()) ErrorBox(lpDTCon->strTextureAdvice);
  PostCloseRequest(RunEnd::kFailure);
}

void ListSurface(DDSURFACEDATA* surface) {
  for (DDSURFACEDATA* s : g_SurfaceList)
    if (s == surface) return;
  g_SurfaceList.push_back(surface);
}

int32_t NormalMemType(int32_t nMemType) {
  return nMemType == DTMEMORYTYPE_SYSTEM ? DTMEMORYTYPE_SYSTEM : DTMEMORYTYPE_VIDEO_RT;
}

void ClearRenderTarget(DDSURFACEDATA* surface) {
  cPixelSurface& pixels = *surface->lpDT->lpSurface;
  if (!g_bScratchSurface) pixels.Fill(PixelOfArgb(lpDTCon->dwTransmitBack, pixels.Format()));
  if (g_lpDevice != nullptr) g_lpDevice->lpRenderTarget = lpDTCon->lpRestoreTarget;
}

}  // namespace media_detail

using namespace media_detail;

namespace {

bool CreateTexture(DDSURFACEDATA* surface, int32_t width, int32_t height, int32_t bColorKey,
                   int32_t nMemoryType, int32_t nMemType, int32_t bAlias, int32_t bRecreate) {
  if (!bRecreate) DDFreeSurfaceData(surface);
  DDAllocSurfaceData(surface);
  DTSURFACE& dt = *surface->lpDT;
  if (!bRecreate) {
    surface->szName = "OffScreen";
    surface->szFileName = "E";
    dt.nMemType = nMemType;
    dt.bColorKey = bColorKey == 1 ? 1 : 0;
    if (!bAlias) dt.nID = lpDTCon->nNextID++;
  }
  surface->nMemoryType = nMemoryType;
  if (bAlias) {
    surface->nWidth = surface->nTexWidth = width;
    surface->nHeight = surface->nTexHeight = height;
    return true;
  }

  int32_t texW = width;
  int32_t texH = height;
  DDAdjustTextureSize(&texW, &texH);
  if (!DDCheckTextureSize(texW, texH))
    ReportPrintfDebug("%s", "上記の理由でテクスチャの描画が失敗する可能性があります。(空)"_sj);

  // Textures are allocated at the asked size whatever the device's rules.
  std::shared_ptr<cPixelSurface> pixels;
  int32_t type = NormalMemType(nMemType);
  if (type == DTMEMORYTYPE_VIDEO_RT) {
    dt.bRenderTarget = 1;
    const int32_t hr = MakeTexture(width, height, true, pixels);
    if (hr == kErrOutOfVideoMemory) {
      ReportPrintfDebug("%s", "VRAM不足のためシステムメモリにテクスチャを作成します。(空)"_sj);
      type = DTMEMORYTYPE_SYSTEM;
    } else if (hr != 0) {
      return false;
    }
  }
  if (type == DTMEMORYTYPE_SYSTEM) {
    dt.bRenderTarget = 0;
    const int32_t hr = MakeTexture(width, height, false, pixels);
    if (hr != 0) {
      ReportPrintfDebug("D3DXCreateTexture Err hr = %x", static_cast<uint32_t>(hr));
      TextureFailureExit();
      return false;
    }
  }
  dt.lpSurface = std::move(pixels);
  dt.Desc = D3DSURFACE_DESC{dt.lpSurface->Format(), width, height};
  surface->nWidth = width;
  surface->nHeight = height;
  surface->nTexWidth = dt.Desc.Width;
  surface->nTexHeight = dt.Desc.Height;
  if (dt.bRenderTarget) ClearRenderTarget(surface);
  if (!bRecreate) ListSurface(surface);
  return true;
}

bool CreatePlain(DDSURFACEDATA* surface, int32_t width, int32_t height, int32_t bColorKey,
                 int32_t nMemoryType, int32_t bRecreate) {
  if (!bRecreate) DDFreeSurfaceData(surface);
  DDAllocSurfaceData(surface);
  std::shared_ptr<cPixelSurface> pixels = cPixelSurface::Make(width, height, DDSurfaceFormat());
  if (!pixels) {
    if (nMemoryType == 1) {
      ReportPrintfDebug("CreateSurface System Err");
      return false;
    }
    // Video memory first, then system memory: one memory here, so the
    // second attempt fails as the first did.
    pixels = cPixelSurface::Make(width, height, DDSurfaceFormat());
    if (!pixels) {
      ReportPrintfDebug("CreateSurface Video -> System Err");
      return false;
    }
    nMemoryType = 1;
  }
  DDRAWSURFACE& dd = *surface->lpDDraw;
  dd.bColorKey = bColorKey ? 1 : 0;
  dd.dwColorKey = g_DDTransmit;
  // A colour-keyed surface starts as its key, as texture mode's render
  // targets start as the transparent value: what its owner leaves undrawn
  // stays out of its transparent blits even where palette colour 0 is an
  // ordinary colour.  Other surfaces start as palette colour 0.
  if (!g_bScratchSurface) pixels->Fill(dd.bColorKey ? dd.dwColorKey : PalNumToRGB(0));
  dd.lpDDSurface = std::move(pixels);
  surface->nWidth = surface->nTexWidth = width;
  surface->nHeight = surface->nTexHeight = height;
  surface->nMemoryType = nMemoryType;
  return true;
}

}  // namespace

bool DDCreateSurface(DDSURFACEDATA* surface, int32_t width, int32_t height, int32_t bColorKey,
                     int32_t nMemoryType, int32_t nMemType, int32_t bAlias, int32_t bRecreate) {
  if (surface == nullptr) return false;
  if (DDIsTextureMode())
    return CreateTexture(surface, width, height, bColorKey, nMemoryType, nMemType, bAlias,
                         bRecreate);
  if (DDIsSurfaceMode())
    return CreatePlain(surface, width, height, bColorKey, nMemoryType, bRecreate);
  return false;
}

bool DDCreateScratchSurface(DDSURFACEDATA* surface, int32_t width, int32_t height,
                            int32_t bColorKey, int32_t nMemType) {
  if (g_DDTestHooks.bFailScratchSurfaces != 0) return false;
  g_bScratchSurface = true;
  const bool made = DDCreateSurface(surface, width, height, bColorKey, 0, nMemType, 0, 0);
  g_bScratchSurface = false;
  return made;
}

void DDAdjustTextureSize(int32_t* width, int32_t* height) {
  if (lpDTCon == nullptr || width == nullptr || height == nullptr) return;
  auto pow2 = [](int32_t v) {
    if (v <= 1) return 1;
    if (v > (1 << 30)) return 1 << 30;
    return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(v)));
  };
  if (lpDTCon->bPow2) {
    *width = pow2(*width);
    *height = pow2(*height);
  }
  if (lpDTCon->bSquareOnly) {
    if (*width < *height)
      *width = *height;
    else
      *height = *width;
  }
}

bool DDCheckTextureSize(int32_t width, int32_t height) {
  const int32_t maxW = lpDTCon != nullptr ? lpDTCon->nMaxTextureWidth : cPixelSurface::kMaxSide;
  const int32_t maxH = lpDTCon != nullptr ? lpDTCon->nMaxTextureHeight : cPixelSurface::kMaxSide;
  bool ok = true;
  if (width > maxW) {
    ReportPrintfDebug("%s%d%s", "このビデオカードでは横幅"_sj, maxW, "を超える画像はサポートされていません！"_sj);
    ok = false;
  }
  if (height > maxH) {
    ReportPrintfDebug("%s%d%s", "このビデオカードでは縦幅"_sj, maxH, "を超える画像はサポートされていません！"_sj);
    ok = false;
  }
  return ok;
}
