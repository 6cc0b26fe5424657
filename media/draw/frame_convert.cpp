#include "media/draw/frame_convert.h"

#include <array>
#include <cstring>

#include "media/draw/row_kernels.h"

namespace {

// A field of 5 bits as v x 255 / 31 and one of 6 bits as v x 255 / 63,
// exactly, by a multiply and a shift (checked for every v), so that the
// rows below become vector code.
inline uint32_t Expand5(uint32_t v) { return v * 1053 >> 7; }
inline uint32_t Expand6(uint32_t v) { return (v * 259 + 3) >> 6; }

ROW_KERNEL void ExpandR5G6B5(uint32_t* __restrict d, const uint16_t* __restrict s, int32_t n) {
  for (int32_t x = 0; x < n; ++x) {
    const uint32_t v = s[x];
    d[x] = 0xFF000000u | Expand5(v >> 11) << 16 | Expand6(v >> 5 & 63) << 8 | Expand5(v & 31);
  }
}

ROW_KERNEL void ExpandA1R5G5B5(uint32_t* __restrict d, const uint16_t* __restrict s, int32_t n) {
  for (int32_t x = 0; x < n; ++x) {
    const uint32_t v = s[x];
    d[x] = 0xFF000000u | Expand5(v >> 10 & 31) << 16 | Expand5(v >> 5 & 31) << 8 | Expand5(v & 31);
  }
}

ROW_KERNEL void LookUpIndices(uint32_t* __restrict d, const uint8_t* __restrict s, int32_t n,
                              const uint32_t* __restrict colours) {
  for (int32_t x = 0; x < n; ++x) d[x] = colours[s[x]];
}

}  // namespace

bool ConvertFrameTo32(const cPixelSurface& from, int32_t width, int32_t height, uint32_t* to,
                      int32_t toPitch, const PALETTE& palette) {
  switch (from.Format()) {
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8:
      for (int32_t y = 0; y < height; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toPitch, from.Row32(y),
                    static_cast<size_t>(width) * 4);
      return true;
    case FMT_R5G6B5:
    case FMT_A1R5G5B5: {
      const bool r5g6b5 = from.Format() == FMT_R5G6B5;
      for (int32_t y = 0; y < height; ++y) {
        uint32_t* d = to + static_cast<size_t>(y) * toPitch;
        if (r5g6b5)
          ExpandR5G6B5(d, from.Row16(y), width);
        else
          ExpandA1R5G5B5(d, from.Row16(y), width);
      }
      return true;
    }
    case FMT_P8: {
      std::array<uint32_t, 256> colours;
      for (int32_t i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | static_cast<uint32_t>(palette[i].peRed) << 16 |
                     static_cast<uint32_t>(palette[i].peGreen) << 8 | palette[i].peBlue;
      for (int32_t y = 0; y < height; ++y)
        LookUpIndices(to + static_cast<size_t>(y) * toPitch, from.Row8(y), width, colours.data());
      return true;
    }
    default: return false;
  }
}
