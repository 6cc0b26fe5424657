// The show stage: its map, characters, items and settings, and the
// database entries it names.
#include "tools/make_demo/demo_show.h"

#include <string>

#include "content/ed_block.h"
#include "content/ed_stage.h"
#include "project/database.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

constexpr int16_t kShowGroundBlock = 33;
constexpr int16_t kGuidePicture = 8;
constexpr int16_t kLensPicture = 3;  // item cells
constexpr int16_t kOrbPicture = 7;
constexpr int32_t kShowHitLevel = 11;

// Database entries.
constexpr int32_t kSparkEffect = 1;
constexpr int32_t kBurstEffect = 1;
constexpr int32_t kBlinkEffect = 2;
constexpr int32_t kShakeEffect = 1;
constexpr int32_t kZoomEffect = 2;
constexpr int32_t kSignPicture = 1;

// Message positions and display modes.
constexpr int32_t kAtCentre = 0;
constexpr int32_t kAboveSelf = 1;
constexpr int32_t kAboveHero = 4;
constexpr int32_t kUntilKey = 0;
constexpr int32_t kForTime = 2;

// A message: position, display mode, tenths, whether it stops the game;
// clamped, framed.
cEdCmd Message(const char* text, int32_t pos, int32_t mode, int32_t tenths, int32_t stop) {
  cEdCmd c = Cmd(kCmdMessage, 0,
                 {pos, 0, 0, 0, 0, 1, mode, tenths, stop, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  c.m_strName = text;
  return c;
}

cEdCmd ItemMessage(const char* text, int32_t pos, int32_t mode, int32_t tenths) {
  cEdCmd c =
      ItemCmd(kCmdMessage, {pos, 0, 0, 0, 0, 1, mode, tenths, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  c.m_strName = text;
  return c;
}

cEdChara Guide() {
  cEdChara c = Computer("Guide", kGuidePicture, 2);
  c.m_nInvincible = 2;
  c.m_nActivity = 3;
  // Greets once: the wait at the end outlasts any visit.
  c.m_Flows = {Flow({
      Cmd(kCmdWait, 5),
      Message("Welcome to the show!\nPress Z to go on.", kAtCentre, kUntilKey, 0, 1),
      Cmd(kCmdGameWait, 0, {5}),
      Message("Mind the walkers!", kAboveSelf, kForTime, 30, 0),
      Cmd(kCmdEffect, 0, {kSparkEffect, 1, 0, 0, 0, 0, 200, 0}),
      Cmd(kCmdWait, 30000),
  })};
  return c;
}

cEdChara ShowHero() {
  cEdChara c = DemoHero();
  for (cEdFlow& f : c.m_Flows)
    for (cEdCmd& cmd : f.m_Cmds)
      if (cmd.m_pShot) cmd.m_pShot->m_wEffect = kSparkEffect;
  return c;
}

cEdChara ShowWalker() {
  cEdChara c = DemoWalker();
  c.m_sCharaEffect2 = kBurstEffect;
  return c;
}

// Shake, a red flash twice, the sign for two seconds, the clouds hidden
// (shown again by the next orb), a note over the hero.
cEdItem QuakeOrb() {
  return Item("Quake orb", kOrbPicture,
              {ItemCmd(kCmdScrEffect, {kShakeEffect, 0, 0}),
               ItemCmd(kCmdScreenColour, {255, 0, 0, 50, 0, 5, 1, 2}),
               ItemCmd(kCmdPicture, {kSignPicture, 0, 0, 0, 0, 0, 1, 100, kForTime, 20, 0, 1, 0,
                                     0, 0}),
               ItemCmd(kCmdBackground, {3, 2}),
               ItemMessage("Quake!", kAboveHero, kForTime, 15)});
}

// The screen zooms in and back, the hero blinks, and the game holds while
// the sparks play over the hero.
cEdItem ZoomLens() {
  return Item("Zoom lens", kLensPicture,
              {ItemCmd(kCmdScrEffect, {kZoomEffect, 2, 0}),
               ItemCmd(kCmdCharaEffect, {kBlinkEffect, 0, 0}),
               ItemCmd(kCmdEffect, {kSparkEffect, 2, 0, 0, 0, 0, 300, 1})});
}

void SetLayers(cEdStage& stage) {
  if (stage.m_BgLayers.size() < 3) stage.m_BgLayers.resize(3);
  stage.m_BgLayers[0].m_nFillColour = Shade(kRampSky, 12);
  cEdBgLayer& hills = stage.m_BgLayers[1];
  hills.m_bPlainFill = 0;
  hills.m_strPicture = "bmp\\back\\Hills.bmp";
  hills.m_dFactorX = 0.5;
  hills.m_dFactorY = 0;
  cEdBgLayer& clouds = stage.m_BgLayers[2];
  clouds.m_bPlainFill = 0;
  clouds.m_nFront = 1;
  clouds.m_strPicture = "bmp\\back\\Clouds.bmp";
  clouds.m_bAutoX = 1;
  clouds.m_dFactorX = 0.5;
  clouds.m_dFactorY = 0;
}

const std::vector<std::string>& ShowStageMap() {
  static const std::vector<std::string> map = {
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "........................................",
      "..H...m......w.....o.......w.....z....G.",
      "########################################",
      "########################################",
  };
  return map;
}

void PlaceShowObjects(cEdStage& stage) {
  const std::vector<std::string>& map = ShowStageMap();
  for (int32_t y = 0; y < static_cast<int32_t>(map.size()); ++y)
    for (int32_t x = 0; x < static_cast<int32_t>(map[y].size()); ++x)
      if (map[y][x] == 'H') stage.m_PlacedCharas.push_back(PlacedAt(ShowHero(), x, y));
  for (int32_t y = 0; y < static_cast<int32_t>(map.size()); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(map[y].size()); ++x) {
      switch (map[y][x]) {
        case '#':
          stage.m_PlacedBlocks.push_back(PlacedAt(SolidBlock("Ground", kShowGroundBlock), x, y));
          break;
        case 'm':
          stage.m_PlacedCharas.push_back(PlacedAt(Guide(), x, y));
          break;
        case 'w':
          stage.m_PlacedCharas.push_back(PlacedAt(ShowWalker(), x, y));
          break;
        case 'o':
          stage.m_PlacedItems.push_back(PlacedAt(QuakeOrb(), x, y));
          break;
        case 'z':
          stage.m_PlacedItems.push_back(PlacedAt(ZoomLens(), x, y));
          break;
        case 'G':
          stage.m_PlacedItems.push_back(PlacedAt(DemoItem('G'), x, y));
          break;
        default:
          break;
      }
    }
  }
}

cDbKindEffect KindEffect(const char* name, int32_t kind, std::initializer_list<int32_t> values) {
  cDbKindEffect e;
  e.m_strName = name;
  e.m_nKind = kind;
  int32_t i = 0;
  for (int32_t v : values) e.m_nParam[i++] = v;
  return e;
}

void BuildShowStage(cEdStage& stage) {
  stage.Clear();
  const std::vector<std::string>& map = ShowStageMap();
  stage.m_strName = "Demo 2";
  stage.m_nWidth = static_cast<int32_t>(map[0].size());
  stage.m_nHeight = static_cast<int32_t>(map.size());
  stage.SetHitLevel(kShowHitLevel);
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = 200;
  stage.m_nInvinciblePlayer = 60;
  stage.m_bShowHud = 1;  // the status bar is shown
  stage.m_Names.resize(kStageNameEntries);
  SetLayers(stage);
  stage.m_Palette.m_Blocks.push_back(SolidBlock("Ground", kShowGroundBlock));
  stage.m_Palette.m_Charas.push_back(ShowHero());
  stage.m_Palette.m_Charas.push_back(Guide());
  stage.m_Palette.m_Charas.push_back(ShowWalker());
  stage.m_Palette.m_Items.push_back(QuakeOrb());
  stage.m_Palette.m_Items.push_back(ZoomLens());
  stage.m_Palette.m_Items.push_back(DemoItem('G'));
  PlaceShowObjects(stage);
}

}  // namespace

void AddShowEntries(cDatabase& d) {
  d.m_Effect.resize(2);
  cDbEffect& spark = d.m_Effect[kSparkEffect];
  spark.m_strName = "Sparks";
  spark.m_strFile = "bmp\\effect\\Sparks.bmp";
  spark.m_bScalable = 1;
  spark.m_Frames.resize(4);
  for (int32_t i = 0; i < 4; ++i) {
    spark.m_Frames[static_cast<size_t>(i)].m_nPicture = i;
    spark.m_Frames[static_cast<size_t>(i)].m_nDuration = 1;
  }
  d.m_CharaEffect.resize(3);
  static_cast<cDbKindEffect&>(d.m_CharaEffect[kBurstEffect]) = KindEffect("Burst", 1, {5, 0, 32});
  static_cast<cDbKindEffect&>(d.m_CharaEffect[kBlinkEffect]) = KindEffect("Blink", 6, {10, 2});
  d.m_ScrEffect.resize(3);
  static_cast<cDbKindEffect&>(d.m_ScrEffect[kShakeEffect]) =
      KindEffect("Shake", 2, {10, 6, 4});
  static_cast<cDbKindEffect&>(d.m_ScrEffect[kZoomEffect]) =
      KindEffect("Zoom", 11, {8, 640, 960});
  d.m_Picture.resize(2);
  d.m_Picture[kSignPicture].m_strName = "Sign";
  d.m_Picture[kSignPicture].m_strFile = "bmp\\picture\\Sign.bmp";
}

const MapStage kShowStage = {"demo-2.stg4", "stg4\\demo-2.stg4_809", ShowStageMap,
                             BuildShowStage};

}  // namespace demo
