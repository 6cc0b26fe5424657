// DDRotateBlt: the turned quad of texture mode, and the pixel path of both
// modes in 10-bit fixed point.
#include <cmath>
#include <cstring>
#include <memory>

#include "core/angles.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/draw/pixel_format.h"
#include "media/draw/pixel_surface.h"
#include "media/draw/quad_raster.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_loops.h"

namespace {

// sin and cos times 1024, truncated.
int64_t Fixed(double v) { return static_cast<int64_t>(v * 1024.0); }

// A double made a whole pixel position, kept far inside int64.
int64_t Pixel(double v) { return static_cast<int64_t>(std::clamp(v, -1.0e12, 1.0e12)); }

// Texture mode's pixels as ARGB and back.  32 bits as they are (a format
// without alpha opaque).  16 bits: each field widened as v x 255 / max and
// narrowed as (c x max + 127) / 255, a format without alpha opaque; an
// opaque texel the stage leaves alone is put as a blit puts it (the same
// format as it is; A1R5G5B5 into R5G6B5 with green doubled).
struct TURNPIXELS {
  cPixelSurface* target = nullptr;
  const cPixelSurface* texture = nullptr;
  PIXELFORMATINFO fTarget;
  PIXELFORMATINFO fTexture;
};

PIXELFORMATINFO TurnFormat16(D3DFORMAT format) {
  return format == FMT_R5G6B5 ? PixelFormatFromMasks(0xF800, 0x07E0, 0x001F, 0)
                              : PixelFormatFromMasks(0x7C00, 0x03E0, 0x001F, 0x8000);
}

uint32_t TurnWiden(const PIXELFORMATINFO& f, uint32_t p) {
  auto c = [p](int32_t shift, int32_t max) {
    return max <= 0
               ? 0u
               : ((p >> shift) & static_cast<uint32_t>(max)) * 255 / static_cast<uint32_t>(max);
  };
  const uint32_t a = f.nMaxA == 0 ? 255u : c(f.nShiftA, f.nMaxA);
  return a << 24 | c(f.nShiftR, f.nMaxR) << 16 | c(f.nShiftG, f.nMaxG) << 8 | c(f.nShiftB, f.nMaxB);
}

uint32_t TurnNarrow(const PIXELFORMATINFO& f, uint32_t argb) {
  auto c = [argb](int32_t at, int32_t shift, int32_t max) {
    if (max <= 0) return 0u;
    return (((argb >> at) & 0xFF) * static_cast<uint32_t>(max) + 127) / 255 << shift;
  };
  return c(24, f.nShiftA, f.nMaxA) | c(16, f.nShiftR, f.nMaxR) | c(8, f.nShiftG, f.nMaxG) |
         c(0, f.nShiftB, f.nMaxB);
}

// An opaque 16-bit texel as a blit copies it into the target's format.
uint32_t TurnCopy16(const PIXELFORMATINFO& from, const PIXELFORMATINFO& to, uint32_t p) {
  auto c = [p](int32_t shift, int32_t max) { return (p >> shift) & static_cast<uint32_t>(max); };
  uint32_t green = c(from.nShiftG, from.nMaxG);
  if (to.nMaxG > from.nMaxG) green <<= 1;
  return (c(from.nShiftR, from.nMaxR) & static_cast<uint32_t>(to.nMaxR)) << to.nShiftR |
         (green & static_cast<uint32_t>(to.nMaxG)) << to.nShiftG |
         (c(from.nShiftB, from.nMaxB) & static_cast<uint32_t>(to.nMaxB)) << to.nShiftB |
         static_cast<uint32_t>(to.nMaxA) << to.nShiftA;
}

// The texel at (x, y) as ARGB, and its raw value.
template <typename TexelT>
uint32_t TurnTexel(const TURNPIXELS& px, int64_t x, int64_t y, bool srcAlpha, uint32_t* raw) {
  uint32_t p;
  if constexpr (sizeof(TexelT) == 4)
    p = px.texture->Row32(static_cast<int32_t>(y))[x];
  else
    p = px.texture->Row16(static_cast<int32_t>(y))[x];
  *raw = p;
  if constexpr (sizeof(TexelT) == 4) return srcAlpha ? p : p | 0xFF000000u;
  return TurnWiden(px.fTexture, p);
}

// Row y of the target.
template <typename TargetT>
TargetT* TurnRow(const TURNPIXELS& px, int64_t y) {
  if constexpr (sizeof(TargetT) == 4)
    return px.target->Row32(static_cast<int32_t>(y));
  else
    return px.target->Row16(static_cast<int32_t>(y));
}

// Writes `out` (ARGB from the stage) into the pixel `at`: alpha 255 as it
// is (an untouched opaque texel as a blit copies it), other alphas but 0
// blended over the pixel there.
template <typename TexelT, typename TargetT>
void TurnPut(const TURNPIXELS& px, TargetT& at, uint32_t out, uint32_t raw, bool untouched,
             bool dstAlpha) {
  const uint32_t a = out >> 24;
  if (a == 0) return;
  if constexpr (sizeof(TargetT) == 4) {
    at = a == 255 ? out : BlendOver(out, at, dstAlpha);
  } else {
    if (a == 255 && untouched && sizeof(TexelT) == 2) {
      at = static_cast<TargetT>(TurnCopy16(px.fTexture, px.fTarget, raw));
      return;
    }
    const uint32_t mixed = a == 255 ? out : BlendOver(out, TurnWiden(px.fTarget, at), true);
    at = static_cast<TargetT>(TurnNarrow(px.fTarget, mixed));
  }
}

// Texture mode: the source rectangle (sx, sy, sw, sh; a negative extent
// reads backwards) drawn as a quad turned by `angle` about its point
// (cx, cy), whose corner (px, py) lands on
//   (x - 0.5 + cx - w/2, y - 0.5 + cy - h/2) + turn((px - cx, py - cy)).
// A pixel is drawn when its centre (pixel centres are whole coordinates)
// falls inside the quad; its texel is the one under the centre, the
// texture repeating past its edges, through the stage and blended by alpha
// (alpha 255 written as it is).
template <typename TexelT, typename TargetT>
void DrawTurnedQuadOf(DDSURFACEDATA* dst, const TURNPIXELS& px, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t cx, int32_t cy, int32_t angle, int32_t sx, int32_t sy,
                      int32_t sw, int32_t sh) {
  const cPixelSurface* texture = px.texture;
  cPixelSurface* target = px.target;
  TEXSTAGE stage;
  stage.nColorOp = lpDTCon->nColorOp;
  stage.nAlphaOp = lpDTCon->nAlphaOp;
  stage.dwDiffuse = lpDTCon->dwDiffuse;
  if (g_lpDevice != nullptr) stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
  const bool srcAlpha = texture->HasAlpha(), dstAlpha = target->HasAlpha();

  const double t = angle * kFxRadiansPerDegree;
  const double c = std::cos(t), s = std::sin(t);
  const double ax = x - 0.5 + (int64_t{cx} - w / 2), ay = y - 0.5 + (int64_t{cy} - h / 2);
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (int32_t qpx : {0, w}) {
    for (int32_t qpy : {0, h}) {
      const double u = static_cast<double>(qpx) - cx, v = static_cast<double>(qpy) - cy;
      const double qx = ax + u * c - v * s, qy = ay + u * s + v * c;
      minX = std::min(minX, qx), maxX = std::max(maxX, qx);
      minY = std::min(minY, qy), maxY = std::max(maxY, qy);
    }
  }
  const int64_t clipW = std::min(dst->nWidth, target->Width());
  const int64_t clipH = std::min(dst->nHeight, target->Height());
  const int64_t x0 = std::max<int64_t>(0, Pixel(std::floor(minX)));
  const int64_t x1 = std::min<int64_t>(clipW - 1, Pixel(std::ceil(maxX)));
  const int64_t y0 = std::max<int64_t>(0, Pixel(std::floor(minY)));
  const int64_t y1 = std::min<int64_t>(clipH - 1, Pixel(std::ceil(maxY)));
  const int64_t texW = texture->Width(), texH = texture->Height();
  // Texel under a point of the rectangle, the texture repeating.
  auto texel = [&](double at, int64_t n) {
    int64_t i = Pixel(std::floor(at));
    if (i < 0 || i >= n) i = ((i % n) + n) % n;
    return i;
  };
  const double scaleX = static_cast<double>(sw) / w, scaleY = static_cast<double>(sh) / h;
  const bool identity = ClassifyStage(stage) == StageKind::kIdentity;
  for (int64_t Y = y0; Y <= y1; ++Y) {
    TargetT* row = TurnRow<TargetT>(px, Y);
    // The point of the rectangle under pixel (X, Y): turned back from
    // (X - ax, Y - ay), linear in X.
    const double qy = static_cast<double>(Y) - ay;
    const double rowX = cx + qy * s - ax * c, rowY = cy + qy * c + ax * s;
    for (int64_t X = x0; X <= x1; ++X) {
      const double qpx = rowX + static_cast<double>(X) * c;
      const double qpy = rowY - static_cast<double>(X) * s;
      if (!(qpx >= 0 && qpx < w && qpy >= 0 && qpy < h)) continue;
      const int64_t tx = texel(sx + qpx * scaleX, texW), ty = texel(sy + qpy * scaleY, texH);
      uint32_t raw = 0;
      const uint32_t argb = TurnTexel<TexelT>(px, tx, ty, srcAlpha, &raw);
      const uint32_t out = identity ? argb : StageOutput(stage, argb);
      TurnPut<TexelT, TargetT>(px, row[X], out, raw, identity, dstAlpha);
    }
  }
}

void DrawTurnedQuad(DDSURFACEDATA* dst, DDSURFACEDATA* src, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t cx, int32_t cy, int32_t angle, int32_t sx, int32_t sy,
                    int32_t sw, int32_t sh) {
  TURNPIXELS px;
  px.target = dst->lpDT->lpSurface.get();
  px.texture = src->lpDT->lpSurface.get();
  if (px.target == nullptr || px.texture == nullptr || w < 1 || h < 1) return;
  const int32_t tb = px.texture->Bytes(), db = px.target->Bytes();
  if ((tb != 4 && tb != 2) || (db != 4 && db != 2)) return;
  std::shared_ptr<cPixelSurface> copy;
  if (px.texture == px.target) {
    copy = cPixelSurface::Make(px.texture->Width(), px.texture->Height(), px.texture->Format());
    if (!copy) return;
    std::memcpy(copy->Bits(), px.texture->Bits(),
                static_cast<size_t>(px.texture->Pitch()) *
                    static_cast<size_t>(px.texture->Height()) * static_cast<size_t>(tb));
    px.texture = copy.get();
  }
  px.fTexture = TurnFormat16(px.texture->Format());
  px.fTarget = TurnFormat16(px.target->Format());
  if (tb == 4 && db == 4)
    DrawTurnedQuadOf<uint32_t, uint32_t>(dst, px, x, y, w, h, cx, cy, angle, sx, sy, sw, sh);
  else if (tb == 2 && db == 2)
    DrawTurnedQuadOf<uint16_t, uint16_t>(dst, px, x, y, w, h, cx, cy, angle, sx, sy, sw, sh);
}

}  // namespace

void FxRotateLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t cx, int64_t cy,
                  int32_t angle, bool transparent, const PIXELRULES& rules) {
  if (r.w < 1 || r.h < 1 || (rules.nBpp != 8 && rules.nBpp != 16 && rules.nBpp != 32)) return;
  const double t = angle * kFxRadiansPerDegree;
  const int64_t sn = Fixed(std::sin(t)), cs = Fixed(std::cos(t));
  const int64_t snBack = Fixed(std::sin(-t)), csBack = Fixed(std::cos(-t));
  // The box the turned rectangle covers, with a margin.
  int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
  for (int64_t u : {-cx, r.w - 1 - cx}) {
    for (int64_t v : {-cy, r.h - 1 - cy}) {
      const int64_t tx = ((u * cs - v * sn) >> 10) + cx, ty = ((u * sn + v * cs) >> 10) + cy;
      minX = std::min(minX, tx), maxX = std::max(maxX, tx);
      minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
  }
  // Box column X lands on destination column x + X - cx.
  const int64_t x0 = std::max(minX - 2, cx - r.x),
                x1 = std::min(maxX + 1, cx - r.x + dst.nWidth - 1);
  const int64_t y0 = std::max(minY - 2, cy - r.y),
                y1 = std::min(maxY + 1, cy - r.y + dst.nHeight - 1);
  for (int64_t Y = y0; Y <= y1; ++Y) {
    const int64_t v = Y - cy;
    for (int64_t X = x0; X <= x1; ++X) {
      const int64_t u = X - cx;
      const int64_t fx = ((u * csBack - v * snBack) >> 10) + cx;
      const int64_t fy = ((v * csBack + u * snBack) >> 10) + cy;
      if (fx < 0 || fx >= r.w || fy < 0 || fy >= r.h) continue;
      if (!src.Inside(r.sx + fx, r.sy + fy)) continue;
      const uint32_t p = src.Get(r.sx + fx, r.sy + fy);
      if (transparent && p == rules.dwTransmit) continue;
      dst.Put(r.x + u, r.y + v, FxCopyValue(rules, p));
    }
  }
}

int32_t DDRotateBlt(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
                    int32_t cx, int32_t cy, int32_t nAngle, DDSURFACEDATA* lpSrc, int32_t nSrcX,
                    int32_t nSrcY, int32_t bTransparent) {
  if (DDIsTextureMode()) {
    if (lpDst == nullptr || lpSrc == nullptr) return 1;
    int32_t sx = nSrcX, sy = nSrcY, sw = nWidth, sh = nHeight;
    DDWrapMirrorRect(lpSrc, &sx, &sy, &sw, &sh);
    DDSURFACEDATA* dst = lpDst;
    DDSURFACEDATA* src = lpSrc;
    DDResolveAlias(&dst);
    DDResolveAlias(&src);
    DDResolveVirtual(&dst);
    DDResolveVirtual(&src);
    if (dst->lpDT && src->lpDT && dst->lpDT->bRenderTarget &&
        src->lpDT->nMemType != DTMEMORYTYPE_SYSTEM) {
      if (DDBeginScene()) {
        if (DDSetRenderTarget(dst))
          DrawTurnedQuad(dst, src, x, y, nWidth, nHeight, cx, cy, nAngle, sx, sy, sw, sh);
        DDRestoreRenderTarget();
      }
      return 1;
    }
  }
  cFxLocks locks(lpDst, lpSrc);
  if (!locks.Locked()) return 0;
  FxRotateLoop(locks.dst, locks.src, FXRECT{x, y, nWidth, nHeight, nSrcX, nSrcY}, cx, cy, nAngle,
               bTransparent != 0, locks.rules);
  return 1;
}
