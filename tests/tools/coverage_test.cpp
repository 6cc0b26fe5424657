// The coverage report's counting: a small project written by the program's
// own writers, walked as data_dump's coverage command walks it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/cmd_kinds.h"
#include "content/ed_flow.h"
#include "content/ed_stage.h"
#include "content/palette_scope.h"
#include "core/record_file.h"
#include "platform/host_files.h"
#include "project/database.h"
#include "project/database_files.h"
#include "project/database_view.h"
#include "project/file_paths.h"
#include "project/system_data.h"
#include "tests/support/temp_dir.h"
#include "tools/data_dump/coverage_tally.h"
#include "tools/data_dump/coverage_walk.h"
#include "tools/data_dump/data_kind.h"
#include "tools/data_dump/project_load.h"

namespace {

cEdCmd CoverageCmd(uint8_t category, uint8_t kind, std::vector<std::pair<size_t, int32_t>> set) {
  cEdCmd c;
  c.m_nCategory = category;
  c.m_nKind = kind;
  c.m_Params.resize(static_cast<size_t>(c.ParamCount()), 0);
  for (const auto& [index, value] : set) c.m_Params.at(index) = value;
  return c;
}

cEdCmd CoverageAction(uint8_t kind, std::vector<std::pair<size_t, int32_t>> set = {}) {
  return CoverageCmd(kCmdCategoryAction, kind, std::move(set));
}

// Databases of the test: character effect 1 of kind 10, screen effect 1 of
// kind 13, music 1 an Ogg file and 2 a MIDI file, sound 1.
void WriteCoverageDatabases() {
  cDatabase d;
  d.m_CharaEffect.resize(2);
  d.m_CharaEffect[1].m_nKind = 10;
  d.m_ScrEffect.resize(2);
  d.m_ScrEffect[1].m_nKind = 13;
  d.m_Bgm.resize(3);
  d.m_Bgm[1].m_strFile = "bgm\\Field.ogg";
  d.m_Bgm[2].m_strFile = "bgm\\Boss.MID";
  d.m_Sound.resize(2);
  d.m_Sound[1].m_strFile = "wave\\Hit.wav";
  ASSERT_NE(SaveDatabaseFile(d.m_CharaEffect, g_FilePathTable[kPathCharaEffect]), 0);
  ASSERT_NE(SaveDatabaseFile(d.m_ScrEffect, g_FilePathTable[kPathScrEffect]), 0);
  ASSERT_NE(SaveDatabaseFile(d.m_Bgm, g_FilePathTable[kPathBgm]), 0);
  ASSERT_NE(SaveDatabaseFile(d.m_Sound, g_FilePathTable[kPathSound]), 0);
  g_Database = d;
}

// One stage: a palette character (the second: a new palette holds one)
// with a flow of every command the rules
// read, a placed item with an item command, and the stage's music.
void WriteCoverageStage() {
  cEdStage stage;
  stage.m_nBgm = 1;
  cEdFlow flow;
  flow.m_nTrigger = 3;
  flow.m_Conds.resize(1);
  flow.m_Conds[0].m_nKind = 7;
  flow.m_Cmds.push_back(CoverageAction(kCmdMessage, {{0, 5}, {6, 1}, {8, 1}, {12, 1}}));
  flow.m_Cmds.push_back(CoverageAction(kCmdMessage, {{12, 1}, {15, 1}}));
  flow.m_Cmds.push_back(CoverageAction(kCmdPicture));
  flow.m_Cmds.push_back(CoverageAction(kCmdCharaEffect, {{0, 1}}));
  flow.m_Cmds.push_back(CoverageAction(kCmdCharaEffect));  // effect 0: plain drawing
  flow.m_Cmds.push_back(CoverageAction(kCmdScrEffect, {{0, 1}}));
  flow.m_Cmds.push_back(CoverageAction(kCmdPlayBgm, {{0, 2}}));
  cEdCmd shot = CoverageAction(kCmdShot);
  shot.NewShot();
  shot.m_pShot->m_nFormation = 4;
  shot.m_pShot->m_nMoveType = 9;
  shot.m_wSound = 1;
  flow.m_Cmds.push_back(shot);
  cEdChara chara;
  chara.m_Flows.push_back(flow);
  stage.m_Palette.m_Charas.push_back(chara);
  cEdItem item;
  item.m_Cmds.push_back(CoverageCmd(kCmdCategoryItem, kItemCmdFlowChange, {}));
  item.m_Cmds.push_back(CoverageCmd(kCmdCategoryItem, kCmdPicture - kItemCmdKindOffset,
                                    {{0, 1}, {12, 1}}));
  stage.m_PlacedItems.push_back(item);
  const cPaletteScope scope(kPaletteRefStage, stage.m_Palette);
  ASSERT_NE(stage.SaveToFile("data\\stg4\\t.stg4_809"), 0);
}

class CoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallProjectDatabaseView();
    if (Kinds().empty()) RegisterAllKinds();
    ASSERT_TRUE(WriteDefaultProject());
    WriteCoverageDatabases();
    WriteCoverageStage();
    ASSERT_TRUE(LoadProject(dir_.path()));
  }

  testing_support::TempDir dir_;
  testing_support::GameRootScope root_{dir_.path()};
};

TEST_F(CoverageTest, CountsEachUseOfTheStageAndNamesTheFirst) {
  CoverageTally tally;
  ASSERT_TRUE(WalkCoverageProject(tally));
  struct Expected {
    Vocab vocab;
    int32_t value;
    int32_t count;
  };
  const Expected expected[] = {
      {Vocab::kCommand, kCmdMessage, 2},  {Vocab::kCommand, kCmdShot, 1},
      {Vocab::kCommand, kCmdWait, 0},     {Vocab::kItemCommand, kItemCmdFlowChange, 1},
      {Vocab::kItemCommand, kCmdPicture - kItemCmdKindOffset, 1},
      {Vocab::kTrigger, 3, 1},            {Vocab::kTrigger, 0, 0},
      {Vocab::kCondition, 7, 1},          {Vocab::kFormation, 4, 1},
      {Vocab::kShotMove, 9, 1},           {Vocab::kDrawMode, 10, 1},
      {Vocab::kDrawMode, 0, 1},           {Vocab::kDrawMode, 1, 0},
      {Vocab::kScreenEffect, 13, 1},      {Vocab::kMessagePos, 5, 1},
      {Vocab::kMessagePos, 0, 0},         {Vocab::kMessageDisplay, 1, 1},
      {Vocab::kMessageOption, 0, 1},      {Vocab::kMessageOption, 1, 1},
      {Vocab::kMessageOption, 2, 1},      {Vocab::kPicture, 3, 1},
      {Vocab::kPicture, 1, 1},            {Vocab::kPicture, 0, 0},
      {Vocab::kMusic, 0, 1},              {Vocab::kMusic, 1, 1},
      {Vocab::kSound, 1, 1},
  };
  for (const Expected& e : expected) {
    const CoverageValue* v = tally.Find(e.vocab, e.value);
    ASSERT_NE(v, nullptr) << static_cast<int>(e.vocab) << " " << e.value;
    EXPECT_EQ(v->count, e.count) << static_cast<int>(e.vocab) << " " << e.value;
  }
  EXPECT_EQ(tally.Find(Vocab::kShotMove, 10), nullptr);
  EXPECT_EQ(tally.Find(Vocab::kSound, 2), nullptr);
  EXPECT_EQ(tally.Find(Vocab::kMessagePos, 1)->firstUse, "");
  EXPECT_EQ(tally.Find(Vocab::kMessagePos, 5)->firstUse,
            "t.stg4_809: palette, chara 2, flow 1, command 1");
  EXPECT_EQ(tally.Find(Vocab::kMusic, 1)->firstUse, "t.stg4_809: (stage music)");
  EXPECT_EQ(tally.OutsideCount(), 0);
  // The default settings name no system sound and no title music.
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 1)->count, 0);
  EXPECT_EQ(tally.Find(Vocab::kTitleMusic, 0)->count, 0);
}

void PutCoverageFile(const std::string& path) {
  std::FILE* f = host::OpenFile(path, "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fclose(f);
}

// The settings name system sounds 1 (its file there) and 2 (its file
// missing), and music 2 (a MIDI file, there) for the title.
TEST_F(CoverageTest, CountsTheSystemSoundsWhoseFilesAreThereAndTheTitleMusic) {
  cSystemData settings;
  settings.vSystemSounds[1] = "wave\\Decide.wav";
  settings.vSystemSounds[2] = "wave\\Gone.wav";
  settings.vSceneBgm[0] = 2;
  ASSERT_NE(settings.SaveToFile(g_FilePathTable[kPathSystem]), 0);
  for (const char* folder : {"wave", "bgm"})
    ASSERT_TRUE(host::IsDirectory(folder) || host::CreateDirectory(folder)) << folder;
  PutCoverageFile("wave\\decide.WAV");  // found without regard to case
  PutCoverageFile("bgm\\Boss.MID");
  ASSERT_TRUE(LoadProject(dir_.path()));
  CoverageTally tally;
  ASSERT_TRUE(WalkCoverageProject(tally));
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 0)->count, 0);
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 1)->count, 1);
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 2)->count, 0);
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 16)->count, 0);
  EXPECT_EQ(tally.Find(Vocab::kSystemSound, 17), nullptr);
  EXPECT_EQ(tally.Find(Vocab::kTitleMusic, 0)->count, 1);
  EXPECT_EQ(tally.Find(Vocab::kMusic, 0)->count, 2);  // the title's and the stage flow's
  EXPECT_EQ(tally.Find(Vocab::kMusic, 0)->firstUse, "System.dat: title music");
  const std::string report = CoverageReport(tally);
  EXPECT_NE(report.find("    1 decide (wave\\Decide.wav)  x1  first in System.dat: system sound 1\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("    2 cancel (wave\\Gone.wav)  UNUSED\n"), std::string::npos) << report;
}

TEST_F(CoverageTest, TheReportMarksTheUnusedAndCountsThem) {
  CoverageTally tally;
  ASSERT_TRUE(WalkCoverageProject(tally));
  const std::string report = CoverageReport(tally);
  EXPECT_NE(report.find("music: 2 of 2 used\n"), std::string::npos) << report;
  EXPECT_NE(report.find("flow trigger: 1 of 23 used\n"), std::string::npos) << report;
  EXPECT_NE(report.find("    0 MIDI file  x1  first in t.stg4_809: palette, chara 2, flow 1, "
                        "command 7\n"),
            std::string::npos)
      << report;
  int32_t unused = 0;
  for (const CoverageVocabulary& v : tally.Vocabularies())
    for (const CoverageValue& value : v.values) unused += value.count == 0 ? 1 : 0;
  EXPECT_GT(unused, 0);
  EXPECT_EQ(tally.UnusedCount(), unused);
  EXPECT_NE(report.find("unused values: " + std::to_string(unused) + "\n"), std::string::npos);
}

}  // namespace
