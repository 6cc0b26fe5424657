// Items, shots and swords as the stage picture draws them, and the drawn
// areas of distance conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_cond.h"
#include "engine/objects/item.h"
#include "engine/objects/npc.h"
#include "engine/shots/shot.h"
#include "engine/state/program_flags.h"
#include "play/draw/object_draw.h"
#include "tests/play/play_golden.h"
#include "tests/play/sheets_fixture.h"

namespace {

// The shots' animation: frames 0 and 1 for 8 ticks each, looping.
const std::vector<std::vector<cAnimStep>> kObjectShotSteps = {{{0, 7, 0}, {-2, 0, 0}},
                                                        {{0, 8, 0}, {1, 8, 0}, {-2, 0, 0}}};

class ObjectDrawTest : public SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    g_Palette[5] = PALETTEENTRY{0x40, 0x48, 0x50, 0};
    g_Palette[40] = PALETTEENTRY{0xE0, 0x20, 0x20, 0};
    g_Palette[41] = PALETTEENTRY{0x20, 0xE0, 0x20, 0};
    DDFillSurface(&g_DDBackBuffer, 5);
  }
  void TearDown() override {
    g_bFromEditor = 0;
    SheetsFixture::TearDown();
  }

  // Sheets whose cells are squares of colour with a transparent rim, each
  // cell's colour telling which it is.
  void WriteSheet(const std::string& name, int32_t w, int32_t h, int32_t cell, uint32_t tint) {
    Write(name, Bmp24(w, h, [cell, tint](int32_t x, int32_t y) -> uint32_t {
            const int32_t ix = x % cell, iy = y % cell;
            if (ix < 2 || iy < 2 || ix >= cell - 2 || iy >= cell - 2) return kKey;
            const uint32_t c = static_cast<uint32_t>(x / cell * 37 + y / cell * 91);
            const uint32_t band = (ix + iy) / 4 % 2 ? 0x202020 : 0;
            return ((tint ^ (c * 0x010307u)) & 0xDFDFDF) | band;
          }));
  }
  void LoadSheets() {
    WriteSheet("item.bmp", 480, 128, 32, 0x80C000);
    // Overlay cells: a small cross in the middle of each cell.
    Write("mark.bmp", Bmp24(480, 480, [](int32_t x, int32_t y) -> uint32_t {
            const int32_t ix = x % 32, iy = y % 32;
            const bool cross = (ix >= 14 && ix < 18 && iy >= 8 && iy < 24) ||
                               (iy >= 14 && iy < 18 && ix >= 8 && ix < 24);
            return cross ? 0xF0F0F0u - static_cast<uint32_t>(x / 32 + y / 32 * 15) * 0x0A0000u
                         : kKey;
          }));
    WriteSheet("shot.bmp", 128, 480, 16, 0xC08000);
    WriteSheet("sword.bmp", 64, 64, 16, 0x00C0C0);
    for (int32_t row : {40, 41}) LoadRow(row, "item.bmp");
    for (int32_t row : {43, 44}) LoadRow(row, "mark.bmp");
    LoadShotRows("shot.bmp");
    g_Database.m_SwordType.resize(1);
    g_Database.m_SwordType[0].m_strFile1 = "sword.bmp";
    g_Database.m_SwordType[0].m_strFile2 = "sword.bmp";
    cDbSwordFrame& f = g_Database.m_SwordType[0].m_Frames.at(0);
    f.m_nSourceX = 16;
    f.m_nSourceY = 0;
    f.m_nWidth = 24;
    f.m_nHeight = 12;
    scene_->LoadSwordBitmaps();
  }

  cItem& AddItem(int32_t x, int32_t y, int16_t graphic, int8_t scale) {
    cEdItem def;
    def.m_sGraphic = graphic;
    def.m_cScale = scale;
    ItemList.emplace_back();
    cItem& it = ItemList.back();
    it.SetDefinition(static_cast<int32_t>(ItemList.size()), def, 0);
    it.m_dX = x + it.m_nDrawOfsX;
    it.m_dY = y + it.m_nDrawOfsY;
    it.m_bOnScreen = 1;
    return it;
  }
  cShot& AddShot(int32_t x, int32_t y, int32_t graphic, int32_t dir, int8_t scale, int32_t sword) {
    scene_->m_ShotList.emplace_back();
    cShot& s = scene_->m_ShotList.back();
    s.m_bShot = sword ? 0 : 1;
    s.m_nGraphic = graphic;
    s.m_nDir = dir;
    s.m_Def.m_cSize = scale;
    s.m_bFlying = 1;
    s.m_Anime.SetTable(&kObjectShotSteps);
    s.m_Anime.Start(1, 1);
    s.m_nDrawW = sword ? 24 * scale : 16 * scale;
    s.m_nDrawH = sword ? 12 * scale : 16 * scale;
    s.m_dX = x;
    s.m_dY = y;
    s.m_dRight = x + s.m_nDrawW - 1;
    s.m_dBottom = y + s.m_nDrawH - 1;
    return s;
  }
  // The top-left corner of the back buffer.
  static std::vector<uint32_t> Corner(int32_t w, int32_t h) {
    std::vector<uint32_t> px, out;
    int32_t bw = 0;
    EXPECT_TRUE(DDReadSurfacePixels(&g_DDBackBuffer, px, &bw, nullptr));
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        out.push_back(px[static_cast<size_t>(y * bw + x)] | 0xFF000000u);
    return out;
  }
};

INSTANTIATE_TEST_SUITE_P(Modes, ObjectDrawTest, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         ModeTestName);

TEST_P(ObjectDrawTest, ItemsShotsAndSwordsMatchTheirPicture) {
  LoadSheets();
  AddItem(0, 0, 1, 1);
  cItem& overlaid = AddItem(32, 0, 17, 1);
  overlaid.m_Def.m_bOverlay = 1;
  overlaid.m_Def.m_sOverlay = 16;
  cItem& big = AddItem(64, 0, 2, 2);
  big.m_Def.m_bOverlay = 1;
  big.m_Def.m_sOverlay = 2;
  cItem& below = AddItem(136, 8, 3, 1);
  below.m_Def.m_sPattern = 1;  // the cell's lower half
  AddItem(168, 0, 4, 1).m_Def.m_bHidden = 1;
  AddShot(0, 72, 31, 0, 1, 0);
  AddShot(24, 72, 31, 1, 1, 0);
  AddShot(48, 64, 62, 0, 2, 0);
  AddShot(96, 72, 0, 1, 1, 1);
  AddShot(128, 64, 0, 0, 2, 1);
  DrawItemPass(&g_DDBackBuffer, 0, 0);
  DrawShotPass(&g_DDBackBuffer, *scene_, 0, 0, 0);
  ExpectPlayGolden(std::string("object_draw_") + ModeName(GetParam()), Corner(192, 96), 192, 96);
}

TEST_P(ObjectDrawTest, FrozenDrawingLeavesTheAnimationsWhereTheyAre) {
  LoadSheets();
  cShot& shot = AddShot(0, 0, 0, 0, 1, 0);
  cItem& item = AddItem(32, 0, 1, 1);
  const int32_t shotTick = shot.m_Anime.m_nTick;
  const int32_t itemTick = item.m_Anime.m_nTick;
  DrawItemPass(&g_DDBackBuffer, 0, 1);
  DrawShotPass(&g_DDBackBuffer, *scene_, 0, 0, 1);
  EXPECT_EQ(shot.m_Anime.m_nTick, shotTick);
  EXPECT_EQ(item.m_Anime.m_nTick, itemTick);
  DrawShotPass(&g_DDBackBuffer, *scene_, 0, 0, 0);
  EXPECT_NE(shot.m_Anime.m_nTick, shotTick);
}

TEST_P(ObjectDrawTest, LayeredDrawingTakesEachShotInItsOwnLayer) {
  LoadSheets();
  cShot& shot = AddShot(0, 0, 0, 0, 1, 0);
  shot.m_Def.m_nZ = 3;
  const std::vector<uint32_t> before = Corner(16, 16);
  for (int32_t layer : {0, 1, 2}) DrawShotPass(&g_DDBackBuffer, *scene_, layer, 1, 0);
  EXPECT_EQ(Corner(16, 16), before);
  DrawShotPass(&g_DDBackBuffer, *scene_, 3, 1, 0);
  EXPECT_NE(Corner(16, 16), before);
  // Without layers every shot is drawn in the first pass.
  DDFillSurface(&g_DDBackBuffer, 5);
  DrawShotPass(&g_DDBackBuffer, *scene_, 0, 0, 0);
  EXPECT_NE(Corner(16, 16), before);
}

// A distance condition shown around a computer character: where its lines
// or circle land on the screen.
struct AreaCase {
  int32_t shape, value, dir, display, editor, active, transparent;
  uint8_t whenInactive, always;
  std::vector<std::pair<int32_t, int32_t>> marked;    // pixels in the area's colour
  std::vector<std::pair<int32_t, int32_t>> unmarked;  // pixels left as they were
};

TEST_P(ObjectDrawTest, DistanceAreasShowWhereTheConditionsLook) {
  for (int32_t i = 40; i < 44; ++i) g_Palette[static_cast<size_t>(i)] = g_Palette[40];
  // The character's drawn rectangle is (100, 200) to (131, 231), its
  // centre (116, 216); one half block is 16 pixels.
  const AreaCase cases[] = {
      {0, 1, 1, 1, 0, 1, 0, 0, 0, {{84, 10}, {148, 470}}, {{85, 10}, {116, 10}}},
      {1, 1, 1, 1, 0, 1, 0, 0, 0, {{116, 10}, {148, 10}}, {{84, 10}}},
      {1, 1, 0, 1, 0, 1, 0, 0, 0, {{84, 10}, {116, 10}}, {{148, 10}}},
      {2, 1, 1, 1, 0, 1, 0, 0, 0, {{84, 10}, {116, 10}}, {{148, 10}}},
      {3, 1, 1, 1, 0, 1, 0, 0, 0, {{10, 184}, {630, 248}}, {{10, 216}}},
      {6, 1, 1, 1, 0, 1, 0, 0, 0, {{132, 216}, {116, 200}}, {{116, 216}}},
      {6, 5, 1, 1, 0, 1, 0, 0, 0, {{196, 216}}, {{116, 216}, {150, 216}}},
      {0, 1, 1, 0, 0, 1, 0, 0, 0, {}, {{84, 10}, {148, 10}}},
      {0, 1, 1, 2, 0, 1, 0, 0, 0, {}, {{84, 10}}},
      {0, 1, 1, 2, 1, 1, 0, 0, 0, {{84, 10}}, {}},
      {0, 1, 1, 1, 0, 0, 0, 0, 0, {}, {{84, 10}}},
      {0, 1, 1, 1, 0, 0, 0, 1, 0, {{84, 10}}, {}},
      {0, 1, 1, 1, 0, 1, 1, 0, 0, {}, {{84, 10}}},
      {0, 1, 1, 1, 0, 1, 1, 0, 1, {{84, 10}}, {}},
  };
  int32_t n = 0;
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(n++);
    ClearEngineObjects();
    DDFillSurface(&g_DDBackBuffer, 5);
    g_bFromEditor = c.editor;
    NpcList.emplace_back();
    cNpc& npc = NpcList.back();
    npc.m_bOnScreen = 1;
    npc.m_bActive = c.active;
    npc.m_Def.m_bTransparent = static_cast<uint8_t>(c.transparent);
    npc.m_nDir = c.dir;
    npc.m_nDrawW = npc.m_nDrawH = 32;
    npc.m_dX = 100;
    npc.m_dY = 200;
    npc.UpdateRect();
    cEdCond cond;
    cond.m_nKind = kCondDistance;
    cond.m_nShape = static_cast<uint8_t>(c.shape);
    cond.m_nValue = c.value;
    cond.m_nLeftSource = static_cast<uint8_t>(c.display);
    cond.m_nStatus = 40;
    cond.m_nRightSource = c.whenInactive;
    cond.m_nRightSubject = c.always;
    npc.m_Def.m_Conds = {cond};
    DrawDistanceCondAreas(&g_DDBackBuffer);
    std::vector<uint32_t> px;
    ASSERT_TRUE(DDReadSurfacePixels(&g_DDBackBuffer, px, nullptr, nullptr));
    auto at = [&px](std::pair<int32_t, int32_t> p) {
      return px[static_cast<size_t>(p.second * 640 + p.first)] & 0xFFFFFFu;
    };
    for (auto p : c.marked) EXPECT_EQ(at(p), 0xE02020u) << p.first << ", " << p.second;
    for (auto p : c.unmarked) EXPECT_EQ(at(p), 0x404850u) << p.first << ", " << p.second;
  }
}

}  // namespace
