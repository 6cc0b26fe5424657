// DDRotateBlt: the turned quad of texture mode, and the pixel path of both
// modes in 10-bit fixed point.
#include <cmath>
#include <cstring>
#include <memory>

#include "media/draw/dd_blit.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/fx/fx_geometry.h"
#include "media/fx/fx_loops.h"
#include "media/draw/quad_raster.h"

namespace {

constexpr double kFxRotateRadiansPerDegree = 0.017453292519943278;

// sin and cos times 1024, truncated.
int64_t Fixed(double v) { return static_cast<int64_t>(v * 1024.0); }

// A double made a whole pixel position, kept far inside int64.
int64_t Pixel(double v) { return static_cast<int64_t>(std::clamp(v, -1.0e12, 1.0e12)); }

// Texture mode: the source rectangle (sx, sy, sw, sh; a negative extent
// reads backwards) drawn as a quad turned by `angle` about its point
// (cx, cy), whose corner (px, py) lands on
//   (x - 0.5 + cx - w/2, y - 0.5 + cy - h/2) + turn((px - cx, py - cy)).
// A pixel is drawn when its centre (pixel centres are whole coordinates)
// falls inside the quad; its texel is the one under the centre, the
// texture repeating past its edges, through the stage and blended by alpha
// (alpha 255 written as it is).
void DrawTurnedQuad(DDSURFACEDATA* dst, DDSURFACEDATA* src, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t cx, int32_t cy, int32_t angle, int32_t sx, int32_t sy,
                    int32_t sw, int32_t sh) {
  cPixelSurface* target = dst->lpDT->lpSurface.get();
  const cPixelSurface* texture = src->lpDT->lpSurface.get();
  if (target == nullptr || texture == nullptr || target->Bytes() != 4 || texture->Bytes() != 4)
    return;
  if (w < 1 || h < 1) return;
  std::shared_ptr<cPixelSurface> copy;
  if (texture == target) {
    copy = cPixelSurface::Make(texture->Width(), texture->Height(), texture->Format());
    if (!copy) return;
    std::memcpy(copy->Bits(), texture->Bits(),
                static_cast<size_t>(texture->Pitch()) * static_cast<size_t>(texture->Height()) * 4);
    texture = copy.get();
  }
  TEXSTAGE stage;
  stage.nColorOp = lpDTCon->nColorOp;
  stage.nAlphaOp = lpDTCon->nAlphaOp;
  stage.dwDiffuse = lpDTCon->dwDiffuse;
  if (g_lpDevice != nullptr) stage.dwTextureFactor = g_lpDevice->dwTextureFactor;
  const bool srcAlpha = texture->HasAlpha(), dstAlpha = target->HasAlpha();

  const double t = angle * kFxRotateRadiansPerDegree;
  const double c = std::cos(t), s = std::sin(t);
  const double ax = x - 0.5 + (int64_t{cx} - w / 2), ay = y - 0.5 + (int64_t{cy} - h / 2);
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (int32_t px : {0, w}) {
    for (int32_t py : {0, h}) {
      const double u = static_cast<double>(px) - cx, v = static_cast<double>(py) - cy;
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
    uint32_t* row = target->Row32(static_cast<int32_t>(Y));
    // The point of the rectangle under pixel (X, Y): turned back from
    // (X - ax, Y - ay), linear in X.
    const double qy = static_cast<double>(Y) - ay;
    const double rowX = cx + qy * s - ax * c, rowY = cy + qy * c + ax * s;
    for (int64_t X = x0; X <= x1; ++X) {
      const double px = rowX + static_cast<double>(X) * c;
      const double py = rowY - static_cast<double>(X) * s;
      if (!(px >= 0 && px < w && py >= 0 && py < h)) continue;
      const int64_t tx = texel(sx + px * scaleX, texW), ty = texel(sy + py * scaleY, texH);
      uint32_t t = texture->Row32(static_cast<int32_t>(ty))[tx];
      if (!srcAlpha) t |= 0xFF000000u;
      const uint32_t out = identity ? t : StageOutput(stage, t);
      const uint32_t a = out >> 24;
      if (a == 255)
        row[X] = out;
      else if (a != 0)
        row[X] = BlendOver(out, row[X], dstAlpha);
    }
  }
}

}  // namespace

void FxRotateLoop(const FXVIEW& dst, const FXVIEW& src, const FXRECT& r, int64_t cx, int64_t cy,
                  int32_t angle, bool transparent, const PIXELRULES& rules) {
  if (r.w < 1 || r.h < 1 || (rules.nBpp != 8 && rules.nBpp != 16 && rules.nBpp != 32)) return;
  const double t = angle * kFxRotateRadiansPerDegree;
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
      dst.Put(r.x + u, r.y + v, p);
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
