#include "media/draw/dd_fill.h"

#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

namespace {

using Fills = MediaFixture;
using FillsInEachMode = ModeFixture;

// A picture drawn as text: '#' is `on`, anything else `off`.
std::vector<uint32_t> Art(const std::vector<std::string>& rows, uint32_t on, uint32_t off) {
  std::vector<uint32_t> out;
  for (const std::string& row : rows)
    for (char c : row) out.push_back(c == '#' ? on : off);
  return out;
}

TEST_F(Fills, AKeyedRenderTargetFilledWithItsTransparentValueBecomesTransparent) {
  ASSERT_TRUE(Init(Mode::kTexture));
  g_Palette[5] = PALETTEENTRY{0x11, 0x22, 0x33, 0};
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 4, 3, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  DDFillSurface(&s, 5);
  DDFillRect(&s, 1, 1, 2, 5, 0);  // palette 0: the transparent value, cut at the bottom
  EXPECT_EQ(Raw(&s), Art({"....", ".##.", ".##."}, 0u, 0xFF112233u));
}

TEST_F(Fills, ColourZeroOnARenderTargetWithoutKeyChangesNothing) {
  ASSERT_TRUE(Init(Mode::kTexture));
  g_Palette[5] = PALETTEENTRY{0x11, 0x22, 0x33, 0};
  for (DDSURFACEDATA* s : {&g_DDWorkSD, &g_DDBackBuffer}) {
    DDFillSurface(s, 5);
    const std::vector<uint32_t> before = Raw(s);
    DDFillRect(s, 0, 0, 10, 10, 0);
    DDFillSurface(s, 0);
    EXPECT_EQ(Raw(s), before) << s->szName;
  }
}

TEST_F(Fills, RenderTargetFillsBlendByTheirAlpha) {
  ASSERT_TRUE(Init(Mode::kTexture));
  const struct {
    DDSURFACEDATA* surface;
    uint32_t under;
    uint32_t colour;
    uint32_t result;
  } rows[] = {
      // (x * a + y * (255 - a) + 127) / 255 on every component.
      {&g_DDWorkSD, 0xFF0000FFu, 0x80FF0000u, 0xBF80007Fu},
      {&g_DDWorkSD, 0x00000000u, 0xFF102030u, 0xFF102030u},
      // The back buffer has no alpha: its spare byte stays 0xFF.
      {&g_DDBackBuffer, 0xFF000000u, 0x80FF0000u, 0xFF800000u},
  };
  for (const auto& r : rows) {
    r.surface->lpDT->lpSurface->Fill(r.under);
    DDFillRectColor(r.surface, 0, 0, 1, 1, r.colour);
    EXPECT_EQ(Raw(r.surface)[0], r.result) << std::hex << r.colour;
    EXPECT_EQ(Raw(r.surface)[1], r.under) << std::hex << r.colour;
  }
}

TEST_F(Fills, PlainTexturesTakeTheValueAsItStands) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 2, 1, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  DDFillRectColor(&s, 1, 0, 1, 1, 0x80FF0000u);
  EXPECT_EQ(Raw(&s), (std::vector<uint32_t>{0u, 0x80FF0000u}));
}

TEST_F(Fills, SurfaceModeFillsAreClippedToTheSurface) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 5, 4, 0, 1, 0, 0, 0));
  g_Palette[9] = PALETTEENTRY{0xAA, 0xBB, 0xCC, 0};
  DDFillRect(&s, -2, 2, 4, 9, 9);
  DDFillRect(&s, 4, -100, 2147483647, 101, 9);
  DDFillRect(&s, 2, 0, -1, 3, 9);  // negative width: nothing
  EXPECT_EQ(Raw(&s), Art({"....#", ".....", "##...", "##..."}, 0x00AABBCCu, 0u));
}

// The transparent fill: in surface mode a keyed surface takes its own key
// (an index at 8 bits), not palette entry 0, and a surface without a key
// palette number 0; texture mode clears a keyed render target as palette
// number 0 does.
TEST_F(Fills, TheTransparentFillIsWhatTheKeyLeavesOut) {
  const struct {
    const char* what;
    int32_t d3d, bpp, windowed;
    uint32_t key;  // the transparent value set
  } runs[] = {{"surface 32", 0, 32, 1, 0xFF00FFu},
              {"surface 16", 0, 16, 0, 0xF81Fu},
              {"surface 8", 0, 8, 0, 5u},
              {"texture 32", 1, 32, 1, 0u}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    DDRelease();
    ASSERT_TRUE(DDInit(run.d3d, g_hMainWindow, 64, 48, run.bpp, 0, run.windowed, 1, 60, 0,
                       nullptr, nullptr, 0));
    g_Palette[0] = PALETTEENTRY{3, 7, 11, 0};
    if (run.d3d == 0) {
      g_DDTransmit = run.key;
      ASSERT_NE(PalNumToRGB(0), run.key);
    }
    for (const int32_t keyed : {1, 0}) {
      if (run.d3d != 0 && !keyed) continue;  // colour 0 blends to nothing there
      DDSURFACEDATA s;
      ASSERT_TRUE(DDCreateSurface(&s, 3, 2, keyed, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
      const uint32_t fill = keyed ? run.key : PalNumToRGB(0);
      Paint(&s, [](int32_t, int32_t) { return 0x21u; });
      DDFillRectTransparent(&s, 1, 0, 5, 5);
      EXPECT_EQ(Raw(&s), Art({".##", ".##"}, fill, 0x21u)) << keyed;
      DDFillSurfaceTransparent(&s);
      EXPECT_EQ(Raw(&s), Art({"###", "###"}, fill, 0x21u)) << keyed;
      DDReleaseSurface(&s);
    }
  }
}

TEST_P(FillsInEachMode, PixelsAndCircles) {
  ASSERT_TRUE(Init(GetParam()));
  g_Palette[3] = PALETTEENTRY{0, 0, 0xFF, 0};
  const uint32_t on = GetParam() == Mode::kTexture ? 0xFF0000FFu : 0x000000FFu;
  const uint32_t off = 0;
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 9, 9, 0, 1, DTMEMORYTYPE_SYSTEM, 0, 0));
  DDCircle(&s, 4, 4, 3, 3);
  EXPECT_EQ(Raw(&s), Art({".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.",
                          ".#.....#.", "..#...#..", "...###...", "........."},
                         on, off));
  DDFillSurfaceColor(&s, off);
  DDCircle(&s, 0, 0, 2, 3);  // partly outside
  DDCircle(&s, 4, 4, 0, 3);  // nothing
  DDPutPixel(&s, 8, 8, 3);
  DDPutPixel(&s, 9, 8, 3);  // outside
  DDPutPixel(&s, -1, 0, 3);
  EXPECT_EQ(Raw(&s), Art({"..#......", "..#......", "##.......", ".........", ".........",
                          ".........", ".........", ".........", "........#"},
                         on, off));
}

INSTANTIATE_TEST_SUITE_P(Modes, FillsInEachMode, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
