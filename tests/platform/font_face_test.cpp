// The faces behind the fonts: which face a name picks, metrics and
// advances at 12, 16 and 24 pixels, blank glyphs, and the glyph cache.
#include "platform/font_face.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932_literal.h"

namespace {

using fontface::FACESIZE;
using fontface::kFaceFixed;
using fontface::kFaceProportional;

struct NameRow {
  const char* name;
  fontface::FaceFile file;
};
const NameRow kNames[] = {
    {"ＭＳ ゴシック"_sj, kFaceFixed},
    {"ＭＳ Ｐゴシック"_sj, kFaceProportional},
    {"ＭＳ 明朝"_sj, kFaceFixed},
    {"ＭＳ Ｐ明朝"_sj, kFaceProportional},
    {"MS UI Gothic", kFaceProportional},
    {"ms gothic", kFaceFixed},
    {"Courier New Baltic", kFaceFixed},
    {"Courier", kFaceFixed},
    {"Lucida Console", kFaceFixed},
    {"FixedSys", kFaceFixed},
    {"Terminal", kFaceFixed},
    {"GulimChe", kFaceFixed},
    {"Gulim", kFaceProportional},
    {"NSimSun", kFaceFixed},
    {"MingLiU", kFaceFixed},
    {"PMingLiU", kFaceProportional},
    {"HGｺﾞｼｯｸE"_sj, kFaceFixed},
    {"HGPｺﾞｼｯｸE"_sj, kFaceProportional},
    {"HGSｺﾞｼｯｸE"_sj, kFaceProportional},
    {"HG丸ｺﾞｼｯｸM-PRO"_sj, kFaceFixed},
    {"メイリオ"_sj, kFaceProportional},
    {"Arial", kFaceProportional},
    {"System", kFaceProportional},
    {"", kFaceProportional},
    {"ＭＳ ゴシックX"_sj, kFaceProportional},
    {"HG", kFaceProportional},
};

TEST(FontFace, TheNamePicksTheFace) {
  for (const NameRow& row : kNames)
    EXPECT_EQ(fontface::FaceFileOfName(row.name), row.file) << row.name;
  // A name ends at its first zero byte.
  EXPECT_EQ(fontface::FaceFileOfName(std::string("Courier\0X", 9)), kFaceFixed);
}

TEST(FontFace, BothFacesAreInstalled) {
  ASSERT_TRUE(fontface::FaceAvailable(kFaceFixed)) << "install fonts-ipafont-gothic";
  ASSERT_TRUE(fontface::FaceAvailable(kFaceProportional));
  EXPECT_NE(fontface::FacePath(kFaceFixed).find("ipag.ttf"), std::string::npos);
  EXPECT_NE(fontface::FacePath(kFaceProportional).find("ipagp.ttf"), std::string::npos);
}

// Metrics and advances: 'A', 0x5C, 'ｱ', '漢', 'ソ' (83 5C).
struct MetricRow {
  fontface::FaceFile file;
  int32_t em, ascent, descent;
  int32_t advances[5];
};
const MetricRow kMetrics[] = {
    {kFaceFixed, 12, 11, 2, {6, 6, 6, 12, 12}},
    {kFaceFixed, 16, 14, 3, {8, 8, 8, 16, 16}},
    {kFaceFixed, 24, 21, 5, {12, 12, 12, 24, 24}},
    {kFaceProportional, 12, 11, 2, {8, 8, 6, 12, 10}},
    {kFaceProportional, 16, 14, 3, {10, 10, 8, 16, 13}},
    {kFaceProportional, 24, 21, 5, {15, 15, 12, 24, 19}},
};
constexpr uint32_t kCodes[5] = {'A', 0x5C, 0xB1, 0x8ABF, 0x835C};

TEST(FontFace, MetricsAndAdvancesAtThreeSizes) {
  for (const MetricRow& row : kMetrics) {
    SCOPED_TRACE(row.em * 10 + row.file);
    const FACESIZE size{row.file, row.em, row.em};
    const fontface::FACEMETRICS m = fontface::Metrics(size);
    EXPECT_TRUE(m.bLoaded);
    EXPECT_EQ(m.nAscent, row.ascent);
    EXPECT_EQ(m.nDescent, row.descent);
    for (int32_t i = 0; i < 5; ++i) {
      const fontface::GLYPHBITMAP& g = fontface::Glyph(size, kCodes[i]);
      EXPECT_EQ(g.nAdvance, row.advances[i]) << i;
      // Every glyph has pixels, inside the cell's height.
      EXPECT_GT(g.nWidth * g.nHeight, 0);
      EXPECT_LE(g.nTop, row.ascent);
      EXPECT_LE(g.nHeight - g.nTop, row.descent);
    }
  }
}

TEST(FontFace, CodesWithoutACharacterAreBlank) {
  const FACESIZE size{kFaceFixed, 16, 16};
  // a lead byte alone, bytes CP932 has no character for, an unassigned
  // pair, a character the face lacks, the user-defined area
  const std::pair<uint32_t, int32_t> kBlank[] = {
      {0x82, 8}, {0x80, 8}, {0xA0, 8}, {0xFD, 8}, {0x8240, 16}, {0x8794, 16}, {0xF040, 16},
  };
  for (const auto& [code, advance] : kBlank) {
    const fontface::GLYPHBITMAP& g = fontface::Glyph(size, code);
    int32_t set = 0;
    for (uint8_t b : g.Bits) set += b;
    EXPECT_EQ(set, 0) << std::hex << code;
    EXPECT_EQ(g.nAdvance, advance) << std::hex << code;
  }
}

TEST(FontFace, SizesAreKeptWithinTheirBounds) {
  const FACESIZE huge = fontface::ClampSize(FACESIZE{kFaceFixed, 1 << 30, -5});
  EXPECT_EQ(huge.nEmWidth, fontface::kMaxEm);
  EXPECT_EQ(huge.nEmHeight, 1);
  EXPECT_EQ(fontface::ClampSize(FACESIZE{static_cast<fontface::FaceFile>(7), 8, 8}).nFile,
            kFaceFixed);
  const fontface::GLYPHBITMAP& g = fontface::Glyph(FACESIZE{kFaceFixed, 5000, 5000}, 0x8ABF);
  EXPECT_EQ(g.nAdvance, fontface::kMaxEm);
  EXPECT_LE(g.nHeight, fontface::kMaxEm);
}

TEST(FontFace, TheCacheRendersEachGlyphOnceAndStaysBounded) {
  fontface::ClearGlyphCache();
  const FACESIZE size{kFaceProportional, 16, 16};
  const uint64_t before = fontface::GlyphRenderCount();
  fontface::Glyph(size, 'A');
  fontface::Glyph(size, 'A');
  fontface::Glyph(FACESIZE{kFaceFixed, 16, 16}, 'A');
  EXPECT_EQ(fontface::GlyphRenderCount(), before + 2);
  EXPECT_EQ(fontface::GlyphCacheCount(), 2u);
  fontface::ClearGlyphCache();
  EXPECT_EQ(fontface::GlyphCacheCount(), 0u);
  fontface::Glyph(size, 'A');
  EXPECT_EQ(fontface::GlyphRenderCount(), before + 3);
  // More glyphs than the cache holds: it empties and fills again.
  size_t largest = 0;
  for (int32_t em = 1; em <= 48; ++em)
    for (uint32_t code = 0x21; code < 0x7F; ++code) {
      fontface::Glyph(FACESIZE{kFaceFixed, em, em}, code);
      largest = std::max(largest, fontface::GlyphCacheCount());
    }
  EXPECT_EQ(largest, fontface::kGlyphCacheCount);
  EXPECT_LT(fontface::GlyphCacheCount(), fontface::kGlyphCacheCount);
  EXPECT_LE(fontface::GlyphCacheBytes(), fontface::kGlyphCacheBytes);
}

}  // namespace
