// The headless stage runner: repeatable lines, and a replay that plays its
// recording back frame for frame.
#include "play/stage_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ed_stage.h"
#include "core/winmsg.h"
#include "tests/play/scene_fixture.h"

namespace {

class StageRunnerTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    MakeStage({"....................", "....................", ".H.....E.......I....",
               "####################"});
  }

  StageRunOrder Order(uint32_t seed, int32_t frames) {
    StageRunOrder order;
    order.stageFile = "run.stg4_809";
    order.stage = &g_Stage;
    order.seed = seed;
    order.frames = frames;
    order.script = "30\n20 right\n5 z\n40 left z\n";
    return order;
  }
};

TEST_F(StageRunnerTest, TwoRunsInOneProcessGiveTheSameLines) {
  const StageRunResult a = RunStage(Order(4242, 200));
  ASSERT_TRUE(a.ok) << a.error;
  ASSERT_EQ(a.lines.size(), 200u);
  const StageRunResult b = RunStage(Order(4242, 200));
  ASSERT_TRUE(b.ok) << b.error;
  EXPECT_EQ(a.lines, b.lines);
  // The stage takes the seed the runner stands in for the clock.
  const std::vector<std::string> play = PlayFrameLines(a.lines);
  ASSERT_FALSE(play.empty());
  EXPECT_NE(play.back().find(" seed=4242 "), std::string::npos) << play.back();
  const StageRunResult c = RunStage(Order(4243, 200));
  ASSERT_TRUE(c.ok) << c.error;
  EXPECT_NE(PlayFrameLines(c.lines).back(), play.back());
}

TEST_F(StageRunnerTest, AReplayPlaysItsRecordingBackLineForLine) {
  StageRunOrder record = Order(99, 150);
  record.saveReplayFile = "run.rpl4_809";
  const StageRunResult recorded = RunStage(record);
  ASSERT_TRUE(recorded.ok) << recorded.error;
  const std::vector<std::string> expected = PlayFrameLines(recorded.lines);
  ASSERT_GT(expected.size(), 50u);
  // Play moved on frame by frame.
  EXPECT_EQ(expected.front().rfind("f=0/0 ", 0), 0u) << expected.front();
  EXPECT_EQ(expected.back().rfind("f=" + std::to_string(expected.size() - 1) + "/", 0), 0u)
      << expected.back();

  StageRunOrder replay;
  replay.replayFile = "run.rpl4_809";
  replay.frames = 400;  // beyond the end of its input
  const StageRunResult played = RunStage(replay);
  ASSERT_TRUE(played.ok) << played.error;
  const std::vector<std::string> lines = PlayFrameLines(played.lines);
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(lines[i], expected[i]) << "line " << i;
  // At the end of its input the replay starts again from the stage's start.
  ASSERT_GT(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines[expected.size()].rfind("f=0/0 ", 0), 0u) << lines[expected.size()];
}

TEST_F(StageRunnerTest, ARunWithoutLinesPlaysTheSameFrames) {
  StageRunOrder order = Order(7, 150);
  order.saveReplayFile = "lines.rpl4_809";
  ASSERT_TRUE(RunStage(order).ok);
  order.bLines = false;
  order.saveReplayFile = "quiet.rpl4_809";
  const StageRunResult quiet = RunStage(order);
  ASSERT_TRUE(quiet.ok) << quiet.error;
  EXPECT_TRUE(quiet.lines.empty());
  const std::string recorded = dir_.ReadFile("lines.rpl4_809");
  EXPECT_FALSE(recorded.empty());
  EXPECT_EQ(dir_.ReadFile("quiet.rpl4_809"), recorded);
}

TEST_F(StageRunnerTest, EndsAfterTheFrameThatAsksTheWindowToClose) {
  PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
  const StageRunResult run = RunStage(Order(1, 50));
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(run.bClosed);
  EXPECT_EQ(run.lines.size(), 1u);
}

TEST_F(StageRunnerTest, SaysWhyARunCannotStart) {
  StageRunOrder order = Order(1, 10);
  order.script = "x right\n";
  EXPECT_NE(RunStage(order).error.find("input script"), std::string::npos);
  order = Order(1, 10);
  order.stage = nullptr;
  order.stageFile = "missing.stg4_809";
  StageRunResult missing = RunStage(order);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("missing.stg4_809"), std::string::npos);
  StageRunOrder replay;
  replay.replayFile = "missing.rpl4_809";
  EXPECT_FALSE(RunStage(replay).ok);
}

}  // namespace
