#pragma once
// Pixel formats of the drawing layer and the arithmetic shared by every
// operation that mixes colours.
//
// A pixel format is a record, not a constant: the layer runs at 32 bits per
// pixel today and keeps the shifts and maxima of each format beside it, so
// that 16-bit and 8-bit surfaces slot in without changing the callers.
#include <cstdint>

// Where red, green, blue and alpha sit in a pixel (shift) and how large each
// can be (maximum; 0 when the format has no such component).
struct PIXELFORMATINFO {
  int32_t nShiftR = 0;
  int32_t nShiftG = 0;
  int32_t nShiftB = 0;
  int32_t nShiftA = 0;
  int32_t nMaxR = 0;
  int32_t nMaxG = 0;
  int32_t nMaxB = 0;
  int32_t nMaxA = 0;
};

// Surface formats, numbered as the textured back end numbers them.
enum D3DFORMAT : int32_t {
  FMT_UNKNOWN = 0,
  FMT_A8R8G8B8 = 21,
  FMT_X8R8G8B8 = 22,
  FMT_R5G6B5 = 23,
  FMT_A1R5G5B5 = 25,
  FMT_P8 = 41,
};

// Bytes per pixel of a format (0 for FMT_UNKNOWN).
int32_t FormatBytes(D3DFORMAT format);
// True when the format stores alpha.  Texture mode keeps the spare byte of
// a format without it (X8R8G8B8) at 0xFF; surface mode leaves that byte to
// whoever writes the pixel.
bool FormatHasAlpha(D3DFORMAT format);
// The format's name as the run report writes it ("X8R8G8B8").
const char* FormatName(D3DFORMAT format);

// The record of a format given by its component masks: shift = trailing
// zero bits of the mask, maximum = mask >> shift (both 0 for a zero mask).
PIXELFORMATINFO PixelFormatFromMasks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha);

// Products of two 0..255 values: (x * y + 127) / 255, so 255 is the
// identity and 0 gives 0.
inline uint32_t MulByte(uint32_t x, uint32_t y) { return (x * y + 127) / 255; }

// A 0..255 component as a field of a 16-bit format whose maximum is `max`:
// component x maximum / 255, rounded down.  Bitmaps are converted to 16 bits
// this way, and so is the transparent colour, so that a bitmap pixel of
// that colour becomes the key's pixel value.
inline uint32_t Field16(uint32_t component, int32_t max) {
  return component * static_cast<uint32_t>(max) / 255;
}

// Source-alpha blending of one 0..255 component: a = 255 gives the source,
// a = 0 the destination.
inline uint32_t BlendByte(uint32_t src, uint32_t dst, uint32_t a) {
  return (src * a + dst * (255 - a) + 127) / 255;
}

// An ARGB colour drawn over an ARGB pixel with SRCALPHA / INVSRCALPHA on
// every component, alpha included: BlendByte of each, computed two
// components at a time (the sums stay below 2^16 in their 16-bit lanes, and
// (t + (t >> 8)) >> 8 with t = v + 128 is (v + 127) / 255 for every v up to
// 255 x 255).  A destination without alpha keeps 0xFF in its spare byte.
// Always inlined: the row loops that call it are vectorised only then, and
// the compiler's own choice changes with whatever else a batch holds.
__attribute__((always_inline)) inline uint32_t BlendOver(uint32_t src, uint32_t dst,
                                                         bool dstHasAlpha) {
  const uint32_t a = src >> 24;
  const uint32_t na = 255 - a;
  uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((src >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * na + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return (rb | ag) | (dstHasAlpha ? 0u : 0xFF000000u);
}
