// Nested loops in headless runs: their frames count with the game's, and a
// run whose frames run out inside a loop ends as a close ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_stage.h"
#include "core/winmsg.h"
#include "play/stage_runner.h"
#include "tests/engine/flow_helpers.h"
#include "tests/play/scene_fixture.h"

namespace {

class WaitLoopRunner : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    MakeStage({"....................", ".H..................", "####################"});
  }

  // The hero waits `tenths` at every frame of play (0: never).
  StageRunResult Run(int32_t tenths, int32_t frames) {
    cEdChara& hero = g_Stage.m_PlacedCharas.front();
    hero.m_Flows.clear();
    if (tenths > 0)
      hero.m_Flows.push_back(MakeFlow(kTriggerAlways, {MakeCmd(kCmdGameWait, 0, 0, 0, {tenths})}));
    KeepStage();
    StageRunOrder order;
    order.stageFile = "wait.stg4_809";
    order.stage = &g_Stage;
    order.seed = 5;
    order.frames = frames;
    return RunStage(order);
  }
};

TEST_F(WaitLoopRunner, LoopFramesCountWithTheGamesAndTheLastEndsTheRun) {
  const StageRunResult plain = Run(0, 120);
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(plain.lines.size(), 120u);
  EXPECT_FALSE(plain.bClosed);
  const size_t leadIn = plain.lines.size() - PlayFrameLines(plain.lines).size();

  // The frame that ends the ready step counts among the play step's lines;
  // each play frame after it shows itself and a wait of 6 loop frames; the
  // run ends with the play frame in whose wait the frames ran out, closing.
  const StageRunResult waits = Run(1, 120);
  ASSERT_TRUE(waits.ok) << waits.error;
  EXPECT_TRUE(waits.bClosed);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  const size_t play = PlayFrameLines(waits.lines).size();
  EXPECT_EQ(waits.lines.size(), leadIn + play);
  EXPECT_EQ(play, 1u + (120u - leadIn - 1u + 6u) / 7u);
  EXPECT_EQ(Run(1, 120).lines, waits.lines);
}

}  // namespace
