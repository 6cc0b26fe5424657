// Blits of both modes: transparency, stretching and mirroring, the pixel
// path of texture mode, and bad input.
#include <climits>

#include "tests/media/draw/blit_helpers.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/media_fixture.h"

namespace {

using Blits = MediaFixture;
using BlitsInEachMode = ModeFixture;

constexpr uint32_t kKey = 0xFF00FF;  // the transparent colour of these tests

// A 4 x 2 sprite: the key on the left column and the corner (3, 1).
uint32_t Sprite(int32_t x, int32_t y) {
  if (x == 0 || (x == 3 && y == 1)) return kKey;
  return uint32_t(0x10 * (x + 1)) << 16 | uint32_t(0x40 * (y + 1));
}

TEST_F(Blits, AnOpaqueBlitOfAKeyedSpriteShowsTheKeyOnTheBackBuffer) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSetTransmit(255, 0, 255);
  Write("sprite.bmp", Bmp24(4, 2, Sprite));
  DDSURFACEDATA sprite;
  ASSERT_EQ(DDCreateSurfaceFromFile(&sprite, "sprite.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0), 0);
  const uint32_t under = 0xFF203040;
  const struct {
    DDSURFACEDATA* target;
    int32_t flag;
    uint32_t keyed;  // what a keyed texel leaves
    bool queued;
  } rows[] = {
      {&g_DDBackBuffer, 0, 0xFF000000u | kKey, false},
      {&g_DDWorkSD, 0, 0x00000000u, false},  // transparent black elsewhere
      {&g_DDBackBuffer, 1, under, false},
      {&g_DDWorkSD, 1, under, false},
      {&g_DDBackBuffer, 0, 0xFF000000u | kKey, true},
      {&g_DDWorkSD, 0, 0x00000000u, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.target->szName + " flag " + std::to_string(r.flag) +
                 (r.queued ? " queued" : ""));
    Paint(r.target, [&](int32_t, int32_t) { return under; });
    if (r.queued) DDBeginQueue(0);
    DDBlt(r.target, 1, 1, 4, 2, &sprite, 0, 0, r.flag);
    if (r.queued) DDFlushQueue();
    EXPECT_EQ(Picture(6, 4, [&](int32_t x, int32_t y) { return At(r.target, x, y); }),
              Picture(6, 4, [&](int32_t x, int32_t y) {
                if (x < 1 || y < 1 || x > 4 || y > 2) return under;
                const uint32_t c = Sprite(x - 1, y - 1);
                return c == kKey ? r.keyed : 0xFF000000u | c;
              }));
  }
}

TEST_F(Blits, TextureQuadsSampleAtPixelCentres) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA src;
  // Column x, row y as 0xFF00xxyy.
  ASSERT_TRUE(MakePainted(&src, 8, 2, 0, [](int32_t x, int32_t y) {
    return 0xFF000000u | uint32_t(x) << 8 | uint32_t(y);
  }));
  const struct {
    const char* what;
    int32_t w, sx, sw;
    std::vector<int32_t> columns;
  } rows[] = {
      {"doubled", 8, 0, 4, {0, 0, 1, 1, 2, 2, 3, 3}},
      {"halved: the centre of each pair", 4, 0, 8, {1, 3, 5, 7}},
      {"mirrored", 4, 4, -4, {3, 2, 1, 0}},
      {"mirrored and doubled", 8, 8, -4, {7, 7, 6, 6, 5, 5, 4, 4}},
      {"three to two", 2, 0, 3, {0, 2}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Paint(&g_DDWorkSD, [](int32_t, int32_t) { return 0u; });
    DDStretchBlt(&g_DDWorkSD, 0, 0, r.w, 2, &src, r.sx, 0, r.sw, 2, 0);
    for (int32_t x = 0; x < r.w; ++x)
      EXPECT_EQ(At(&g_DDWorkSD, x, 1), 0xFF000001u | uint32_t(r.columns[size_t(x)]) << 8) << x;
    EXPECT_EQ(At(&g_DDWorkSD, r.w, 0), 0u);
  }
}

// Texture mode trades two alike render targets' pixels where a full-size
// opaque blit would copy them as they are (every alpha 255, the identity
// stage, the queue shut), the blit's picture then in the target; elsewhere
// it refuses and leaves both as they were.
TEST_F(Blits, TextureModeTradesPixelsWhereTheBlitWouldCopyThemAsTheyAre) {
  ASSERT_TRUE(Init(Mode::kTexture));
  const PixelFn under = [](int32_t, int32_t) { return 0xFF445566u; };
  const struct {
    const char* what;
    uint32_t alpha;  // of the source texel (2, 1)
    int32_t alphaOp;
    bool queued;
    bool trades;
  } rows[] = {
      {"every alpha 255", 0xFF, D3DTOP_SELECTARG1, false, true},
      {"one texel half clear", 0x80, D3DTOP_SELECTARG1, false, false},
      {"the alpha left out of the stage", 0xFF, D3DTOP_DISABLE, false, false},
      {"the queue open", 0xFF, D3DTOP_SELECTARG1, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const PixelFn from = [&](int32_t x, int32_t y) {
      return (x == 2 && y == 1 ? r.alpha : 0xFFu) << 24 | uint32_t(x * 16 + y);
    };
    DDSURFACEDATA to, src, blitted;
    ASSERT_TRUE(MakePainted(&to, 8, 4, 0, under));
    ASSERT_TRUE(MakePainted(&src, 8, 4, 0, from));
    ASSERT_TRUE(MakePainted(&blitted, 8, 4, 0, under));
    DDSetAlphaOp(r.alphaOp);
    DDBlt(&blitted, 0, 0, 8, 4, &src, 0, 0, 0);
    if (r.queued) DDBeginQueue(0);
    EXPECT_EQ(DDTradePixels(&to, &src), r.trades);
    if (r.queued) DDFlushQueue();
    DDResetAlphaOp();
    auto picture = [](DDSURFACEDATA* s) {
      return Picture(8, 4, [&](int32_t x, int32_t y) { return At(s, x, y); });
    };
    EXPECT_EQ(picture(&to), r.trades ? picture(&blitted) : Picture(8, 4, under));
    EXPECT_EQ(picture(&src), Picture(8, 4, r.trades ? under : from));
    DDReleaseSurface(&to);
    DDReleaseSurface(&src);
    DDReleaseSurface(&blitted);
  }
}

TEST_F(Blits, AnAliasDrawsItsFramesMirrored) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA sheet, view;
  ASSERT_TRUE(MakePainted(&sheet, 8, 1, 0, [](int32_t x, int32_t) { return 0xFF000000u + x; }));
  ASSERT_TRUE(DDCreateSurface(&view, 8, 1, 0, 0, 0, 1, 0));
  view.lpAlias = &sheet;
  view.nMirrorWidth = 4;
  DDBlt(&g_DDWorkSD, 0, 0, 4, 1, &view, 4, 0, 0);  // the second frame
  DDBlt(&g_DDWorkSD, 4, 0, 2, 1, &view, 0, 0, 0);  // the left half of the first
  const std::vector<uint32_t> expected = {7, 6, 5, 4, 3, 2};
  for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(At(&g_DDWorkSD, x, 0), 0xFF000000u + expected[x]);
}

TEST_F(Blits, APlainTextureIsCopiedPixelByPixel) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA src, plain;
  ASSERT_TRUE(DDCreateSurface(&src, 8, 1, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&plain, 8, 1, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  // Half-transparent texels with an alpha-0 one at column 2.
  Paint(&src, [](int32_t x, int32_t) { return x == 2 ? 0x00ABCDEFu : 0x80000000u + x; });
  const struct {
    const char* what;
    DDSURFACEDATA* target;
    int32_t w, sx, sw, flag;
    std::vector<uint32_t> expected;  // columns 0..3 of the target, 0x55 untouched
  } rows[] = {
      {"no blending: the back buffer gets the colour, opaque",
       &g_DDBackBuffer,
       4,
       0,
       4,
       0,
       {0xFF000000, 0xFF000001, 0xFFABCDEF, 0xFF000003}},
      {"a plain texture keeps the texel",
       &plain,
       4,
       0,
       4,
       0,
       {0x80000000, 0x80000001, 0x00ABCDEF, 0x80000003}},
      {"transparent: alpha 0 left out",
       &plain,
       4,
       0,
       4,
       1,
       {0x80000000, 0x80000001, 0x55, 0x80000003}},
      {"halved: positions truncated",
       &plain,
       4,
       0,
       8,
       0,
       {0x80000000, 0x00ABCDEF, 0x80000004, 0x80000006}},
      {"mirrored: read backwards from the start - 1",
       &plain,
       4,
       8,
       -4,
       0,
       {0x80000007, 0x80000006, 0x80000005, 0x80000004}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Paint(r.target, [](int32_t, int32_t) { return 0x55u; });
    DDStretchBlt(r.target, 0, 0, r.w, 1, &src, r.sx, 0, r.sw, 1, r.flag);
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(At(r.target, x, 0), r.expected[size_t(x)]) << x;
  }
}

TEST_F(Blits, SurfaceModeCopiesRawValuesAndComparesTheKey) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSetTransmit(255, 0, 255);
  DDSURFACEDATA keyed, plain;
  // The spare byte differs from pixel to pixel; it is copied, never compared.
  auto f = [](int32_t x, int32_t) { return x % 2 ? 0x11FF00FFu : 0x22000000u + x; };
  ASSERT_TRUE(MakePainted(&keyed, 6, 1, 1, f));
  ASSERT_TRUE(MakePainted(&plain, 6, 1, 0, f));
  const struct {
    const char* what;
    DDSURFACEDATA* src;
    int32_t w, sw, flag;
    std::vector<uint32_t> expected;
  } rows[] = {
      {"opaque", &keyed, 4, 4, 0, {0x22000000, 0x11FF00FF, 0x22000002, 0x11FF00FF}},
      {"keyed", &keyed, 4, 4, 1, {0x22000000, 0x7, 0x22000002, 0x7}},
      {"a surface without a key is copied whole",
       &plain,
       4,
       4,
       1,
       {0x22000000, 0x11FF00FF, 0x22000002, 0x11FF00FF}},
      {"stretched, sampled at pixel centres",
       &keyed,
       3,
       6,
       0,
       {0x11FF00FF, 0x11FF00FF, 0x11FF00FF, 0x7}},
      {"a source given backwards draws nothing", &keyed, 4, -4, 0, {0x7, 0x7, 0x7, 0x7}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Paint(&g_DDBackBuffer, [](int32_t, int32_t) { return 0x7u; });
    DDStretchBlt(&g_DDBackBuffer, 0, 0, r.w, 1, r.src, r.sw < 0 ? 4 : 0, 0, r.sw, 1, r.flag);
    for (int32_t x = 0; x < 4; ++x)
      EXPECT_EQ(At(&g_DDBackBuffer, x, 0), r.expected[size_t(x)]) << x;
  }
}

TEST_P(BlitsInEachMode, ABlitOntoItselfReadsThePictureAsItWas) {
  ASSERT_TRUE(Init(GetParam()));
  DDSURFACEDATA s;
  ASSERT_TRUE(MakePainted(&s, 6, 1, 0, [](int32_t x, int32_t) { return 0xFF000000u + x; }));
  DDBlt(&s, 1, 0, 5, 1, &s, 0, 0, 0);
  EXPECT_EQ(Picture(6, 1, [&](int32_t x, int32_t y) { return At(&s, x, y); }),
            (std::vector<uint32_t>{0xFF000000, 0xFF000000, 0xFF000001, 0xFF000002, 0xFF000003,
                                   0xFF000004}));
}

TEST_P(BlitsInEachMode, BadInputDrawsNothingAndNeverCrashes) {
  ASSERT_TRUE(Init(GetParam()));
  DDSURFACEDATA src, empty, released;
  ASSERT_TRUE(MakePainted(&src, 4, 4, 0, [](int32_t, int32_t) { return 0xFF123456u; }));
  ASSERT_TRUE(MakePainted(&released, 4, 4, 0, [](int32_t, int32_t) { return 0xFF123456u; }));
  DDReleaseSurface(&released);
  DDSURFACEDATA* back = &g_DDBackBuffer;
  Paint(back, [](int32_t, int32_t) { return 0xFF000000u; });
  const std::vector<uint32_t> before = Raw(back);
  const struct {
    DDSURFACEDATA* dst;
    DDSURFACEDATA* src;
    int32_t x, y, w, h, sx, sy, sw, sh;
  } rows[] = {
      {nullptr, &src, 0, 0, 4, 4, 0, 0, 4, 4},
      {back, nullptr, 0, 0, 4, 4, 0, 0, 4, 4},
      {back, &empty, 0, 0, 4, 4, 0, 0, 4, 4},
      {back, &released, 0, 0, 4, 4, 0, 0, 4, 4},
      {&released, &src, 0, 0, 4, 4, 0, 0, 4, 4},
      {back, &src, 0, 0, 0, 4, 0, 0, 4, 4},
      {back, &src, 0, 0, -4, 4, 0, 0, 4, 4},
      {back, &src, 0, 0, 4, 4, 0, 0, 0, 4},
      {back, &src, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, 4, 4},
      {back, &src, INT32_MIN, INT32_MIN, 4, 4, 0, 0, 4, 4},
      {back, &src, 0, 0, 4, 4, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {back, &src, 0, 0, 4, 4, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
      {back, &src, 64, 48, 4, 4, 0, 0, 4, 4},
      {back, &src, -4, -4, 4, 4, 0, 0, 4, 4},
      {back, &src, 0, 0, 4, 4, 4, 4, 4, 4},
      {back, &src, INT32_MAX, 0, 2, 2, 0, 0, 1, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h << " <- "
                                      << r.sx << "," << r.sy << " " << r.sw << "x" << r.sh);
    DDStretchBlt(r.dst, r.x, r.y, r.w, r.h, r.src, r.sx, r.sy, r.sw, r.sh, 0);
    DDStretchBlt(r.dst, r.x, r.y, r.w, r.h, r.src, r.sx, r.sy, r.sw, r.sh, 1);
    EXPECT_EQ(Raw(back), before);
  }
  // A huge stretch that does land is cut to the target.
  DDStretchBlt(back, -1000000, -1000000, INT32_MAX, INT32_MAX, &src, 0, 0, 4, 4, 0);
  EXPECT_EQ(Raw(back), std::vector<uint32_t>(64 * 48, 0xFF123456u));
}

INSTANTIATE_TEST_SUITE_P(Modes, BlitsInEachMode, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
