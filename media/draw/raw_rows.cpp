#include "media/draw/raw_rows.h"

#include <cstring>

#include "media/draw/row_kernels.h"

namespace {

template <typename T, RawConv C>
ROW_BODY T ConvertRawPixel(T p) {
  if constexpr (C == RawConv::kDoubleGreen)
    return static_cast<T>((p & 0x7C00u) << 1 | (p & 0x03E0u) << 1 | (p & 0x001Fu));
  if constexpr (C == RawConv::kHalveGreen)
    return static_cast<T>(0x8000u | (p & 0xF800u) >> 1 | (p & 0x07C0u) >> 1 | (p & 0x001Fu));
  if constexpr (C == RawConv::kSetAlpha) return static_cast<T>(p | 0x8000u);
  return p;
}

template <typename T, RawKey K>
ROW_BODY bool RawKeyPasses(T p, uint32_t mask, uint32_t value) {
  if constexpr (K == RawKey::kAlphaZero) return (p & 0xA000u) != 0;
  if constexpr (K == RawKey::kEqual) return p != static_cast<T>(value);
  if constexpr (K == RawKey::kMasked) return (p & mask) != value;
  return true;
}

// The rows.  One-to-one columns take a loop without branches (a pixel the
// key leaves out is kept by a select), which the compiler makes vector
// code; an unkeyed one-to-one row that converts nothing is a memcpy.
template <typename T, RawConv C, RawKey K>
ROW_BODY void RawRowsOf(const RAWROWS& c) {
  const int32_t n = c.w;
  const uint32_t mask = c.mask, value = c.value;
  for (int32_t i = 0; i < c.h; ++i) {
    const int32_t sy = c.rows != nullptr ? c.rows[i] : c.firstRow + i;
    if (sy < 0) continue;
    T* __restrict d = static_cast<T*>(c.dst) + static_cast<size_t>(i) * c.dstPitch;
    const T* __restrict row = static_cast<const T*>(c.src) + static_cast<size_t>(sy) * c.srcPitch;
    if (c.straight) {
      const T* __restrict s = row + c.firstCol;
      if constexpr (K == RawKey::kNone && C == RawConv::kNone) {
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(T));
      } else {
        for (int32_t k = 0; k < n; ++k) {
          const T p = s[k];
          d[k] = RawKeyPasses<T, K>(p, mask, value) ? ConvertRawPixel<T, C>(p) : d[k];
        }
      }
      continue;
    }
    for (int32_t k = 0; k < n; ++k) {
      const int32_t sx = c.cols[k];
      if (sx < 0) continue;
      const T p = row[sx];
      if (RawKeyPasses<T, K>(p, mask, value)) d[k] = ConvertRawPixel<T, C>(p);
    }
  }
}

template <typename T, RawConv C>
ROW_BODY void RawRowsKeyed(const RAWROWS& c) {
  switch (c.key) {
    case RawKey::kNone:
      RawRowsOf<T, C, RawKey::kNone>(c);
      break;
    case RawKey::kAlphaZero:
      // Indices have no alpha.
      if constexpr (sizeof(T) == 2)
        RawRowsOf<T, C, RawKey::kAlphaZero>(c);
      else
        RawRowsOf<T, C, RawKey::kNone>(c);
      break;
    case RawKey::kEqual:
      RawRowsOf<T, C, RawKey::kEqual>(c);
      break;
    case RawKey::kMasked:
      RawRowsOf<T, C, RawKey::kMasked>(c);
      break;
  }
}

}  // namespace

ROW_KERNEL void CopyRawRows8(const RAWROWS& draw) {
  const RAWROWS c = draw;
  RawRowsKeyed<uint8_t, RawConv::kNone>(c);
}

ROW_KERNEL void CopyRawRows16(const RAWROWS& draw) {
  const RAWROWS c = draw;
  switch (c.conv) {
    case RawConv::kNone:
      RawRowsKeyed<uint16_t, RawConv::kNone>(c);
      break;
    case RawConv::kDoubleGreen:
      RawRowsKeyed<uint16_t, RawConv::kDoubleGreen>(c);
      break;
    case RawConv::kHalveGreen:
      RawRowsKeyed<uint16_t, RawConv::kHalveGreen>(c);
      break;
    case RawConv::kSetAlpha:
      RawRowsKeyed<uint16_t, RawConv::kSetAlpha>(c);
      break;
  }
}
