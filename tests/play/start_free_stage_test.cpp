#include "play/start_free_stage.h"

#include <gtest/gtest.h>

#include "project/save_data.h"
#include "project/system_data.h"
#include "tests/play/scene_fixture.h"

namespace {

class StartFreeStageTest : public SceneFixture {};

TEST_F(StartFreeStageTest, ADirectStartPlaysTheNewestNumberedVariant) {
  MakeStage({"H.", "##"});
  g_Stage.m_strName = "old";
  SaveStage("demo-1.stg4_100");
  g_Stage.m_strName = "new";
  SaveStage("demo-1.stg4_809");
  g_Stage.Clear();
  g_SaveData.nScoreTotal = 40;
  ASSERT_EQ(StartFreeStage("data\\stg4\\demo-1.stg4", 1), 1);
  EXPECT_EQ(g_Stage.m_strName, "new");
  EXPECT_EQ(g_Stage2.m_strName, "new");
  EXPECT_TRUE(g_Stage2.m_PlacedCharas.empty());
  EXPECT_EQ(g_SaveData.nScoreTotal, 0);
  EXPECT_EQ(g_SaveData.nStageFlag, 1);
  EXPECT_EQ(g_SaveData.nChainStage, 1);
  EXPECT_EQ(g_SaveData.nLives, kUnlimitedLives);
  EXPECT_EQ(g_SaveData.nStartLives, kUnlimitedLives);
  EXPECT_EQ(g_SaveData.strStagePath, "data\\stg4\\demo.");
}

TEST_F(StartFreeStageTest, FreePlayTakesTheProjectsLives) {
  MakeStage({"H.", "##"});
  const std::string path = SaveStage("free.stg4_809");
  g_SystemData.vInfiniteLives.assign(4, 0);
  g_SystemData.vStartLives.assign(4, 4);
  ASSERT_EQ(StartFreeStage(path, 0), 1);
  EXPECT_EQ(g_SaveData.nStartLives, 4);
  EXPECT_EQ(g_SaveData.nLives, 3);
}

TEST_F(StartFreeStageTest, MissingAndRefusedFilesFail) {
  EXPECT_EQ(StartFreeStage("data\\stg4\\none.stg4", 1), 0);
  EXPECT_EQ(StartFreeStage("data\\stg4\\none.stg4_809", 0), 0);
  // A stage without a hero is refused with the loader's message.
  MakeStage({"..", "##"});
  const std::string path = SaveStage("nohero.stg4_809");
  msgbox::ClearShownBoxes();
  EXPECT_EQ(StartFreeStage(path, 0), 0);
  EXPECT_FALSE(msgbox::ShownBoxes().empty());
}

}  // namespace
