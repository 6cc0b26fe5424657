#include "media/draw/frame_convert.h"

#include <array>
#include <cstring>

namespace {

// One 16-bit pixel as X8R8G8B8, for every pixel value of a format.
class Expand16 {
 public:
  Expand16(int32_t shiftR, int32_t maxR, int32_t shiftG, int32_t maxG, int32_t maxB) {
    for (uint32_t v = 0; v < 65536u; ++v) {
      const uint32_t r = ((v >> shiftR) & static_cast<uint32_t>(maxR)) * 255u / maxR;
      const uint32_t g = ((v >> shiftG) & static_cast<uint32_t>(maxG)) * 255u / maxG;
      const uint32_t b = (v & static_cast<uint32_t>(maxB)) * 255u / maxB;
      table_[v] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  uint32_t operator[](uint16_t v) const { return table_[v]; }

 private:
  std::array<uint32_t, 65536> table_{};
};

const Expand16& ExpandOf(D3DFORMAT format) {
  static const Expand16 r5g6b5(11, 31, 5, 63, 31);
  static const Expand16 a1r5g5b5(10, 31, 5, 31, 31);
  return format == FMT_R5G6B5 ? r5g6b5 : a1r5g5b5;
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
      const Expand16& expand = ExpandOf(from.Format());
      for (int32_t y = 0; y < height; ++y) {
        const uint16_t* s = from.Row16(y);
        uint32_t* d = to + static_cast<size_t>(y) * toPitch;
        for (int32_t x = 0; x < width; ++x) d[x] = expand[s[x]];
      }
      return true;
    }
    case FMT_P8: {
      std::array<uint32_t, 256> colours;
      for (int32_t i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | static_cast<uint32_t>(palette[i].peRed) << 16 |
                     static_cast<uint32_t>(palette[i].peGreen) << 8 | palette[i].peBlue;
      for (int32_t y = 0; y < height; ++y) {
        const uint8_t* s = from.Row8(y);
        uint32_t* d = to + static_cast<size_t>(y) * toPitch;
        for (int32_t x = 0; x < width; ++x) d[x] = colours[s[x]];
      }
      return true;
    }
    default: return false;
  }
}
