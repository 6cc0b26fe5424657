// Glyphs of both faces at 12, 16 and 24 pixels: ASCII (0x5C drawn as the
// yen sign), half-width katakana, a kanji and a character whose trail byte
// is 0x5C, compared with one golden image in both modes.
#include "platform/cp932_literal.h"
#include "tests/media/text/font_fixture.h"
#include "tests/media/golden_image.h"

namespace {

// 'A', 'g', 0x5C, 'ｱ' (0xB1), '漢', 'ソ' (83 5C).
constexpr const char* kSample = "Ag\\ｱ漢ソ"_sj;

class FontGolden : public FontFixture {};

TEST_P(FontGolden, GlyphsOfBothFacesAtThreeSizes) {
  constexpr int32_t kW = 144, kH = 116;
  DDSURFACEDATA& canvas = Canvas(kW, kH);
  int32_t y = 1;
  for (int32_t em : {12, 16, 24}) {
    // Lines 2 pixels higher than the em keep descenders inside the box
    // that composing on the work surface cuts the text to.
    Font(kFixedFace, em, em, em + 2).Draw(&canvas, 0, y, kSample);
    y += em + 2;
    Font(kPropFace, em, 0, em + 2).Draw(&canvas, 0, y, kSample);
    y += em + 2;
  }
  ExpectGolden("font_glyphs", Opaque(&canvas), kW, kH);
}

FONT_MODES(FontGolden);

}  // namespace
