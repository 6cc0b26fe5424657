#include "media/draw/surface_lock.h"

#include "media/draw/quad_raster.h"

#include "platform/cp932_literal.h"
#include "tests/media/media_fixture.h"

namespace {

using Locks = MediaFixture;

PIXELRULES Rules(bool texture, int32_t bpp, bool fullScreenBack = false) {
  PIXELRULES r;
  r.bTexture = texture;
  r.nBpp = bpp;
  r.bFullScreenBack = fullScreenBack;
  r.dwTransmit = bpp == 32 ? 0x00FF00FFu : 0xF81Fu;
  if (texture) {
    r.fmtTexture = PIXELFORMATINFO{10, 5, 0, 15, 31, 31, 31, 1};
    r.fmtBack = PIXELFORMATINFO{11, 5, 0, 16, 31, 63, 31, 0};
  } else {
    r.fmtTexture = PixelFormatFromMasks(0xF800, 0x07E0, 0x001F, 0);
  }
  return r;
}

TEST(PixelRules, TransparencyOfSourcePixelsInTextureMode) {
  const struct {
    int32_t bpp;
    uint32_t pixel;
    bool transparent;
  } rows[] = {{32, 0x00000000u, true},  {32, 0x00FFFFFFu, true}, {32, 0x01000000u, false},
              {32, 0xFF000000u, false}, {16, 0x0000, true},      {16, 0x1FFF, true},
              {16, 0x2000, false},      {16, 0x8000, false},     {16, 0xA000, false}};
  for (const auto& r : rows)
    EXPECT_EQ(IsTransparentPixel(Rules(true, r.bpp), r.pixel), r.transparent)
        << r.bpp << " " << std::hex << r.pixel;
}

TEST(PixelRules, TransparencyOfSourcePixelsInSurfaceMode) {
  const struct {
    int32_t bpp;
    uint32_t pixel;
    bool transparent;
  } rows[] = {{32, 0x00FF00FFu, true},  {32, 0xFFFF00FFu, false}, {32, 0x00FF00FEu, false},
              {32, 0x00000000u, false}, {16, 0xF81F, true},       {16, 0xF81E, false}};
  for (const auto& r : rows)
    EXPECT_EQ(IsTransparentPixel(Rules(false, r.bpp), r.pixel), r.transparent)
        << r.bpp << " " << std::hex << r.pixel;
}

TEST(PixelRules, WritingAComputedColour) {
  const struct {
    const char* what;
    PIXELRULES rules;
    uint32_t old;
    uint32_t r, g, b;
    uint32_t written;
  } rows[] = {
      {"texture 32: alpha 255", Rules(true, 32), 0x12345678u, 1, 2, 3, 0xFF010203u},
      {"surface 32: fourth byte kept", Rules(false, 32), 0x12345678u, 1, 2, 3, 0x12010203u},
      {"texture 16: A1R5G5B5 with alpha", Rules(true, 16), 0, 31, 0, 1, 0xFC01u},
      {"texture 16, full-screen back: R5G6B5, green doubled", Rules(true, 16, true), 0, 31, 31, 31,
       0xFFDFu},
      {"surface 16: the screen's format", Rules(false, 16), 0, 31, 63, 0, 0xFFE0u},
  };
  for (const auto& r : rows)
    EXPECT_EQ(ComposePixel(r.rules, r.old, r.r, r.g, r.b), r.written) << r.what;
}

TEST_F(Locks, RulesOfTheRunningLayerAtThirtyTwoBits) {
  const struct {
    Mode mode;
    uint32_t pixel;
    bool transparent;
  } sources[] = {{Mode::kTexture, 0x00FF00FFu, true},  {Mode::kTexture, 0x00123456u, true},
                 {Mode::kTexture, 0xFFFF00FFu, false}, {Mode::kTexture, 0x7F000000u, false},
                 {Mode::kSurface, 0x00FF00FFu, true},  {Mode::kSurface, 0x00123456u, false},
                 {Mode::kSurface, 0xFFFF00FFu, false}, {Mode::kSurface, 0x00000000u, false}};
  const struct {
    Mode mode;
    uint32_t old;
    uint32_t written;  // for the colour (1, 2, 3)
  } writes[] = {{Mode::kTexture, 0x00000000u, 0xFF010203u},
                {Mode::kTexture, 0x7FFFFFFFu, 0xFF010203u},
                {Mode::kSurface, 0x00000000u, 0x00010203u},
                {Mode::kSurface, 0xAB000000u, 0xAB010203u}};
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    ASSERT_TRUE(Init(mode));
    DDSetTransmit(255, 0, 255);
    const PIXELRULES rules = DDPixelRules(&g_DDWorkSD);
    for (const auto& r : sources)
      if (r.mode == mode) {
        EXPECT_EQ(IsTransparentPixel(rules, r.pixel), r.transparent) << std::hex << r.pixel;
      }
    for (const auto& r : writes)
      if (r.mode == mode) {
        EXPECT_EQ(ComposePixel(rules, r.old, 1, 2, 3), r.written) << std::hex << r.old;
      }
    DDRelease();
  }
}

TEST_F(Locks, TheBackBufferAliasesAndTheVirtualBackBuffer) {
  ASSERT_TRUE(Init(Mode::kTexture));
  {
    cSurfaceLock lock(&g_DDBackBuffer);
    ASSERT_TRUE(lock.Locked());
    EXPECT_EQ(lock.m_lpSD, &g_DDBackBuffer);
    EXPECT_EQ(lock.m_pBits, g_lpDevice->lpBackBuffer->Bits());
    EXPECT_EQ(lock.m_nPitch, 64);
    EXPECT_EQ(lock.m_nBpp, 32);
    EXPECT_EQ(lock.m_nBytes, 4);
  }
  lpDTCon->bVirtual = 1;
  {
    cSurfaceLock lock(&g_DDBackBuffer);
    EXPECT_EQ(lock.m_lpSD, &g_DDVirBackBuffer);
  }
  lpDTCon->bVirtual = 0;
  DDSURFACEDATA alias;
  ASSERT_TRUE(DDCreateSurface(&alias, 64, 48, 0, 0, 0, 1, 0));
  alias.lpAlias = &g_DDWorkSD;
  cSurfaceLock lock(&alias);
  EXPECT_EQ(lock.m_lpSD, &g_DDWorkSD);
  lock.Unlock();
  EXPECT_EQ(lock.m_lpSD, nullptr);
  EXPECT_EQ(lock.m_pBits, nullptr);
  lock.Unlock();  // the second time does nothing
  EXPECT_FALSE(lock.Locked());
}

TEST_F(Locks, WritesBelongInsideTheLogicalSize) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 3, 2, 0, 1, 0, 0, 0));
  s.nWidth = 2;  // the logical size may be smaller than the pixels
  cSurfaceLock lock(&s);
  ASSERT_TRUE(lock.Locked());
  EXPECT_TRUE(lock.Inside(1, 1));
  EXPECT_FALSE(lock.Inside(2, 0));
  EXPECT_FALSE(lock.Inside(0, 2));
  EXPECT_FALSE(lock.Inside(-1, 0));
  EXPECT_EQ(lock.m_nPitch, 3);
}

TEST_F(Locks, NothingToLock) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    ASSERT_TRUE(Init(mode));
    DDSURFACEDATA never;
    cSurfaceLock a(&never);
    EXPECT_FALSE(a.Locked());
    cSurfaceLock b(nullptr);
    EXPECT_FALSE(b.Locked());
    DDRelease();
  }
  cSurfaceLock c(&g_DDBackBuffer);  // no layer
  EXPECT_FALSE(c.Locked());
}

TEST_F(Locks, TheSurfaceModeLockIsRefusedInTextureMode) {
  ASSERT_TRUE(Init(Mode::kTexture));
  void* bits = &bits;
  EXPECT_TRUE(DDLock(&g_DDBackBuffer, nullptr, &bits, 32));
  EXPECT_EQ(bits, &bits);
  EXPECT_NE(DebugLog().find("D3DではDDLockは未対応\r\n"_sj), std::string::npos);
  DDRelease();
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSURFACEDESC desc;
  EXPECT_TRUE(DDLock(&g_DDBackBuffer, &desc, &bits, 32));
  EXPECT_EQ(desc.lPitch, 64 * 4);
  EXPECT_EQ(desc.dwHeight, 48);
  EXPECT_EQ(bits, desc.lpSurface);
}

// What a draw keeps about a surface's pixels (its alpha summary) does not
// outlive what is written through a lock.
TEST_F(Locks, WritesThroughALockReachTheNextDraw) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 64, 48, 0, 0, 0, 0, 0));
  ASSERT_TRUE(s.lpDT && s.lpDT->lpSurface);
  const cPixelSurface& pixels = *s.lpDT->lpSurface;
  auto target = cPixelSurface::Make(64, 48, FMT_A8R8G8B8);
  const QUADRECT all{0, 0, 64, 48, 0, 0, 64, 48};
  cSurfaceLock lock(&s);
  ASSERT_TRUE(lock.Locked());
  for (int32_t round = 0; round < 3; ++round)  // clear: nothing is drawn
    DrawTexturedQuad(*target, 64, 48, all, pixels, TEXSTAGE{});
  EXPECT_EQ(target->Row32(5)[7], 0u);
  lock.Put(7, 5, 0xFF00FF00u);
  lock.Unlock();
  DrawTexturedQuad(*target, 64, 48, all, pixels, TEXSTAGE{});
  EXPECT_EQ(target->Row32(5)[7], 0xFF00FF00u);
}

}  // namespace
