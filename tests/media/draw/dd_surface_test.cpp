#include "media/draw/dd_surface.h"

#include <list>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "tests/media/media_fixture.h"
#include "tests/support/utf8.h"

namespace {

using Surfaces = MediaFixture;

TEST_F(Surfaces, EmptySurfacesOfEachKind) {
  struct Row {
    const char* name;
    Mode mode;
    int32_t memType;
    int32_t alias;
    int32_t renderTarget;  // texture mode
    bool listed;
    uint32_t pixel;  // every pixel after creation
    int32_t keyed = 1;
  };
  const Row rows[] = {
      {"render target", Mode::kTexture, DTMEMORYTYPE_VIDEO_RT, 0, 1, true, 0xFFFF00FFu},
      {"unsupported type", Mode::kTexture, DTMEMORYTYPE_VIDEO_NORT, 0, 1, true, 0xFFFF00FFu},
      {"plain texture", Mode::kTexture, DTMEMORYTYPE_SYSTEM, 0, 0, true, 0u},
      {"alias", Mode::kTexture, DTMEMORYTYPE_VIDEO_RT, 1, 0, false, 0u},
      // Surface mode: a keyed surface starts as its key, as a render
      // target starts as the transparent colour; others as palette 0.
      {"surface mode", Mode::kSurface, 0, 0, 0, false, 0x00FF00FFu},
      {"surface mode, no key", Mode::kSurface, 0, 0, 0, false, 0x00010203u, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(Init(r.mode));
    g_Palette[0] = PALETTEENTRY{1, 2, 3, 0};
    DDSetTransmit(255, 0, 255);
    DDSURFACEDATA s;
    s.szName = "Mine";
    ASSERT_TRUE(DDCreateSurface(&s, 5, 3, r.keyed, 1, r.memType, r.alias, 0));
    EXPECT_EQ(s.nWidth, 5);
    EXPECT_EQ(s.nHeight, 3);
    EXPECT_EQ(s.nTexWidth, 5);
    EXPECT_EQ(s.nTexHeight, 3);
    EXPECT_EQ(s.nMemoryType, 1);
    const bool listed =
        std::find(g_SurfaceList.begin(), g_SurfaceList.end(), &s) != g_SurfaceList.end();
    EXPECT_EQ(listed, r.listed);
    if (r.mode == Mode::kTexture) {
      EXPECT_EQ(s.szName, "OffScreen");
      EXPECT_EQ(s.szFileName, "E");
      EXPECT_EQ(s.lpDT->bColorKey, 1);
      EXPECT_EQ(s.lpDT->bRenderTarget, r.renderTarget);
      EXPECT_EQ(s.lpDT->nID, r.alias ? 0 : 3);
      EXPECT_EQ(lpDTCon->nNextID, r.alias ? 3 : 4);
      if (r.alias) {
        EXPECT_FALSE(s.lpDT->lpSurface);
        DDRelease();
        continue;
      }
    } else {
      EXPECT_EQ(s.szName, "Mine");
      EXPECT_EQ(s.lpDDraw->bColorKey, r.keyed);
      EXPECT_EQ(s.lpDDraw->dwColorKey, 0x00FF00FFu);
    }
    EXPECT_EQ(Raw(&s), std::vector<uint32_t>(15, r.pixel));
    DDReleaseSurface(&s);
    DDRelease();
  }
}

// A scratch surface is made as any other of its kind, but its pixels are
// left as memory gives them (0), not cleared; what is filled in reads back.
TEST_F(Surfaces, AScratchSurfaceIsNotCleared) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(mode == Mode::kTexture ? "texture" : "surface");
    ASSERT_TRUE(Init(mode));
    g_Palette[0] = PALETTEENTRY{1, 2, 3, 0};
    DDSetTransmit(255, 0, 255);
    DDSURFACEDATA cleared, scratch;
    ASSERT_TRUE(DDCreateSurface(&cleared, 5, 3, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDCreateScratchSurface(&scratch, 5, 3, 1, DTMEMORYTYPE_VIDEO_RT));
    EXPECT_NE(Raw(&cleared), std::vector<uint32_t>(15, 0u));
    EXPECT_EQ(Raw(&scratch), std::vector<uint32_t>(15, 0u));
    EXPECT_EQ(scratch.nWidth, 5);
    EXPECT_EQ(scratch.nHeight, 3);
    if (mode == Mode::kTexture) {
      EXPECT_EQ(scratch.lpDT->bRenderTarget, 1);
      EXPECT_EQ(scratch.lpDT->bColorKey, 1);
      EXPECT_EQ(scratch.lpDT->nID, cleared.lpDT->nID + 1);
      EXPECT_EQ(g_SurfaceList.back(), &scratch);
    }
    DDFillSurfaceColor(&scratch, 0xFF112233u);
    DDFillSurfaceColor(&cleared, 0xFF112233u);
    EXPECT_EQ(Raw(&scratch), Raw(&cleared));
    DDReleaseSurface(&scratch);
    DDReleaseSurface(&cleared);
    DDRelease();
  }
}

TEST_F(Surfaces, TextureFailuresAndTheirTexts) {
  ASSERT_TRUE(Init(Mode::kTexture));
  lpDTCon->strTextureAdvice = "テクスチャの作成に失敗しました！"_sj;
  DDSURFACEDATA s;
  // A render target the device refuses fails without a word.
  EXPECT_FALSE(DDCreateSurface(&s, 0, 10, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  EXPECT_EQ(Report(), "VSync : 0\r\nDevice HAL-HARD\r\nX8R8G8B8\r\n");
  // A plain texture that cannot be made closes the program after the advice.
  EXPECT_FALSE(DDCreateSurface(&s, 10, 0, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  EXPECT_NE(Report().find("D3DXCreateTexture Err hr = 8876086c\r\n"), std::string::npos);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"テクスチャの作成に失敗しました！"));
  ASSERT_EQ(WindowContext().queue.size(), 1u);
  EXPECT_EQ(WindowContext().queue[0].message, WM_CLOSE);
  EXPECT_TRUE(std::find(g_SurfaceList.begin(), g_SurfaceList.end(), &s) == g_SurfaceList.end());
}

TEST_F(Surfaces, SurfaceModeFailuresAndTheirTexts) {
  ASSERT_TRUE(Init(Mode::kSurface));
  DDSURFACEDATA s;
  EXPECT_FALSE(DDCreateSurface(&s, -1, 10, 0, 1, 0, 0, 0));
  EXPECT_FALSE(DDCreateSurface(&s, 10, 100000, 0, 0, 0, 0, 0));
  EXPECT_EQ(Report(),
            "VSync : 0\r\nCreateSurface System Err\r\nCreateSurface Video -> System Err\r\n");
}

TEST_F(Surfaces, TextureSizesOnDevicesWithRules) {
  ASSERT_TRUE(Init(Mode::kTexture));
  const struct {
    int32_t pow2, square, w, h, outW, outH;
  } rows[] = {{0, 0, 100, 60, 100, 60},  {1, 0, 100, 60, 128, 64}, {1, 1, 100, 60, 128, 128},
              {0, 1, 100, 60, 100, 100}, {1, 0, 64, 1, 64, 1},     {1, 0, 0, -5, 1, 1}};
  for (const auto& r : rows) {
    lpDTCon->bPow2 = r.pow2;
    lpDTCon->bSquareOnly = r.square;
    int32_t w = r.w, h = r.h;
    DDAdjustTextureSize(&w, &h);
    EXPECT_EQ(w, r.outW) << r.w << "x" << r.h;
    EXPECT_EQ(h, r.outH) << r.w << "x" << r.h;
  }
  // Textures are still allocated at the asked size.
  DDSURFACEDATA s;
  ASSERT_TRUE(DDCreateSurface(&s, 100, 60, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  EXPECT_EQ(s.nTexWidth, 100);
  EXPECT_EQ(s.lpDT->lpSurface->Width(), 100);
  DDReleaseSurface(&s);

  lpDTCon->nMaxTextureWidth = 64;
  lpDTCon->nMaxTextureHeight = 32;
  EXPECT_TRUE(DDCheckTextureSize(64, 32));
  EXPECT_FALSE(DDCheckTextureSize(65, 33));
  const std::string report = Report();
  EXPECT_NE(report.find("このビデオカードでは横幅64を超える画像はサポートされていません！\r\n"_sj
                        "このビデオカードでは縦幅32を超える画像はサポートされていません！\r\n"_sj),
            std::string::npos);
}

TEST_F(Surfaces, ReleasingAnAliasKeepsTheSharedPixels) {
  ASSERT_TRUE(Init(Mode::kTexture));
  DDSURFACEDATA owner, alias;
  ASSERT_TRUE(DDCreateSurface(&owner, 4, 2, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&alias, 4, 2, 0, 0, DTMEMORYTYPE_SYSTEM, 1, 0));
  alias.lpAlias = &owner;
  DDFillSurfaceColor(&alias, 0xFF112233u);  // drawn into the owner
  EXPECT_EQ(Raw(&owner), std::vector<uint32_t>(8, 0xFF112233u));
  DDReleaseSurface(&alias);
  EXPECT_FALSE(alias.lpDT);
  ASSERT_TRUE(owner.lpDT && owner.lpDT->lpSurface);
  EXPECT_EQ(Raw(&owner), std::vector<uint32_t>(8, 0xFF112233u));
  EXPECT_EQ(g_SurfaceList.back(), &owner);
}

TEST_F(Surfaces, TheSurfaceListFollowsSurfacesThatMove) {
  ASSERT_TRUE(Init(Mode::kTexture));
  std::vector<DDSURFACEDATA> surfaces;
  std::vector<BMPFILEDESC> descs;
  for (int32_t i = 1; i <= 20; ++i)
    ASSERT_TRUE(DDAddSurface(surfaces, descs, i, 1, 0, 0, DTMEMORYTYPE_SYSTEM, 0));
  // The vector has grown and moved its elements; the list follows them, in
  // creation order.
  ASSERT_EQ(g_SurfaceList.size(), 22u);
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(g_SurfaceList[2 + i], &surfaces[i]);
  surfaces.erase(surfaces.begin() + 3);  // moves the later ones down
  ASSERT_EQ(g_SurfaceList.size(), 21u);
  for (int32_t i = 0; i < 19; ++i) {
    EXPECT_EQ(g_SurfaceList[2 + i], &surfaces[i]);
    EXPECT_EQ(g_SurfaceList[2 + i]->nWidth, i < 3 ? i + 1 : i + 2);
  }
  surfaces.clear();
  EXPECT_EQ(g_SurfaceList, (std::vector<DDSURFACEDATA*>{&g_DDVirBackBuffer, &g_DDWorkSD}));
}

TEST_F(Surfaces, AddedSurfacesCarryTheirDescriptor) {
  ASSERT_TRUE(Init(Mode::kTexture));
  std::vector<DDSURFACEDATA> surfaces;
  std::vector<BMPFILEDESC> descs;
  ASSERT_TRUE(DDAddSurface(surfaces, descs, 8, 4, 1, 1, DTMEMORYTYPE_SYSTEM, 0));
  ASSERT_EQ(descs.size(), 1u);
  EXPECT_EQ(descs[0].bColorKey, 1);
  EXPECT_EQ(descs[0].nMemoryType, 1);
  EXPECT_EQ(descs[0].nMemType, DTMEMORYTYPE_SYSTEM);
  EXPECT_EQ(descs[0].bAlias, 0);
  EXPECT_EQ(descs[0].szFileName, "");
  EXPECT_EQ(descs[0].nWidth, 0);
  EXPECT_EQ(surfaces[0].nWidth, 8);
  DDReleaseSurfaces(surfaces);
  EXPECT_EQ(surfaces.size(), 1u);
  EXPECT_FALSE(surfaces[0].lpDT);
}

TEST_F(Surfaces, InsertingIntoListsAtAnyIndex) {
  ASSERT_TRUE(Init(Mode::kSurface));
  std::list<DDSURFACEDATA> surfaces;
  std::list<BMPFILEDESC> descs;
  for (int32_t w : {1, 2, 3}) ASSERT_TRUE(DDAddSurfaceToList(surfaces, descs, w, 1, 0, 1, 0, 0));
  ASSERT_TRUE(DDInsertSurfaceToList(surfaces, descs, 5, 4, 1, 0, 1, 0, 0));   // appends
  ASSERT_TRUE(DDInsertSurfaceToList(surfaces, descs, -2, 5, 1, 0, 1, 0, 0));  // front
  ASSERT_TRUE(DDInsertSurfaceToList(surfaces, descs, 2, 6, 1, 1, 1, 0, 0));   // before the third
  std::vector<int32_t> widths;
  for (const DDSURFACEDATA& s : surfaces) widths.push_back(s.nWidth);
  EXPECT_EQ(widths, (std::vector<int32_t>{5, 1, 6, 2, 3, 4}));
  EXPECT_EQ(std::next(descs.begin(), 2)->bColorKey, 1);

  // Removing takes the descriptor at the same place with it.
  DDSURFACEDATA* third = &*std::next(surfaces.begin(), 2);
  EXPECT_EQ(DDRemoveSurfaceFromList(surfaces, descs, third), 1);
  EXPECT_EQ(surfaces.size(), 5u);
  EXPECT_EQ(descs.size(), 5u);
  for (const BMPFILEDESC& d : descs) EXPECT_EQ(d.bColorKey, 0);
  DDSURFACEDATA stranger;
  EXPECT_EQ(DDRemoveSurfaceFromList(surfaces, descs, &stranger), 0);
  DDReleaseSurfaceList(surfaces);
  for (const DDSURFACEDATA& s : surfaces) EXPECT_FALSE(s.lpDDraw);
}

}  // namespace
