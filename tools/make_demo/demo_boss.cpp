// The boss stage: its arena, the boss and its attacks.
#include "tools/make_demo/demo_boss.h"

#include <string>
#include <utility>
#include <vector>

#include "content/ed_block.h"
#include "content/ed_stage.h"
#include "tools/make_demo/demo_bitmaps.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_palette.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

constexpr int32_t kBossArenaWidth = 20;  // tiles: one screen
constexpr int32_t kBossArenaHeight = 15;
constexpr int16_t kBossWallBlock = 82;
constexpr int16_t kBossGroundBlock = 33;
constexpr int16_t kBossPicture = kBossColumn;  // drawn three times as large
constexpr int8_t kBossScale = 3;
constexpr uint16_t kBossShotPicture = 2;
constexpr uint8_t kBossFaction = 1;
constexpr uint8_t kBossDirUp = 6;
constexpr uint8_t kBossDirDown = 7;
constexpr int32_t kBossHitLevel = 11;
constexpr int32_t kBossTimeLimit = 300;
// Its end: its shots gone, the sparks (effect 1) three times as large over
// it, a burst of twelve harmless shots, and the goal star (entry 2 of the
// stage's items, after the empty entry 0 and the heart) dropped in front
// of it, half a block lower than its middle.
constexpr int32_t kBossSparks = 1;
constexpr int32_t kBossSparksScale = 300;
constexpr uint16_t kBossStarItem = 2;
constexpr int16_t kBossStarDrop = 16;
constexpr uint8_t kBossDiedTrigger = 3;
constexpr int32_t kBossHeroInvincible = 60;
// The charge: four pixels a frame for 1.4 seconds, from its place on the
// right up to the hero's place at the start.
constexpr int16_t kBossChargeSpeed = 40;
constexpr int16_t kBossChargeTenths = 14;

// A volley of `count` shots in `formation` (0 straight, 2 a fan, 4 a
// burst all around), aimed at the hero when `aimed`.
cEdCmd BossVolley(uint8_t formation, uint8_t count, bool aimed, int16_t speed, int16_t value) {
  cEdCmd c = Shoot(kBossShotPicture, aimed ? 1 : 0, speed, 40);
  cEdShot& s = *c.m_pShot;
  s.m_nFormation = formation;
  s.m_nCount = count;
  s.m_sFormationValue[0] = value;
  return c;  // the shots vanish at the walls and the ground
}

// The flow of its death, run at once as it dies: every command goes on
// to the next in the same frame.
cEdFlow BossDeath() {
  // The shots of its side, everywhere.
  const cEdCmd erase = Cmd(kCmdVanish, 0, {1, kBossFaction, 1});
  cEdCmd sparks = Cmd(kCmdEffect, 0, {kBossSparks, 1, 0, 0, 0, 0, kBossSparksScale, 0});
  cEdCmd burst = BossVolley(4, 12, false, 30, 0);
  burst.m_pShot->m_nPower = 0;
  cEdCmd star = Cmd(kCmdItemSummon, 0);
  star.NewShot();
  cEdShot& s = *star.m_pShot;
  s.m_nCount = 1;
  s.m_sOffsetY = kBossStarDrop;
  s.m_nSummonSource = 1;
  s.m_wSummonIndex = kBossStarItem;
  cEdFlow f = Flow({erase, sparks, burst, star});
  for (cEdCmd& c : f.m_Cmds) c.m_bNoWait = 1;
  f.m_nTrigger = kBossDiedTrigger;
  return f;
}

cEdCmd BossMove(uint8_t direction, int16_t speed, int16_t tenths) {
  return Walk(kCmdLinearMove, direction, speed, tenths, true);
}

// HP at or below `percent` of its maximum.
cEdCond BossHpAtMost(int32_t percent) {
  cEdCond c;
  c.m_nKind = kCondStatus;
  c.m_nLeftSource = 0;
  c.m_nSubject = 0;
  c.m_nStatus = 1;  // HP
  c.m_nRightSource = 0;
  c.m_nValue = percent;
  c.m_bPercent = 1;
  c.m_nOperator = 3;
  return c;
}

// A flow that runs only while the boss's HP is at most `percent`.
cEdFlow BossPhase(int32_t percent, std::vector<cEdCmd> cmds) {
  cEdFlow f = Flow(std::move(cmds));
  f.m_Conds = {BossHpAtMost(percent)};
  return f;
}

cEdChara BossChara() {
  cEdChara c = Computer("Boss", kBossPicture, kBossFaction);
  c.m_cScale = kBossScale;
  c.m_nFlying = 1;
  c.m_nActivity = 3;
  c.m_nMaxHp = kBossHp;
  c.m_nRamPower = 1;
  c.m_nScore = kBossScore;
  c.m_nCarriedItem = -1;  // it drops the goal star as it dies
  c.m_Flows = {
      // Its loop: a fan aimed at the hero, a rise and a smaller aimed fan
      // from above, then a charge across the arena up to the hero, the way
      // back and one aimed shot.  Aimed shots fly in at the hero's height:
      // a hero that stands its ground is worn down; it jumps them.
      Flow({Cmd(kCmdTurn, 0, {2}), BossVolley(2, 5, true, 25, 15), Cmd(kCmdWait, 10),
            BossMove(kBossDirUp, 15, 10), BossVolley(2, 3, true, 30, 20), Cmd(kCmdWait, 5),
            BossMove(kBossDirDown, 15, 10), Cmd(kCmdWait, 5),
            BossMove(kDirLeft, kBossChargeSpeed, kBossChargeTenths), Cmd(kCmdWait, 4),
            BossMove(kDirRight, kBossChargeSpeed, kBossChargeTenths),
            BossVolley(0, 1, true, 30, 0), Cmd(kCmdWait, 10)}),
      // Below half its HP, a burst all around it every three seconds.
      BossPhase(50, {Cmd(kCmdWait, 30), BossVolley(4, 8, false, 20, 0)}),
      // Below a quarter, besides, a fan of three aimed at the hero every
      // second and a half.
      BossPhase(25, {Cmd(kCmdWait, 15), BossVolley(2, 3, true, 30, 20)}),
      BossDeath(),
  };
  return c;
}

cEdChara BossHero() {
  cEdChara c = DemoHero();
  c.m_nMaxHp = kBossHeroHp;
  return c;
}

void BossArena(cEdStage& stage) {
  const cEdBlock ground = SolidBlock("Ground", kBossGroundBlock);
  const cEdBlock wall = SolidBlock("Bricks", kBossWallBlock);
  for (int32_t x = 0; x < kBossArenaWidth; ++x) {
    stage.m_PlacedBlocks.push_back(PlacedAt(ground, x, kBossArenaHeight - 2));
    stage.m_PlacedBlocks.push_back(PlacedAt(ground, x, kBossArenaHeight - 1));
  }
  for (int32_t y = 0; y < kBossArenaHeight - 2; ++y) {
    stage.m_PlacedBlocks.push_back(PlacedAt(wall, 0, y));
    stage.m_PlacedBlocks.push_back(PlacedAt(wall, kBossArenaWidth - 1, y));
  }
  // Two ledges, each with a heart on it.
  for (int32_t x = 3; x < 6; ++x) stage.m_PlacedBlocks.push_back(PlacedAt(wall, x, 9));
  for (int32_t x = 8; x < 11; ++x) stage.m_PlacedBlocks.push_back(PlacedAt(wall, x, 6));
}

}  // namespace

void BuildBossStage(cEdStage& stage) {
  stage.Clear();
  stage.m_strName = "Boss";
  stage.m_nWidth = kBossArenaWidth;
  stage.m_nHeight = kBossArenaHeight;
  stage.SetHitLevel(kBossHitLevel);
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = kBossTimeLimit;
  stage.m_nInvinciblePlayer = kBossHeroInvincible;
  stage.m_BgLayers[0].m_nFillColour = Shade(kRampSky, 6);
  stage.m_Names.resize(kStageNameEntries);
  stage.m_Palette.m_Blocks.push_back(SolidBlock("Ground", kBossGroundBlock));
  stage.m_Palette.m_Blocks.push_back(SolidBlock("Bricks", kBossWallBlock));
  stage.m_Palette.m_Charas.push_back(BossHero());
  stage.m_Palette.m_Charas.push_back(BossChara());
  stage.m_Palette.m_Items.push_back(DemoItem('h'));
  stage.m_Palette.m_Items.push_back(DemoItem('G'));
  stage.m_PlacedCharas.push_back(PlacedAt(BossHero(), 2, kBossArenaHeight - 3));
  BossArena(stage);
  stage.m_PlacedItems.push_back(PlacedAt(DemoItem('h'), 4, 8));
  stage.m_PlacedItems.push_back(PlacedAt(DemoItem('h'), 9, 5));
  stage.m_PlacedCharas.push_back(PlacedAt(BossChara(), 14, kBossArenaHeight - 3));
}

}  // namespace demo
