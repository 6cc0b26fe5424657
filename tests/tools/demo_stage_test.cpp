// The demo stage loads through the program's stage loader, found by its
// name as the player is given it, and holds what the generator placed: the
// hero with its key flows, the enemies, the moving platform, the items and
// the goal, on a map that can be crossed from the hero to the goal.
#include <gtest/gtest.h>

#include <map>
#include <string>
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
    ASSERT_EQ(LoadSystemDataFile(g_FilePathTable[35]), 1);
    SetPaletteLookup(&GamePalettes());
    ASSERT_EQ(LoadPaletteFile(g_CommonPalette, g_FilePathTable[7]), 1);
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
  EXPECT_EQ(hero.m_nSetting132, 0);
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
  EXPECT_EQ(items, (std::map<std::string, int32_t>{
                       {"Coin", 8}, {"Gem", 1}, {"Heart", 2}, {"Potion", 1}, {"Goal", 1}}));
  for (const cEdChara& c : g_Stage.m_PlacedCharas) {
    SCOPED_TRACE(c.m_strName);
    EXPECT_FALSE(c.m_Flows.empty());
    if (c.m_strName == "Walker" || c.m_strName == "Shooter") {
      EXPECT_EQ(c.m_nSetting132, 1);
      EXPECT_GT(c.m_nRamPower, 0);
      EXPECT_GT(c.m_nScore, 0);
    }
    if (c.m_strName == "Shooter") {
      // It carries the second heart, which is therefore not on the map.
      ASSERT_GE(c.m_nCarriedItem, 0);
      ASSERT_LT(c.m_nCarriedItem, static_cast<int32_t>(g_Stage.m_PlacedItems.size()));
      EXPECT_EQ(g_Stage.m_PlacedItems[static_cast<size_t>(c.m_nCarriedItem)].m_strName, "Heart");
    } else {
      EXPECT_EQ(c.m_nCarriedItem, -1);
    }
    if (c.m_strName == "Platform") {
      EXPECT_NE(c.m_nSetting127, 0);  // a block character
      EXPECT_EQ(c.m_nCopies, 1);
      EXPECT_EQ(c.GetOffsetX(0, c.m_nFacing), 0);
      EXPECT_EQ(c.GetOffsetX(1, c.m_nFacing), 32);
    }
  }
  for (const cEdItem& i : g_Stage.m_PlacedItems) {
    SCOPED_TRACE(i.m_strName);
    EXPECT_NE(i.m_sGraphic, 0);  // an item without a picture cannot be taken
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
  demo::BuildShowStage(asked);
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

}  // namespace
