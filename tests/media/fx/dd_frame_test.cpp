// DdFrameFrames, framed boxes, digit sheets and numbers drawn from them.
#include "media/fx/dd_frame.h"

#include "media/text/dd_digits.h"
#include "tests/media/text/font_fixture.h"
#include "tests/media/golden_image.h"

namespace {

class DdFrameFrames : public FontFixture {};

uint32_t BoxImage(int32_t x, int32_t y) {
  return 0xFF000000u | uint32_t(0x30 + 6 * x) << 8 | uint32_t(0x40 + 8 * y);
}

TEST_P(DdFrameFrames, FramesBoxesAndNumbersMatchTheirGoldenImage) {
  constexpr int32_t kW = 96, kH = 48;
  DDSURFACEDATA& canvas = Canvas(kW, kH);
  DDSURFACEDATA& box = Painted(30, 16, 0, BoxImage);
  DDDrawFrame(&canvas, 2, 2, 20, 12, 1, 240);
  DDDrawFrame(&canvas, 26, 2, 20, 12, 3, 241);
  DDDrawFramedBox(&canvas, 54, 4, 24, 8, &box, 2, 240);
  // A digit sheet made by a 12-pixel font of 8-pixel cells.
  const FONTDESC font = {kFixedFace, 0, 12, 8, 12, 241, 0, 0, 0, 0, 0};
  BMPFILEDESC sheetDesc;
  sheetDesc.szFileName = "";
  sheetDesc.bColorKey = 1;
  cFont& digitsFont = fonts_.emplace_back();
  DDSURFACEDATA& sheet = surfaces_.emplace_back();
  ASSERT_EQ(CreateFonts(&digitsFont, &font, 1), 1);
  ASSERT_EQ(CreateDigitFonts(&sheet, &sheetDesc, 1, &digitsFont, &font), 1);
  EXPECT_EQ(sheet.nWidth, 80);
  EXPECT_EQ(sheet.nHeight, 12);
  DDDrawNumber(&canvas, 2, 18, 8, 12, &sheet, 0, 0, 1, 42, 5, 0);
  DDDrawNumber(&canvas, 2, 32, 8, 12, &sheet, 0, 0, 1, 42, 5, 1);
  DDDrawNumber(&canvas, 46, 18, 8, 12, &sheet, 0, 0, 1, 9876543, 3, 0);
  DDDrawNumber(&canvas, 46, 32, 8, 12, &sheet, 0, 0, 1, 0, 2, 0);
  ExpectGolden("frames_digits", Opaque(&canvas), kW, kH);
}

// A strip of ten 8 x 4 cells, digit d in colour d + 1, and numbers drawn
// from it read back per 4-pixel column: the digit there, or '.'.
uint32_t DigitColour(int32_t d) { return 0xFF000000u | uint32_t(d + 1) * 0x101010u; }

struct NumberRow {
  int32_t value, digits, centre;
  const char* columns;
};
const NumberRow kNumberRows[] = {
    {42, 5, 0, "......4422......"},  // x + 24 and x + 32
    {42, 5, 1, "...4422........."},  // x + 12 and x + 20
    {123456, 3, 0, "112233445566...."},    {0, 1, 0, "00.............."},
    {0, 0, 0, "00.............."},         {7, 3, 1, "..77............"},
    {7, -4, 0, "77.............."},        {-5, 2, 0, "..55............"},
    {INT32_MIN, 1, 0, "2211447744883366"},
};

TEST_P(DdFrameFrames, NumbersAreRightAlignedOrCentredInTheirField) {
  DDSURFACEDATA& strip = Painted(80, 4, 0, [](int32_t x, int32_t) { return DigitColour(x / 8); });
  for (const NumberRow& row : kNumberRows) {
    SCOPED_TRACE(row.value);
    DDSURFACEDATA& canvas = Canvas(64, 4);
    DDDrawNumber(&canvas, 0, 0, 8, 4, &strip, 0, 0, 0, row.value, row.digits, row.centre);
    const std::vector<uint32_t> p = Opaque(&canvas);
    std::string columns;
    for (int32_t c = 0; c < 16; ++c) {
      char ch = '.';
      for (int32_t d = 0; d < 10; ++d)
        if (p[static_cast<size_t>(c * 4)] == DigitColour(d)) ch = static_cast<char>('0' + d);
      columns += ch;
    }
    EXPECT_EQ(columns, row.columns);
  }
}

TEST_P(DdFrameFrames, AFrameIsFourBarsInsideItsRectangle) {
  // thickness, and the rows of a 10 x 8 frame at (1, 1) on 12 x 10.
  const std::pair<int32_t, std::vector<std::string>> kRows[] = {
      {1,
       {"............", ".##########.", ".#........#.", ".#........#.", ".#........#.",
        ".#........#.", ".#........#.", ".#........#.", ".##########.", "............"}},
      {3,
       {"............", ".##########.", ".##########.", ".##########.", ".###....###.",
        ".###....###.", ".##########.", ".##########.", ".##########.", "............"}},
      {0,
       {"............", "............", "............", "............", "............",
        "............", "............", "............", "............", "............"}},
  };
  for (const auto& [thickness, rows] : kRows) {
    SCOPED_TRACE(thickness);
    DDSURFACEDATA& canvas = Canvas(12, 10);
    DDDrawFrame(&canvas, 1, 1, 10, 8, thickness, 240);
    const std::vector<uint32_t> p = Opaque(&canvas);
    for (int32_t y = 0; y < 10; ++y) {
      std::string line;
      for (int32_t x = 0; x < 12; ++x)
        line += p[static_cast<size_t>(y * 12 + x)] == kFrameLine ? '#' : '.';
      EXPECT_EQ(line, rows[static_cast<size_t>(y)]) << "row " << y;
    }
  }
}

TEST_P(DdFrameFrames, AFrameKeepsWhatTheCallersOpenBatchHolds) {
  DDSURFACEDATA& canvas = Canvas(12, 10);
  DDBeginQuadBatch();
  DDFillRect(&canvas, 4, 4, 2, 2, 241);
  DDDrawFrame(&canvas, 0, 0, 12, 10, 1, 240);
  DDFillRect(&canvas, 7, 4, 2, 2, 241);
  DDEndQuadBatch();
  const std::vector<uint32_t> p = Opaque(&canvas);
  EXPECT_EQ(p[4 * 12 + 4], kText);
  EXPECT_EQ(p[4 * 12 + 7], kText);
  EXPECT_EQ(p[0], kFrameLine);
}

FONT_MODES(DdFrameFrames);

}  // namespace
