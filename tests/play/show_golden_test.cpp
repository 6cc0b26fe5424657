// The stage's messages, effects and pictures as drawn, in both modes of the
// drawing layer, compared with golden images: plain, framed and Japanese
// text, a window opening, the rising icons and a message kept inside the
// screen; plain, stretched and scaled hit effects; plain and stretched
// pictures in both layers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "play/scene_game.h"
#include "play/show/small_icon.h"
#include "project/database.h"
#include "project/frame_tables.h"
#include "project/save_data.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/media_fixture.h"
#include "tests/media/text/plain_system_fonts.h"
#include "tests/play/play_golden.h"

namespace {

constexpr uint32_t kClear = 0x00FF00FFu;  // the transparent colour, alpha 0

class ShowGolden : public ModeFixture {
 protected:
  void SetUp() override {
    ModeFixture::SetUp();
    ClearEngineObjects();
    ResetEngineHooks();
    g_SaveData.Reset();
    g_Database.SetDefaults();
    scene_ = std::make_unique<cSceneGame>();
    scene_->m_vStageVar.assign(kStageVarCount, 0);
    ASSERT_TRUE(Init(GetParam(), true, 640, 480));
    DDSetTransmit(255, 0, 255);
    g_Palette[0] = PALETTEENTRY{255, 0, 255, 0};
    g_Palette[16] = PALETTEENTRY{0x18, 0x28, 0x40, 0};
    g_Palette[240] = PALETTEENTRY{0xE0, 0xC0, 0x60, 0};
    g_Palette[241] = PALETTEENTRY{0xF8, 0xF8, 0xF0, 0};
  }
  void TearDown() override {
    for (cFont& f : g_SystemFont) f.Release();
    scene_->ClearMessageSurfaces();
    scene_->ClearPictures();
    scene_.reset();
    for (DDSURFACEDATA& s : g_EffectBmp) s.Clear();
    g_EffectBmp.clear();
    for (int32_t i : {40, 42, 45, 49}) g_SystemSurface[i].Clear();
    g_EffectFrameTables.clear();
    g_Database.SetDefaults();
    ClearEngineObjects();
    ResetEngineHooks();
    g_SaveData.Reset();
    ModeFixture::TearDown();
  }

  static void Painted(DDSURFACEDATA* s, int32_t w, int32_t h, int32_t key, const PixelFn& f) {
    ASSERT_TRUE(MakePainted(s, w, h, key, f));
  }

  // The system fonts over a window-frame picture.
  void MakeFonts() {
    Painted(&g_SystemSurface[45], 256, 128, 0, [](int32_t x, int32_t y) {
      return 0xFF000000u | static_cast<uint32_t>(0x20 + x / 4) << 16 |
             static_cast<uint32_t>(0x20 + y / 2) << 8 | 0x60u;
    });
    ASSERT_EQ(CreatePlainSystemFonts(), 1);
    // Without the system table the fonts found no frame picture.
    for (cFont& f : g_SystemFont) f.m_lpFrameSurface = &g_SystemSurface[45];
  }

  cHero& AddHero(double x, double y) {
    HeroList.emplace_back();
    cHero& h = HeroList.back();
    h.m_nKey = 3;
    h.m_dX = x;
    h.m_dY = y;
    h.m_nDrawW = 32;
    h.m_nDrawH = 32;
    return h;
  }

  // The back buffer as opaque colours.
  static std::vector<uint32_t> Screen() {
    std::vector<uint32_t> p = Pixels(&g_DDBackBuffer);
    for (uint32_t& v : p) v |= 0xFF000000u;
    return p;
  }

  std::unique_ptr<cSceneGame> scene_;
};

// A diamond of `colour` in a cell of `size`, clear around it.
uint32_t Diamond(int32_t x, int32_t y, int32_t size, uint32_t colour) {
  const int32_t c = size / 2;
  const int32_t d = (x < c ? c - 1 - x : x - c) + (y < c ? c - 1 - y : y - c);
  if (d >= c) return kClear;
  return d == c - 1 ? 0xFF101010u : colour;
}

TEST_P(ShowGolden, MessagesOfEveryKind) {
  MakeFonts();
  // The small item strip (cell n at 16 n) and the icon sheet's extra life.
  Painted(&g_SystemSurface[42], 64, 16, 1, [](int32_t x, int32_t y) {
    const uint32_t colours[4] = {0xFF40C040u, 0xFFC04040u, 0xFFE0E020u, 0xFF4040E0u};
    return Diamond(x % 16, y, 16, colours[x / 16]);
  });
  Painted(&g_SystemSurface[49], 128, 64, 1, [](int32_t x, int32_t y) {
    return x >= 48 && x < 64 && y < 16 ? Diamond(x - 48, y, 16, 0xFFFF6080u) : 0xFF808080u;
  });
  g_SaveData.SetVariable(5, 42);
  AddHero(300, 300);
  scene_->m_MessageList.push_back(MakeItemIconMessage(3, 2, 2, 0));
  scene_->AddExtraLifeNotice();
  scene_->m_MessageList.back().m_nOfsX = 40;
  for (int32_t f = 0; f < 20; ++f) scene_->DrawMessages(&g_DDBackBuffer, 0);
  auto text = [&](const std::string& s, int32_t pos, int32_t bx, int32_t by, int32_t ox,
                  int32_t show, int32_t framed, int32_t clamp) {
    scene_->m_MessageList.emplace_back(kMessageText, s, 0, 0, 0, pos, bx, by, ox, 0, clamp, 0, show,
                                       100, 0, 0, 0, 1, 0, 0, framed, 0, 0);
  };
  text("Score #C5", kPosScreen, 1, 1, 0, kShowUntilStageEnd, 0, 0);
  text("Framed\nTwo lines", kPosScreen, 1, 3, 0, kShowUntilStageEnd, 1, 0);
  text("日本語のメッセージ"_sj, kPosScreenCentre, 0, 0, 0, kShowForTime, 1, 0);
  text("Opening", kPosScreen, 12, 2, 0, kShowUntilKey, 1, 0);
  text("Right edge", kPosScreen, 0, 12, 630, kShowUntilStageEnd, 1, 1);
  for (int32_t f = 0; f < 5; ++f) {
    DDFillSurface(&g_DDBackBuffer, 16);
    scene_->DrawMessages(&g_DDBackBuffer, 0);
  }
  ASSERT_EQ(scene_->m_MessageList.size(), 7u);
  ExpectPlayGolden("show_messages", Screen(), 640, 480);
}

TEST_P(ShowGolden, LostTextSurfaceIsDrawnAgain) {
  MakeFonts();
  cMessage m(kMessageText, "Lost", 0, 0, 0, kPosScreen, 1, 1, 0, 0, 0, 0, kShowUntilStageEnd, 0, 0,
             0, 0, 0, 0, 0, 1, 0, 0);
  ASSERT_NE(m.m_lpSurface, nullptr);
  const std::vector<uint32_t> drawn = Pixels(m.m_lpSurface);
  DDFillSurface(m.m_lpSurface, 241);
  m.m_lpSurface->bLost = 1;
  EXPECT_EQ(m.Update(&g_DDBackBuffer, 0), 0);
  EXPECT_EQ(m.m_lpSurface->bLost, 0);
  EXPECT_EQ(Pixels(m.m_lpSurface), drawn);
  m.ReleaseSurface();
}

TEST_P(ShowGolden, EffectsAndPictures) {
  // Effect 1: three 16 x 16 frames; effect 2 the same, scalable.
  g_Database.m_Effect.resize(3);
  for (int32_t n : {1, 2}) {
    cDbEffect& e = g_Database.m_Effect[static_cast<size_t>(n)];
    e.m_nCellWidth = 16;
    e.m_nCellHeight = 16;
    e.m_bScalable = n == 2;
    e.m_Frames.assign(3, cDbEffectFrame{});
    for (int32_t k = 0; k < 3; ++k) e.m_Frames[static_cast<size_t>(k)].m_nPicture = k;
  }
  BuildEffectFrameTables(g_EffectFrameTables);
  g_EffectBmp.resize(4);
  for (int32_t s = 0; s < 4; ++s)
    Painted(&g_EffectBmp[static_cast<size_t>(s)], 48, 16, 1, [s](int32_t x, int32_t y) {
      const uint32_t frames[3] = {0xFFF0A020u, 0xFF20C0F0u, 0xFFF040F0u};
      return Diamond(x % 16, y, 16, frames[x / 16] ^ static_cast<uint32_t>(s * 0x101010));
    });
  g_PictureBmp.resize(2);
  g_PictureBmpDesc.resize(2);
  int32_t n = 0;
  for (DDSURFACEDATA& s : g_PictureBmp) {
    Painted(&s, 40, 30, 1, [n](int32_t x, int32_t y) {
      if (x < 6 && y < 6) return kClear;
      return 0xFF000000u | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 8) << 8 |
             static_cast<uint32_t>(n * 200);
    });
    ++n;
  }
  scene_->m_ScrollX.m_dPos = 10.5;
  scene_->m_ScrollY.m_dPos = 5;
  scene_->m_PictureList.emplace_back().Set(1, 210, 105, 40, 30, 0, 0, 100, 1, 0, 0, 0, 0);
  scene_->m_PictureList.emplace_back().Set(2, 270, 105, 80, 60, 1, 1, 200, 1, 0, 0, 0, 0);
  scene_->m_EffectList.emplace_back().Set(cEffectBlock{1, 70, 65, 16, 16, 0});
  scene_->m_EffectList.emplace_back().Set(cEffectBlock{1, 110, 65, 48, 32, 0});
  SeedRandom(5);
  const double struck[4] = {400, 200, 431, 231};
  const double striking[4] = {420, 210, 451, 241};
  scene_->m_EffectList.emplace_back().Start(2, struck, striking, 3);
  for (int32_t f = 0; f < 7; ++f) {
    DDFillSurface(&g_DDBackBuffer, 16);
    scene_->DrawPictures(&g_DDBackBuffer, 0, 0);
    scene_->DrawEffects(&g_DDBackBuffer, 0);
    scene_->DrawPictures(&g_DDBackBuffer, 1, 0);
  }
  // The picture in front covers the scaled hit effect's corner.
  scene_->m_PictureList.back().m_nStoredX = 420;
  scene_->m_PictureList.back().m_nStoredY = 215;
  DDFillSurface(&g_DDBackBuffer, 16);
  scene_->DrawPictures(&g_DDBackBuffer, 0, 1);
  scene_->DrawEffects(&g_DDBackBuffer, 1);
  scene_->DrawPictures(&g_DDBackBuffer, 1, 1);
  ASSERT_EQ(scene_->m_EffectList.size(), 3u);
  ExpectPlayGolden("show_effects_pictures", Screen(), 640, 480);
}

TEST_P(ShowGolden, SmallIconsOfEveryGraphicKind) {
  // Sheets of 32 x 32 cells, each cell a diamond of its own colour; the
  // shot sheet of 16 x 16 cells.
  auto cells = [](int32_t size, uint32_t base) {
    return [size, base](int32_t x, int32_t y) {
      const auto cell = static_cast<uint32_t>((x / size) * 7 + (y / size) * 3);
      return Diamond(x % size, y % size, size,
                     0xFF000000u | ((base + cell * 0x001C0C08u) & 0xFFFFFFu));
    };
  };
  Painted(&g_SystemSurface[2], 480, 64, 1, cells(32, 0xFF204080u));
  Painted(&g_SystemSurface[4], 480, 128, 1, cells(32, 0xFF802040u));
  Painted(&g_SystemSurface[40], 480, 128, 1, cells(32, 0xFF408020u));
  Painted(&g_SystemSurface[20], 128, 480, 1, cells(16, 0xFF606000u));
  DDFillSurface(&g_DDBackBuffer, 16);
  const struct {
    int32_t kind, index, col;
  } icons[] = {{0, 1, 0},  {0, 16, 0}, {1, 2, 1},  {1, 3, 0}, {2, 4, 1},
               {2, 17, 0}, {3, 0, 0},  {3, 31, 0}, {4, 1, 0}, {9, 0, 0}};
  int32_t x = 2;
  for (const auto& i : icons) {
    DrawSmallIcon(&g_DDBackBuffer, x, 2, i.kind, i.index, i.col);
    x += 18;
  }
  const std::vector<uint32_t> screen = Screen();
  std::vector<uint32_t> strip;
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t i = 0; i < 184; ++i) strip.push_back(screen[static_cast<size_t>(y * 640 + i)]);
  for (int32_t i : {2, 4, 20}) g_SystemSurface[i].Clear();
  ExpectPlayGolden("show_small_icons", strip, 184, 20);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShowGolden, ::testing::Values(Mode::kTexture, Mode::kSurface),
                         [](const auto& info) { return std::string(ModeName(info.param)); });

}  // namespace
