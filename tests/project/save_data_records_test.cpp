#include <climits>

#include "platform/cp932_literal.h"
#include "tests/project/save_data_fixture.h"

namespace {

using SaveDataRecords = SaveDataFixture;

TEST_F(SaveDataRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields, strings;
  } cases[] = {{0, 20, 2},   {165, 20, 2}, {166, 21, 2}, {168, 21, 2}, {169, 22, 2},
               {181, 22, 2}, {182, 24, 2}, {189, 24, 2}, {190, 25, 2}, {191, 27, 2},
               {193, 27, 2}, {194, 28, 2}, {677, 28, 2}, {678, 31, 2}, {679, 32, 2},
               {723, 32, 2}, {724, 32, 3}, {757, 32, 3}, {758, 35, 3}, {809, 35, 3}};
  cSaveData save;
  for (const auto& k : cases)
    EXPECT_EQ(Descriptors(save, k.version), std::make_pair(k.fields, k.strings)) << k.version;

  cSaveStageRec rec;
  EXPECT_EQ(Descriptors(rec, 0), std::make_pair(size_t{1}, size_t{1}));
  EXPECT_EQ(Descriptors(rec, 758), std::make_pair(size_t{1}, size_t{1}));
  EXPECT_EQ(Descriptors(rec, 759), std::make_pair(size_t{4}, size_t{2}));
  EXPECT_EQ(Descriptors(rec, 809), std::make_pair(size_t{4}, size_t{2}));
  cSavePair pair;
  EXPECT_EQ(Descriptors(pair, 0), std::make_pair(size_t{2}, size_t{0}));
  EXPECT_EQ(Descriptors(pair, 809), std::make_pair(size_t{2}, size_t{0}));
  cSaveChara chara;
  EXPECT_EQ(Descriptors(chara, 0), std::make_pair(size_t{5}, size_t{0}));
  EXPECT_EQ(Descriptors(chara, 809), std::make_pair(size_t{5}, size_t{0}));
}

// The reset record as the file lays it out: 35 fields, three strings, the
// time, 25 flags, one default character, no stage records, the project's
// 40 challenge records (added on saving), 1000 flags, 1001 variables.
TEST_F(SaveDataRecords, ResetRecordBytes) {
  cSaveData save;
  ASSERT_EQ(save.SaveToFile("reset.dat"), 1);
  const std::string bytes = dir_.ReadFile("reset.dat");
  EXPECT_EQ(Hex(bytes), Hex(SaveBytes().At(809).data()));
  EXPECT_EQ(Hex(bytes.substr(0, 8)), "29 03 00 00 23 00 00 00");
  EXPECT_EQ(Hex(bytes.substr(8 + 26 * 4, 8)), "01 00 00 00 FF FF FF FF");  // progress, slot
  EXPECT_EQ(Hex(bytes.substr(8 + 35 * 4, 20)),
            "03 00 00 00 01 00 00 00 01 00 00 00 04 00 00 00 61 61 61 00");
}

TEST_F(SaveDataRecords, ResetGivesTheStartValues) {
  cSaveData save = BusySave();
  save.vCarryStored.assign(3, 1);
  save.vChara.resize(4);
  save.vStageFlags.assign(5, 0);
  save.vCommonVars.clear();
  cWorldEntry entry;
  save.pWorldEntry = &entry;
  save.Reset();
  save.RegisterFields(nDataVersion);
  for (size_t i = 0; i < save.Fields().size(); ++i) {
    const int32_t expected = i == 26 ? 1 : i == 27 ? -1 : 0;
    EXPECT_EQ(*static_cast<int32_t*>(save.Fields()[i].pData), expected) << "field " << i + 1;
  }
  EXPECT_EQ(save.strStagePath, "");
  EXPECT_EQ(save.strStageKey, "");
  EXPECT_EQ(save.strName, "aaa");
  EXPECT_EQ(save.vCarryStored, std::vector<int32_t>(25, 0));
  ASSERT_EQ(save.vChara.size(), 1u);
  EXPECT_EQ(save.vChara[0].m_Chara.m_nMaxHp, 10);
  EXPECT_TRUE(save.vStageRec.empty());
  EXPECT_TRUE(save.vChallenge.empty());
  EXPECT_EQ(save.vStageFlags, SaveBytes::FirstFlagSet());
  EXPECT_EQ(save.vCommonVars, std::vector<int32_t>(1001, 0));
  EXPECT_EQ(save.pWorldEntry, nullptr);
}

TEST_F(SaveDataRecords, ResetRecordReadBack) {
  cSaveData written;
  ASSERT_EQ(written.SaveToFile("reset.dat"), 1);
  cSaveData read = BusySave();
  ASSERT_EQ(LoadRecordFile(read, "reset.dat"), 1);
  EXPECT_EQ(read.vCarryStored, std::vector<int32_t>(25, 0));
  EXPECT_EQ(read.vChara.size(), 1u);
  EXPECT_EQ(read.vStageFlags, SaveBytes::FirstFlagSet());
  EXPECT_EQ(read.vCommonVars.size(), 1001u);
  EXPECT_EQ(read.vChallenge.size(), 40u);
  EXPECT_EQ(read.nChallengeProgress, 1);
  EXPECT_EQ(read.nSlot, -1);
  EXPECT_EQ(read.strName, "aaa");
}

TEST_F(SaveDataRecords, RoundTripKeepsEveryStoredMember) {
  cSaveData busy = BusySave();
  ASSERT_EQ(busy.SaveToFile("busy.dat"), 1);
  const std::string first = dir_.ReadFile("busy.dat");
  cSaveData read;
  ASSERT_EQ(LoadRecordFile(read, "busy.dat"), 1);
  ASSERT_EQ(read.SaveToFile("again.dat"), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("again.dat")), Hex(first));
  EXPECT_EQ(read.nSumSp, 119);
  EXPECT_EQ(read.nNextStartFacing, 135);
  EXPECT_EQ(read.strStageKey, "data\\stg4\\面_c003_2."_sj);
  EXPECT_EQ(read.stSaveTime.wMilliseconds, 999);
  ASSERT_EQ(read.vChara.size(), 2u);
  EXPECT_EQ(read.vChara[0].m_Chara.m_nMaxHp, 321);
  EXPECT_EQ(read.vChara[1].m_Chara.m_strName, "二人目"_sj);
  ASSERT_EQ(read.vStageRec.size(), 1u);
  EXPECT_EQ(read.vStageRec[0].nSetValue, 2);
  EXPECT_EQ(read.vChallenge[3].nBest, 900);
  EXPECT_EQ(read.vCommonVars[1000], -7);
}

// Normalisation on loading and saving: the map cell, the challenge list
// and progress against the project, the lists the carry-over indexes.
TEST_F(SaveDataRecords, NormalizeTable) {
  const struct {
    int32_t x, y, stages, progress;
    int32_t records;  // challenge records in the file
    int32_t expectX, expectY, expectRecords, expectProgress;
  } cases[] = {
      {19, 14, 40, 40, 40, 19, 14, 40, 40},
      {25, 14, 40, 1, 40, 9, 14, 40, 1},  // 20 columns: the start column
      {0, 15, 40, 1, 3, 0, 7, 40, 1},
      {-4, -9, 4, 5, 40, -4, -9, 4, 4},
      {0, 0, 0, 2, 1, 0, 0, 0, 0},
      {0, 0, -3, 2, 1, 0, 0, 0, 0},
      {0, 0, INT_MAX, 2, 1, 0, 0, kMaxChallengeStages, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x * 1000 + c.stages);
    g_SystemData.nChallengeStages = c.stages;
    SaveBytes file;
    file.Field(2) = c.x;
    file.Field(3) = c.y;
    file.Field(27) = c.progress;
    file.challenge.assign(static_cast<size_t>(c.records), {1, 5});
    file.carryStored.assign(2, 1);
    file.charas.clear();
    cSaveData save;
    ASSERT_EQ(LoadBytes(save, file.At(809).data()), 1);
    EXPECT_EQ(save.nMapX, c.expectX);
    EXPECT_EQ(save.nMapY, c.expectY);
    ASSERT_EQ(save.vChallenge.size(), static_cast<size_t>(c.expectRecords));
    if (c.expectRecords > 0) {
      EXPECT_EQ(save.vChallenge[0].nBest, 5);
    }
    if (c.expectRecords > c.records) {
      EXPECT_EQ(save.vChallenge.back().bCleared, 0);
    }
    EXPECT_EQ(save.nChallengeProgress, c.expectProgress);
    EXPECT_EQ(save.vCarryStored, (std::vector<int32_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(save.vChara.size(), 1u);
  }
}

}  // namespace
