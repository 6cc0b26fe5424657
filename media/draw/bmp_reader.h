#pragma once
// Reading BMP files: 1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up and
// top-down rows, RLE8 and RLE4, BITFIELDS masks, and the 12-byte core
// header as well as the 40, 52, 56, 108 and 124-byte info headers.
//
// Nothing in a file is trusted: the pixel offset, the colour count, the
// size and every run are checked against the bytes there are, and a file
// that claims more than it holds is refused, never read past its end.  An
// RLE picture's codes must bring it to its top row (by runs, ends of rows
// and moves) before its end mark or the end of the file: one that stops
// short declares rows it does not hold and is refused as cut short before
// its pixels are allocated.
// Only BMP files load; anything else (PNG, JPEG) is refused by its
// signature.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct BmpColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

struct BmpImage {
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nBitCount = 0;     // bits per pixel in the file
  int32_t nCompression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
  bool bTopDown = false;     // the file stores its top row first
  bool bAlpha = false;       // the pixels carry alpha from the file
  // The colour table (1, 4 and 8 bits): as many entries as the file gives.
  std::vector<BmpColor> palette;
  // 1, 4 and 8 bits: one colour-table index per pixel, top row first,
  // nWidth per row.  Pixels an RLE file skips are index 0.
  std::vector<uint8_t> indices;
  // Every depth: 0xAARRGGBB per pixel, top row first, nWidth per row.
  // A component of n bits is scaled to 0..255 rounded (v * 255 / max).
  // Alpha is 255 unless bit fields give an alpha mask (and the alpha is not
  // 0 everywhere); the spare byte of a plain 32-bit file is not alpha.  An
  // index past the colour table gives opaque black.
  std::vector<uint32_t> pixels;
};

enum class BmpError : int32_t {
  kNone = 0,
  kNoFile,       // the file cannot be opened or read
  kNotBmp,       // no "BM" signature
  kTruncated,    // the file ends before what its headers promise
  kBadHeader,    // values no BMP can have
  kUnsupported,  // a valid BMP of a kind not read here
  kTooLarge,     // larger than the reader accepts
  kPastRoom,     // within the reader's bounds, but more pixels than the caller has room for
};

// Limits: a side of at most kMaxBmpSide pixels, at most kMaxBmpPixels
// pixels, a file of at most kMaxBmpFileBytes bytes.
constexpr int32_t kMaxBmpSide = 32768;
constexpr int64_t kMaxBmpPixels = int64_t{1} << 26;
constexpr int64_t kMaxBmpFileBytes = int64_t{1} << 29;

// A picture of more than `maxPixels` pixels (the room a caller has left,
// below kMaxBmpPixels) is refused, kPastRoom, before its pixels are read.
// A close that waits for a load to stop at (core/load_stop.h) stops the
// decoding between rows: kNoFile, as for a file that could not be read.
BmpError DecodeBmp(const uint8_t* data, size_t size, BmpImage& image,
                   int64_t maxPixels = kMaxBmpPixels);
// Reads a file through the host file service (a program path) and decodes
// it.  On failure `image` is left empty.  A close that waits for a load to
// stop at stops the reading too: kNoFile.
BmpError LoadBmpFile(const std::string& path, BmpImage& image, int64_t maxPixels = kMaxBmpPixels);
const char* BmpErrorName(BmpError error);
// The pictures DecodeBmp was asked to decode since the program started
// (tests: each load of a file decodes it once).
uint64_t BmpDecodeCount();
