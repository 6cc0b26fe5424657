#include "tests/play/stage_picture_fixture.h"

#include "content/ed_stage.h"
#include "core/frame_timing.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/map_tiles.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_scene.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/surface_lock.h"
#include "project/database.h"
#include "project/effect_params.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"
#include "tests/engine/engine_world.h"
#include "tests/play/play_golden.h"

namespace {

constexpr int32_t kSheets[] = {2, 40, 43, 46, 49, 51, 55, 56, 57, 67};

}  // namespace

void StagePictureTest::SetUp() {
  MediaFixture::SetUp();
  nDataVersion = 809;
  ClearEngineObjects();
  g_Stage.Clear();
  g_Database.SetDefaults();
  g_SaveData.Reset();
  g_SystemData.SetDefaults();
  ResetEngineHooks();
  ResetSceneManager();
  g_bDirectStart = 0;
  FrameSkipCount(0, 0);
  scene_ = std::make_unique<cSceneGame>();
  scene_->m_nStep = 2;
  EngineHooks().requestSound = [this](int32_t i) { sounds_.push_back(i); };
  g_Stage.m_nWidth = 20;
  g_Stage.m_nHeight = 15;
  g_Stage.SetHitLevel(1);
  g_Stage.m_BgLayers.assign(1, cEdBgLayer{});
  g_Stage.m_BgLayers[0].m_dFactorX = 0;
  g_Stage.m_BgLayers[0].m_dFactorY = 0;
  BuildMapGrid(20, 15);
  SetupScrollAxes(g_Stage);
  scene_->m_ScrollX.m_dPos = scene_->m_ScrollX.m_nMin;
  scene_->m_ScrollY.m_dPos = scene_->m_ScrollY.m_nMin;
  scene_->m_ScrollX.Clamp();
  scene_->m_ScrollY.Clamp();
  for (int32_t c = 0; c < 20; ++c) SetTile(c, 14, 1);
  SetTile(5, 10, 2);
  scene_->m_bNoTimeLimit = 1;
}

void StagePictureTest::TearDown() {
  ClearEngineObjects();
  scene_.reset();
  for (int32_t row : kSheets) DDReleaseSurface(&g_SystemSurface[row]);
  g_Database.SetDefaults();
  g_Database.m_ScrEffectWork.clear();
  g_ScrEffectParams.clear();
  g_ScrEffectParams2.clear();
  g_Stage.Clear();
  g_SystemData.SetDefaults();
  ResetSceneManager();
  ResetEngineHooks();
  MediaFixture::TearDown();
}

bool StagePictureTest::MakeSheet(int32_t row, int32_t w, int32_t h,
                                 const std::function<uint32_t(int32_t, int32_t)>& colour) {
  DDSURFACEDATA* s = &g_SystemSurface[row];
  if (!DDCreateSurface(s, w, h, 1, 0, DTMEMORYTYPE_SYSTEM, 0, 0)) return false;
  cSurfaceLock lock(s);
  if (!lock.Locked()) return false;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = colour(x, y);
      lock.Put(x, y, c == 0 ? 0u : 0xFF000000u | c);  // 0: the transparent colour
    }
  return true;
}

bool StagePictureTest::StartLayer(Mode mode) {
  if (!Init(mode, true, 640, 480)) return false;
  for (int32_t i = 0; i < 256; ++i)
    g_Palette[static_cast<size_t>(i)] =
        PALETTEENTRY{static_cast<uint8_t>(i * 7 + 3), static_cast<uint8_t>(i * 13 + 5),
                     static_cast<uint8_t>(250 - i), 0};
  g_Palette[0] = PALETTEENTRY{};  // the transparent colour, as the project's palette has it
  // The block sheet: cell 1 orange with a dark frame, cell 2 green stripes.
  const bool ok = MakeSheet(2, 480, 32,
                            [](int32_t x, int32_t y) -> uint32_t {
                              if (x / 32 == 1) return x % 32 == 0 || y == 0 ? 0x402000u : 0xE08020u;
                              return (y / 4) % 2 ? 0x20C040u : 0x108030u;
                            }) &&
                  // The overlay sheet: cell 0 a yellow cross on the transparent colour.
                  MakeSheet(43, 64, 480,
                            [](int32_t x, int32_t y) -> uint32_t {
                              const int32_t cx = x % 32, cy = y % 32;
                              return cx == cy || cx == 31 - cy ? 0xFFFF00u : 0x000000u;
                            }) &&
                  // The test picture: red across, green down, blue in 40-pixel checks.
                  MakeSheet(55, 640, 480, [](int32_t x, int32_t y) -> uint32_t {
                    const uint32_t b = ((x / 40 + y / 40) % 2) ? 0xC0u : 0x30u;
                    return (static_cast<uint32_t>(x * 255 / 639) << 16) |
                           (static_cast<uint32_t>(y * 255 / 479) << 8) | b;
                  });
  return ok;
}

void StagePictureTest::SetTile(int32_t col, int32_t row, int16_t graphic) {
  cMapTile& t = EngineWorld::Tile(col, row);
  t.m_sGraphic = graphic;
  t.m_nCollision = kBlockSolid;
}

cHero& StagePictureTest::AddHero(int32_t col, int32_t row) {
  HeroList.emplace_back();
  cHero& c = HeroList.back();
  cEdChara def = MakeCharaDef(0, 10, 0);
  c.m_nKey = scene_->m_nCharaSerial++;
  c.Setup(c.m_nKey, 0, 0, 0, def.m_sGraphic, nullptr, 0, 8, 0, 16, 32, 32, 32, 0, 0, 0);
  c.Init(&def, 0, 0, 0, 0, 0);
  c.SetHitBoxes(1, 16, 32);
  c.SetTilePos(col, row);
  c.m_bOnScreen = 1;
  c.UpdateRect();
  scene_->m_CharaFaction[0].push_back(&c);
  return c;
}

cDbScrEffect StagePictureTest::ScrEffect(int32_t kind, std::vector<int32_t> values) {
  cDbScrEffect r;
  r.m_nKind = kind;
  for (size_t i = 0; i < values.size() && i < static_cast<size_t>(kEffectParamCount); ++i)
    r.m_nParam[i] = values[i];
  return r;
}

void StagePictureTest::SetScrEffects(const std::vector<cDbScrEffect>& records) {
  g_Database.m_ScrEffect.assign(1, cDbScrEffect{});
  for (const cDbScrEffect& r : records) g_Database.m_ScrEffect.push_back(r);
  g_Database.MakeWorkingCopies();
  BuildScrEffectInstances(g_ScrEffectParams, g_ScrEffectParams2);
}

std::vector<uint32_t> StagePictureTest::Picture() {
  if (DDIsTextureMode() && lpDTCon->bVirtual) DDCopyVirtualToBack();
  std::vector<uint32_t> px = Pixels(&g_DDBackBuffer);
  for (uint32_t& p : px) p = 0xFF000000u | (p & 0xFFFFFFu);
  return px;
}

std::vector<uint32_t> StagePictureTest::Small(const std::vector<uint32_t>& picture) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < 480; y += 4)
    for (int32_t x = 0; x < 640; x += 4) out.push_back(picture[static_cast<size_t>(y * 640 + x)]);
  return out;
}

void StagePictureTest::ExpectSmallGolden(const std::string& name, Mode mode) {
  ExpectPlayGolden(name + "_" + ModeName(mode), Small(Picture()), 160, 120);
}
