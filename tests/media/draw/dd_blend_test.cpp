// Texture mode's blend state: each colour and alpha operation on one texel
// over one pixel, the extremes exact, and the texture factor.
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"

namespace {

using Blending = MediaFixture;

struct BlendCase {
  const char* what;
  uint32_t texel, under, diffuse;
  int32_t colorOp, alphaOp;
  bool onBackBuffer;  // X8R8G8B8: the spare byte stays 0xFF
  uint32_t expected;
};

// Products and blends are (x * y + 127) / 255 per component.
const BlendCase kRows[] = {
    {"opaque texel, white diffuse: the texel", 0xFF123456, 0xFF654321, 0xFFFFFFFF, D3DTOP_MODULATE,
     D3DTOP_SELECTARG1, false, 0xFF123456},
    {"alpha 0: the pixel as it was", 0x00123456, 0x80654321, 0xFFFFFFFF, D3DTOP_MODULATE,
     D3DTOP_SELECTARG1, false, 0x80654321},
    {"alpha 128 over blue, alpha blended too", 0x80FF0000, 0xFF0000FF, 0xFFFFFFFF, D3DTOP_MODULATE,
     D3DTOP_SELECTARG1, false, 0xBF80007F},
    {"alpha 128 on the back buffer", 0x80FF0000, 0xFF0000FF, 0xFFFFFFFF, D3DTOP_MODULATE,
     D3DTOP_SELECTARG1, true, 0xFF80007F},
    {"half-translucent diffuse with alpha MODULATE", 0xFF204060, 0xFF000000, 0x80FFFFFF,
     D3DTOP_MODULATE, D3DTOP_MODULATE, true, 0xFF102030},
    {"diffuse alpha 0: nothing drawn", 0xFF204060, 0xFF0A0B0C, 0x00FFFFFF, D3DTOP_MODULATE,
     D3DTOP_MODULATE, true, 0xFF0A0B0C},
    {"MODULATE by grey", 0xFFC08040, 0xFF000000, 0xFF808080, D3DTOP_MODULATE, D3DTOP_SELECTARG1,
     true, 0xFF604020},
    {"ADD saturates", 0xFFC08040, 0xFF000000, 0xFF808080, D3DTOP_ADD, D3DTOP_SELECTARG1, true,
     0xFFFFFFC0},
    {"SUBTRACT stops at 0", 0xFFC08040, 0xFF000000, 0xFF808080, D3DTOP_SUBTRACT, D3DTOP_SELECTARG1,
     true, 0xFF400000},
    {"ADD keeps the texel's transparency", 0x00C08040, 0xFF0A0B0C, 0xFF808080, D3DTOP_ADD,
     D3DTOP_SELECTARG1, true, 0xFF0A0B0C},
    {"SELECTARG2: the vertex colour in the texel's shape", 0xFFC08040, 0xFF000000, 0x00336699,
     D3DTOP_SELECTARG2, D3DTOP_SELECTARG1, true, 0xFF336699},
    {"colour DISABLE: the vertex colour", 0xFFC08040, 0xFF000000, 0x00336699, D3DTOP_DISABLE,
     D3DTOP_SELECTARG1, true, 0xFF336699},
    {"alpha DISABLE: the vertex alpha, so keyed texels show", 0x00112233, 0xFF0A0B0C, 0xFFFFFFFF,
     D3DTOP_MODULATE, D3DTOP_DISABLE, false, 0xFF112233},
    {"alpha SELECTARG2: the vertex alpha", 0xFF112233, 0xFF000000, 0x00FFFFFF, D3DTOP_MODULATE,
     D3DTOP_SELECTARG2, true, 0xFF000000},
    {"an operation not modelled draws as SELECTARG1", 0x80112233, 0xFF000000, 0x12345678, 99, 99,
     false, 0xBF09111A},
};

TEST_F(Blending, EveryOperationOnOneTexel) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA src;
  ASSERT_TRUE(DDCreateSurface(&src, 1, 1, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  for (const BlendCase& r : kRows) {
    SCOPED_TRACE(r.what);
    DDSURFACEDATA* dst = r.onBackBuffer ? &g_DDBackBuffer : &g_DDWorkSD;
    Paint(&src, [&](int32_t, int32_t) { return r.texel; });
    Paint(dst, [&](int32_t, int32_t) { return r.under; });
    DDSetDiffuse(r.diffuse);
    DDSetColorOp(r.colorOp);
    DDSetAlphaOp(r.alphaOp);
    DDBlt(dst, 2, 1, 1, 1, &src, 0, 0, 1);
    DDResetDiffuse();
    DDResetColorOp();
    DDResetAlphaOp();
    EXPECT_EQ(At(dst, 2, 1), r.expected) << std::hex << At(dst, 2, 1);
    EXPECT_EQ(At(dst, 1, 1), r.under);
  }
}

TEST_F(Blending, TheTextureFactorBlendsByItsAlpha) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA src;
  ASSERT_TRUE(MakePainted(&src, 1, 1, 0, [](int32_t, int32_t) { return 0xFFFF0000u; }));
  const struct {
    uint32_t factor, expected;
  } rows[] = {
      {0x40000000, 0xFF4000BF},  // 255 x 64 / 255 red, 255 x 191 / 255 blue
      {0xFF000000, 0xFFFF0000},  // all texel
      {0x00000000, 0xFF0000FF},  // all vertex colour
  };
  for (const auto& r : rows) {
    g_lpDevice->dwTextureFactor = r.factor;
    DDBltEx(&g_DDBackBuffer, 0, 0, 1, 1, &src, 0, 0, 1,
            DDBLTEXPARAM{0xFF0000FF, D3DTOP_BLENDFACTORALPHA});
    EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), r.expected) << std::hex << r.factor;
  }
  // The per-blit values are reset afterwards.
  EXPECT_EQ(lpDTCon->dwDiffuse, 0xFFFFFFFFu);
  EXPECT_EQ(lpDTCon->nColorOp, D3DTOP_MODULATE);
}

TEST_F(Blending, TheBlendStateIsTextureModesAlone) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSetDiffuse(0x12345678);  // nothing to set: no crash, no effect
  DDSetColorOp(D3DTOP_ADD);
  DDSetAlphaOp(D3DTOP_DISABLE);
  DDResetDiffuse();
  DDSURFACEDATA src;
  ASSERT_TRUE(MakePainted(&src, 2, 1, 0, [](int32_t x, int32_t) { return 0x00102030u + x; }));
  DDBltEx(&g_DDBackBuffer, 0, 0, 2, 1, &src, 0, 0, 0, DDBLTEXPARAM{0xFF808080, D3DTOP_ADD});
  EXPECT_EQ(At(&g_DDBackBuffer, 0, 0), 0x00102030u);
  EXPECT_EQ(At(&g_DDBackBuffer, 1, 0), 0x00102031u);
}

}  // namespace
