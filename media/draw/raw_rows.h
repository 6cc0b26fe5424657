#pragma once
// The row loop of raw copies of 8-bit and 16-bit pixels, under surface
// mode's plain blits (plain_copy.cpp) and texture mode's copies at these
// depths (quad_raster_narrow.cpp): each target pixel of a rectangle reads
// the source pixel its row and column name, converted between the 16-bit
// formats, and is written unless the key leaves that pixel out.
#include <cstdint>

// Conversions of a 16-bit pixel on its way (8-bit pixels take kNone):
//   kDoubleGreen  A1R5G5B5 onto R5G6B5: the 5-bit green doubled into 6 bits
//   kHalveGreen   R5G6B5 onto A1R5G5B5: halved, and opaque
//   kSetAlpha     A1R5G5B5 onto itself, made opaque
enum class RawConv : uint8_t { kNone, kDoubleGreen, kHalveGreen, kSetAlpha };

// Source pixels left out: none; 16-bit pixels with bits 15 and 13 both 0;
// pixels equal to `value` (its low bits of the pixel size); pixels whose
// bits under `mask` equal `value`.
enum class RawKey : uint8_t { kNone, kAlphaZero, kEqual, kMasked };

// One copy's rows.  Pitches are in pixels.
struct RAWROWS {
  void* dst = nullptr;  // the first pixel written: column 0 of row 0
  int32_t dstPitch = 0;
  const void* src = nullptr;  // pixel (0, 0) of the source, never the target's memory
  int32_t srcPitch = 0;
  int32_t w = 0;  // columns
  int32_t h = 0;  // rows
  // The source row of each row (-1: left out), or with `rows` null row i
  // reads firstRow + i, all inside.
  const int32_t* rows = nullptr;
  int32_t firstRow = 0;
  // Columns read the source one to one (column k reads firstCol + k, all
  // inside), else through `cols` (-1: left out).
  bool straight = false;
  int32_t firstCol = 0;
  const int32_t* cols = nullptr;
  RawConv conv = RawConv::kNone;
  RawKey key = RawKey::kNone;
  uint32_t mask = 0xFFFFFFFFu;
  uint32_t value = 0;
};

// The copy at 8 bits (no conversion, no alpha) and at 16 bits.
void CopyRawRows8(const RAWROWS& c);
void CopyRawRows16(const RAWROWS& c);
