// The heavy stage: every character on the one screen, all of them acting
// in every frame.
#include "tools/make_demo/demo_heavy.h"

#include <string>

#include "content/ed_stage.h"
#include "content/palette_scope.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

constexpr int32_t kHeavyWidth = 20;   // tiles: one screen
constexpr int32_t kHeavyHeight = 15;
constexpr int16_t kHeavyWallBlock = 82;
constexpr int16_t kHeavyGroundBlock = 33;
constexpr int32_t kHeavyHeroHp = 999999;
constexpr uint16_t kHeavyShotPicture = 2;
// A shot flies 1.5 pixels a frame for up to 30 half blocks (320 frames);
// each shooter fires one every 0.6 to 0.8 seconds.
constexpr int16_t kHeavyShotSpeed = 15;
constexpr int16_t kHeavyShotRange = 30;

cEdChara HeavyHero() {
  cEdChara c = DemoHero();
  c.m_nMaxHp = kHeavyHeroHp;
  return c;
}

cEdChara HeavyShooter(int32_t n) {
  cEdChara c = DemoShooter();
  c.m_nFlying = 1;
  c.m_nActivity = 3;
  c.m_Flows = {Flow({Cmd(kCmdTurn, 0, {2}), Cmd(kCmdWait, static_cast<int16_t>(6 + n % 3)),
                     Shoot(kHeavyShotPicture, 0, kHeavyShotSpeed, kHeavyShotRange)})};
  return c;
}

cEdChara HeavyWalker() {
  cEdChara c = DemoWalker();
  c.m_nActivity = 3;
  c.m_nRamPower = 0;
  return c;
}

void SetHeavyLayers(cEdStage& stage) {
  stage.m_BgLayers.resize(kHeavyLayers);
  stage.m_BgLayers[0].m_nFillColour = Shade(kRampSky, 12);
  const char* pictures[] = {"bmp\\back\\Hills.bmp", "bmp\\back\\Hills.bmp", "bmp\\back\\Clouds.bmp"};
  for (int32_t i = 1; i < kHeavyLayers; ++i) {
    cEdBgLayer& layer = stage.m_BgLayers[static_cast<size_t>(i)];
    layer.m_bPlainFill = 0;
    layer.m_strPicture = pictures[i - 1];
    layer.m_bAutoX = 1;
    layer.m_dFactorX = 0.5 * i;
    layer.m_dFactorY = 0;
    layer.m_nFront = i == kHeavyLayers - 1;
  }
}

}  // namespace

void BuildHeavyStage(cEdStage& stage) {
  stage.Clear();
  stage.m_strName = "Heavy";
  stage.m_nWidth = kHeavyWidth;
  stage.m_nHeight = kHeavyHeight;
  stage.SetHitLevel(11);
  stage.m_Names.resize(kStageNameEntries);
  SetHeavyLayers(stage);
  stage.m_Palette.m_Blocks.push_back(SolidBlock("Ground", kHeavyGroundBlock));
  stage.m_Palette.m_Blocks.push_back(SolidBlock("Wall", kHeavyWallBlock));
  stage.m_Palette.m_Charas.push_back(HeavyHero());
  stage.m_Palette.m_Charas.push_back(HeavyShooter(0));
  stage.m_Palette.m_Charas.push_back(HeavyWalker());
  stage.m_PlacedCharas.push_back(PlacedAt(HeavyHero(), 1, kHeavyHeight - 2));
  for (int32_t x = 0; x < kHeavyWidth; ++x)
    stage.m_PlacedBlocks.push_back(
        PlacedAt(SolidBlock("Ground", kHeavyGroundBlock), x, kHeavyHeight - 1));
  for (int32_t y = 0; y < kHeavyHeight - 1; ++y) {
    stage.m_PlacedBlocks.push_back(PlacedAt(SolidBlock("Wall", kHeavyWallBlock), 0, y));
    stage.m_PlacedBlocks.push_back(
        PlacedAt(SolidBlock("Wall", kHeavyWallBlock), kHeavyWidth - 1, y));
  }
  for (int32_t row = 0; row < kHeavyShooterRows; ++row)
    for (int32_t col = 0; col < kHeavyShooterCols; ++col)
      stage.m_PlacedCharas.push_back(PlacedAt(HeavyShooter(row + col), 3 + col, 1 + row));
  for (int32_t n = 0; n < kHeavyWalkers; ++n)
    stage.m_PlacedCharas.push_back(PlacedAt(HeavyWalker(), 3 + n % 15, kHeavyHeight - 2));
}

bool WriteHeavyStage(bool bDefaultFolder) {
  const std::string top = bDefaultFolder ? "default" : "data";
  if (!MakeFolders({top.c_str(), (top + "\\stg4").c_str()})) return false;
  cEdStage stage;
  BuildHeavyStage(stage);
  const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
  const std::string path = top + "\\" + kHeavyStageFile;
  return Saved(stage.SaveToFile(path), path);
}

}  // namespace demo
