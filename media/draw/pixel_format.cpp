#include "media/draw/pixel_format.h"

#include <bit>

int32_t FormatBytes(D3DFORMAT format) {
  switch (format) {
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8: return 4;
    case FMT_R5G6B5:
    case FMT_A1R5G5B5: return 2;
    case FMT_P8: return 1;
    case FMT_UNKNOWN: break;
  }
  return 0;
}

bool FormatHasAlpha(D3DFORMAT format) { return format == FMT_A8R8G8B8 || format == FMT_A1R5G5B5; }

const char* FormatName(D3DFORMAT format) {
  switch (format) {
    case FMT_A8R8G8B8: return "A8R8G8B8";
    case FMT_X8R8G8B8: return "X8R8G8B8";
    case FMT_R5G6B5: return "R5G6B5";
    case FMT_A1R5G5B5: return "A1R5G5B5";
    case FMT_P8: return "P8";
    case FMT_UNKNOWN: break;
  }
  return "UNKNOWN";
}

PIXELFORMATINFO PixelFormatFromMasks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  auto shift = [](uint32_t mask) { return mask == 0 ? 0 : std::countr_zero(mask); };
  auto max = [&](uint32_t mask) {
    return static_cast<int32_t>(mask == 0 ? 0 : mask >> shift(mask));
  };
  PIXELFORMATINFO info;
  info.nShiftR = shift(red);
  info.nShiftG = shift(green);
  info.nShiftB = shift(blue);
  info.nShiftA = shift(alpha);
  info.nMaxR = max(red);
  info.nMaxG = max(green);
  info.nMaxB = max(blue);
  info.nMaxA = max(alpha);
  return info;
}
