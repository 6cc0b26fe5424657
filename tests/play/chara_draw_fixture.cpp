#include "tests/play/chara_draw_fixture.h"

#include "content/ed_stage.h"
#include "engine/state/engine_hooks.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_image.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "play/draw/sprite.h"
#include "project/database.h"
#include "project/effect_params.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/palette_cycle.h"
#include "scene/scene_manager.h"
#include "tests/engine/engine_world.h"

namespace {

constexpr int32_t kCharaRows[] = {4, 5, 22, 23};
constexpr uint32_t kSurfaceKey = 0xFF00FF;

using CharaPixelFn = uint32_t (*)(int32_t x, int32_t y);

// A sheet of `fn`'s colours, 0 standing for the transparent colour.
void MakeSheet(int32_t row, int32_t w, int32_t h, CharaPixelFn fn) {
  DDSURFACEDATA* s = &g_SystemSurface[row];
  const bool texture = DDIsTextureMode();
  // Made as the program makes its sheets: textures drawn through the
  // device, system-memory surfaces.
  ASSERT_TRUE(DDCreateSurface(s, w, h, 1, texture ? 0 : 1, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  cSurfaceLock lock(s);
  ASSERT_TRUE(lock.Locked());
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = fn(x, y);
      if (texture)
        lock.Put(x, y, c != 0 ? 0xFF000000u | c : 0u);
      else
        lock.Put(x, y, c != 0 ? c : kSurfaceKey);
    }
  }
}

uint32_t SheetPixel(int32_t x, int32_t y) {
  return x < 32 && y < 32 ? CharaDrawFixture::SpritePixel(x, y) : 0;
}
uint32_t MirrorPixel(int32_t x, int32_t y) { return x < 32 ? SheetPixel(31 - x, y) : 0; }
uint32_t GaugePixel(int32_t x, int32_t y) {
  if (x >= 128 || y < 128) return 0;
  const int32_t row = (y - 128) / 16;
  return (y - 128) % 16 < 2 ? CharaDrawFixture::GaugeRowColour(row) : 0;
}

}  // namespace

void CharaDrawFixture::SetUp() {
  MediaFixture::SetUp();
  nDataVersion = 809;
  ClearEngineObjects();
  g_Stage.Clear();
  g_Database.SetDefaults();
  g_SaveData.Reset();
  ResetEngineHooks();
  ResetSceneManager();
  ResetPaletteCycle();
  g_SystemData.bOption287 = 0;
  scene_ = std::make_unique<cSceneGame>();
  scene_->m_nStep = 2;
}

void CharaDrawFixture::TearDown() {
  ClearEngineObjects();
  scene_.reset();
  for (DDSURFACEDATA& s : g_SystemSurface) {
    DDReleaseSurface(&s);
    s.Clear();
  }
  g_CharaEffectParams.clear();
  g_CharaEffectParams2.clear();
  g_Database.SetDefaults();
  g_Database.m_CharaEffectWork.clear();
  g_Stage.Clear();
  g_SystemData.bOption287 = 0;
  ResetPaletteCycle();
  ResetSceneManager();
  ResetEngineHooks();
  MediaFixture::TearDown();
}

bool CharaDrawFixture::Start(Mode mode, int32_t w, int32_t h) {
  if (!Init(mode, true, w, h)) return false;
  width_ = w;
  height_ = h;
  g_DDTransmit = kSurfaceKey;
  g_Palette[1] = PALETTEENTRY{0x30, 0x40, 0x50, 0};
  g_Palette[200] = PALETTEENTRY{0xF0, 0xC0, 0x20, 0};
  for (int32_t row : {kCharaRows[0], kCharaRows[2]}) MakeSheet(row, 64, 64, SheetPixel);
  for (int32_t row : {kCharaRows[1], kCharaRows[3]}) MakeSheet(row, 64, 64, MirrorPixel);
  MakeSheet(kSysRowMarksCopy, 128, 480, [](int32_t x, int32_t y) { return MarkPixel(x, y); });
  MakeSheet(kSysRowAccessory, 128, 200, GaugePixel);
  SelectSpriteSurfaces();
  DDFillRect(&g_DDBackBuffer, 0, 0, w, h, 1);
  return !HasFatalFailure();
}

void CharaDrawFixture::SetEffects(const std::vector<Rec>& recs) {
  g_Database.m_CharaEffect.assign(1, cDbCharaEffect{});
  for (const Rec& r : recs) {
    cDbCharaEffect e;
    e.m_nKind = r.kind;
    e.m_nParam[0] = r.duration;
    e.m_nParam[1] = r.start;
    e.m_nParam[2] = r.end;
    e.m_nParam[3] = r.a;
    e.m_nParam[4] = r.b;
    g_Database.m_CharaEffect.push_back(e);
  }
  g_Database.MakeWorkingCopies();
  BuildCharaEffectInstances(g_CharaEffectParams, g_CharaEffectParams2);
}

void CharaDrawFixture::Prepare(cChara& c, int32_t x, int32_t y, int32_t factor) {
  cEdChara def = MakeCharaDef(c.m_nOperation, 10, 0);
  def.m_sGraphic = 0;
  def.m_nGraphicKind = 1;
  def.m_sAnimeSet = 0;
  def.m_cScale = static_cast<int8_t>(factor);
  c.m_nKey = scene_->m_nCharaSerial++;
  c.Setup(c.m_nKey, c.m_nOperation, 0, 1, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, 0, 0);
  c.Init(&def, 0, 0, 0, 0, 0);
  if (factor > 1) c.SetScale(factor, 1);
  c.m_bScreenAnchorX = c.m_bScreenAnchorY = 1;
  c.m_nScreenX = x;
  c.m_nScreenY = y;
  c.m_bOnScreen = 1;
}

cNpc& CharaDrawFixture::AddNpc(int32_t x, int32_t y, int32_t factor) {
  NpcList.emplace_back();
  NpcList.back().m_nOperation = 1;
  Prepare(NpcList.back(), x, y, factor);
  return NpcList.back();
}

cHero& CharaDrawFixture::AddHero(int32_t x, int32_t y) {
  HeroList.emplace_back();
  Prepare(HeroList.back(), x, y, 1);
  return HeroList.back();
}

std::vector<uint32_t> CharaDrawFixture::Screen() {
  std::vector<uint32_t> px;
  EXPECT_TRUE(DDReadSurfacePixels(&g_DDBackBuffer, px, nullptr, nullptr));
  for (uint32_t& p : px) p = 0xFF000000u | (p & 0xFFFFFFu);
  return px;
}

uint32_t CharaDrawFixture::ScreenAt(int32_t x, int32_t y) {
  const std::vector<uint32_t> px = Screen();
  return px[static_cast<size_t>(y) * static_cast<size_t>(g_DDBackBuffer.nWidth) +
            static_cast<size_t>(x)] &
         0xFFFFFFu;
}

uint32_t CharaDrawFixture::SpritePixel(int32_t x, int32_t y) {
  const int32_t dx = 2 * x - 31;
  const int32_t dy = 2 * y - 31;
  if (dx * dx + dy * dy > 28 * 28) return 0;
  if (x >= 20 && x < 24 && y >= 8 && y < 12) return 0xF0F0F0;  // an eye: the facing shows
  const uint32_t r = 0x40 + static_cast<uint32_t>(x) * 5;
  const uint32_t g = 0x20 + static_cast<uint32_t>(y) * 6;
  const uint32_t b = 0xE0 - static_cast<uint32_t>(x) * 4 - static_cast<uint32_t>(y) * 2;
  return r << 16 | g << 8 | b;
}

uint32_t CharaDrawFixture::MarkPixel(int32_t x, int32_t y) {
  return (0x80u | static_cast<uint32_t>(x & 0x7F)) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
         0x11u;
}

uint32_t CharaDrawFixture::GaugeRowColour(int32_t row) {
  constexpr uint32_t kRows[] = {0x101010, 0x20E020, 0xE0E020, 0x2020E0, 0xE02020};
  return row >= 0 && row < 5 ? kRows[row] : 0;
}
