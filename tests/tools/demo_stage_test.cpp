// The demo stage loads through the program's stage loader, found by its
// name as the player is given it, and holds what the generator placed: the
// hero with its key flows, the enemies, the moving platform, the items and
// the goal, on a map that can be crossed from the hero to the goal.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "content/palette.h"
#include "content/palette_scope.h"
#include "content/stage_file.h"
#include "core/paths.h"
#include "core/record_file.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "platform/message_box.h"
#include "project/database.h"
#include "project/database_view.h"
#include "project/file_paths.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/world_icon_rules.h"
#include "project/world_map.h"
#include "tests/support/temp_dir.h"
#include "tools/make_demo/demo_project.h"
#include "tools/make_demo/demo_show.h"
#include "tools/make_demo/demo_stage.h"

namespace {

class DemoStage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new testing_support::TempDir();
    const testing_support::GameRootScope scope(folder_->path());
    bStripCR = 1;
    InstallProjectDatabaseView();
    // As make_demo starts: the program's default databases.
    g_Database = cDatabase();
    written_ = demo::WriteDemoProject({});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  DemoStage() : scope_(folder_->path()) {}

  // The project's data as start-up reads it, then the stage as the
  // command line names it.
  void SetUp() override {
    ASSERT_TRUE(written_);
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    g_hMainWindow = CreateWindowHandle(nullptr);
    ASSERT_EQ(g_Database.Load(), 1);
    g_Database.MakeWorkingCopies();
    ASSERT_EQ(LoadSystemDataFile(g_FilePathTable[kPathSystem]), 1);
    SetPaletteLookup(&GamePalettes());
    ASSERT_EQ(LoadPaletteFile(g_CommonPalette, g_FilePathTable[kPathCommonPalette]), 1);
    ASSERT_EQ(LoadStageFile("data\\stg4\\demo-1.stg4", 1, &g_Stage2), 1);
  }
  void TearDown() override {
    SetPaletteLookup(nullptr);
    g_Stage = cEdStage();
    g_Stage2 = cEdStage();
    g_CommonPalette = cEdPalette();
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
    ReportClose();
  }

  static testing_support::TempDir* folder_;
  static bool written_;
  testing_support::GameRootScope scope_;
};

testing_support::TempDir* DemoStage::folder_ = nullptr;
bool DemoStage::written_ = false;

// Every command of the stage's characters and items, with the database
// numbers it names: its kind, its parameters, the hit effect of its shot;
// then each character's own effects.
void AddCmdLines(const std::vector<cEdCmd>& cmds, std::vector<std::string>& out) {
  for (const cEdCmd& c : cmds) {
    std::string line = std::to_string(c.m_nCategory) + "/" + std::to_string(c.m_nKind) + ":";
    for (int32_t p : c.m_Params) line += " " + std::to_string(p);
    if (c.m_pShot) line += " shot effect " + std::to_string(c.m_pShot->m_wEffect);
    out.push_back(line);
    for (const cEdFlow& f : c.m_Flows) AddCmdLines(f.m_Cmds, out);
  }
}

std::vector<std::string> DatabaseNumbers(const cEdStage& stage) {
  std::vector<std::string> out;
  for (const cEdChara& c : stage.m_PlacedCharas) {
    out.push_back(c.m_strName + " effects " + std::to_string(c.m_sCharaEffect1) + " " +
                  std::to_string(c.m_sCharaEffect2) + " " + std::to_string(c.m_sEffect));
    for (const cEdFlow& f : c.m_Flows) AddCmdLines(f.m_Cmds, out);
  }
  for (const cEdItem& i : stage.m_PlacedItems) {
    out.push_back(i.m_strName);
    AddCmdLines(i.m_Cmds, out);
  }
  return out;
}

// The placed block at (x, y), or null.
const cEdBlock* BlockAt(int32_t x, int32_t y) {
  for (const cEdBlock& b : g_Stage.m_PlacedBlocks)
    if (b.m_wTileX == x && b.m_wTileY == y) return &b;
  return nullptr;
}

bool Solid(int32_t x, int32_t y) {
  const cEdBlock* b = BlockAt(x, y);
  return b != nullptr && b->m_nCollision == kBlockSolid;
}

TEST_F(DemoStage, TheNewestVariantLoadsWithItsHeroAndKeyFlows) {
  EXPECT_EQ(g_Stage.m_strPath, "data\\stg4\\demo-1.stg4_809");
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 90);
  EXPECT_EQ(g_Stage.m_nHeight, 15);
  EXPECT_EQ(g_Stage.m_nFrameScale, 1);
  ASSERT_EQ(g_Stage.FindHero(), 0);
  const cEdChara& hero = g_Stage.m_PlacedCharas[0];
  EXPECT_EQ(hero.m_nMaxHp, demo::kDemoHeroHp);
  EXPECT_EQ(hero.m_nSide, 0);
  // Left, right, jump and shoot, each started by its key.
  ASSERT_EQ(hero.m_Flows.size(), 4u);
  const uint8_t kinds[] = {kCmdLinearMove, kCmdLinearMove, kCmdJump, kCmdShot};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(hero.m_Flows[i].m_KeyConds.size(), 1u) << i;
    EXPECT_EQ(hero.m_Flows[i].m_KeyConds[0].m_KeyStates.size(), 19u) << i;
    ASSERT_FALSE(hero.m_Flows[i].m_Cmds.empty()) << i;
    EXPECT_EQ(hero.m_Flows[i].m_Cmds[0].m_nKind, kinds[i]) << i;
  }
  // The jump plays the project's sound 1, a file the project has.
  EXPECT_EQ(hero.m_Flows[2].m_Cmds[0].m_wSound, 1);
  ASSERT_GE(g_Database.m_Sound.size(), 2u);
  EXPECT_EQ(g_Database.m_Sound[1].m_strFile, "wave\\Bounce.wav");
  // It starts above ground.
  EXPECT_TRUE(Solid(hero.m_wTileX, hero.m_wTileY + 1));
  EXPECT_EQ(BlockAt(hero.m_wTileX, hero.m_wTileY), nullptr);
}

TEST_F(DemoStage, EnemiesPlatformItemsAndGoalArePlaced) {
  std::map<std::string, int32_t> charas, items;
  for (const cEdChara& c : g_Stage.m_PlacedCharas) ++charas[c.m_strName];
  for (const cEdItem& i : g_Stage.m_PlacedItems) ++items[i.m_strName];
  EXPECT_EQ(charas, (std::map<std::string, int32_t>{
                        {"Hero", 1}, {"Walker", 3}, {"Shooter", 1}, {"Platform", 1}}));
  EXPECT_EQ(items,
            (std::map<std::string, int32_t>{
                {"Coin", 8}, {"Gem", 1}, {"Heart", 2}, {"Potion", 1}, {"Goal", 1}, {"Key", 1}}));
  const cEdChara* firstWalker = nullptr;
  for (const cEdChara& c : g_Stage.m_PlacedCharas) {
    SCOPED_TRACE(c.m_strName);
    EXPECT_FALSE(c.m_Flows.empty());
    if (c.m_strName == "Walker" || c.m_strName == "Shooter") {
      EXPECT_EQ(c.m_nSide, 1);
      EXPECT_GT(c.m_nRamPower, 0);
      EXPECT_GT(c.m_nScore, 0);
    }
    if (c.m_strName == "Walker" && firstWalker == nullptr) firstWalker = &c;
    if (c.m_strName == "Shooter" || &c == firstWalker) {
      // The shooter carries the second heart, the first walker the key;
      // neither is therefore on the map.  Both show their pictures when
      // taken, and so blink their badges above their carriers.
      ASSERT_GE(c.m_nCarriedItem, 0);
      ASSERT_LT(c.m_nCarriedItem, static_cast<int32_t>(g_Stage.m_PlacedItems.size()));
      const cEdItem& item = g_Stage.m_PlacedItems[static_cast<size_t>(c.m_nCarriedItem)];
      EXPECT_EQ(item.m_strName, &c == firstWalker ? "Key" : "Heart");
      EXPECT_EQ(item.m_bPickupDisplay, 1);
      EXPECT_EQ(item.m_bHidden, 0);
    } else {
      EXPECT_EQ(c.m_nCarriedItem, -1);
    }
    if (c.m_strName == "Platform") {
      EXPECT_NE(c.m_bBlockChara, 0);  // a block character
      EXPECT_EQ(c.m_nCopies, 1);
      EXPECT_EQ(c.GetOffsetX(0, c.m_nFacing), 0);
      EXPECT_EQ(c.GetOffsetX(1, c.m_nFacing), 32);
    }
  }
  ASSERT_NE(firstWalker, nullptr);
  EXPECT_EQ(firstWalker->m_wTileX, 14);  // on the first screen
  for (const cEdItem& i : g_Stage.m_PlacedItems) {
    SCOPED_TRACE(i.m_strName);
    EXPECT_NE(i.m_sGraphic, 0);  // an item without a picture cannot be taken
    // The key does nothing but show itself: its carrier's defeat changes
    // no score, HP or life.
    if (i.m_strName == "Key") {
      EXPECT_TRUE(i.m_Cmds.empty());
      continue;
    }
    ASSERT_EQ(i.m_Cmds.size(), 1u);
    EXPECT_EQ(i.m_Cmds[0].m_nCategory, kCmdCategoryItem);
    EXPECT_EQ(i.m_Cmds[0].m_nKind + kItemCmdKindOffset,
              i.m_strName == "Goal" ? kCmdStageClear : kCmdCode);
  }
}

// Walking from the hero to the goal along the ground row, every gap is a
// jump of at most three tiles, but one: the pit the platform spans, whose
// bottom, like every pit's, is spikes.
TEST_F(DemoStage, TheGroundLeadsToTheGoalOverJumpsAndThePlatform) {
  const cEdChara& hero = g_Stage.m_PlacedCharas[0];
  int32_t goalX = -1, platformX = -1;
  for (const cEdItem& i : g_Stage.m_PlacedItems)
    if (i.m_strName == "Goal") goalX = i.m_wTileX;
  for (const cEdChara& c : g_Stage.m_PlacedCharas)
    if (c.m_strName == "Platform") platformX = c.m_wTileX;
  ASSERT_GT(goalX, hero.m_wTileX);
  const int32_t ground = hero.m_wTileY + 1, bottom = g_Stage.m_nHeight - 1;
  int32_t gap = 0, wideGaps = 0;
  for (int32_t x = hero.m_wTileX; x <= goalX; ++x) {
    if (Solid(x, ground)) {
      if (gap > 3) {
        ++wideGaps;
        EXPECT_GE(platformX, x - gap);
        EXPECT_LT(platformX + 1, x);
      }
      gap = 0;
      continue;
    }
    ++gap;
    const cEdBlock* floor = BlockAt(x, bottom);
    ASSERT_NE(floor, nullptr) << x;
    EXPECT_EQ(floor->m_nCollision, kBlockDeadly) << x;
  }
  EXPECT_EQ(wideGaps, 1);
  EXPECT_TRUE(Solid(goalX, ground));
}

// The show stage read back names the database entries the generator asked
// for (the lens zooms the screen and blinks the hero with entries 2), not
// entries the program's default databases would have left.
TEST_F(DemoStage, TheShowStageKeepsTheDatabaseNumbersItWasMadeWith) {
  cEdStage asked;
  demo::kShowStage.build(asked);
  ASSERT_EQ(LoadStageFile("data\\stg4\\demo-2.stg4", 1, &g_Stage2), 1);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  const std::vector<std::string> read = DatabaseNumbers(g_Stage);
  EXPECT_EQ(read, DatabaseNumbers(asked));
  int32_t lensCmds = 0;
  for (const cEdItem& i : g_Stage.m_PlacedItems) {
    if (i.m_strName != "Zoom lens") continue;
    for (const cEdCmd& c : i.m_Cmds) {
      const int32_t kind = c.m_nKind + kItemCmdKindOffset;
      if (kind != kCmdScrEffect && kind != kCmdCharaEffect) continue;
      ASSERT_FALSE(c.m_Params.empty());
      EXPECT_EQ(c.m_Params[0], 2) << kind;
      ++lensCmds;
    }
  }
  EXPECT_EQ(lensCmds, 2);
}

// The star of the first stage asks for the next stage of its series (the
// stage number + 1), and the name free play keeps for a stage started
// from its file leads the game's next-stage lookup to the second stage.
TEST_F(DemoStage, TheFirstStagesGoalLeadsOnToTheSecond) {
  const cEdCmd* clear = nullptr;
  for (const cEdItem& i : g_Stage.m_PlacedItems)
    if (i.m_strName == "Goal") clear = &i.m_Cmds.at(0);
  ASSERT_NE(clear, nullptr);
  ASSERT_GE(clear->m_Params.size(), 2u);
  EXPECT_EQ(clear->m_Params[0], 0);  // to the next stage
  cSaveData save;
  save.SetStage(g_Stage.m_strPath, 0, 0, 0);
  EXPECT_EQ(save.strStagePath, "data\\stg4\\demo.");
  EXPECT_EQ(save.bSubStage, 1);
  const std::string base = save.strStagePath.substr(0, save.strStagePath.size() - 1);
  std::string next;
  ASSERT_EQ(FindNewestNumberedStr(next, base + "-2.stg4", "stg4"), 1);
  EXPECT_EQ(next, "data\\stg4\\demo-2.stg4_809");
  EXPECT_EQ(FindNewestNumberedStr(next, base + "-3.stg4", "stg4"), 0);
}

// A story run's progress: the stage flags listed are set.
class DemoProgress : public cWorldProgress {
 public:
  explicit DemoProgress(std::set<int32_t> flags) : flags_(std::move(flags)) {}
  bool IsFlagSet(int32_t flag) const override { return flags_.count(flag) != 0; }
  int32_t GetVariable(int32_t) const override { return 0; }
  int32_t GetStageTotal() const override { return 0; }

 private:
  std::set<int32_t> flags_;
};

constexpr std::pair<int32_t, int32_t> kWalkSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The cells a walker reaches from the start cell: a step enters a cell
// whose icon's active entry is a stage or a road, or, without one, whose
// chip lets it pass; a stage it may not pass stops it there (its menu
// opens, and closing the menu puts it back).
std::set<std::pair<int32_t, int32_t>> Reachable(const cWorldMapData& map,
                                                const cWorldProgress& progress) {
  auto enterable = [&](int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= map.nWidth || y >= map.nHeight) return false;
    const cWorldEntry* entry = GetActiveEntry(map.FindIcon(x, y), progress);
    if (entry != nullptr) return entry->nKind != kWorldEntryWall;
    return map.vChip.at(map.vCell.at(static_cast<size_t>(map.CellIndex(x, y)))).bBlock == 0;
  };
  std::set<std::pair<int32_t, int32_t>> seen = {{map.nStartX, map.nStartY}};
  std::deque<std::pair<int32_t, int32_t>> open(seen.begin(), seen.end());
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    const cWorldEntry* here = GetActiveEntry(map.FindIcon(x, y), progress);
    const bool stops = here != nullptr && here->nKind == kWorldEntryStage && !CanPass(here, progress);
    if (stops && !(x == map.nStartX && y == map.nStartY)) continue;
    for (const auto& [dx, dy] : kWalkSteps)
      if (enterable(x + dx, y + dy) && seen.insert({x + dx, y + dy}).second)
        open.push_back({x + dx, y + dy});
  }
  return seen;
}

// The story's map read back as start-up reads it: its three stage icons
// where the generator put them, the first on the start cell (so that it
// starts by itself), one offered only on button 1, one active only once
// the first is cleared; every icon's stage loads.
TEST_F(DemoStage, TheWorldMapReadsBackWithItsStageIcons) {
  cWorldMapData map;
  ASSERT_EQ(LoadRecordFile(map, g_FilePathTable[kPathWorldMap]), 1);
  EXPECT_EQ(map.nWidth, 20);
  EXPECT_EQ(map.nHeight, 15);
  EXPECT_EQ(map.nStartX, 3);
  EXPECT_EQ(map.nStartY, 7);
  const struct {
    int32_t x, y;
    const char* caption;
    const char* stage;
    int32_t clearFlag, needFlag, decideOnly, replay;
  } expected[] = {
      {3, 7, "Demo 1", "data\\stg4\\demo-1.stg4", 1, 0, 0, 0},
      {9, 7, "Demo 2", "data\\stg4\\demo-2.stg4", 2, 0, 1, 1},
      {13, 7, "Meadow", "data\\stg4\\meadow.stg4", 3, 1, 0, 1},
      {16, 4, "Ridge", "data\\stg4\\ridge.stg4", 4, 3, 0, 0},
      {16, 11, "Boss", "data\\stg4\\boss.stg4", 5, 4, 0, 1},
  };
  ASSERT_EQ(map.vIcon.size(), std::size(expected));
  const DemoProgress fresh({0}), afterFirst({0, 1}), afterRidge({0, 1, 3, 4});
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    const cWorldIcon* icon = map.FindIcon(e.x, e.y);
    ASSERT_EQ(icon, &map.vIcon[i]) << i;
    ASSERT_EQ(icon->vEntry.size(), 1u);
    const cWorldEntry& entry = icon->vEntry[0];
    EXPECT_EQ(entry.nKind, kWorldEntryStage);
    EXPECT_EQ(entry.nGraphic, static_cast<int32_t>(i));
    EXPECT_EQ(entry.strCaption, e.caption);
    EXPECT_EQ(entry.strStageFile, e.stage);
    EXPECT_EQ(entry.nClearFlag, e.clearFlag);
    EXPECT_EQ(entry.nNeedFlag, e.needFlag);
    EXPECT_EQ(entry.bPassThrough, e.decideOnly);
    EXPECT_EQ(entry.bReplay, e.replay);
    EXPECT_EQ(entry.nAfterClear, kAfterClearNothing);
    EXPECT_EQ(GetActiveEntry(icon, fresh) != nullptr, e.needFlag == 0) << i;
    EXPECT_EQ(GetActiveEntry(icon, afterFirst) != nullptr, e.needFlag <= 1) << i;
    EXPECT_EQ(GetActiveEntry(icon, afterRidge), &entry) << i;
    EXPECT_EQ(LoadStageFile(entry.strStageFile, 1, &g_Stage2), 1) << e.stage;
    EXPECT_EQ(map.IsStageOnMap(WorldStageKey(entry.strStageFile), 0, 0, 0), 1);
  }
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

// Walking the map (the walker may leave the start cell, where a new run
// stands on the first stage): the road leads to the second stage but not
// into the ford, which the third stage's icon opens once the first stage
// is cleared; the far bank lies beyond that stage, which holds the walker
// until it is cleared.
TEST_F(DemoStage, TheMapOpensStageByStage) {
  cWorldMapData map;
  ASSERT_EQ(LoadRecordFile(map, g_FilePathTable[kPathWorldMap]), 1);
  const std::pair<int32_t, int32_t> house{2, 7}, second{9, 7}, ford{13, 7}, farBank{15, 7};
  const struct {
    std::set<int32_t> flags;
    bool second, ford, farBank;
  } cases[] = {
      {{0}, true, false, false},      // the water stops the walker at the ford
      {{0, 1}, true, true, false},    // the first cleared: into the third stage
      {{0, 1, 3}, true, true, true},  // and past it once it is cleared
      {{0, 2}, true, false, false},   // the second stage alone opens nothing
  };
  for (const auto& c : cases) {
    const auto reached = Reachable(map, DemoProgress(c.flags));
    EXPECT_EQ(reached.count(second) != 0, c.second) << reached.size();
    EXPECT_EQ(reached.count(ford) != 0, c.ford) << reached.size();
    EXPECT_EQ(reached.count(farBank) != 0, c.farBank) << reached.size();
  }
  // The house and the flowers north of the road are walked to as well.
  const auto open = Reachable(map, DemoProgress({0}));
  EXPECT_EQ(open.count(house), 1u);
  EXPECT_EQ(open.count({6, 3}), 1u);
}

// The challenge scene names stage n "%s%02d-1.%s" from the challenge
// prefix and the stage extension: each of the project's challenge stages
// loads under that name, and none lies beyond them.  A cleared stage's
// star finds no next stage of its series.
TEST_F(DemoStage, ChallengeStagesLoadUnderTheNamesTheChallengeBuilds) {
  ASSERT_EQ(g_SystemData.nChallengeStages, 2);
  EXPECT_EQ(g_SystemData.bChallengeAllOpen, 1);
  auto challengePath = [](int32_t n) {
    char path[64];
    std::snprintf(path, sizeof path, "%s%02d-1.%s", g_FilePathTable[kPathChallengeStagePrefix],
                  static_cast<int>(n), g_FileExtList[1]);
    return std::string(path);
  };
  const char* names[] = {"Meadow", "Demo 1"};
  for (int32_t n = 1; n <= g_SystemData.nChallengeStages; ++n) {
    const std::string path = challengePath(n);
    ASSERT_EQ(LoadStageFile(path, 1, &g_Stage2), 1) << path;
    EXPECT_EQ(g_Stage.m_strName, names[n - 1]);
    cSaveData save;
    save.SetStage(g_Stage.m_strPath, 0, 0, 0);
    const std::string base = save.strStagePath.substr(0, save.strStagePath.size() - 1);
    std::string next;
    EXPECT_EQ(FindNewestNumberedStr(next, base + "-2.stg4", "stg4"), 0) << path;
  }
  std::string beyond;
  EXPECT_EQ(FindNewestNumberedStr(beyond, challengePath(3), "stg4"), 0);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

// The meadow is the short stage: ground all the way from the hero to the
// star, which clears it without asking for a next stage by name.
TEST_F(DemoStage, TheMeadowIsAStraightWalkToTheStar) {
  ASSERT_EQ(LoadStageFile("data\\stg4\\meadow.stg4", 1, &g_Stage2), 1);
  const cEdChara& hero = g_Stage.m_PlacedCharas.at(0);
  int32_t goalX = -1;
  for (const cEdItem& i : g_Stage.m_PlacedItems)
    if (i.m_strName == "Goal") goalX = i.m_wTileX;
  ASSERT_GT(goalX, hero.m_wTileX);
  for (int32_t x = hero.m_wTileX; x <= goalX; ++x) EXPECT_TRUE(Solid(x, hero.m_wTileY + 1)) << x;
  // Its name holds no "-1": the story records it as a stage of its own.
  cSaveData save;
  save.SetStage(g_Stage.m_strPath, 0, 0, 0);
  EXPECT_EQ(save.strStagePath, "data\\stg4\\meadow.");
  EXPECT_EQ(save.bSubStage, 0);
}

// The boss has a picture of its own, carries nothing and ends with its
// death flow: its shots erased, sparks over it, a burst of harmless shots
// and the goal star
// dropped, each going on to the next in the frame it dies.  Its shots
// vanish at the map's blocks.
TEST_F(DemoStage, TheBossDropsTheStarAsItDies) {
  std::map<int16_t, std::set<std::string>> pictures;
  for (const char* name : {"demo-1", "demo-2", "meadow", "ridge", "gallery", "boss"}) {
    const std::string path = std::string("data\\stg4\\") + name + ".stg4";
    ASSERT_EQ(LoadStageFile(path.c_str(), 1, &g_Stage2), 1) << name;
    for (const cEdChara& c : g_Stage.m_PlacedCharas)
      if (c.m_nGraphicKind == g_Stage.m_PlacedCharas.at(0).m_nGraphicKind)
        pictures[c.m_sGraphic].insert(c.m_strName);
  }
  const cEdChara* boss = nullptr;
  for (const cEdChara& c : g_Stage.m_PlacedCharas)
    if (c.m_strName == "Boss") boss = &c;
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(pictures[boss->m_sGraphic], std::set<std::string>{"Boss"});
  EXPECT_EQ(boss->m_nCarriedItem, -1);
  std::vector<uint8_t> deathKinds;
  for (const cEdFlow& f : boss->m_Flows)
    for (const cEdCmd& c : f.m_Cmds) {
      if (f.m_nTrigger == 3) {
        deathKinds.push_back(c.m_nKind);
        EXPECT_EQ(c.m_bNoWait, 1);
      }
      if (c.m_nKind == kCmdShot) {
        EXPECT_EQ(c.m_pShot->m_nThroughBlocks, 0);
      }
      if (c.m_nKind == kCmdItemSummon) {
        EXPECT_EQ(g_Stage.m_Palette.m_Items.at(c.m_pShot->m_wSummonIndex).m_strName, "Goal");
      }
    }
  EXPECT_EQ(deathKinds,
            (std::vector<uint8_t>{kCmdVanish, kCmdEffect, kCmdShot, kCmdItemSummon}));
  for (const cEdItem& i : g_Stage.m_PlacedItems) EXPECT_NE(i.m_strName, "Goal");
}

}  // namespace
