#include "core/frame_hash.h"

#include <cstddef>

uint64_t HashFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t pitch) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    for (int32_t x = 0; x < width; ++x) {
      for (int32_t shift = 0; shift < 24; shift += 8) {
        h ^= (row[x] >> shift) & 0xFF;
        h *= 0x100000001b3ull;
      }
    }
  }
  return h;
}
