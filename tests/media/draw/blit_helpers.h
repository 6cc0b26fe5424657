#pragma once
// Pictures for the blit tests: surfaces painted pixel by pixel and read back
// as tables of values.
#include <cstdint>
#include <functional>
#include <vector>

#include "media/draw/drawing.h"

using PixelFn = std::function<uint32_t(int32_t x, int32_t y)>;

// Writes f(x, y) into every pixel of the surface's logical size.
inline void Paint(DDSURFACEDATA* surface, const PixelFn& f) {
  cSurfaceLock lock(surface);
  for (int32_t y = 0; y < lock.m_nHeight; ++y)
    for (int32_t x = 0; x < lock.m_nWidth; ++x) lock.Put(x, y, f(x, y));
}

inline std::vector<uint32_t> Picture(int32_t w, int32_t h, const PixelFn& f) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) out.push_back(f(x, y));
  return out;
}

// One raw pixel through a lock.
inline uint32_t At(DDSURFACEDATA* surface, int32_t x, int32_t y) {
  cSurfaceLock lock(surface);
  return lock.Locked() && lock.Inside(x, y) ? lock.Get(x, y) : 0xDEADBEEFu;
}

// A render target (texture mode) or a video-memory surface (surface mode)
// of the size, painted with f.
inline bool MakePainted(DDSURFACEDATA* s, int32_t w, int32_t h, int32_t colorKey,
                        const PixelFn& f) {
  if (!DDCreateSurface(s, w, h, colorKey, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) return false;
  Paint(s, f);
  return true;
}
