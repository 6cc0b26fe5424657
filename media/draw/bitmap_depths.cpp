#include "media/draw/bitmap_depths.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/load_stop.h"
#include "core/report.h"
#include "media/draw/pixel_format.h"

namespace {

// Where pixel `i` of a row (or column) reads from when frames of `frame`
// pixels are mirrored: inside each whole frame it is turned round; the
// part of a last frame that is not whole stays as it is.
int32_t MirroredIndex(int32_t i, int32_t frame, int32_t length) {
  if (frame <= 0) return i;
  const int32_t end = (i / frame + 1) * frame;
  if (end > length) return i;
  return end - i % frame - 1;
}

uint32_t RgbOf(const RGBTRIPLE& t) {
  return uint32_t{t.rgbtRed} << 16 | uint32_t{t.rgbtGreen} << 8 | t.rgbtBlue;
}

// Each row of the surface from its bitmap row, each pixel through `put`
// (destination row, destination x, bitmap pixel index).  A close waiting
// (core/load_stop.h) stops it between rows.
template <typename Put>
void EachMirrored(const cSurfaceLock& lock, const BmpImage& image, int32_t nMirrorWidth,
                  int32_t nMirrorHeight, Put put) {
  const int32_t w = std::min(lock.m_nWidth, image.nWidth);
  const int32_t h = std::min(lock.m_nHeight, image.nHeight);
  for (int32_t y = 0; y < h; ++y) {
    if (CloseStopsLoad()) return;
    const size_t row = static_cast<size_t>(MirroredIndex(y, nMirrorHeight, image.nHeight)) *
                       static_cast<size_t>(image.nWidth);
    for (int32_t x = 0; x < w; ++x)
      put(y, x, row + static_cast<size_t>(MirroredIndex(x, nMirrorWidth, image.nWidth)));
  }
}

void CopyIndices(const cSurfaceLock& lock, const BmpImage& image, int32_t nMirrorWidth,
                 int32_t nMirrorHeight, const BITMAPKEY& key, const PALETTE& palette) {
  if (image.nBitCount == 8 && !image.indices.empty()) {
    EachMirrored(lock, image, nMirrorWidth, nMirrorHeight,
                 [&](int32_t y, int32_t x, size_t at) { lock.Row8(y)[x] = image.indices[at]; });
    return;
  }
  const uint32_t keyRgb = RgbOf(key.rgb);
  std::unordered_map<uint32_t, uint8_t> nearest;
  EachMirrored(lock, image, nMirrorWidth, nMirrorHeight, [&](int32_t y, int32_t x, size_t at) {
    const uint32_t rgb = image.pixels[at] & 0x00FFFFFFu;
    uint8_t index = static_cast<uint8_t>(key.dwValue);
    if (rgb != keyRgb) {
      auto found = nearest.find(rgb);
      if (found == nearest.end())
        found = nearest.emplace(rgb, NearestPaletteEntry(palette, rgb, key.dwValue & 0xFF)).first;
      index = found->second;
    }
    lock.Row8(y)[x] = index;
  });
}

void Convert16(const cSurfaceLock& lock, const BmpImage& image, int32_t nMirrorWidth,
               int32_t nMirrorHeight, const BITMAPKEY& key, const PIXELFORMATINFO& f) {
  // Each component's field, for every byte.
  std::array<uint16_t, 256> red{}, green{}, blue{};
  for (uint32_t c = 0; c < 256; ++c) {
    red[c] = static_cast<uint16_t>(Field16(c, f.nMaxR) << f.nShiftR);
    green[c] = static_cast<uint16_t>(Field16(c, f.nMaxG) << f.nShiftG);
    blue[c] = static_cast<uint16_t>(Field16(c, f.nMaxB) << f.nShiftB);
  }
  const uint32_t keyRgb = RgbOf(key.rgb);
  const uint16_t transmit = static_cast<uint16_t>(key.dwValue);
  const uint32_t maxB = static_cast<uint32_t>(f.nMaxB);
  EachMirrored(lock, image, nMirrorWidth, nMirrorHeight, [&](int32_t y, int32_t x, size_t at) {
    const uint32_t p = image.pixels[at];
    uint16_t v = transmit;
    if ((p & 0x00FFFFFFu) != keyRgb) {
      v = static_cast<uint16_t>(red[(p >> 16) & 0xFF] | green[(p >> 8) & 0xFF] | blue[p & 0xFF]);
      if (v == transmit) {
        const uint32_t b = Field16(p & 0xFF, f.nMaxB);
        const uint32_t moved = b == maxB ? b - 1 : b + 1;
        v = static_cast<uint16_t>((v & ~(maxB << f.nShiftB)) | moved << f.nShiftB);
      }
    }
    lock.Row16(y)[x] = v;
  });
}

}  // namespace

uint8_t NearestPaletteEntry(const PALETTE& palette, uint32_t rgb, uint32_t skip) {
  const int32_t r = static_cast<int32_t>((rgb >> 16) & 0xFF);
  const int32_t g = static_cast<int32_t>((rgb >> 8) & 0xFF);
  const int32_t b = static_cast<int32_t>(rgb & 0xFF);
  int32_t best = -1;
  int32_t bestDistance = 0;
  for (int32_t i = 0; i < 256; ++i) {
    if (static_cast<uint32_t>(i) == skip) continue;
    const PALETTEENTRY& e = palette[static_cast<size_t>(i)];
    const int32_t dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
    const int32_t distance = dr * dr + dg * dg + db * db;
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

bool CopySurfaceBitmap(const cSurfaceLock& lock, const BmpImage& image, const std::string& file,
                       int32_t nMirrorWidth, int32_t nMirrorHeight, const BITMAPKEY& key,
                       const PALETTE& palette, const PIXELFORMATINFO& format) {
  switch (lock.m_nBpp) {
    case 8: {
      const DDSURFACEDATA* s = lock.m_lpSD;
      if (s->nWidth != image.nWidth || s->nHeight != image.nHeight) {
        DebugLogPrintf("CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)", file.c_str(), s->nWidth,
                       s->nHeight, image.nWidth, image.nHeight);
        return true;
      }
      CopyIndices(lock, image, nMirrorWidth, nMirrorHeight, key, palette);
      break;
    }
    case 16: Convert16(lock, image, nMirrorWidth, nMirrorHeight, key, format); break;
    case 32:
      EachMirrored(lock, image, nMirrorWidth, nMirrorHeight, [&](int32_t y, int32_t x, size_t at) {
        lock.Row32(y)[x] = image.pixels[at] & 0x00FFFFFFu;
      });
      break;
    default: return false;
  }
  return !CloseStopsLoad();  // a copy a close stopped is no picture
}
