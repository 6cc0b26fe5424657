// Stages whose characters repeat flows and commands: a repeat loads as
// the first one does, at every depth, and a file cut inside a repeat is
// refused as any other.
#include <string>

#include "content/ed_chara.h"
#include "content/ed_flow.h"
#include "content/stage_file.h"
#include "platform/host_files.h"
#include "tests/content/stage_fixture.h"

namespace {

class StageRepeats : public StageFixture {
 protected:
  // The file `stage` saves as `name`.
  std::string StageBytes(cEdStage& stage, const char* name) {
    const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
    EXPECT_EQ(stage.SaveToFile(name), 1);
    return dir_.ReadFile(name);
  }
};

cEdCmd Cmd(uint8_t kind, int16_t duration) {
  cEdCmd cmd;
  cmd.m_nKind = kind;
  cmd.m_sDuration = duration;
  cmd.m_Params.assign(static_cast<size_t>(cmd.ParamCount()), 0);
  return cmd;
}

cEdFlow Flow(int32_t id, std::vector<cEdCmd> cmds) {
  cEdFlow flow;
  flow.m_nId = static_cast<uint8_t>(id);
  flow.m_nTrigger = 1;
  flow.m_Cmds = std::move(cmds);
  return flow;
}

// Characters that share a flow, one that holds it inside a command's own
// flows as well (one level deeper), flows that differ in one command only,
// and a flow for test play only.
cEdStage RepeatingStage() {
  cEdStage stage;
  stage.m_nWidth = 40;
  stage.m_nHeight = 20;
  const cEdFlow shared = Flow(1, {Cmd(kCmdWait, 5), Cmd(kCmdCharaEffect, 0), Cmd(kCmdWait, 7)});
  cEdCmd holder = Cmd(kCmdWait, 3);
  holder.m_Flows = {shared, shared};
  cEdFlow testPlay = shared;
  testPlay.m_bTestPlay = 1;
  for (int32_t n = 0; n < 6; ++n) {
    cEdChara chara;
    chara.m_nOperation = n == 0 ? kCharaByPlayer : kCharaByComputer;
    chara.m_sGraphic = 1;
    chara.m_wTileX = static_cast<uint16_t>(2 + n);
    chara.m_wTileY = 5;
    chara.m_strName = "c" + std::to_string(n % 2);
    chara.m_Flows = {shared, Flow(2, {Cmd(kCmdWait, static_cast<int16_t>(10 + n % 3))}),
                     Flow(3, {holder}), testPlay};
    stage.m_PlacedCharas.push_back(chara);
  }
  stage.Normalise();
  return stage;
}

TEST_F(StageRepeats, RepeatsLoadAsTheFirstOneAtEveryDepth) {
  cEdStage stage = RepeatingStage();
  StageBytes(stage, "first.stg4_809");
  cEdStage loaded;
  {
    const cPaletteScope scope(kPaletteRefStage, loaded.m_Palette);
    ASSERT_EQ(loaded.LoadFromFile("first.stg4_809"), 1);
  }
  ASSERT_EQ(loaded.m_PlacedCharas.size(), stage.m_PlacedCharas.size());
  for (size_t i = 0; i < stage.m_PlacedCharas.size(); ++i) {
    SCOPED_TRACE(i);
    // The character read from a file of its own, where nothing repeats.
    cEdChara alone = RoundTrip(stage.m_PlacedCharas[i]);
    cEdChara& inStage = loaded.m_PlacedCharas[i];
    ASSERT_EQ(inStage.m_Flows.size(), 3u);  // the test-play flow dropped
    ASSERT_EQ(inStage.m_Flows[2].m_Cmds.size(), 1u);
    EXPECT_EQ(inStage.m_Flows[2].m_Cmds[0].m_Flows.size(), 2u);
    EXPECT_EQ(SavedBytes(inStage), SavedBytes(alone));
  }
}

TEST_F(StageRepeats, NamesThatRepeatLoadInTheirRuns) {
  cEdStage stage = RepeatingStage();
  stage.m_Names.resize(12);
  for (size_t i : {3u, 4u, 5u, 9u}) stage.m_Names[i].m_strName = "a";
  stage.m_Names[6].m_strName = "b";
  StageBytes(stage, "names.stg4_809");
  cEdStage loaded;
  const cPaletteScope scope(kPaletteRefStage, loaded.m_Palette);
  ASSERT_EQ(loaded.LoadFromFile("names.stg4_809"), 1);
  ASSERT_EQ(loaded.m_Names.size(), stage.m_Names.size());
  for (size_t i = 0; i < loaded.m_Names.size(); ++i)
    EXPECT_EQ(loaded.m_Names[i].m_strName, stage.m_Names[i].m_strName) << i;
}

TEST_F(StageRepeats, AFileCutInsideARepeatIsRefused) {
  cEdStage stage = RepeatingStage();
  const std::string written = StageBytes(stage, "whole.stg4_809");
  // Cut at many places through the second half, where most flows repeat.
  for (size_t cut = written.size() / 2; cut < written.size(); cut += 7) {
    SCOPED_TRACE(cut);
    dir_.WriteFile("cut.stg4_809", written.substr(0, cut));
    cEdStage loaded;
    const cPaletteScope scope(kPaletteRefStage, loaded.m_Palette);
    EXPECT_EQ(loaded.LoadFromFile("cut.stg4_809"), 0);
  }
}

}  // namespace
