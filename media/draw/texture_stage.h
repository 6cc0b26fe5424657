#pragma once
// Texture stage 0 of texture mode: how a texel, the vertex colour and the
// texture factor become the colour that is then blended over the target.
//
// The renderer's arithmetic, fixed once here for every operation that mixes
// colours (components are 0..255):
//   MODULATE           arg1 x arg2 as (x * y + 127) / 255 (MulByte): 255 is
//                      the identity, 0 gives 0
//   SELECTARG1 / 2     the argument as it is
//   ADD                arg1 + arg2, saturating at 255
//   SUBTRACT           arg1 - arg2, stopping at 0
//   BLENDFACTORALPHA   arg1 x f + arg2 x (255 - f), rounded as products, f
//                      the texture factor's alpha
//   DISABLE            the stage passes its input on: the vertex colour (for
//                      the alpha operation, the vertex alpha)
// Any other operation number draws as SELECTARG1.  Then the result is
// blended over the target with its own alpha (BlendOver, pixel_format.h):
// alpha 255 writes it exactly, alpha 0 leaves the target exactly.
#include <cstdint>

#include "media/draw/pixel_format.h"

enum D3DTEXTUREOP : int32_t {
  D3DTOP_DISABLE = 1,
  D3DTOP_SELECTARG1 = 2,
  D3DTOP_SELECTARG2 = 3,
  D3DTOP_MODULATE = 4,
  D3DTOP_ADD = 7,
  D3DTOP_SUBTRACT = 10,
  D3DTOP_BLENDFACTORALPHA = 14,
};

// Where an argument comes from.
enum D3DTA : int32_t {
  D3DTA_DIFFUSE = 0,  // the vertex colour
  D3DTA_CURRENT = 1,  // the stage's input: at stage 0 the vertex colour
  D3DTA_TEXTURE = 2,
  D3DTA_TFACTOR = 3,
};

// The operations and arguments of one draw.
struct TEXSTAGE {
  int32_t nColorOp = D3DTOP_MODULATE;
  int32_t nColorArg1 = D3DTA_TEXTURE;
  int32_t nColorArg2 = D3DTA_DIFFUSE;
  int32_t nAlphaOp = D3DTOP_SELECTARG1;
  int32_t nAlphaArg1 = D3DTA_TEXTURE;
  int32_t nAlphaArg2 = D3DTA_DIFFUSE;
  uint32_t dwDiffuse = 0xFFFFFFFFu;
  uint32_t dwTextureFactor = 0xFFFFFFFFu;
};

// One component through one operation.
inline uint32_t StageOpByte(int32_t op, uint32_t a1, uint32_t a2, uint32_t input, uint32_t factor) {
  switch (op) {
    case D3DTOP_DISABLE: return input;
    case D3DTOP_SELECTARG2: return a2;
    case D3DTOP_MODULATE: return MulByte(a1, a2);
    case D3DTOP_ADD: return a1 + a2 > 255 ? 255 : a1 + a2;
    case D3DTOP_SUBTRACT: return a1 > a2 ? a1 - a2 : 0;
    case D3DTOP_BLENDFACTORALPHA: return BlendByte(a1, a2, factor);
    default: return a1;  // SELECTARG1 and the operations not modelled
  }
}

// The value of an argument for one texel (whole ARGB words).
inline uint32_t StageArg(const TEXSTAGE& s, int32_t arg, uint32_t texel) {
  switch (arg) {
    case D3DTA_TEXTURE: return texel;
    case D3DTA_TFACTOR: return s.dwTextureFactor;
    default: return s.dwDiffuse;  // DIFFUSE, CURRENT
  }
}

// The stage's ARGB output for a texel.
inline uint32_t StageOutput(const TEXSTAGE& s, uint32_t texel) {
  const uint32_t c1 = StageArg(s, s.nColorArg1, texel);
  const uint32_t c2 = StageArg(s, s.nColorArg2, texel);
  const uint32_t a1 = StageArg(s, s.nAlphaArg1, texel) >> 24;
  const uint32_t a2 = StageArg(s, s.nAlphaArg2, texel) >> 24;
  const uint32_t f = s.dwTextureFactor >> 24;
  uint32_t out = StageOpByte(s.nAlphaOp, a1, a2, s.dwDiffuse >> 24, f) << 24;
  for (int32_t shift = 0; shift < 24; shift += 8) {
    const uint32_t v = StageOpByte(s.nColorOp, (c1 >> shift) & 0xFF, (c2 >> shift) & 0xFF,
                                   (s.dwDiffuse >> shift) & 0xFF, f);
    out |= v << shift;
  }
  return out;
}

// What the stage does to texels, for the renderer's short cuts.
enum class StageKind {
  kIdentity,     // the output is the texel itself
  kOpaque,       // the texel's colour with alpha 255
  kScaledAlpha,  // the texel with its alpha multiplied by the vertex alpha
  kGeneral,
};

// Whether an operation reads the texel at all.
inline bool StageReadsTexel(int32_t op, int32_t arg1, int32_t arg2) {
  switch (op) {
    case D3DTOP_DISABLE: return false;
    case D3DTOP_SELECTARG2: return arg2 == D3DTA_TEXTURE;
    case D3DTOP_MODULATE:
    case D3DTOP_ADD:
    case D3DTOP_SUBTRACT:
    case D3DTOP_BLENDFACTORALPHA: return arg1 == D3DTA_TEXTURE || arg2 == D3DTA_TEXTURE;
    default: return arg1 == D3DTA_TEXTURE;
  }
}

// Looks at the operations once per draw.
inline StageKind ClassifyStage(const TEXSTAGE& s) {
  // Whether an operation gives the texel's own components under `mask`.
  auto keepsTexel = [&](int32_t op, int32_t arg1, int32_t arg2, uint32_t mask) {
    auto white = [&](int32_t arg) {
      return arg != D3DTA_TEXTURE && (StageArg(s, arg, 0) & mask) == mask;
    };
    switch (op) {
      case D3DTOP_SELECTARG2: return arg2 == D3DTA_TEXTURE;
      case D3DTOP_MODULATE:
        return (arg1 == D3DTA_TEXTURE && white(arg2)) || (arg2 == D3DTA_TEXTURE && white(arg1));
      case D3DTOP_DISABLE:
      case D3DTOP_ADD:
      case D3DTOP_SUBTRACT:
      case D3DTOP_BLENDFACTORALPHA: return false;
      default: return arg1 == D3DTA_TEXTURE;
    }
  };
  if (!keepsTexel(s.nColorOp, s.nColorArg1, s.nColorArg2, 0x00FFFFFFu)) return StageKind::kGeneral;
  if (keepsTexel(s.nAlphaOp, s.nAlphaArg1, s.nAlphaArg2, 0xFF000000u)) return StageKind::kIdentity;
  if (!StageReadsTexel(s.nAlphaOp, s.nAlphaArg1, s.nAlphaArg2) && (StageOutput(s, 0) >> 24) == 255)
    return StageKind::kOpaque;
  auto vertex = [](int32_t arg) { return arg == D3DTA_DIFFUSE || arg == D3DTA_CURRENT; };
  if (s.nAlphaOp == D3DTOP_MODULATE && ((s.nAlphaArg1 == D3DTA_TEXTURE && vertex(s.nAlphaArg2)) ||
                                        (s.nAlphaArg2 == D3DTA_TEXTURE && vertex(s.nAlphaArg1))))
    return StageKind::kScaledAlpha;
  return StageKind::kGeneral;
}
