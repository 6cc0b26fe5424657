#pragma once
// Glyphs for the fonts of the drawing layer, rendered by FreeType from the
// two IPA Gothic faces: ipag.ttf for fixed-pitch face names and ipagp.ttf
// for proportional ones.  Glyphs are monochrome (one bit per pixel, hinted
// for it), so the same text gives the same pixels on every run.
//
// A character is named by its CP932 code: one byte, or lead << 8 | trail.
// It is decoded to Unicode as the codec at the program's edges decodes it
// (0x5C is U+005C, which these faces draw as a yen sign, as Japanese
// fonts do).  A code that decodes to nothing, or that the face has no
// glyph for, is a blank glyph: no pixels, and an advance of half the em
// (one byte) or the whole em (two bytes).
//
// Rendered glyphs are kept in one cache (this layer's; the fonts keep
// their own sheets on top of it).  The cache is bounded by a count and a
// byte total; when a new glyph would pass either, the whole cache is
// emptied first, so what it holds depends only on the calls made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fontface {

enum FaceFile : int32_t {
  kFaceFixed = 0,         // ipag.ttf
  kFaceProportional = 1,  // ipagp.ttf
};

// The face a font's name (CP932, compared without regard to ASCII case)
// maps to.  Fixed pitch: the Gothic and Mincho faces without a P (ＭＳ ゴシック,
// ＭＳ 明朝, MS Gothic, the HG faces without P or S after "HG"), the
// terminal and typewriter faces (Terminal, FixedSys, Courier..., Lucida
// Console, OCRB) and the fixed-pitch Korean and Chinese faces (...Che,
// SimSun, NSimSun, SimHei, MingLiU).  Every other name, the empty one
// included, is proportional.
FaceFile FaceFileOfName(const std::string& name);

// Largest em side a face is rendered at; larger sizes are taken as this.
constexpr int32_t kMaxEm = 1024;

// A face at one pixel size: the em is nEmWidth wide and nEmHeight high
// (each kept within 1 .. kMaxEm).
struct FACESIZE {
  FaceFile nFile = kFaceFixed;
  int32_t nEmWidth = 16;
  int32_t nEmHeight = 16;
};

// Vertical metrics in pixels: the baseline lies nAscent below the top of a
// line; nDescent more rows complete the cell.  Both follow the face's
// usWinAscent and usWinDescent, scaled to the em and rounded.
struct FACEMETRICS {
  int32_t nAscent = 0;
  int32_t nDescent = 0;
  bool bLoaded = false;  // false: the face file could not be read
};

// One monochrome glyph: nWidth x nHeight pixels, one byte each (0 or 1),
// rows top first.  Its top-left pixel lies at (pen + nLeft, baseline -
// nTop); the pen then moves on by nAdvance.
struct GLYPHBITMAP {
  int32_t nLeft = 0;
  int32_t nTop = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nAdvance = 0;
  std::vector<uint8_t> Bits;
};

// The size with its sides kept within 1 .. kMaxEm.
FACESIZE ClampSize(FACESIZE size);

FACEMETRICS Metrics(const FACESIZE& size);
// The glyph of a CP932 code.  The reference stays good until the next call
// of Glyph or ClearGlyphCache.
const GLYPHBITMAP& Glyph(const FACESIZE& size, uint32_t code);

// Whether the face's file was found and read.
bool FaceAvailable(FaceFile file);
// The file a face is read from (empty when none was found).
std::string FacePath(FaceFile file);

// The glyph cache: its bounds, what it holds, and emptying it.
constexpr size_t kGlyphCacheCount = 4096;
constexpr size_t kGlyphCacheBytes = size_t{16} << 20;
size_t GlyphCacheCount();
size_t GlyphCacheBytes();
// Glyphs rendered by FreeType so far (cache misses), for tests.
uint64_t GlyphRenderCount();
void ClearGlyphCache();

}  // namespace fontface
