#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_cond.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/palette_scope.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "tests/engine/engine_world.h"

namespace {

class MapCollisionTest : public EngineFixture {};

std::vector<std::string> Open(int32_t w, int32_t h) {
  return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
}

// A map tile by map pixel, the margin included.
cMapTile& TileAtPixel(int32_t x, int32_t y) { return g_MapTiles.Edit(TileIndexAt(x, y)); }

void SetKind(cMapTile& tile, int32_t kind) {
  tile.m_sGraphic = 1;
  tile.m_nCollision = static_cast<uint8_t>(kind);
}

TEST_F(MapCollisionTest, TilesBeyondTheGridAreOpenSpace) {
  // A character placed far above the map (an offset of -32768 pixels)
  // samples tiles beyond the grid.
  EngineWorld world(Open(20, 8), 1, 0.5, 1);
  ASSERT_EQ(TileHitKind(TileIndexAt(32, 32), 0), 0);
  const int32_t size = static_cast<int32_t>(g_MapTiles.size());
  for (int32_t index : {TileIndexAt(392, -32248), -1, size, INT32_MAX, INT32_MIN})
    EXPECT_EQ(TileHitKind(index, 0), 0) << index;
  EXPECT_EQ(Report().find("err V"), std::string::npos);
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(MapCollisionTest, ScaleThreeEdgesPickTheStrongestTileByTheTieRules) {
  // Base size 33 puts the four samples of scale 3 in four tiles in a row.
  constexpr int32_t kX = 32 * 12;
  constexpr int32_t kY = 32 * 12 + 5;
  struct Case {
    bool vertical;
    int32_t kinds[4];
    int32_t far;   // x2 - x1 of a horizontal edge: its middle
    int32_t want;  // the sample that wins
  };
  const Case cases[] = {
      {false, {2, 1, 0, 0}, 96, 0},  // stronger beats nearer the middle
      {false, {1, 0, 0, 1}, 98, 3},  // equal: the nearer to the middle
      {false, {1, 0, 0, 1}, 96, 0},  // same distance: the left one
      {false, {0, 1, 1, 0}, 96, 1},
      {false, {0, 0, 0, 0}, 98, 2},  // nothing solid: still the middle one
      {true, {1, 0, 1, 0}, 0, 0},    // a vertical edge: the upper one
      {true, {0, 2, 0, 2}, 0, 1},
      {true, {0, 0, 0, 1}, 0, 3},
  };
  for (const Case& c : cases) {
    EngineWorld world(Open(30, 30), 1, 0.5, 1);
    cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 1, 1);
    n.m_Def.m_cScale = 3;
    n.m_nBaseWidth = n.m_nBaseHeight = 33;
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t x = c.vertical ? kX : kX + 32 * i;
      const int32_t y = c.vertical ? kY + 32 * i : kY;
      SetKind(TileAtPixel(x, y), c.kinds[i]);
    }
    const int32_t want =
        c.vertical ? TileIndexAt(kX, kY + 32 * c.want) : TileIndexAt(kX + 32 * c.want, kY);
    const int32_t got = c.vertical ? world.Game().ScanEdgeTiles(n, kX, kY, kX, kY + 98)
                                   : world.Game().ScanEdgeTiles(n, kX, kY, kX + c.far, kY);
    EXPECT_EQ(got, want) << c.vertical << " " << c.want << " " << c.far;
  }
}

TEST_F(MapCollisionTest, ScanCountsAndTheCornerScan) {
  EngineWorld world(Open(30, 30), 1, 0.5, 1);
  cGameState& game = world.Game();
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 5, 5);
  // A scale below 0 samples nothing: tile 0; the foot scan takes scale 0 as 1.
  SetKind(TileAtPixel(DoubleToInt32(n.m_dRight), DoubleToInt32(n.m_dBottom)), 1);
  n.m_Def.m_cScale = -1;
  EXPECT_EQ(game.ScanEdgeTiles(n, 400, 400, 430, 400), 0);
  n.m_Def.m_cScale = 1;
  EXPECT_EQ(game.ScanEdgeTiles(n, 400, 400, 430, 401), 0);  // not an edge
  const int32_t one = game.ScanFootTiles(n);
  n.m_Def.m_cScale = 0;
  EXPECT_EQ(game.ScanFootTiles(n), one);
  EXPECT_EQ(TileHitKind(one, 0), 1);
  // Corners in the order top-left, top-right, bottom-left, bottom-right.
  const int32_t shift = game.m_ScrollX.m_nRowShift;
  SetKind(g_MapTiles.Edit(3 + (4 << shift)), 1);
  SetKind(g_MapTiles.Edit(2 + (4 << shift)), 1);
  EXPECT_EQ(game.StrongestCornerTile(2, 3, 3, 4, 0), 2 + (4 << shift));
  SetKind(g_MapTiles.Edit(3 + (3 << shift)), 2);
  EXPECT_EQ(game.StrongestCornerTile(2, 3, 3, 4, 0), 3 + (3 << shift));
}

TEST_F(MapCollisionTest, SidesPushOrKillByKindOperationAndBlockMode) {
  using Side = int32_t (cGameState::*)(cChara&);
  struct Case {
    Side side;
    int32_t flyType, operation, kind;
    double x;
    int32_t result;
    double wantX;
  };
  const Side L = &cGameState::ResolveLeft;
  const Side R = &cGameState::ResolveRight;
  const Side X = &cGameState::ResolveX;
  const Case cases[] = {
      {L, 0, 1, 1, 64.0, 0, 96.0},  // a box on a tile boundary moves a whole tile
      {L, 0, 1, 1, 64.7, 0, 96.7}, {R, 0, 1, 1, 80.3, 0, 48.3},  // right edge 95.3
      {L, 0, 1, 2, 64.5, 0, 96.5},  // the computer's character is stopped by kind 2
      {L, 0, 0, 2, 64.5, 2, 64.5},  // the user's dies
      {X, 1, 1, 1, 64.5, 0, 64.5},  // block mode 0 passes
      {X, 2, 1, 1, 64.5, 0, 48.5},  // 1 is stopped, right side first
      {X, 3, 1, 1, 64.5, 2, 64.5},  // 2 is destroyed
      {X, 3, 1, 2, 64.5, 2, 64.5}, {X, 0, 1, 0, 64.5, 0, 64.5},
  };
  for (const Case& c : cases) {
    EngineWorld world(Open(30, 30), 1, 0.5, 1);
    cNpc& n = world.AddNpc(MakeCharaDef(c.operation, 10, 0), 5, 5);
    n.m_nOperation = c.operation;
    n.SetFlyType(c.flyType);
    n.m_dX = c.x;
    n.m_dY = 12 * 32;
    n.OnMovedX();
    n.OnMovedY();
    n.m_dMoveVx = 1;
    SetKind(TileAtPixel(64, 12 * 32), c.kind);
    EXPECT_EQ((world.Game().*c.side)(n), c.result) << c.x << " " << c.flyType;
    EXPECT_DOUBLE_EQ(n.m_dX, c.wantX) << c.x << " " << c.flyType;
    const bool pushed = c.wantX != c.x;
    EXPECT_EQ(n.m_dMoveVx, pushed ? 0 : 1);
    EXPECT_EQ(n.m_bHitL + n.m_bHitR, pushed ? 1 : 0);
  }
}

TEST_F(MapCollisionTest, RisingFeetLandOnlyWhenTheProjectLetsThem) {
  struct Case {
    int32_t rule, flyType;
    double vy;
    int32_t landed;
  };
  const Case cases[] = {{0, 0, -1, 0}, {1, 0, -1, 1}, {0, 2, -1, 1}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    EngineWorld world(Open(30, 30), 1, 0.5, 1);
    world.Game().m_Rules.bLandWhileRising = c.rule;
    cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 5);
    h.SetFlyType(c.flyType);
    SetKind(EngineWorld::Tile(5, 6), 1);
    h.m_dY += 10.7;  // feet 10.7 pixels into the block
    h.OnMovedY();
    h.m_dVy = c.vy;
    const double y = h.m_dY;
    EXPECT_EQ(world.Game().ResolveBottom(h), 0);
    EXPECT_EQ(h.m_bLanded, c.landed) << c.rule << " " << c.flyType << " " << c.vy;
    EXPECT_DOUBLE_EQ(h.m_dY, c.landed ? y - 10 : y);
    EXPECT_EQ(h.m_nFrameSupport, c.landed ? h.m_nSupportTile : -1);
  }
}

TEST_F(MapCollisionTest, AWalkerOffALedgeTurnsAirborneAfterEightFramesOfChecks) {
  EngineWorld world(Open(30, 30), 2, 0.5, 1);  // N = 2: the limit is 16 checks
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 5, 5);
  for (int32_t i = 1; i <= 16; ++i) {
    EXPECT_EQ(n.m_bInAir, 0) << i;
    world.Game().ResolveBottom(n);
    EXPECT_EQ(n.m_nAirFrames, i);
  }
  EXPECT_EQ(n.m_bInAir, 1);
  EXPECT_EQ(n.m_nSupportTile, -1);
}

TEST_F(MapCollisionTest, BlockEffectsBounceConveyAndNudge) {
  EngineWorld world(Open(30, 30), 2, 0.5, 1);
  cGameState& game = world.Game();
  cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 5);
  cMapTile& tile = EngineWorld::Tile(5, 6);
  SetKind(tile, 1);
  h.m_nSupportTile = TileIndexAt(DoubleToInt32(h.m_dX), DoubleToInt32(h.m_dBottom) + 1);
  // A conveyor of value 10 adds 1.0 / N to vx for N sub-steps, then nudges
  // the walker onto the block ahead.
  tile.m_nFootEffect = kFootCarryRight;
  tile.m_nFootValue = 10;
  h.m_dMoveVx = -1;
  game.ApplyBlockEffect(h);
  EXPECT_DOUBLE_EQ(h.m_dVx, 0.5);
  EXPECT_EQ(h.m_dMoveVx, 0);
  EXPECT_EQ(h.m_nBlockEffectCount, 1);
  h.m_nSupportTile = -1;  // the count runs out even off the block
  game.ApplyBlockEffect(h);
  EXPECT_DOUBLE_EQ(h.m_dVx, 1.0);
  EXPECT_DOUBLE_EQ(h.m_dVy, 7.0 / 2);
  // With the nudge switch a standing walker only gains 1.0.
  game.m_Rules.bGroundNudge = 1;
  h.m_dVy = 0;
  game.StickToGround(h);
  EXPECT_DOUBLE_EQ(h.m_dVy, 1.0);
  game.m_Rules.bGroundNudge = 0;
  // A bounce block: sound 10 and a jump of its height.
  tile.m_nFootEffect = kFootJump;
  tile.m_nFootValue = 0x104;  // the low byte: 4 half blocks
  h.m_nSupportTile = TileIndexAt(DoubleToInt32(h.m_dX), DoubleToInt32(h.m_dBottom) + 1);
  h.m_bJumpAirborne = 1;
  game.ApplyBlockEffect(h);
  EXPECT_DOUBLE_EQ(h.m_dVy, h.JumpSpeedHbl(4));
  EXPECT_EQ(h.m_bJump + h.m_bJump2, 2);
  EXPECT_EQ(h.m_bJumpAirborne, 0);
  EXPECT_EQ(h.m_nJumpApex, h.JumpApexTime(h.m_dVy));
  EXPECT_EQ(world.sounds, std::vector<int32_t>{10});
  // A no-jump block holds the jump-block flag; another block clears it.
  tile.m_nFootEffect = kFootNoJump;
  game.ApplyBlockEffect(h);
  EXPECT_EQ(h.m_bJumpBlocked, 1);
  tile.m_nFootEffect = kFootNone;
  game.ApplyBlockEffect(h);
  EXPECT_EQ(h.m_bJumpBlocked, 0);
  // A flyer feels nothing.
  tile.m_nFootEffect = kFootSpeed;
  tile.m_nFootValue = 50;
  h.SetFlyType(2);
  h.m_dVx = 2;
  game.ApplyBlockEffect(h);
  EXPECT_DOUBLE_EQ(h.m_dVx, 2);
  h.SetFlyType(0);
  game.ApplyBlockEffect(h);
  EXPECT_DOUBLE_EQ(h.m_dVx, 1);
}

TEST_F(MapCollisionTest, BlockItemsActOncePerSixtyFramesAndAgainOnANewBlock) {
  std::vector<std::string> map = Open(20, 15);
  map[14] = std::string(20, '#');
  EngineWorld world(map, 1, 0.5, 1);
  cEdPalette palette;
  palette.m_Items.resize(2);
  palette.m_Items[1].m_sGraphic = 3;
  const cPaletteScope scope(kPaletteRefStage, palette);
  for (int32_t col = 0; col < 20; ++col) {
    EngineWorld::Tile(col, 14).m_nItemSource = kPaletteRefStage;
    EngineWorld::Tile(col, 14).m_sItemIndex = 1;
  }
  std::vector<int32_t> applied;  // the frame of each application
  int32_t frame = 0;
  EngineHooks().applyItem = [&](cItem& item, cHero&) {
    EXPECT_EQ(item.m_Def.m_sGraphic, 3);
    applied.push_back(frame);
    return 0;
  };
  cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 13);
  for (frame = 1; frame <= 130; ++frame) world.Step(1);
  // From the first landing (frame 2) on, every 60 frames.
  EXPECT_EQ(applied, (std::vector<int32_t>{2, 62, 122}));
  // One block to the right: the item acts again straight away.
  const size_t before = applied.size();
  h.m_dX += 32;
  h.OnMovedX();
  for (int32_t i = 0; i < 3; ++i, ++frame) world.Step(1);
  EXPECT_EQ(applied.size(), before + 1);
  // A nonzero result stops at once.
  EngineHooks().applyItem = [](cItem&, cHero&) { return 2; };
  h.m_nBlockItemTimer = 0;
  h.m_nSupportTile = h.m_nFrameSupport;
  EXPECT_EQ(world.Game().TouchBlock(h), 2);
}

TEST_F(MapCollisionTest, AnAutoScrolledScreenHoldsTheHeroOrLetsItFallOut) {
  struct Case {
    int32_t autoY, flyType;
    double dy;  // the hero's top against the view's top
    int32_t result, hitT, hitB;
    double wantDy;
  };
  const Case cases[] = {
      {1, 0, 460, 2, 0, 1, 480 - 32 - 1},  // falls out at the bottom
      {1, 2, 460, 0, 0, 1, 480 - 32 - 1},  // a flyer is held
      {1, 0, -5, 0, 1, 0, 0},              // pushed down by the top
      {0, 0, 460, 0, 0, 0, 460},           // a walker on a still axis: nothing
      {0, 2, 460, 0, 0, 1, 480 - 32 - 1},
      {1, 0, 200, 0, 0, 0, 200},
  };
  for (const Case& c : cases) {
    EngineWorld world(Open(30, 40), 1, 0.5, 1);
    cGameState& game = world.Game();
    game.m_ScrollY.m_bAuto = c.autoY;
    game.m_ScrollY.m_dPos = 400.25;
    cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 5);
    h.SetFlyType(c.flyType);
    h.m_dY = 400.25 + c.dy;
    h.OnMovedY();
    EXPECT_EQ(game.CheckScreenEdgeY(h), c.result) << c.autoY << " " << c.flyType << " " << c.dy;
    EXPECT_EQ(h.m_bHitT, c.hitT);
    EXPECT_EQ(h.m_bHitB, c.hitB);
    EXPECT_DOUBLE_EQ(h.m_dY, 400.25 + c.wantDy);
  }
  // Both sides of a horizontally scrolled screen.
  EngineWorld world(Open(30, 40), 1, 0.5, 1);
  cGameState& game = world.Game();
  game.m_ScrollX.m_bAuto = 1;
  game.m_ScrollX.m_dPos = 352.5;
  cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 5);
  h.m_dX = 352.5 - 3;
  h.OnMovedX();
  game.CheckScreenEdgeX(h);
  EXPECT_EQ(h.m_bHitL, 1);
  EXPECT_DOUBLE_EQ(h.m_dX, 352.5);
  h.m_dX = 352.5 + 630;
  h.OnMovedX();
  game.CheckScreenEdgeX(h);
  EXPECT_EQ(h.m_bHitR, 1);
  EXPECT_DOUBLE_EQ(h.m_dX, 352.5 + 640 - 16 - 1);
}

TEST_F(MapCollisionTest, AHeroLeftBelowAVerticallyScrollingScreenDies) {
  std::vector<std::string> map = Open(20, 40);
  map[39] = std::string(20, '#');
  for (int32_t flyType : {0, 2}) {
    EngineWorld world(map, 1, 0.5, 1);
    cGameState& game = world.Game();
    game.m_ScrollY.SetAutoScroll(1, -40);  // 4 pixels a frame upward
    game.m_ScrollY.m_dPos = game.m_ScrollY.m_nMax - 480;
    cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 38);
    h.SetFlyType(flyType);
    world.Step(60);
    EXPECT_EQ(h.m_bDead, flyType == 0 ? 1 : 0);
  }
}

TEST_F(MapCollisionTest, AreaBlockedByTilesAndBlockCharacters) {
  EngineWorld world(Open(30, 30), 1, 0.5, 1);
  cGameState& game = world.Game();
  cNpc& n = world.AddNpc(MakeCharaDef(1, 10, 0), 5, 5);
  cNpc& block = world.AddNpc(MakeCharaDef(1, 10, 0), 9, 5);
  EXPECT_EQ(game.IsAreaBlocked(n), 0);
  SetKind(EngineWorld::Tile(5, 5), 1);
  EXPECT_EQ(game.IsAreaBlocked(n), 1);
  n.SetFlyType(1);
  EXPECT_EQ(game.IsAreaBlocked(n), 0);
  n.SetFlyType(0);
  SetKind(EngineWorld::Tile(5, 5), 0);
  block.m_Def.m_bBlockChara = 1;
  NoteNpcsChanged();  // a definition changed in place is announced
  block.m_bActive = 1;
  block.m_dX = n.m_dRight;  // the boxes share one column
  block.OnMovedX();
  EXPECT_EQ(game.IsAreaBlocked(n), 1);
  block.m_bDead = 1;
  EXPECT_EQ(game.IsAreaBlocked(n), 0);
}

// A stage with walls, a ledge and a conveyor: one computer character walks
// off the ledge, falls, lands and walks into the right wall; another walks
// into the left wall; the hero rides the conveyor.
std::vector<std::string> Stage() {
  std::vector<std::string> map = Open(20, 15);
  for (int32_t r = 10; r < 14; ++r) map[r][0] = map[r][19] = '#';
  map[10].replace(8, 4, "####");
  map[14] = std::string(20, '#');
  return map;
}

struct StageRun {
  std::string dump;
  double heroMoved = 0;
  int32_t sawAirborne = 0;
};

StageRun RunStage() {
  EngineWorld world(Stage(), 1, 0.5, 7);
  for (int32_t col = 4; col < 18; ++col) {
    EngineWorld::Tile(col, 14).m_nFootEffect = kFootCarryRight;
    EngineWorld::Tile(col, 14).m_nFootValue = 10;
  }
  cEdChara walker = MakeCharaDef(1, 10, 0);
  walker.m_sStopEase = 0;  // walks on at its speed
  cNpc& a = world.AddNpc(walker, 9, 9);
  cNpc& b = world.AddNpc(walker, 3, 13);
  cHero& h = world.AddHero(MakeCharaDef(0, 10, 0), 5, 13);
  a.m_dMoveVx = 2;
  b.m_dMoveVx = -2;
  StageRun run;
  const double x0 = h.m_dX;
  for (int32_t f = 0; f < 200; ++f) {
    h.m_dVx = 0;  // the hero's own pass clears its speed
    world.Step(1);
    run.sawAirborne |= a.m_bInAir;
  }
  run.heroMoved = h.m_dX - x0;
  // Both walkers stand on the floor against their walls.
  const int32_t floor = (14 + kMapMargin) * 32;
  EXPECT_EQ(DoubleToInt32(a.m_dBottom), floor - 1);
  EXPECT_EQ(DoubleToInt32(b.m_dBottom), floor - 1);
  EXPECT_EQ(DoubleToInt32(a.m_dRight), (19 + kMapMargin) * 32 - 1);
  EXPECT_EQ(DoubleToInt32(b.m_dX), (1 + kMapMargin) * 32);
  EXPECT_EQ(a.m_dMoveVx, 0);
  EXPECT_EQ(b.m_dMoveVx, 0);
  EXPECT_EQ(a.m_nLastHitSide, 1);
  EXPECT_EQ(b.m_nLastHitSide, 0);
  EXPECT_EQ(a.m_bInAir + b.m_bInAir + h.m_bInAir, 0);
  EXPECT_EQ(a.m_bDead + b.m_bDead + h.m_bDead, 0);
  run.dump = world.Dump();
  return run;
}

TEST_F(MapCollisionTest, WalkersFallLandAndStopAndTheHeroRidesAConveyorAlikeTwice) {
  const StageRun first = RunStage();
  EXPECT_EQ(first.sawAirborne, 1);
  // 1.0 a frame from its first landing in frame 2 on.
  EXPECT_DOUBLE_EQ(first.heroMoved, 198.0);
  EXPECT_EQ(first.dump, RunStage().dump);
}

// The tiles' hit entries against the tile records themselves, for every
// tile of the grid and factions on and off every pass group, through a
// build, edits (one of them written after a look-up), a build of the same
// size and a build of another.
TEST_F(MapCollisionTest, TileHitEntriesAgreeWithTheTilesThroughEditsAndBuilds) {
  EngineWorld world(Open(6, 4), 1, 0.5, 1);
  cEdCond stage5;
  stage5.m_nKind = kCondStageVar;
  stage5.m_sVarIndex = 5;
  stage5.m_nValue = 1;
  struct Block {
    int32_t x, y, collision, pass;
    bool conds;
  };
  const auto placed = [](const std::vector<Block>& blocks) {
    std::vector<cEdBlock> out;
    for (const Block& b : blocks) {
      cEdBlock block;
      block.m_wTileX = static_cast<uint16_t>(b.x);
      block.m_wTileY = static_cast<uint16_t>(b.y);
      block.m_nCollision = static_cast<uint8_t>(b.collision);
      block.m_cPassGroup = static_cast<int8_t>(b.pass);
      out.push_back(block);
    }
    return out;
  };
  const std::vector<Block> first = {{0, 0, 1, -1, false}, {1, 0, 2, 0, false},
                                    {2, 0, 1, 3, false},  {3, 0, 200, -5, false},
                                    {4, 0, 1, 1, true},   {5, 3, 2, -1, true}};
  const std::vector<Block> second = {{1, 0, 1, 2, false}, {2, 1, 0, -1, false}};
  const auto check = [&](const char* when) {
    for (int32_t stageVar : {0, 1}) {
      world.Game().m_vStageVar[5] = stageVar;
      for (int32_t i = 0; i < static_cast<int32_t>(g_MapTiles.size()); ++i)
        for (int32_t faction : {-1, 0, 1, 2, 3, 5})
          ASSERT_EQ(TileHitKind(i, faction), TileHitKindOfTile(i, faction))
              << when << " tile " << i << " faction " << faction << " var " << stageVar;
    }
  };
  const auto tileAt = [](int32_t x, int32_t y) {
    return TileIndexAt((x + kMapMargin) * 32, (y + kMapMargin) * 32);
  };
  std::vector<cEdBlock> blocks = placed(first);
  blocks[4].m_Conds = blocks[5].m_Conds = {stage5};
  BuildMapGrid(6, 4, blocks);
  check("built");
  g_MapTiles.Edit(tileAt(0, 0)).m_cPassGroup = 2;
  g_MapTiles.Edit(tileAt(1, 1)).m_nCollision = 1;
  cMapTile& later = g_MapTiles.Edit(tileAt(2, 2));
  check("edited");
  later.m_nCollision = 2;  // written after a look-up
  EXPECT_EQ(TileHitKind(tileAt(2, 2), 0), 2);
  check("written later");
  BuildMapGrid(6, 4, placed(second));
  check("built again");
  EXPECT_EQ(TileHitKind(tileAt(2, 2), 0), 0);
  EXPECT_EQ(TileHitKind(tileAt(1, 0), 2), 0);
  EXPECT_EQ(TileHitKind(tileAt(1, 0), 1), 1);
  BuildMapGrid(9, 5, blocks);
  check("built larger");
  // Grids of other sizes take the tiles kept from larger ones: those come
  // back as the empty tile, whatever they held.
  g_MapTiles.Edit(tileAt(8, 4)).m_nCollision = 1;
  BuildMapGrid(6, 4, placed(second));
  check("built smaller");
  g_MapTiles.clear();
  BuildMapGrid(9, 5, {});
  check("built larger again, empty");
  for (size_t i = 0; i < g_MapTiles.size(); ++i) {
    const cMapTile& tile = g_MapTiles[i];
    ASSERT_EQ(TileHitKind(static_cast<int32_t>(i), 0), 0) << "tile " << i;
    ASSERT_EQ(tile.m_bGridEmpty, 1) << "tile " << i;
    ASSERT_EQ(tile.m_sGraphic, 0) << "tile " << i;
    ASSERT_TRUE(tile.m_Conds.empty()) << "tile " << i;
  }
}

}  // namespace
