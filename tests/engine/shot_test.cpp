#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"
#include "project/database.h"
#include "tests/engine/engine_world.h"

namespace {

class ShotTest : public EngineFixture {};

// 30 x 15 tiles; a block at column 6 of row 3 and a floor.
const std::vector<std::string> kShotPicture = {
    "..............................", "..............................",
    "..............................", "......#.......................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "##############################"};

// Makes a shot (or a sword) as the commands do: set up a temporary, store
// a copy, count the serial, enter the stored one with its owner.
cShot& Fire(cGameState& game, cChara& firer, cEdShot& def, const SHOTSPAWN& spawn,
            int32_t cmdKind = 11) {
  cShot temp;
  temp.Init(game.m_nShotSerial, &firer, cmdKind, def, spawn);
  cShot& s = AddShot(game.m_ShotList, temp);
  ++game.m_nShotSerial;
  s.LinkOwner();
  return s;
}

// A spawn at the firer's position with a velocity of `speed` per frame
// along (ux, uy).
SHOTSPAWN SpawnAt(const cChara& c, double speed, double ux, double uy, int32_t range,
                  int32_t life) {
  SHOTSPAWN sp;
  sp.x = DoubleToInt32(c.m_dX);
  sp.y = DoubleToInt32(c.m_dY);
  sp.speed = speed;
  sp.vx = speed * ux;
  sp.vy = speed * uy;
  sp.range = range;
  sp.life = life;
  return sp;
}

TEST_F(ShotTest, InitWorksOutFacingRangeLifetimeAndScale) {
  struct Case {
    double speed, ux, uy;
    int32_t range, life, scale, firerDir;
    int32_t dir, rangeLeft, lifeLeft, width;
    double shotVx, shotVy;
  };
  const double d = std::sqrt(0.5);
  const Case cases[] = {
      // 10 per frame at N = 5 over 2 half blocks of a 16-pixel shot: 16 / 2.
      {10, 1, 0, 2, 0, 1, 0, 1, 8, 0, 16, 2, 0},
      // Speed 0 takes the firer's facing; the range is one frame.
      {0, 0, 0, 2, 0, 1, 1, 1, 5, 0, 16, 0, 0},
      {0, 0, 0, 2, 0, 1, 0, 0, 5, 0, 16, 0, 0},
      // Lifetime 10 tenths at N = 5: 300 sub-steps.
      {-10, 1, 0, 0, 10, 1, 1, 0, 0, 300, 16, -2, 0},
      // A range shorter than a frame's travel is covered in N sub-steps,
      // the speed rescaled by |vx| + |vy|: 32 / 5 split evenly.
      {40, -d, -d, 3, 0, 1, 0, 0, 5, 0, 16, -3.2, -3.2},
      // A speed without a direction: the range is N and the speed stays 0.
      {100, 0, 0, 2, 0, 1, 0, 0, 5, 0, 16, 0, 0},
      // Scale 0 is taken as 1.
      {10, 1, 0, 2, 0, 0, 0, 1, 8, 0, 16, 2, 0},
      {10, 1, 0, 4, 0, 2, 0, 1, 16, 0, 32, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "speed " << c.speed << " range " << c.range << " scale " << c.scale);
    EngineWorld world(kShotPicture, 5, 0.5, 1);
    cEdChara heroDef = MakeCharaDef(0, 10, 1);
    heroDef.m_nFacing = static_cast<uint8_t>(c.firerDir);
    cHero& hero = world.AddHero(heroDef, 10, 6);
    hero.m_nDir = c.firerDir;
    cEdShot def;
    def.m_cSize = static_cast<int8_t>(c.scale);
    def.m_bRangeLimit = c.range > 0 ? 1 : 0;
    def.m_bLifeLimit = c.life > 0 ? 1 : 0;
    cShot shot;
    shot.Init(7, &hero, 11, def, SpawnAt(hero, c.speed, c.ux, c.uy, c.range, c.life));
    EXPECT_EQ(shot.m_nDir, c.dir);
    EXPECT_EQ(shot.m_nRangeLeft, c.rangeLeft);
    EXPECT_EQ(shot.m_nLifeLeft, c.lifeLeft);
    EXPECT_EQ(shot.m_nWidth, c.width);
    EXPECT_NEAR(shot.m_dShotVx, c.shotVx, 1e-12);
    EXPECT_NEAR(shot.m_dShotVy, c.shotVy, 1e-12);
    EXPECT_EQ(def.m_cSize, c.scale == 0 ? 1 : c.scale);
    EXPECT_EQ(shot.m_bShot, 1);
    EXPECT_EQ(shot.m_nOwnerKey, hero.m_nKey);
    EXPECT_EQ(shot.m_lpParent, &hero);
    // The stage's 16 x 16 shot hit box fills the picture cell, scaled.
    EXPECT_EQ(shot.m_nHitW, c.width);
    EXPECT_EQ(shot.m_dHitL, DoubleToInt32(shot.m_dX));
  }
}

// Sub-steps until the play step's shot pass removes the shot (0: still
// there after 200).
int32_t SubStepsToRemoval(cGameState& game) {
  const int32_t n = g_Stage.m_nFrameScale;
  for (int32_t k = 0; k < 200; ++k) {
    StepShots(game.m_ShotList, k % n == 0);
    if (game.m_ShotList.empty()) return k + 1;
  }
  return 0;
}

TEST_F(ShotTest, ShotsEndByLifetimeRangeScreenAndBlocks) {
  struct Case {
    const char* what;
    double speed, ux;
    int32_t range, life, stopAtRange, passBlocks, steps;
  };
  const Case cases[] = {
      // 30 sub-steps of lifetime; removed on the one after the count ran out.
      {"lifetime", 0, 0, 0, 1, 0, 0, 31},
      // 8 sub-steps of range, removed on the ninth.
      {"range", 10, 1, 2, 0, 0, 0, 9},
      {"stops at its range", 10, 1, 2, 0, 1, 0, 0},
      // 6 pixels a sub-step to the left: past the screen's left edge at 15
      // sub-steps, seen at the next first sub-step of a frame.
      {"screen", 30, -1, 0, 0, 0, 0, 16},
      // To the right into the block: its right edge reaches the block's
      // tile after 18 sub-steps.
      {"block", 30, 1, 0, 0, 0, 0, 18},
      {"through blocks", 30, 1, 0, 0, 0, 1, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineWorld world(kShotPicture, 5, 0.5, 1);
    cHero& hero = world.AddHero(MakeCharaDef(0, 10, 1), 2, 3);
    cEdShot def;
    def.m_bRangeLimit = c.range > 0 ? 1 : 0;
    def.m_bStopAtRange = static_cast<uint8_t>(c.stopAtRange);
    def.m_bLifeLimit = c.life > 0 ? 1 : 0;
    def.m_nThroughBlocks = static_cast<uint8_t>(c.passBlocks);
    def.m_bShooterSide = 0;
    def.m_nSide = 3;
    Fire(world.Game(), hero, def, SpawnAt(hero, c.speed, c.ux, 0, c.range, c.life));
    ASSERT_EQ(world.Game().m_ShotFaction[3].size(), 1u);
    EXPECT_EQ(SubStepsToRemoval(world.Game()), c.steps);
    if (c.steps != 0) {
      EXPECT_TRUE(world.Game().m_ShotFaction[3].empty());
      EXPECT_TRUE(hero.m_vLinkFrom2.empty());
    }
  }
}

TEST_F(ShotTest, BlockTestTakesCornersOfNarrowShotsAndAGridOfWideOnes) {
  struct Case {
    int32_t w, h, top, passBlocks, hit;
  };
  // The block is tile row 13 of the map; a box from 400 to 463 spans rows
  // 12 to 14, and only the grid of a wide shot looks at the middle row.
  const Case cases[] = {
      {32, 64, 400, 0, 0}, {48, 64, 400, 0, 1}, {16, 16, 416, 0, 1},
      {16, 16, 416, 1, 0}, {48, 16, 384, 0, 0}, {48, 16, 416, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.top);
    EngineWorld world(kShotPicture, 5, 0.5, 1);
    cShot shot;
    shot.m_Def.m_nThroughBlocks = static_cast<uint8_t>(c.passBlocks);
    shot.m_nWidth = c.w;
    shot.m_nHeight = c.h;
    shot.m_dX = (6 + kMapMargin) * 32;
    shot.m_dY = c.top;
    shot.LimitX();
    shot.LimitY(2);
    EXPECT_EQ(shot.HitBlocks(), c.hit);
  }
}

// A sword type of two frames, each lasting a tenth of a second.
int32_t AddSwordType() {
  cDbSwordType type;
  type.m_Frames.resize(2);
  type.m_Frames[0].m_nPosition = kSwordFront;
  type.m_Frames[0].m_nOffsetX = 4;
  type.m_Frames[0].m_nOffsetY = 2;
  type.m_Frames[0].m_nWidth = 20;
  type.m_Frames[0].m_nHeight = 10;
  type.m_Frames[1].m_nPosition = kSwordAbove;
  type.m_Frames[1].m_nWidth = 8;
  type.m_Frames[1].m_nHeight = 24;
  g_Database.m_SwordType.push_back(type);
  return static_cast<int32_t>(g_Database.m_SwordType.size()) - 1;
}

TEST_F(ShotTest, SwordFollowsItsOwnerFrameByFrameAndEnds) {
  // N = 1: a tenth of a second is 6 sub-steps, one a frame.
  EngineWorld world(kShotPicture, 1, 0.5, 1);
  cEdChara heroDef = MakeCharaDef(0, 10, 1);
  heroDef.m_nFacing = 1;
  cHero& hero = world.AddHero(heroDef, 10, 6);
  hero.m_nDir = 1;
  cEdShot def;
  def.m_nMoveType = static_cast<uint8_t>(AddSwordType());
  SHOTSPAWN spawn;
  Fire(world.Game(), hero, def, spawn, 12);
  ASSERT_EQ(world.Game().m_ShotList.size(), 1u);
  const cShot& sword = world.Game().m_ShotList.front();
  EXPECT_EQ(sword.m_bShot, 0);
  EXPECT_EQ(sword.m_nWidth, 20);
  // Frame 0 is placed for 7 sub-steps (the count runs 1 to 6, the seventh
  // moves on to frame 1 after placing), frame 1 for 6 more; the 14th ends
  // the sword.
  for (int32_t f = 1; f <= 13; ++f) {
    SCOPED_TRACE(f);
    hero.m_dX += 3;  // the owner moves; the sword keeps to it
    hero.LimitX(2);
    world.Step(1);
    ASSERT_EQ(world.Game().m_ShotList.size(), 1u);
    // The camera follows the hero.
    const double sx = world.Game().m_ScrollX.m_dPos;
    const double sy = world.Game().m_ScrollY.m_dPos;
    const cDrawRect& r = hero.m_rcDraw;
    EXPECT_EQ(sword.m_nSwordFrame, f < 7 ? 0 : 1);
    if (f <= 7) {
      // In front, facing right: the x offset is taken off (mirrored).
      EXPECT_EQ(sword.m_dX, r.right + 1 - 4 + sx);
      EXPECT_EQ(sword.m_dY, r.top + hero.m_nDrawH / 2 - 5 + 2 + sy);
    } else {
      EXPECT_EQ(sword.m_nWidth, 8);
      EXPECT_EQ(sword.m_dX, r.left + hero.m_nDrawW / 2 - 4 + sx);
      EXPECT_EQ(sword.m_dY, r.top - 24 + sy);
    }
    EXPECT_EQ(sword.m_nDir, 1);
  }
  world.Step(1);
  EXPECT_TRUE(world.Game().m_ShotList.empty());
  EXPECT_TRUE(hero.m_vLinkFrom2.empty());
}

TEST_F(ShotTest, SwordEndsWhenItsOwnerGoes) {
  EngineWorld world(kShotPicture, 1, 0.5, 1);
  world.AddHero(MakeCharaDef(0, 10, 1), 2, 6);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 1), 10, 6);
  cEdShot def;
  def.m_nMoveType = static_cast<uint8_t>(AddSwordType());
  Fire(world.Game(), npc, def, SHOTSPAWN(), 12);
  world.Step(3);
  ASSERT_EQ(world.Game().m_ShotList.size(), 1u);
  ASSERT_EQ(npc.m_vLinkFrom2.size(), 1u);
  // The character goes as the rules remove one: unlinked, then erased.
  UnlinkShotRefs(npc);
  EXPECT_EQ(world.Game().m_ShotList.front().m_lpParent, nullptr);
  NpcList.clear();
  world.Step(1);
  EXPECT_TRUE(world.Game().m_ShotList.empty());
}

TEST_F(ShotTest, RemovalWhileTheListIsBusyOnlyFlags) {
  EngineWorld world(kShotPicture, 5, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 1), 10, 6);
  cGameState& game = world.Game();
  cEdShot def;
  def.m_bShooterSide = 0;
  for (int32_t i = 0; i < 3; ++i) Fire(game, hero, def, SpawnAt(hero, 0, 0, 0, 0, 0));
  game.m_bShotListBusy = 1;
  auto second = std::next(game.m_ShotList.begin());
  auto next = RemoveShot(game.m_ShotList, second);
  EXPECT_EQ(next, std::next(second));
  EXPECT_EQ(second->m_bErased, 1);
  EXPECT_EQ(game.m_ShotList.size(), 3u);
  EXPECT_EQ(game.m_ShotFaction[0].size(), 3u);
  EXPECT_EQ(hero.m_vLinkFrom2.size(), 3u);
  // The sweep takes it out of the list, the faction list and the owner's.
  const cShot* gone = &*second;
  SweepErasedShots(game.m_ShotList);
  game.m_bShotListBusy = 0;
  EXPECT_EQ(game.m_ShotList.size(), 2u);
  EXPECT_EQ(game.m_ShotFaction[0].size(), 2u);
  EXPECT_FALSE(HasBackRef(hero.m_vLinkFrom2, gone, kShotRefOwner));
  EXPECT_EQ(hero.m_vLinkFrom2.size(), 2u);
  // Not busy: the removal is at once and returns the following element.
  EXPECT_EQ(RemoveShot(game.m_ShotList, game.m_ShotList.begin()), std::prev(game.m_ShotList.end()));
  EXPECT_EQ(game.m_ShotList.size(), 1u);
}

TEST_F(ShotTest, BackReferencesFollowCopiesAndErasure) {
  EngineWorld world(kShotPicture, 5, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 1), 10, 6);
  cNpc& npc = world.AddNpc(MakeCharaDef(1, 10, 1), 14, 6);
  hero.m_vTarget[0] = &npc;
  cGameState& game = world.Game();
  cEdShot def;
  cShot& a = Fire(game, hero, def, SpawnAt(hero, 0, 0, 0, 0, 0));
  a.LinkTarget();
  cShot& b = Fire(game, hero, def, SpawnAt(hero, 0, 0, 0, 0, 0));
  b.m_lpTarget = nullptr;  // a shot that keeps no target
  // The temporaries went without taking the stored shots' entries along.
  EXPECT_TRUE(HasBackRef(hero.m_vLinkFrom2, &a, kShotRefOwner));
  EXPECT_TRUE(HasBackRef(hero.m_vLinkFrom2, &b, kShotRefOwner));
  EXPECT_TRUE(HasBackRef(npc.m_vLinkFrom2, &a, kShotRefTarget));
  EXPECT_EQ(npc.m_vLinkFrom2.size(), 1u);
  a.LinkTarget();  // no duplicate
  EXPECT_EQ(npc.m_vLinkFrom2.size(), 1u);
  {
    cShot copy(a);
    EXPECT_TRUE(HasBackRef(hero.m_vLinkFrom2, &copy, kShotRefOwner));
    EXPECT_TRUE(HasBackRef(npc.m_vLinkFrom2, &copy, kShotRefTarget));
    cShot other;
    other = b;
    EXPECT_TRUE(HasBackRef(hero.m_vLinkFrom2, &other, kShotRefOwner));
    other = a;  // its entries follow what it now copies
    EXPECT_TRUE(HasBackRef(npc.m_vLinkFrom2, &other, kShotRefTarget));
    EXPECT_EQ(hero.m_vLinkFrom2.size(), 4u);
  }
  EXPECT_EQ(hero.m_vLinkFrom2.size(), 2u);
  EXPECT_EQ(npc.m_vLinkFrom2.size(), 1u);
  // The target goes: the shot's pointer is cleared through its list.
  cShot& c = Fire(game, hero, def, SpawnAt(hero, 0, 0, 0, 0, 0));
  c.LinkTarget();
  EXPECT_EQ(npc.m_vLinkFrom2.size(), 2u);
  c.ClearTarget();
  EXPECT_EQ(npc.m_vLinkFrom2.size(), 1u);
  UnlinkShotRefs(npc);
  EXPECT_EQ(a.m_lpTarget, nullptr);
  EXPECT_TRUE(npc.m_vLinkFrom2.empty());
  RemoveShot(game.m_ShotList, std::prev(game.m_ShotList.end()));
  RemoveShot(game.m_ShotList, game.m_ShotList.begin());
  ASSERT_EQ(hero.m_vLinkFrom2.size(), 1u);
  EXPECT_EQ(hero.m_vLinkFrom2[0].first, &b);
  ClearShots(game);
  EXPECT_TRUE(hero.m_vLinkFrom2.empty());
  EXPECT_TRUE(game.m_ShotFaction[0].empty());
}

TEST_F(ShotTest, RemovalTakesExactlyTheShotOutOfTheFactionLists) {
  EngineWorld world(kShotPicture, 5, 0.5, 1);
  cHero& hero = world.AddHero(MakeCharaDef(0, 10, 1), 10, 6);
  cGameState& game = world.Game();
  cEdShot def;
  def.m_bShooterSide = 0;
  std::vector<cShot*> made;
  for (int32_t i = 0; i < 4; ++i)
    made.push_back(&Fire(game, hero, def, SpawnAt(hero, 0, 0, 0, 0, 0)));
  const auto remove = [&](std::list<cShot>& list, const cShot* shot) {
    const auto it = std::find_if(list.begin(), list.end(), [&](cShot& s) { return &s == shot; });
    ASSERT_NE(it, list.end());
    RemoveShotNow(list, it);
  };
  // A shot whose faction changed after it was listed leaves the list
  // that holds it.
  made[2]->m_nCollisionKind = 3;
  remove(game.m_ShotList, made[1]);
  remove(game.m_ShotList, made[2]);
  EXPECT_EQ(game.m_ShotFaction[0], (std::list<cShot*>{made[0], made[3]}));
  EXPECT_TRUE(game.m_ShotFaction[3].empty());
  // A shot kept in a list other than the game's is listed and taken out
  // as well.
  std::list<cShot> own;
  cShot& loose = AddShot(own, *made[3]);
  EXPECT_EQ(game.m_ShotFaction[0], (std::list<cShot*>{made[0], made[3], &loose}));
  remove(own, &loose);
  remove(game.m_ShotList, made[0]);
  EXPECT_EQ(game.m_ShotFaction[0], (std::list<cShot*>{made[3]}));
}

}  // namespace
