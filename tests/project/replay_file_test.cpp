#include "project/replay_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/paths.h"
#include "core/report.h"
#include "platform/cp932_literal.h"
#include "platform/message_box.h"
#include "project/user_files.h"
#include "tests/content/stage_bytes.h"
#include "tests/project/save_data_fixture.h"
#include "tests/support/utf8.h"

namespace {

using ReplayFile = SaveDataFixture;

// A stream as stored: the seed, then the four counted lists.
ByteWriter StreamBytes(int32_t seed, int16_t dir, int16_t button, int32_t frames) {
  return ByteWriter().i32(1).i32(seed).i32(0).i32(1).i16(dir).i32(1).i16(button).i32(1).i32(
      frames).i32(1).i32(frames);
}

// A replay laid out field by field: the stage (with a hero unless other
// characters are given), the stream and, when given, the save data.
std::string ReplayBytes(int32_t version, const ByteWriter& stream, const SaveBytes* save,
                        const std::vector<ByteWriter>* charas = nullptr) {
  record_bytes::StageFile stage;
  stage.version = version;
  stage.name = "古い面"_sj;
  stage.placedCharas =
      charas != nullptr ? *charas : std::vector<ByteWriter>{record_bytes::HeroBytes(version)};
  ByteWriter w = record_bytes::StageFileBytes(stage);
  w.bytes(stream.data());
  if (save != nullptr) w.bytes(save->Body(version).data());
  return w.data();
}

cEdStage LiveStage() {
  cEdStage s;
  s.m_strName = "生"_sj;
  s.m_nWidth = 30, s.m_nHeight = 15;
  s.m_Palette.m_Blocks.resize(2);
  s.m_PlacedCharas.resize(1);
  s.m_PlacedCharas[0].m_nOperation = kCharaByPlayer, s.m_PlacedCharas[0].m_sGraphic = 1;
  s.m_PlacedCharas[0].m_nCarriedItem = -1;
  s.m_PlacedBlocks.resize(3);
  return s;
}

class ReplayFileLoad : public ReplayFile {
 protected:
  void SetUp() override {
    ReplayFile::SetUp();
    g_Stage = cEdStage();
    g_Stage.m_strName = "前"_sj;
    g_Stage2 = g_Stage;
    g_ReplayStream = cReplayInput();
    g_ReplayStream.nSeed = 42;
    g_SaveData.nLives = 7;
  }
  void TearDown() override {
    g_Stage = cEdStage();
    g_Stage2 = cEdStage();
    g_ReplayStream = cReplayInput();
    ReplayFile::TearDown();
  }
  int32_t Load(const std::string& bytes) {
    dir_.WriteFile("r.rpl4_809", bytes);
    return LoadReplayFile(g_ReplayStream, "r.rpl4_809", g_Stage, g_Stage2, g_SaveData);
  }
  void ExpectUntouched() {
    EXPECT_EQ(g_Stage.m_strName, "前"_sj);
    EXPECT_EQ(g_Stage2.m_strName, "前"_sj);
    EXPECT_TRUE(g_Stage.m_PlacedCharas.empty());
    EXPECT_EQ(g_ReplayStream.nSeed, 42);
    EXPECT_TRUE(g_ReplayStream.vDirValues.empty());
    EXPECT_EQ(g_SaveData.nLives, 7);
  }
};

TEST_F(ReplayFile, TheExtensionCarriesTheVersion) { EXPECT_EQ(ReplayExtension(), "rpl4_809"); }

TEST_F(ReplayFileLoad, RoundTripThroughOurWriter) {
  cEdStage live = LiveStage();
  cEdStage kept;
  kept.m_strName = "控え"_sj;
  kept.m_nWidth = 30, kept.m_nHeight = 15;
  kept.m_RankingSwitches = {0, 1};
  cReplayInput stream;
  stream.nSeed = 123456;
  for (int i = 0; i < 100; ++i) {
    const int16_t words[2] = {static_cast<int16_t>(i / 10), static_cast<int16_t>(i % 2)};
    stream.RecordFrame(words);
  }
  cSaveData snapshot = BusySave();
  ASSERT_EQ(SaveReplayFile(stream, "trip.rpl4_809", live, kept, snapshot), 1);

  g_ReplayStream.nDirRun = 4, g_ReplayStream.nButtonFrames = 2;
  ASSERT_EQ(LoadReplayFile(g_ReplayStream, "trip.rpl4_809", g_Stage, g_Stage2, g_SaveData), 1);
  EXPECT_EQ(g_Stage.m_strName, "控え"_sj);
  EXPECT_EQ(g_Stage.m_RankingSwitches, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(g_Stage.m_Palette.m_Blocks.size(), 2u);
  EXPECT_EQ(g_Stage.m_PlacedBlocks.size(), 3u);
  EXPECT_EQ(g_Stage.FindHero(), 0);
  EXPECT_EQ(g_Stage2.m_strName, "控え"_sj);
  EXPECT_EQ(g_Stage2.m_RankingSwitches, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(g_Stage2.m_Palette.m_Blocks.empty() && g_Stage2.m_PlacedBlocks.empty() &&
              g_Stage2.m_PlacedCharas.empty());
  EXPECT_EQ(g_ReplayStream.nSeed, 123456);
  EXPECT_EQ(g_ReplayStream.vDirValues, stream.vDirValues);
  EXPECT_EQ(g_ReplayStream.vButtonRuns, stream.vButtonRuns);
  EXPECT_EQ(g_ReplayStream.nDirRun + g_ReplayStream.nButtonFrames, 0);
  EXPECT_EQ(g_ReplayStream.nFileVersion, 809);
  EXPECT_EQ(g_SaveData.nLives, snapshot.nLives);
  EXPECT_EQ(g_SaveData.strStagePath, snapshot.strStagePath);
  EXPECT_EQ(g_SaveData.vCommonVars, snapshot.vCommonVars);

}

TEST_F(ReplayFileLoad, SaveDataIsStoredFrom173) {
  ASSERT_EQ(Load(ReplayBytes(172, StreamBytes(9, 4, 1, 30), nullptr)), 1);
  EXPECT_EQ(g_Stage.m_strName, "古い面"_sj);
  EXPECT_EQ(g_Stage2.m_strName, "古い面"_sj);
  EXPECT_EQ(g_ReplayStream.nSeed, 9);
  EXPECT_EQ(g_ReplayStream.nFileVersion, 172);
  EXPECT_EQ(g_SaveData.nLives, 7);

  SaveBytes save;
  save.Field(12) = 3;
  ASSERT_EQ(Load(ReplayBytes(173, StreamBytes(8, 2, 0, 5), &save)), 1);
  EXPECT_EQ(g_ReplayStream.nSeed, 8);
  EXPECT_EQ(g_SaveData.nLives, 3);
  // A file of 173 without its save data ends early.
  EXPECT_EQ(Load(ReplayBytes(173, StreamBytes(8, 2, 0, 5), nullptr)), 0);
}

TEST_F(ReplayFileLoad, DamagedReplaysChangeNothing) {
  SaveBytes save;
  save.Field(12) = 3;
  const std::string good = ReplayBytes(809, StreamBytes(1, 2, 3, 4), &save);
  const ByteWriter head = ByteWriter().i32(1).i32(1).i32(0);
  std::vector<std::string> damaged = {
      ReplayBytes(809, ByteWriter().bytes(head.data()).i32(0x7FFFFFFF), &save),
      ReplayBytes(809, ByteWriter().bytes(head.data()).i32(-1), &save),
      ReplayBytes(809, ByteWriter().bytes(head.data()).i32(0).i32(0).i32(0x7FFFFFFF), &save),
      ReplayBytes(809, ByteWriter().bytes(head.data()).i32(0).i32(0).i32(0).i32(-1), &save),
      ReplayBytes(809, StreamBytes(1, 2, 3, 0), &save),
  };
  // Cut anywhere: inside the stage, the stream or the save data.
  for (size_t cut = 1; cut < good.size(); cut += 97) damaged.push_back(good.substr(0, cut));
  damaged.push_back(good.substr(0, good.size() - 1));
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(Load(damaged[i]), 0) << i;
    ExpectUntouched();
  }
  // Newer than this program, or not there.
  std::string newer = good;
  newer[0] = 0x2A;  // 810
  ForgetReportedUserFiles();
  EXPECT_EQ(Load(newer), 0);
  EXPECT_NE(Report().find("Replay r.rpl4_809 : newer than this program; it is not played\r\n"),
            std::string::npos)
      << Report();
  ExpectUntouched();
  EXPECT_EQ(LoadReplayFile(g_ReplayStream, "none.rpl4_809", g_Stage, g_Stage2, g_SaveData), 0);
  ExpectUntouched();
  // The whole file loads.
  EXPECT_EQ(Load(good), 1);
  EXPECT_EQ(g_SaveData.nLives, 3);
}

// A replay this program wrote, then damaged in its stage's base block: a
// field or a string more than the stage registers, a version word 0 (the
// stage then registers fewer fields than the file holds) or a huge field
// count.  Each is refused like any damaged replay, without a box, a close
// request or a fatal error.
TEST_F(ReplayFileLoad, SurplusFieldsStringsAndCountsAreDamage) {
  cEdStage live = LiveStage(), kept;
  cReplayInput stream;
  const int16_t words[2] = {1, 0};
  stream.RecordFrame(words);
  cSaveData snapshot;
  ASSERT_EQ(SaveReplayFile(stream, "w.rpl4_809", live, kept, snapshot), 1);
  const std::string good = dir_.ReadFile("w.rpl4_809");
  cEdStage layout;
  layout.UseLayout(809);
  size_t fieldBytes = 0;
  for (const RECORDFIELD& f : layout.Fields())
    fieldBytes += static_cast<size_t>(f.nCount) * static_cast<size_t>(f.nWidth);
  // The version word, the field count, the fields, the string count.
  const size_t strings = 8 + fieldBytes;
  auto word = [&good](size_t offset, int32_t value, bool add) {
    std::string bytes = good;
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    bytes.replace(offset, 4, ByteWriter().i32(add ? v + value : value).data());
    return bytes;
  };
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"surplus field", word(4, 1, true)},
      {"surplus string", word(strings, 1, true)},
      {"version 0", word(0, 0, false)},
      {"huge count", word(4, 0x7FFFFFFF, false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    msgbox::ClearShownBoxes();
    const int32_t fatal = FatalErrorCount();
    EXPECT_EQ(Load(c.bytes), 0);
    ExpectUntouched();
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_EQ(FatalErrorCount(), fatal);
  }
  EXPECT_EQ(Load(good), 1);
}

TEST_F(ReplayFileLoad, AStageWithoutAHeroIsRefusedAndTheWindowStays) {
  SaveBytes save;
  save.Field(12) = 3;
  record_bytes::CharaValues noPicture = record_bytes::DefaultCharaValues();
  noPicture[record_bytes::chara::kOperation] = 0;
  record_bytes::DefTail tail;
  tail.carriedItem = -1;
  const std::vector<std::vector<ByteWriter>> stages = {
      {},
      {record_bytes::CharaBytes(809, noPicture, tail, {}),
       record_bytes::CharaBytes(809, record_bytes::DefaultCharaValues(), tail, {})},
  };
  for (size_t i = 0; i < stages.size(); ++i) {
    SCOPED_TRACE(i);
    msgbox::ClearShownBoxes();
    EXPECT_EQ(Load(ReplayBytes(809, StreamBytes(1, 2, 3, 4), &save, &stages[i])), 0);
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].caption, Utf8(u8"エラー"));
    EXPECT_EQ(msgbox::ShownBoxes()[0].text,
              Utf8(u8"主人公が配置されていないのでプレイできません！"));
    EXPECT_TRUE(TakePosted().empty());
    ExpectUntouched();
  }
}

TEST_F(ReplayFile, SaveFailsWhenTheFileCannotBeCreated) {
  cEdStage live = LiveStage(), kept;
  cReplayInput stream;
  cSaveData snapshot;
  EXPECT_EQ(SaveReplayFile(stream, "no_folder\\r.rpl4_809", live, kept, snapshot), 0);
}

std::string Full(std::string path) {
  MakeFullPath(path);
  return path;
}

TEST_F(ReplayFile, DefaultNames) {
  // The fixture's clock: 2024-02-29 13:05.
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/rpl4");
  std::string name;
  MakeReplayFileName(name, "data\\stg4\\Stage1.", g_SaveData);
  EXPECT_EQ(name, Full("user_data\\rpl4\\Stage1__2024__02_29__13_05.rpl4_809"));
  EXPECT_TRUE(IsAbsolutePath(name));

  dir_.WriteFile("user_data/rpl4/Stage1__2024__02_29__13_05.rpl4_809", "x");
  MakeReplayFileName(name, "data\\stg4\\Stage1.", g_SaveData);
  EXPECT_EQ(name, Full("user_data\\rpl4\\Stage1__2024__02_29__13_05 (2).rpl4_809"));
  dir_.WriteFile("user_data/rpl4/Stage1__2024__02_29__13_05 (2).rpl4_809", "x");
  MakeReplayFileName(name, "data\\stg4\\Stage1.", g_SaveData);
  EXPECT_EQ(name, Full("user_data\\rpl4\\Stage1__2024__02_29__13_05 (3).rpl4_809"));

  cSaveData set;
  set.bSetVar = 1, set.nSetVar = 3, set.nSetValue = 2;
  MakeReplayFileName(name, "data\\stg4\\Stage1.", set);
  EXPECT_EQ(name, Full("user_data\\rpl4\\Stage1_c003_2__2024__02_29__13_05.rpl4_809"));
  // The stage path of the progress is the default.
  g_SaveData.bSetVar = 1, g_SaveData.nSetVar = 12, g_SaveData.nSetValue = -1;
  MakeReplayFileName(name, "面."_sj);
  EXPECT_EQ(name, Full("user_data\\rpl4\\面_c012_-1__2024__02_29__13_05.rpl4_809"_sj));

  MakeReplayFileName(name, "", set);
  EXPECT_EQ(name, Full(""));
}

}  // namespace
