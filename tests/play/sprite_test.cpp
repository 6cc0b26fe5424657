// Where a graphic reference's picture comes from: sheets, cells and the
// variants each back end draws from, and the work surfaces chosen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/npc.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "play/draw/sprite.h"
#include "project/database.h"
#include "project/system_ini.h"
#include "tests/media/media_fixture.h"

namespace {

class SpriteTest : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    g_SystemIni.DD_VideoStretch = 0;
    // The first character sheet holds 15 x 20 cells; the others are smaller.
    for (int32_t row = 4; row < 40; ++row) {
      g_SystemSurface[row].nWidth = 480;
      g_SystemSurface[row].nHeight = row == 4 || row == 5 || row == 22 || row == 23 ? 640 : 64;
    }
  }
  void TearDown() override {
    for (DDSURFACEDATA& s : g_SystemSurface) {
      DDReleaseSurface(&s);
      s.Clear();
    }
    for (DDSURFACEDATA& s : g_StageBmp) DDReleaseSurface(&s);
    g_StageBmp.clear();
    g_Database.SetDefaults();
    g_SystemIni.DD_VideoStretch = 0;
    MediaFixture::TearDown();
  }
  static int32_t RowOf(const DDSURFACEDATA* s) {
    return s == nullptr ? -1 : static_cast<int32_t>(s - g_SystemSurface);
  }
};

TEST_F(SpriteTest, ReferencesResolveToTheirSheetsAndCells) {
  cNpc right;
  right.m_nDir = 1;
  struct Case {
    const char* name;
    int32_t mode, kind, index, col, extra;
    const cObject* owner;
    int32_t sheet, mirror, work, x, y;
  } cases[] = {
      {"block", 0, 0, 17, 0, 0, nullptr, 2, 2, 3, 64, 32},
      {"character facing left", 1, 1, 3, 2, 0, nullptr, 4, 5, 22, 96, 64},
      {"character facing right", 1, 1, 3, 2, 1, &right, 5, 4, 23, 96, 96},
      {"character of the second sheet", 1, 1, 16, 1, 0, nullptr, 6, 7, 24, 32, 32},
      {"plain mode: columns from 20 on the mirrored view", 0, 1, 0, 21, 0, &right, 5, 4, 23, 0,
       32},
      {"a cell below its sheet falls back", 1, 1, 16, 2, 0, nullptr, 4, 5, 22, 0, 0},
      {"item", 0, 2, 17, 3, 0, nullptr, 40, 40, 41, 64, 64},
      {"item, pattern in mode 2", 2, 2, 17, 3, 0, nullptr, 40, 40, 41, 64, 160},
      {"shot facing right", 1, 3, 31, 0, 0, &right, 21, 20, 39, 32, 64},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SPRITESRC s;
    s.bFlash = 1;
    ResolveSprite(&s, k.mode, k.kind, k.index, k.col, k.owner, k.extra);
    EXPECT_EQ(RowOf(s.lpSheet), k.sheet);
    EXPECT_EQ(RowOf(s.lpMirror), k.mirror);
    EXPECT_EQ(RowOf(s.lpWorkSheet), k.work);
    EXPECT_EQ(s.x, k.x);
    EXPECT_EQ(s.y, k.y);
    EXPECT_EQ(s.bNative, 0);
    EXPECT_EQ(s.bFlash, 0);
  }
}

TEST_F(SpriteTest, OwnBitmapsTakeTheirEntrysSurfacesAndCellSize) {
  g_Database.m_BmpCharaExc.assign(3, cDbBmpCharaExc{});
  g_Database.m_BmpCharaExc[1].m_bLargeCells = 0;
  g_Database.m_BmpCharaExc[2].m_bLargeCells = 1;
  g_Database.m_BmpCharaExc[2].m_nCellSize = 2;
  g_StageBmp.resize(8);
  cNpc right;
  right.m_nDir = 1;
  SPRITESRC s;
  ResolveSprite(&s, 1, 4, 1, 17, nullptr, 0);  // 32-pixel cells, 16 a column
  EXPECT_EQ(s.lpSheet, &g_StageBmp[0]);
  EXPECT_EQ(s.lpWorkSheet, &g_StageBmp[2]);
  EXPECT_EQ(s.x, 32);
  EXPECT_EQ(s.y, 32);
  EXPECT_EQ(s.bNative, 0);
  ResolveSprite(&s, 1, 4, 2, 9, &right, 0);  // 64-pixel cells, 8 a column
  EXPECT_EQ(s.lpSheet, &g_StageBmp[5]);
  EXPECT_EQ(s.lpMirror, &g_StageBmp[4]);
  EXPECT_EQ(s.lpWorkSheet, &g_StageBmp[7]);
  EXPECT_EQ(s.x, 64);
  EXPECT_EQ(s.y, 64);
  EXPECT_EQ(s.bNative, 1);
  EXPECT_EQ(s.nCellsX, 2);
  // An entry without surfaces (or none at all) leaves no sheet.
  ResolveSprite(&s, 1, 4, 3, 0, nullptr, 0);
  EXPECT_EQ(s.lpSheet, nullptr);
  ResolveSprite(&s, 1, 4, 0, 0, nullptr, 0);
  EXPECT_EQ(s.lpSheet, nullptr);
}

TEST_F(SpriteTest, SurfaceModeRemapsMissingSheetsAndChoosesItsWorkSurfaces) {
  ASSERT_TRUE(Init(Mode::kSurface));
  for (int32_t row = 4; row < 40; ++row) g_SystemSurface[row] = DDSURFACEDATA{};
  ASSERT_TRUE(DDCreateSurface(&g_SystemSurface[20], 32, 32, 1, 0, 0, 0, 0));
  ASSERT_TRUE(DDCreateSurface(&g_SystemSurface[39], 32, 32, 1, 1, 0, 0, 0));
  EXPECT_EQ(RemapGraphicIndex(20, 0), 20);  // there
  EXPECT_EQ(RemapGraphicIndex(21, 0), 39);  // missing: its variant
  EXPECT_EQ(RemapGraphicIndex(21, 1), 39);  // its variant is there
  EXPECT_EQ(RemapGraphicIndex(20, 1), 20);  // its variant is missing
  SelectSpriteSurfaces();
  EXPECT_EQ(SpriteMarkSheet(), &g_SystemSurface[44]);
  DDSURFACEDATA* a = SpriteWorkSurface(0, 100, 50);
  EXPECT_EQ(a, &g_SystemSurface[68]);
  EXPECT_EQ(SpriteWorkSurface(1, 10, 10), a);
  // Grown to the largest size asked, never shrunk.
  EXPECT_EQ(SpriteWorkSurface(0, 40, 300), a);
  EXPECT_EQ(a->nWidth, 100);
  EXPECT_EQ(a->nHeight, 300);
  g_SystemIni.DD_VideoStretch = 1;
  SelectSpriteSurfaces();
  EXPECT_EQ(SpriteMarkSheet(), &g_SystemSurface[43]);
  EXPECT_EQ(SpriteWorkSurface(0, 1, 1), &g_SystemSurface[67]);
  SPRITESRC s;
  ResolveSprite(&s, 1, 1, 0, 0, nullptr, 0);
  EXPECT_EQ(RowOf(s.lpWorkSheet), 4);  // stretching from video memory: set A
}

TEST_F(SpriteTest, TextureModeNeverRemapsAndWorksInItsOwnSurfaces) {
  ASSERT_TRUE(Init(Mode::kTexture));
  EXPECT_EQ(RemapGraphicIndex(21, 0), 21);
  EXPECT_EQ(RemapGraphicIndex(21, 1), 21);
  g_SystemIni.DD_VideoStretch = 1;  // a surface-mode setting
  SelectSpriteSurfaces();
  EXPECT_EQ(SpriteMarkSheet(), &g_SystemSurface[44]);
  EXPECT_EQ(SpriteWorkSurface(0, 8, 8), &g_SystemSurface[68]);
  EXPECT_EQ(SpriteWorkSurface(1, 8, 8), &g_SystemSurface[70]);
}

}  // namespace
