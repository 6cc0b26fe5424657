#pragma once
// The frame every per-pixel operation runs in: making a surface's pixels
// addressable (cSurfaceLock), which source pixels are transparent, and how
// a computed colour is written, in each mode and depth.
//
// Pixel (x, y) of a locked surface is element x + y * m_nPitch of m_pBits,
// taken as pixels of m_nBytes bytes.  Writes belong only where
// Inside(x, y): the destination's logical size, never beyond.
#include <cstdint>
#include <memory>

#include "media/draw/dd_types.h"

// Texture mode: a surface that draws from another's texture becomes that
// surface.  Nothing in surface mode.
void DDResolveAlias(DDSURFACEDATA** surface);
// Texture mode: BackBuffer becomes VirBackBuffer while the virtual mode is
// on; 1 when it did.
int32_t DDResolveVirtual(DDSURFACEDATA** surface);
// True for g_DDBackBuffer while the layer runs full screen.
bool DDIsFullScreenBack(const DDSURFACEDATA* surface);

// The transparency and write rules of one destination, fixed at lock time.
struct PIXELRULES {
  int32_t bTexture = 0;  // texture mode
  int32_t nBpp = 32;
  int32_t bFullScreenBack = 0;  // 16-bit texture mode: written in the back buffer's format
  uint32_t dwTransmit = 0;      // surface mode's transparent value
  PIXELFORMATINFO fmtTexture;   // components of textures (surface mode: the screen)
  PIXELFORMATINFO fmtBack;      // components of the back buffer
};

// Whether a source pixel is transparent: surface mode compares the whole
// value with the transparent value; texture mode reads alpha (16 bits:
// bits 15 and 13 both 0; 32 bits: alpha byte 0).
inline bool IsTransparentPixel(const PIXELRULES& rules, uint32_t pixel) {
  if (!rules.bTexture) return pixel == rules.dwTransmit;
  if (rules.nBpp == 16) return (pixel & 0xA000u) == 0;
  return (pixel >> 24) == 0;
}

// The value written for a computed colour (components in the texture
// format's ranges at 16 bits, bytes at 32).  `old` is the pixel there now:
// surface mode at 32 bits keeps its fourth byte; texture mode writes alpha
// 255.  16 bits: surface mode packs by the screen format, texture mode
// A1R5G5B5 with the alpha bit, or R5G6B5 with green doubled on the
// full-screen back buffer.
inline uint32_t ComposePixel(const PIXELRULES& rules, uint32_t old, uint32_t red, uint32_t green,
                             uint32_t blue) {
  if (rules.nBpp == 32) {
    const uint32_t rgb = (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
    return (rules.bTexture ? 0xFF000000u : (old & 0xFF000000u)) | rgb;
  }
  if (rules.nBpp == 16) {
    const PIXELFORMATINFO& f = rules.fmtTexture;
    if (rules.bTexture && rules.bFullScreenBack) {
      const PIXELFORMATINFO& b = rules.fmtBack;
      return (red & static_cast<uint32_t>(b.nMaxR)) << b.nShiftR |
             ((green << 1) & static_cast<uint32_t>(b.nMaxG)) << b.nShiftG |
             (blue & static_cast<uint32_t>(b.nMaxB)) << b.nShiftB;
    }
    const uint32_t value = (red & static_cast<uint32_t>(f.nMaxR)) << f.nShiftR |
                           (green & static_cast<uint32_t>(f.nMaxG)) << f.nShiftG |
                           (blue & static_cast<uint32_t>(f.nMaxB)) << f.nShiftB;
    if (!rules.bTexture) return value;
    return value | (static_cast<uint32_t>(f.nMaxA) & 1) << f.nShiftA;
  }
  return old;
}

// The rules for writing into `destination` (as locked) in the running mode.
PIXELRULES DDPixelRules(const DDSURFACEDATA* destination);

// A surface's pixels as surface mode locks them.
struct DDSURFACEDESC {
  int32_t dwWidth = 0;
  int32_t dwHeight = 0;
  int32_t lPitch = 0;  // bytes
  void* lpSurface = nullptr;
};
// Surface mode: locks the whole surface.  Texture mode: debug-logs that it
// has no such lock and returns true with nothing locked.
bool DDLock(DDSURFACEDATA* surface, DDSURFACEDESC* desc, void** bits, int32_t nBpp);
void DDUnlock(DDSURFACEDATA* surface);

// A scoped lock of one surface (alias and virtual back buffer resolved).
class cSurfaceLock {
 public:
  explicit cSurfaceLock(DDSURFACEDATA* surface);
  ~cSurfaceLock() { Unlock(); }
  cSurfaceLock(const cSurfaceLock&) = delete;
  cSurfaceLock& operator=(const cSurfaceLock&) = delete;

  // Ends the lock; does nothing the second time.
  void Unlock();

  bool Locked() const { return m_pBits != nullptr; }
  bool Inside(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
  }
  uint32_t* Row32(int32_t y) const { return static_cast<uint32_t*>(m_pBits) + PixelOffset(y); }
  uint16_t* Row16(int32_t y) const { return static_cast<uint16_t*>(m_pBits) + PixelOffset(y); }
  uint8_t* Row8(int32_t y) const { return static_cast<uint8_t*>(m_pBits) + PixelOffset(y); }
  // The pixel value at (x, y) of any depth; the caller keeps inside.
  uint32_t Get(int32_t x, int32_t y) const;
  void Put(int32_t x, int32_t y, uint32_t value) const;
  // Tells that the writes through the lock put alpha 255 alone, into
  // pixels of [x0, x1) x [y0, y1) alone: the surface's alpha summary
  // (alpha_summary.h) is then kept across the lock instead of dropped.
  void WroteWhole(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;

  DDSURFACEDATA* m_lpSD = nullptr;
  void* m_pBits = nullptr;
  int32_t m_nPitch = 0;  // pixels
  int32_t m_nBpp = 0;
  int32_t m_nBytes = 0;
  // The logical size of the locked surface (never more than its pixels).
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;

 private:
  std::shared_ptr<cPixelSurface> m_pPixels;
  bool m_bHeld = false;  // the summary held when the lock was taken
  mutable bool m_bWroteWhole = false;
  mutable int32_t m_nWrote[4] = {};  // WroteWhole's rectangle, clipped to the surface
  size_t PixelOffset(int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(m_nPitch);
  }
};
