#pragma once
// Rows of 16-bit pixels to and from 32-bit ARGB, so that 16-bit surfaces
// are drawn on by the 32-bit rasteriser: the pixels a draw touches are
// widened, drawn on, and narrowed back.
//
// The arithmetic, one rule each way:
//   widening    a field v of maximum m becomes v x 255 / m; the alpha bit
//               of A1R5G5B5 becomes 0 or 255; R5G6B5 reads as opaque
//   narrowing   a byte c enters a field of maximum m as (c x m + 127) / 255
//               (alpha: 128 and above sets the bit)
// so a pixel widened and narrowed again is the pixel it was.  A texel of
// A1R5G5B5 drawn onto an R5G6B5 target has its 5-bit green doubled into
// the 6 bits (kA1R5G5B5ToR5G6B5): widened as 2g x 255 / 63, it narrows to
// exactly 2g.
#include <cstdint>

#include "media/draw/pixel_format.h"

enum class Wide16 {
  kA1R5G5B5,          // A1R5G5B5 as it is
  kR5G6B5,            // R5G6B5, opaque
  kA1R5G5B5ToR5G6B5,  // A1R5G5B5 texels bound for an R5G6B5 target
};

namespace pixel16_detail {

// The divisions by multiplying and shifting, exact over every value each
// is given (the loops stay free of tables, so they run as vector code):
// v x 255 / 31, v x 255 / 63, 2v x 255 / 63 for fields v, and
// (c x 31 + 127) / 255, (c x 63 + 127) / 255 for bytes c.
inline __attribute__((always_inline)) uint32_t Wide5(uint32_t v) { return (v * 1053) >> 7; }
inline uint32_t Wide6(uint32_t v) { return (v * 4145) >> 10; }
inline uint32_t Wide5Doubled(uint32_t v) { return (v * 4145) >> 9; }
inline uint32_t Narrow5(uint32_t c) { return ((c * 31 + 127) * 2057) >> 19; }
inline uint32_t Narrow6(uint32_t c) { return ((c * 63 + 127) * 257) >> 16; }

}  // namespace pixel16_detail

// The 32-bit format a 16-bit one widens into (alpha kept or not).
inline D3DFORMAT WideFormatOf(D3DFORMAT format) {
  return format == FMT_A1R5G5B5 ? FMT_A8R8G8B8 : FMT_X8R8G8B8;
}

// One pixel widened.
template <Wide16 K>
inline __attribute__((always_inline)) uint32_t Widen16(uint32_t p) {
  using namespace pixel16_detail;
  if constexpr (K == Wide16::kR5G6B5)
    return 0xFF000000u | Wide5((p >> 11) & 31) << 16 | Wide6((p >> 5) & 63) << 8 | Wide5(p & 31);
  const uint32_t a = 0u - ((p >> 15) & 1);  // all ones for the alpha bit
  const uint32_t g = K == Wide16::kA1R5G5B5 ? Wide5((p >> 5) & 31) : Wide5Doubled((p >> 5) & 31);
  return (a & 0xFF000000u) | Wide5((p >> 10) & 31) << 16 | g << 8 | Wide5(p & 31);
}

template <Wide16 K>
inline __attribute__((always_inline)) void WidenRow(uint32_t* __restrict d,
                                                    const uint16_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = Widen16<K>(s[i]);
}

// A row widened, the kind chosen once for the row.
inline void WidenRow16(Wide16 kind, uint32_t* d, const uint16_t* s, int32_t n) {
  switch (kind) {
    case Wide16::kA1R5G5B5:
      WidenRow<Wide16::kA1R5G5B5>(d, s, n);
      break;
    case Wide16::kR5G6B5:
      WidenRow<Wide16::kR5G6B5>(d, s, n);
      break;
    case Wide16::kA1R5G5B5ToR5G6B5:
      WidenRow<Wide16::kA1R5G5B5ToR5G6B5>(d, s, n);
      break;
  }
}

// An ARGB colour narrowed into a 16-bit format (A1R5G5B5 or R5G6B5).
inline __attribute__((always_inline)) uint16_t Narrow16(uint32_t argb, D3DFORMAT format) {
  using namespace pixel16_detail;
  const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  if (format == FMT_R5G6B5)
    return static_cast<uint16_t>(Narrow5(r) << 11 | Narrow6(g) << 5 | Narrow5(b));
  const uint32_t a = (argb >> 16) & 0x8000u;  // alpha 128 and above
  return static_cast<uint16_t>(a | Narrow5(r) << 10 | Narrow5(g) << 5 | Narrow5(b));
}

template <D3DFORMAT F>
inline __attribute__((always_inline)) void NarrowRow(uint16_t* __restrict d,
                                                     const uint32_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = Narrow16(s[i], F);
}

inline void NarrowRow16(D3DFORMAT format, uint16_t* d, const uint32_t* s, int32_t n) {
  if (format == FMT_R5G6B5)
    NarrowRow<FMT_R5G6B5>(d, s, n);
  else
    NarrowRow<FMT_A1R5G5B5>(d, s, n);
}

// An ARGB value as a pixel of `format`: narrowed at 16 bits, as it is at 32.
inline uint32_t PixelOfArgb(uint32_t argb, D3DFORMAT format) {
  if (format == FMT_A1R5G5B5 || format == FMT_R5G6B5) return Narrow16(argb, format);
  return argb;
}
