// The demo stage's characters and items, with the flows and item commands
// that make them act.
#include <cstdio>
#include <memory>
#include <utility>

#include "content/cmd_kinds.h"
#include "content/ed_block.h"
#include "content/ed_flow.h"
#include "tools/make_demo/demo_cmds.h"
#include "tools/make_demo/demo_stage.h"

namespace demo {
namespace {

// Graphics: character sheet columns, shot cells, item cells, block cells.
constexpr int16_t kHeroPicture = 1;
constexpr int16_t kWalkerPicture = 4;
constexpr int16_t kShooterPicture = 6;
constexpr int16_t kPlatformBlock = 23;  // a thin orange platform
constexpr uint16_t kHeroShotPicture = 1;
constexpr uint16_t kEnemyShotPicture = 2;

constexpr uint8_t kHeroFaction = 0;
constexpr uint8_t kEnemyFaction = 1;
constexpr uint8_t kPlatformFaction = 2;

}  // namespace

cEdBlock SolidBlock(const char* name, int16_t picture) {
  cEdBlock b;
  b.m_strName = name;
  b.m_sGraphic = picture;
  b.m_nCollision = kBlockSolid;
  return b;
}

cEdChara DemoHero() {
  cEdChara c;
  c.m_strName = "Hero";
  c.m_nCarriedItem = -1;
  c.m_nOperation = kCharaByPlayer;
  c.m_nGraphicKind = kGraphicChara;
  c.m_sGraphic = kHeroPicture;
  c.m_nFacing = 1;  // right, toward the goal
  c.m_bFacingLock = 0;
  c.m_nSide = kHeroFaction;
  c.m_nMaxHp = kDemoHeroHp;
  // A walk step in every frame a direction is held, a jump whose height
  // follows how long button 1 is held (up to 8 half blocks), and one shot
  // for each press of button 2.
  c.m_Flows = {
      KeyFlow(kKeyLeft, true, {Walk(kCmdLinearMove, kDirLeft, 30, 0, false)}),
      KeyFlow(kKeyRight, true, {Walk(kCmdLinearMove, kDirRight, 30, 0, false)}),
      KeyFlow(kKeyButton1, false, {Jump()}),
      KeyFlow(kKeyButton2, false, {Shoot(kHeroShotPicture, 0, 80, 24), Cmd(kCmdWait, 2)}),
  };
  return c;
}

cEdChara DemoWalker() {
  cEdChara c = Computer("Walker", kWalkerPicture, kEnemyFaction);
  c.m_bFacingLock = 0;
  c.m_nMaxHp = 2;
  c.m_nRamPower = 1;
  c.m_nScore = kDemoWalkerScore;
  // Back and forth on its ground, turning at walls and edges.
  c.m_Flows = {Flow({Walk(kCmdGroundTurnMove, kDirForward, 10, 10, false)})};
  return c;
}

cEdChara DemoShooter() {
  cEdChara c = Computer("Shooter", kShooterPicture, kEnemyFaction);
  c.m_nMaxHp = 3;
  c.m_nRamPower = 1;
  c.m_nScore = kDemoShooterScore;
  // Faces the hero (its first target) and fires at it every second and a
  // half while it is on the screen.
  c.m_Flows = {Flow({Cmd(kCmdTurn, 0, {2}), Cmd(kCmdWait, 15),
                     Shoot(kEnemyShotPicture, 1, 30, 30)})};
  return c;
}

cEdChara DemoPlatform() {
  cEdChara c = Computer("Platform", kPlatformBlock, kPlatformFaction);
  c.m_nGraphicKind = kGraphicBlock;
  c.m_bBlockChara = 1;  // a block character: the hero stands on it and rides
  c.m_nFlying = 1;      // no gravity, through the map's blocks
  c.m_nInvincible = 2;  // shots pass through
  c.m_nActivity = 3;    // moves wherever it is, so that both halves keep step
  // Two halves side by side make a platform two tiles wide: copy n is
  // placed n tiles to the right.
  c.m_nCopies = 1;
  c.m_sOffsetXStep = 32;
  // Six tiles to the right and back, resting a second at each end.
  c.m_Flows = {Flow({Walk(kCmdLinearMove, kDirRight, 20, 16, true), Cmd(kCmdWait, 10),
                     Walk(kCmdLinearMove, kDirLeft, 20, 16, true), Cmd(kCmdWait, 10)})};
  return c;
}

cEdItem DemoItem(char letter) {
  char code[64];
  switch (letter) {
    case 'c':
      std::snprintf(code, sizeof code, "score = score + %d", static_cast<int>(kDemoCoinScore));
      return Item("Coin", 6, {CodeItemCmd(code)});
    case 'g':
      std::snprintf(code, sizeof code, "score = score + %d", static_cast<int>(kDemoGemScore));
      return Item("Gem", 2, {CodeItemCmd(code)});
    case 'h':
      return Item("Heart", 1, {CodeItemCmd("hp = hp + 1")});
    case 'u':
      return Item("Potion", 4, {CodeItemCmd("life = life + 1")});
    case 'G':
      return Item("Goal", 5, {ItemCmd(kCmdStageClear)});
    case 'k':
      return Item("Key", 3, {});
    default:
      return cEdItem();
  }
}

}  // namespace demo
