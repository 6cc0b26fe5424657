#pragma once
// The pixel loops under the rasteriser (quad_raster.cpp) and the
// translucent copy: rows of n 32-bit pixels, `d` the target's and `s` the
// source's (never overlapping).
//
// Each loop does the same integer arithmetic for every pixel, with no
// branch on the pixel: a pixel that must stay is selected by a mask, so
// the compiler turns the loops into vector code.  The functions that run
// them are built once per processor kind (ROW_KERNEL) with the loops
// inlined into each build (ROW_BODY).  Every loop gives exactly what its
// pixel rule gives; none of them guesses.
#include <cstdint>
#include <cstring>

#include "media/draw/quad_raster.h"
#include "media/draw/texture_stage.h"

// Built for the baseline processor and for one with AVX2, chosen when the
// program loads (GCC on x86-64).  WIDE_KERNEL adds a build for AVX-512,
// which pays on long rows of arithmetic and costs on short copies.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#define WIDE_KERNEL __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define ROW_KERNEL
#define WIDE_KERNEL
#endif
#define ROW_BODY inline __attribute__((always_inline))

// What the alphas of a row of texels allow a loop to leave out.  A class
// is a promise about every texel of the row; kMixed promises nothing.
enum class AlphaClass : uint8_t {
  kClear,  // every alpha 0: nothing is drawn
  kWhole,  // every alpha 255: the texels are written as they are
  kKeyed,  // alphas 0 and 255 only: each texel is written or left out
  kMixed,
};

// The class of a row.  The AND of the alphas is 255 for a whole row and 0
// or 255 for a row of alphas 0 and 255; their OR is 0 for a clear row.  A
// long row is looked at for the AND alone first (a copy, or a blend when
// the AND proves some alpha to be neither 0 nor 255), a short one in one
// pass.
ROW_BODY AlphaClass ClassifyAlpha(const uint32_t* s, int32_t n) {
  uint32_t all = 0xFFFFFFFFu;  // AND of the texels
  uint32_t any = 0;            // OR of the texels
  uint32_t partial = 0;        // alpha bits of texel + (1 << 24): nonzero for alphas 1 to 254
  if (n >= 64) {
    for (int32_t i = 0; i < n; ++i) all &= s[i];
    if ((all >> 24) == 255) return AlphaClass::kWhole;
    if ((all >> 24) != 0) return AlphaClass::kMixed;
    for (int32_t i = 0; i < n; ++i) {
      any |= s[i];
      partial |= (s[i] + 0x01000000u) & 0xFE000000u;
    }
  } else {
    for (int32_t i = 0; i < n; ++i) {
      all &= s[i];
      any |= s[i];
      partial |= (s[i] + 0x01000000u) & 0xFE000000u;
    }
    if ((all >> 24) == 255) return AlphaClass::kWhole;
  }
  if ((any >> 24) == 0) return AlphaClass::kClear;
  return partial == 0 ? AlphaClass::kKeyed : AlphaClass::kMixed;
}

// All ones when `alpha` is not 0.
ROW_BODY uint32_t DrawnMask(uint32_t alpha) { return 0u - static_cast<uint32_t>(alpha != 0); }

// MulByte by way of (t + (t >> 8)) >> 8 with t = x * y + 128, which is
// (x * y + 127) / 255 for every product of two bytes and needs no divide.
ROW_BODY uint32_t MulByteLanes(uint32_t x, uint32_t y) {
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// The texel's colour with alpha 255.
ROW_BODY void OpaqueRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) d[i] = s[i] | 0xFF000000u;
}

// Texels of alpha 255 replace the pixel; the rest are left out.
ROW_BODY void SelectRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t m = 0u - static_cast<uint32_t>((s[i] >> 24) == 255);
    d[i] = (s[i] & m) | (d[i] & ~m);
  }
}

// SelectRow, a plain copy and a reversal of a row whose width N is a multiple of 8
// known when compiled (a small sprite), in vectors of eight pixels: the
// loops stay vector code however far the compiler unrolls them.
using PixelVector8 = uint32_t __attribute__((vector_size(32)));

using SignedVector8 = int32_t __attribute__((vector_size(32)));

// A row of class kKeyed only: with alphas 0 and 255 alone, the top bit of
// a texel tells whether it is drawn.
template <int32_t N>
ROW_BODY void SelectRowOf(uint32_t* __restrict d, const uint32_t* __restrict s) {
  static_assert(N % 8 == 0);
  for (int32_t i = 0; i < N; i += 8) {
    PixelVector8 texels, pixels;
    std::memcpy(&texels, s + i, sizeof texels);
    std::memcpy(&pixels, d + i, sizeof pixels);
    pixels = (SignedVector8)texels < 0 ? texels : pixels;
    std::memcpy(d + i, &pixels, sizeof pixels);
  }
}

template <int32_t N>
ROW_BODY void CopyRowOf(uint32_t* __restrict d, const uint32_t* __restrict s) {
  static_assert(N % 8 == 0);
  for (int32_t i = 0; i < N; i += 8) {
    PixelVector8 texels;
    std::memcpy(&texels, s + i, sizeof texels);
    std::memcpy(d + i, &texels, sizeof texels);
  }
}

// The N texels from `first` in reverse order (a mirrored row).
template <int32_t N>
ROW_BODY void ReversedRowOf(uint32_t* __restrict out, const uint32_t* __restrict first) {
  static_assert(N % 8 == 0);
  for (int32_t i = 0; i < N; i += 8) {
    PixelVector8 texels;
    std::memcpy(&texels, first + (N - 8 - i), sizeof texels);
    texels = __builtin_shufflevector(texels, texels, 7, 6, 5, 4, 3, 2, 1, 0);
    std::memcpy(out + i, &texels, sizeof texels);
  }
}

// Every texel blended over its pixel by its alpha.  BlendOver of alpha 0
// gives the pixel exactly and of alpha 255 the texel exactly; only the
// spare byte of a target without alpha is set apart from alpha 0.
ROW_BODY void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                       bool dstAlpha) {
  const uint32_t spare = dstAlpha ? 0u : 0xFF000000u;
  for (int32_t i = 0; i < n; ++i)
    d[i] = BlendOver(s[i], d[i], true) | (spare & DrawnMask(s[i] >> 24));
}

// The identity stage: each texel put on its pixel by its alpha.  `cls`
// must hold for the row.
ROW_BODY void IdentityRow(uint32_t* d, const uint32_t* s, int32_t n, AlphaClass cls,
                          bool dstAlpha) {
  switch (cls) {
    case AlphaClass::kClear: break;
    case AlphaClass::kWhole: std::memcpy(d, s, static_cast<size_t>(n) * 4); break;
    case AlphaClass::kKeyed: SelectRow(d, s, n); break;
    case AlphaClass::kMixed: BlendRow(d, s, n, dstAlpha); break;
  }
}

// The texel with its alpha multiplied by `scale` (MulByte), then blended.
ROW_BODY void ScaledRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                        bool dstAlpha, uint32_t scale) {
  const uint32_t spare = dstAlpha ? 0u : 0xFF000000u;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t a = MulByteLanes(s[i] >> 24, scale);
    const uint32_t texel = (s[i] & 0x00FFFFFFu) | a << 24;
    d[i] = BlendOver(texel, d[i], true) | (spare & DrawnMask(a));
  }
}

// ScaledRow of a row whose alphas are all 255: every texel at one alpha,
// MulByte(255, scale).
ROW_BODY void UniformRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                         bool dstAlpha, uint32_t alpha) {
  if (alpha == 0) return;
  const uint32_t spare = dstAlpha ? 0u : 0xFF000000u;
  for (int32_t i = 0; i < n; ++i)
    d[i] = BlendOver((s[i] & 0x00FFFFFFu) | alpha << 24, d[i], true) | spare;
}

// Every texel through the stage, then put on its pixel by its alpha.
ROW_BODY void GeneralRow(uint32_t* d, const uint32_t* s, int32_t n, bool dstAlpha,
                         const TEXSTAGE& stage) {
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t out = StageOutput(stage, s[i]);
    const uint32_t a = out >> 24;
    if (a == 255)
      d[i] = out;
    else if (a != 0)
      d[i] = BlendOver(out, d[i], dstAlpha);
  }
}

// Raw pixels copied (ORed with `orMask`), leaving out those the key names
// (kValue: those whose bits under `mask` equal `value`).
template <COPYKEY::Kind K>
ROW_BODY void KeyedCopyRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n,
                           uint32_t mask, uint32_t value, uint32_t orMask) {
  if constexpr (K == COPYKEY::kNone) {
    if (orMask == 0)
      std::memcpy(d, s, static_cast<size_t>(n) * 4);
    else
      for (int32_t i = 0; i < n; ++i) d[i] = s[i] | orMask;
  } else {
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t m = K == COPYKEY::kAlphaZero
                             ? DrawnMask(s[i] >> 24)
                             : 0u - static_cast<uint32_t>((s[i] & mask) != value);
      d[i] = ((s[i] | orMask) & m) | (d[i] & ~m);
    }
  }
}

// KeyedCopyRow of a row whose width N is a multiple of 8 known when
// compiled (a small sprite), in vectors of eight pixels.
template <COPYKEY::Kind K, int32_t N>
ROW_BODY void KeyedCopyRowOf(uint32_t* __restrict d, const uint32_t* __restrict s, uint32_t mask,
                             uint32_t value, uint32_t orMask) {
  static_assert(N % 8 == 0);
  for (int32_t i = 0; i < N; i += 8) {
    PixelVector8 texels, pixels;
    std::memcpy(&texels, s + i, sizeof texels);
    if constexpr (K == COPYKEY::kNone) {
      pixels = texels | orMask;
    } else {
      std::memcpy(&pixels, d + i, sizeof pixels);
      const SignedVector8 drawn =
          K == COPYKEY::kAlphaZero ? (texels >> 24) != 0 : (texels & mask) != value;
      pixels = drawn ? texels | orMask : pixels;
    }
    std::memcpy(d + i, &pixels, sizeof pixels);
  }
}

// One colour blended over every pixel (its alpha neither 0 nor 255).
ROW_BODY void ColorRow(uint32_t* d, int32_t n, uint32_t argb, bool dstAlpha) {
  for (int32_t i = 0; i < n; ++i) d[i] = BlendOver(argb, d[i], dstAlpha);
}
