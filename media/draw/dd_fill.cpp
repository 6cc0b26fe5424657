#include "media/draw/dd_fill.h"

#include <algorithm>

#include "media/draw/dd_globals.h"
#include "media/draw/dd_palette.h"
#include "media/draw/dd_queue.h"
#include "media/draw/dd_restore.h"
#include "media/draw/dd_scene.h"
#include "media/draw/pixel_convert16.h"
#include "media/draw/quad_raster.h"
#include "media/draw/surface_lock.h"

namespace {

struct Span {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

// The rectangle cut to 0..width and 0..height, each side on its own.
Span Clip(int32_t x, int32_t y, int32_t w, int32_t h, int32_t width, int32_t height) {
  Span s;
  s.left = std::max<int32_t>(x, 0);
  s.top = std::max<int32_t>(y, 0);
  s.right = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, width));
  s.bottom = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, height));
  return s;
}

// A 32-bit ARGB value in a 16-bit texel (each component scaled).
uint32_t ToTexel16(uint32_t argb, const PIXELFORMATINFO& f) {
  auto scale = [](uint32_t c, int32_t max) { return c * static_cast<uint32_t>(max) / 255; };
  return scale((argb >> 16) & 0xFF, f.nMaxR) << f.nShiftR |
         scale((argb >> 8) & 0xFF, f.nMaxG) << f.nShiftG |
         scale(argb & 0xFF, f.nMaxB) << f.nShiftB | scale(argb >> 24, f.nMaxA) << f.nShiftA;
}

void FillTexture(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t w, int32_t h,
                 uint32_t color) {
  DDResolveAlias(&surface);
  DDResolveVirtual(&surface);
  DTSURFACE* dt = surface->lpDT.get();
  if (dt == nullptr || !dt->lpSurface) return;
  cPixelSurface& pixels = *dt->lpSurface;
  const Span s = Clip(x, y, w, h, std::min(surface->nWidth, pixels.Width()),
                      std::min(surface->nHeight, pixels.Height()));
  if (s.Empty()) return;
  const int32_t bpp = g_DDConfig.nBpp;
  if (!dt->bRenderTarget) {
    uint32_t value = color;
    if (bpp == 16)
      value =
          ToTexel16(color, DDIsFullScreenBack(surface) ? g_PixelFormatBack : g_PixelFormatTexture);
    pixels.FillRect(s.left, s.top, s.right - s.left, s.bottom - s.top, value);
    return;
  }
  const uint32_t transparent =
      surface == &g_DDBackBuffer ? lpDTCon->dwTransmitBack : lpDTCon->dwTransmitTex;
  if (dt->bColorKey && color == transparent) {
    // A quad could not make pixels transparent: the rectangle is cleared.
    if (DDBeginScene() && DDSetRenderTarget(surface))
      pixels.FillRect(
          s.left, s.top, s.right - s.left, s.bottom - s.top,
          PixelOfArgb(pixels.HasAlpha() ? color : color | 0xFF000000u, pixels.Format()));
    DDRestoreRenderTarget();
    return;
  }
  if (g_QuadBatch.bOpen) {
    g_QuadBatch.Entries.push_back(
        QUADFILL{surface, s.left, s.top, s.right - s.left, s.bottom - s.top, color});
    return;
  }
  // One quad of the texture factor's colour (SELECTARG2 of TFACTOR for
  // colour and alpha), blended by its alpha.
  if (DDBeginScene() && DDSetRenderTarget(surface)) {
    if (g_lpDevice != nullptr) g_lpDevice->dwTextureFactor = color;
    DrawColorQuad(pixels, surface->nWidth, surface->nHeight, s.left, s.top, s.right - s.left,
                  s.bottom - s.top, color);
  }
  DDRestoreRenderTarget();
}

void FillPlain(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color) {
  if (!surface->lpDDraw || !surface->lpDDraw->lpDDSurface || DDIsSurfaceLost(surface)) return;
  cPixelSurface& pixels = *surface->lpDDraw->lpDDSurface;
  const Span s = Clip(x, y, w, h, std::min(surface->nWidth, pixels.Width()),
                      std::min(surface->nHeight, pixels.Height()));
  if (!s.Empty()) pixels.FillRect(s.left, s.top, s.right - s.left, s.bottom - s.top, color);
}

bool InsideSurface(const DDSURFACEDATA* surface, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < surface->nWidth && y < surface->nHeight;
}

}  // namespace

void DDFillRectColor(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                     uint32_t color) {
  if (surface == nullptr) return;
  if (DDIsTextureMode())
    FillTexture(surface, x, y, width, height, color);
  else if (DDIsSurfaceMode())
    FillPlain(surface, x, y, width, height, color);
}

void DDFillSurfaceColor(DDSURFACEDATA* surface, uint32_t color) {
  if (surface != nullptr) DDFillRectColor(surface, 0, 0, surface->nWidth, surface->nHeight, color);
}

void DDFillRect(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                uint32_t palNum) {
  if (surface == nullptr) return;
  DDFillRectColor(surface, x, y, width, height, PalNumToRGB(palNum));
}

void DDFillSurface(DDSURFACEDATA* surface, uint32_t palNum) {
  if (surface != nullptr) DDFillRect(surface, 0, 0, surface->nWidth, surface->nHeight, palNum);
}

void DDFillRectTransparent(DDSURFACEDATA* surface, int32_t x, int32_t y, int32_t width,
                           int32_t height) {
  if (surface == nullptr) return;
  if (DDIsSurfaceMode() && surface->lpDDraw && surface->lpDDraw->bColorKey)
    DDFillRectColor(surface, x, y, width, height, surface->lpDDraw->dwColorKey);
  else
    DDFillRect(surface, x, y, width, height, 0);
}

void DDFillSurfaceTransparent(DDSURFACEDATA* surface) {
  if (surface != nullptr)
    DDFillRectTransparent(surface, 0, 0, surface->nWidth, surface->nHeight);
}

void DDPutPixel(DDSURFACEDATA* surface, int32_t x, int32_t y, uint32_t palNum) {
  if (surface == nullptr || !InsideSurface(surface, x, y)) return;
  DDFillRect(surface, x, y, 1, 1, palNum);
}

void DDCircle(DDSURFACEDATA* surface, int32_t cx, int32_t cy, int32_t radius, uint32_t palNum) {
  if (surface == nullptr || radius < 1) return;
  const uint32_t color = PalNumToRGB(palNum);
  auto plot = [&](int64_t px, int64_t py) {
    if (px < 0 || py < 0 || px >= surface->nWidth || py >= surface->nHeight) return;
    DDFillRectColor(surface, static_cast<int32_t>(px), static_cast<int32_t>(py), 1, 1, color);
  };
  int64_t x = 0;
  int64_t y = radius;
  int64_t d = 3 - 2 * int64_t{radius};
  while (x <= y) {
    plot(cx + x, cy + y);
    plot(cx - x, cy + y);
    plot(cx + x, cy - y);
    plot(cx - x, cy - y);
    plot(cx + y, cy + x);
    plot(cx - y, cy + x);
    plot(cx + y, cy - x);
    plot(cx - y, cy - x);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
}
