#pragma once
// Pieces shared by the per-pixel effects (fx_*.cpp); not for callers.
//
// An effect locks its surfaces (destination first, then source: cFxLocks),
// takes a view of each (FXVIEW: bits, pitch and logical size) and the
// write rules of the destination (PIXELRULES, surface_lock.h), and runs its
// pixel loop on the views.  The loops are free functions of views and
// rules, so each depth can be exercised on plain arrays as well as on
// locked surfaces.
//
// Rectangles are walked in 64-bit coordinates: a rectangle may lie
// anywhere and be of any size, and only the pixels that lie inside the
// surfaces are ever visited.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "media/draw/surface_lock.h"
#include "media/draw/texture_stage.h"

// The pixels of one locked surface: pixel (x, y) is element x + y * nPitch
// of nBytes bytes; only [0, nWidth) x [0, nHeight) belongs to the surface.
struct FXVIEW {
  void* pBits = nullptr;
  int32_t nPitch = 0;  // pixels
  int32_t nBytes = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;

  template <typename T>
  T* Row(int64_t y) const {
    return static_cast<T*>(pBits) + static_cast<size_t>(y) * static_cast<size_t>(nPitch);
  }
  bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < nWidth && y < nHeight; }
  uint32_t Get(int64_t x, int64_t y) const {
    switch (nBytes) {
      case 4:
        return Row<uint32_t>(y)[x];
      case 2:
        return Row<uint16_t>(y)[x];
      default:
        return Row<uint8_t>(y)[x];
    }
  }
  void Put(int64_t x, int64_t y, uint32_t v) const {
    switch (nBytes) {
      case 4:
        Row<uint32_t>(y)[x] = v;
        break;
      case 2:
        Row<uint16_t>(y)[x] = static_cast<uint16_t>(v);
        break;
      default:
        Row<uint8_t>(y)[x] = static_cast<uint8_t>(v);
        break;
    }
  }
};

FXVIEW FxViewOf(const cSurfaceLock& lock);

// The destination and the source of an effect, locked in that order and
// unlocked in reverse (a null surface is a lock that failed).  A source that shares the
// destination's pixels is read from a copy taken at lock time, so an
// effect always reads the picture as it was before it wrote.
class cFxLocks {
 public:
  cFxLocks(DDSURFACEDATA* destination, DDSURFACEDATA* source);
  cFxLocks(const cFxLocks&) = delete;
  cFxLocks& operator=(const cFxLocks&) = delete;

  // False when a lock failed (whatever was locked is then unlocked).
  bool Locked() const { return m_bLocked; }

  FXVIEW dst;
  FXVIEW src;
  PIXELRULES rules;  // of the destination as locked

 private:
  cSurfaceLock m_Dst;
  std::optional<cSurfaceLock> m_Src;
  std::vector<uint32_t> m_Copy;
  bool m_bLocked = false;
};

// The offsets i in [0, n) of a rectangle's axis whose position `at` + i
// lies in [0, size): [lo, hi), empty when hi <= lo.
struct FXSPAN {
  int64_t lo = 0;
  int64_t hi = 0;
  bool Empty() const { return hi <= lo; }
};
inline FXSPAN FxWithin(int64_t n, int64_t at, int64_t size) {
  return FXSPAN{std::max<int64_t>(0, -at), std::min<int64_t>(n, size - at)};
}
inline FXSPAN FxBoth(FXSPAN a, FXSPAN b) {
  return FXSPAN{std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// An effect's rectangle: destination position, size, source position.  A
// mirrored axis (texture mode's mirrored views) reads its source backwards
// from the position - 1: offset i reads sx - 1 - i.
struct FXRECT {
  int64_t x = 0;
  int64_t y = 0;
  int64_t w = 0;
  int64_t h = 0;
  int64_t sx = 0;
  int64_t sy = 0;
  bool bMirrorX = false;
  bool bMirrorY = false;
};
inline int64_t FxSourceAt(int64_t s, int64_t i, bool mirror) { return mirror ? s - 1 - i : s + i; }
// The offsets whose source position lies in [0, size).
inline FXSPAN FxSourceWithin(int64_t n, int64_t s, int64_t size, bool mirror) {
  if (!mirror) return FxWithin(n, s, size);
  return FXSPAN{std::max<int64_t>(0, s - size), std::min<int64_t>(n, s)};
}
// The offsets of a rectangle drawn from source to destination: both inside.
inline FXSPAN FxColsOf(const FXRECT& r, const FXVIEW& dst, const FXVIEW& src) {
  return FxBoth(FxWithin(r.w, r.x, dst.nWidth), FxSourceWithin(r.w, r.sx, src.nWidth, r.bMirrorX));
}
inline FXSPAN FxRowsOf(const FXRECT& r, const FXVIEW& dst, const FXVIEW& src) {
  return FxBoth(FxWithin(r.h, r.y, dst.nHeight),
                FxSourceWithin(r.h, r.sy, src.nHeight, r.bMirrorY));
}

// Texture mode's quad path of the tint and the translucent copy.  Prepare
// maps the source rectangle through a mirrored view (DDWrapMirrorRect),
// resolves both surfaces (alias, virtual back buffer) and tells whether
// the quad applies: a render-target destination and a source that is no
// plain texture.  Draw then draws the rectangle's pixels that lie inside
// both surfaces through the stage, blended over the destination by their
// alpha, at once (never through the draw queue).
struct FXQUADPATH {
  DDSURFACEDATA* lpDst = nullptr;
  DDSURFACEDATA* lpSrc = nullptr;
  FXRECT r;
  bool bQuad = false;
};
FXQUADPATH FxPrepareQuadPath(DDSURFACEDATA* lpDst, int32_t x, int32_t y, int32_t nWidth,
                             int32_t nHeight, DDSURFACEDATA* lpSrc, int32_t nSrcX, int32_t nSrcY);
void FxDrawQuadPath(const FXQUADPATH& path, const TEXSTAGE& stage);

// Red, green and blue of a pixel: bytes at 32 bits; at 16 bits the
// components of the texture format (which in surface mode is the screen's).
struct FXRGB {
  uint32_t r = 0;
  uint32_t g = 0;
  uint32_t b = 0;
};
inline FXRGB FxSplit(const PIXELRULES& rules, uint32_t p) {
  if (rules.nBpp == 16) {
    const PIXELFORMATINFO& f = rules.fmtTexture;
    return FXRGB{(p >> f.nShiftR) & static_cast<uint32_t>(f.nMaxR),
                 (p >> f.nShiftG) & static_cast<uint32_t>(f.nMaxG),
                 (p >> f.nShiftB) & static_cast<uint32_t>(f.nMaxB)};
  }
  return FXRGB{(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
}
inline uint32_t FxCompose(const PIXELRULES& rules, uint32_t old, const FXRGB& c) {
  return ComposePixel(rules, old, c.r, c.g, c.b);
}

// 16 bits: a component of range 0..max widened to 0..255 and back, both
// truncating (a format without the component gives 0).
inline uint32_t FxToByte(uint32_t c, int32_t max) {
  return max <= 0 ? 0 : c * 255 / static_cast<uint32_t>(max);
}
inline uint32_t FxFromByte(uint32_t v, int32_t max) {
  return max <= 0 ? 0 : v * static_cast<uint32_t>(max) / 255;
}

// A source pixel copied as it is, except that texture mode at 16 bits
// writes into the full-screen back buffer in its own format (R5G6B5: red
// and blue as they are, green doubled; no alpha).
inline uint32_t FxCopyValue(const PIXELRULES& rules, uint32_t p) {
  if (rules.bTexture && rules.nBpp == 16 && rules.bFullScreenBack) {
    const FXRGB c = FxSplit(rules, p);
    return ComposePixel(rules, 0, c.r, c.g, c.b);
  }
  return p;
}

// A whole value kept inside [lo, hi] (factors, strengths, translucency).
inline int32_t FxClamp(int64_t v, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi));
}
