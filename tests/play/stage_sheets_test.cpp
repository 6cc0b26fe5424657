// The per-stage surfaces: the database sets, the rotation sheets and the
// limited-view mask, in both renderer modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/draw/dd_surface_lists.h"
#include "platform/cp932_literal.h"
#include "tests/play/sheets_fixture.h"

namespace {

using StageSheetsTest = SheetsFixture;

INSTANTIATE_TEST_SUITE_P(Modes, StageSheetsTest, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         ModeTestName);

TEST_P(StageSheetsTest, DatabasesWithOnlyTheirNoneEntryLoadNothing) {
  g_Database.m_BmpCharaExc.resize(1);
  g_Database.m_Effect.resize(1);
  g_Database.m_SwordType.clear();
  scene_->LoadStageBitmaps();
  scene_->LoadEffectBitmaps();
  scene_->LoadSwordBitmaps();
  EXPECT_TRUE(g_StageBmp.empty());
  EXPECT_TRUE(g_StageBmpDesc.empty());
  EXPECT_TRUE(g_EffectBmp.empty());
  EXPECT_TRUE(g_SwordBmp.empty());
  EXPECT_EQ(DebugLog().find("LOADIMAGE_ERR"), std::string::npos);
}

TEST_P(StageSheetsTest, AMissingPictureLeavesEmptySurfacesAndALogLine) {
  g_Database.m_BmpCharaExc.resize(2);
  g_Database.m_BmpCharaExc[1].m_strFile = "bmp\\chara_sp\\gone.bmp";
  g_Database.m_Effect.resize(2);
  g_Database.m_Effect[1].m_strFile = "bmp\\effect\\gone.bmp";
  g_Database.m_SwordType.resize(1);
  g_Database.m_SwordType[0].m_strFile1 = "bmp\\sword\\a.bmp";
  g_Database.m_SwordType[0].m_strFile2 = "bmp\\sword\\gone.bmp";
  dir_.MakeDir("bmp");
  dir_.MakeDir("bmp/sword");
  WritePicture("bmp/sword/a.bmp", 8, 4);
  scene_->LoadStageBitmaps();
  scene_->LoadEffectBitmaps();
  scene_->LoadSwordBitmaps();
  ASSERT_EQ(g_StageBmp.size(), 4u);
  for (const DDSURFACEDATA& s : g_StageBmp) EXPECT_EQ(s.nWidth, 0);
  ASSERT_EQ(g_EffectBmp.size(), 2u);
  ASSERT_EQ(g_SwordBmp.size(), 4u);
  EXPECT_EQ(g_SwordBmp[0].nWidth, 8);
  EXPECT_EQ(g_SwordBmp[1].nWidth, 0);
  const std::string log = DebugLog();
  for (const std::string& line :
       {std::string("専用bmp bmp\\chara_sp\\gone.bmp 読み込み失敗！"_sj),
        std::string("エフェクト bmp\\effect\\gone.bmp 読み込み失敗！"_sj),
        std::string("ソード bmp\\sword\\gone.bmp 読み込み失敗！"_sj), std::string("LOADIMAGE_ERR")})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("a.bmp"), std::string::npos);
}

// (file, colour key, memory, alias, optional, mirror width) of a row.
struct DescRow {
  std::string file;
  int32_t memory, alias, optional, mirror;
};

void ExpectDescs(const std::vector<BMPFILEDESC>& descs, const std::vector<DescRow>& rows) {
  ASSERT_EQ(descs.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const BMPFILEDESC& d = descs[i];
    EXPECT_EQ(d.szFileName, rows[i].file);
    EXPECT_EQ(d.bColorKey, 1);
    EXPECT_EQ(d.nMemoryType, rows[i].memory);
    EXPECT_EQ(d.nMemType, 0);
    EXPECT_EQ(d.bAlias, rows[i].alias);
    EXPECT_EQ(d.bIndexMap, 0);
    EXPECT_EQ(d.bOptional, rows[i].optional);
    EXPECT_EQ(d.nMirrorWidth, rows[i].mirror);
    EXPECT_EQ(d.nMirrorHeight + d.nWidth + d.nHeight, 0);
  }
}

TEST_P(StageSheetsTest, SetsAreGroupedAndDescribedPerEntry) {
  const int32_t a = Texture() ? 1 : 0;  // variants have no texture of their own
  WritePicture("a.bmp", 128, 64);
  WritePicture("b.bmp", 64, 32);
  g_Database.m_BmpCharaExc.resize(3);
  g_Database.m_BmpCharaExc[1].m_strFile = "a.bmp";
  g_Database.m_BmpCharaExc[1].m_bLargeCells = 0;
  g_Database.m_BmpCharaExc[2].m_strFile = "b.bmp";
  g_Database.m_BmpCharaExc[2].m_bLargeCells = 1;
  g_Database.m_BmpCharaExc[2].m_nCellSize = 2;
  g_Database.m_SwordType.resize(1);
  g_Database.m_SwordType[0].m_strFile1 = "a.bmp";
  g_Database.m_SwordType[0].m_strFile2 = "b.bmp";
  g_Database.m_Effect.resize(2);
  g_Database.m_Effect[1].m_strFile = "b.bmp";
  scene_->LoadStageBitmaps();
  scene_->LoadSwordBitmaps();
  scene_->LoadEffectBitmaps();

  ExpectDescs(g_StageBmpDesc, {{"a.bmp", 0, 0, 0, 0},
                               {"a.bmp", 0, 0, 0, 32},
                               {"a.bmp", 1, a, 0, 0},
                               {"a.bmp", 1, a, 0, 32},
                               {"b.bmp", 0, 0, 0, 0},
                               {"b.bmp", 0, 0, 0, 64},
                               {"b.bmp", 1, a, 0, 0},
                               {"b.bmp", 1, a, 0, 64}});
  ExpectDescs(
      g_SwordBmpDesc,
      {{"a.bmp", 0, 0, 0, 0}, {"b.bmp", 0, 0, 0, 0}, {"a.bmp", 1, a, 0, 0}, {"b.bmp", 1, a, 0, 0}});
  ExpectDescs(g_EffectBmpDesc, {{"b.bmp", 0, 0, 1, 0}, {"b.bmp", 1, a, 1, 0}});

  ASSERT_EQ(g_StageBmp.size(), 8u);
  for (size_t g = 0; g < 2; ++g) {
    EXPECT_EQ(g_StageBmp[4 * g].lpAlias, nullptr);
    for (size_t m = 1; m < 4; ++m) EXPECT_EQ(g_StageBmp[4 * g + m].lpAlias, &g_StageBmp[4 * g]);
  }
  EXPECT_EQ(g_StageBmp[4].nWidth, 64);
  EXPECT_EQ(g_StageBmp[7].nHeight, 32);
  ASSERT_EQ(g_SwordBmp.size(), 4u);
  EXPECT_EQ(g_SwordBmp[0].lpAlias, nullptr);
  EXPECT_EQ(g_SwordBmp[1].lpAlias, nullptr);
  EXPECT_EQ(g_SwordBmp[2].lpAlias, &g_SwordBmp[0]);
  EXPECT_EQ(g_SwordBmp[3].lpAlias, &g_SwordBmp[1]);
  ASSERT_EQ(g_EffectBmp.size(), 2u);
  EXPECT_EQ(g_EffectBmp[1].lpAlias, &g_EffectBmp[0]);

  // Loading again starts over; the scene's end releases everything.
  scene_->LoadStageBitmaps();
  EXPECT_EQ(g_StageBmp.size(), 8u);
  scene_.reset();
  EXPECT_TRUE(g_StageBmp.empty() && g_SwordBmp.empty() && g_EffectBmp.empty());
  EXPECT_TRUE(g_StageBmpDesc.empty() && g_SwordBmpDesc.empty() && g_EffectBmpDesc.empty());
}

// Where a pixel of a rotation sheet comes from in the shot sheet: (x, y),
// or (-1, -1) for the blank border around each picture.
std::pair<int32_t, int32_t> RotationSource(int32_t x, int32_t y) {
  const int32_t c = x / 64, in = x % 64, r = y / 32, iy = y % 32;
  if (iy < 8 || iy >= 24) return {-1, -1};
  if (in >= 8 && in < 24) return {32 * c + in - 8, 16 * r + iy - 8};
  if (in >= 40 && in < 56) return {32 * c + 16 + in - 40, 16 * r + iy - 8};
  return {-1, -1};
}

// Around each picture the sheet holds what the transparent blits leave
// out, also where palette entry 0 is an ordinary colour.
TEST_P(StageSheetsTest, RotationSheetsCentreEachShotPictureInItsOwnCell) {
  WritePicture("shot.bmp", 128, 480);
  LoadShotRows("shot.bmp");
  for (const PALETTEENTRY entry0 : {PALETTEENTRY{0xFF, 0x00, 0xFF, 0}, PALETTEENTRY{3, 7, 11, 0}}) {
    SCOPED_TRACE(int{entry0.peRed});
    g_Palette[0] = entry0;
    scene_->BuildShotSheets();
    for (int32_t sheet = 0; sheet < 2; ++sheet) {
      SCOPED_TRACE(sheet);
      std::vector<uint32_t> px;
      int32_t w = 0, h = 0;
      ASSERT_TRUE(DDReadSurfacePixels(&g_SystemSurface[63 + sheet], px, &w, &h));
      ASSERT_EQ(w, 256);
      ASSERT_EQ(h, 960);
      int32_t wrong = 0;
      for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
          auto [sx, sy] = RotationSource(x, y);
          const uint32_t p = px[static_cast<size_t>(y * w + x)];
          if (sx < 0) {
            wrong += Shows(p) ? 1 : 0;
            continue;
          }
          // The right-facing sheet holds every 16-pixel picture mirrored.
          if (sheet == 1) sx = 16 * (sx / 16) + 15 - sx % 16;
          const uint32_t want = static_cast<uint32_t>(sx) << 16 |
                                static_cast<uint32_t>(sy & 0xFF) << 8 |
                                static_cast<uint32_t>(sy >> 8);
          wrong += (p & 0xFFFFFF) == want && Shows(p) ? 0 : 1;
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

}  // namespace
