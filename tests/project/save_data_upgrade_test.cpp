// Files of older versions, laid out field by field as each version stored
// them, carried to the current layout.
#include <map>

#include "platform/cp932_literal.h"
#include "tests/project/save_data_fixture.h"

namespace {

using SaveDataUpgrade = SaveDataFixture;

// Every stored field n holds 100 + n; the record read into starts with
// every field at 77, so a field the file lacks shows where its value came
// from.
TEST_F(SaveDataUpgrade, BaseBlockLadder) {
  const std::map<int32_t, int32_t> none;
  // Fields that differ from 100 + n after loading, by version.
  const struct {
    int32_t version;
    std::map<int32_t, int32_t> changed;
  } cases[] = {
      {0,
       {{6, 0},
        {7, 0},
        {8, 0},
        {18, 0},
        {19, 0},
        {22, 1},
        {23, 0},
        {24, 0},
        {25, 0},
        {26, 0},
        {29, 0},
        {32, 0},
        {33, 0},
        {34, 0},
        {35, 0}}},
      {165,
       {{6, 0},
        {7, 0},
        {8, 0},
        {18, 0},
        {19, 0},
        {22, 1},
        {23, 0},
        {24, 0},
        {25, 0},
        {26, 0},
        {29, 0},
        {32, 0},
        {33, 0},
        {34, 0},
        {35, 0}}},
      {166,
       {{6, 0},
        {7, 0},
        {8, 0},
        {18, 0},
        {19, 0},
        {23, 0},
        {24, 0},
        {25, 0},
        {26, 0},
        {29, 0},
        {32, 0},
        {33, 0},
        {34, 0},
        {35, 0}}},
      {169,
       {{6, 0},
        {7, 0},
        {8, 0},
        {18, 0},
        {19, 0},
        {23, 0},
        {24, 0},
        {25, 0},
        {26, 0},
        {32, 0},
        {33, 0},
        {34, 0},
        {35, 0}}},
      {182,
       {{6, 0},
        {7, 0},
        {8, 0},
        {23, 0},
        {24, 0},
        {25, 0},
        {26, 0},
        {32, 0},
        {33, 0},
        {34, 0},
        {35, 0}}},
      {190,
       {{6, 0}, {7, 0}, {8, 0}, {23, 0}, {25, 0}, {26, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0}}},
      {191, {{6, 0}, {7, 0}, {8, 0}, {23, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0}}},
      {194, {{6, 0}, {7, 0}, {8, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0}}},
      {677, {{6, 0}, {7, 0}, {8, 0}, {32, 0}, {33, 0}, {34, 0}, {35, 0}}},
      {678, {{6, 0}, {7, 0}, {8, 0}, {35, 0}}},
      {679, {{6, 0}, {7, 0}, {8, 0}}},
      {757, {{6, 0}, {7, 0}, {8, 0}}},
      {758, none},
      {809, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SaveBytes file;
    for (int32_t n = 1; n <= 35; ++n) file.Field(n) = 100 + n;
    file.Field(2) = 1, file.Field(3) = 2;  // inside the map
    file.Field(27) = 3;                    // below the challenge stages
    cSaveData save;
    save.RegisterFields(nDataVersion);
    for (const RECORDFIELD& f : save.Fields()) *static_cast<int32_t*>(f.pData) = 77;
    ASSERT_EQ(LoadBytes(save, file.At(c.version).data()), 1);
    for (int32_t n = 1; n <= 35; ++n) {
      const auto it = c.changed.find(n);
      const int32_t expected = it != c.changed.end() ? it->second : file.Field(n);
      EXPECT_EQ(*static_cast<int32_t*>(save.Fields()[static_cast<size_t>(n - 1)].pData), expected)
          << "field " << n;
    }
  }
}

// The strings and the nested lists by version.
TEST_F(SaveDataUpgrade, StringAndListLadder) {
  const struct {
    int32_t version;
    const char* key;      // the stage key after loading
    int32_t carryAllSet;  // 25 stored flags of 1 instead of the file's
    size_t vars;          // common variables after loading (1000 stored)
    int32_t firstFlag;    // stage flag 0 (stored as 0)
  } cases[] = {
      {0, "", 1, 1001, 1},      {500, "", 1, 1001, 1},    {501, "", 0, 1001, 1},
      {723, "", 0, 1001, 1},    {724, "key", 0, 1001, 1}, {753, "key", 0, 1001, 1},
      {754, "key", 0, 1001, 1}, {803, "key", 0, 1001, 1}, {804, "key", 0, 1001, 0},
      {809, "key", 0, 1001, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SaveBytes file;
    file.path = "path.";
    file.key = "key";
    file.name = "名"_sj;
    file.carryStored = {0, 1, 0, 1};
    file.flags.assign(1000, 0);
    file.vars.assign(1000, 9);
    cSaveData save;
    save.strStageKey = "old";
    ASSERT_EQ(LoadBytes(save, file.At(c.version).data()), 1);
    EXPECT_EQ(save.strStagePath, "path.");
    EXPECT_EQ(save.strStageKey, c.key);
    EXPECT_EQ(save.strName, "名"_sj);
    if (c.carryAllSet != 0) {
      EXPECT_EQ(save.vCarryStored, std::vector<int32_t>(25, 1));
    } else {
      ASSERT_EQ(save.vCarryStored.size(), 25u);  // the short list filled up
      EXPECT_EQ(std::vector<int32_t>(save.vCarryStored.begin(), save.vCarryStored.begin() + 5),
                (std::vector<int32_t>{0, 1, 0, 1, 0}));
    }
    ASSERT_EQ(save.vCommonVars.size(), c.vars);
    EXPECT_EQ(save.vCommonVars[999], 9);
    if (c.vars == 1001) {
      EXPECT_EQ(save.vCommonVars[1000], 0);
    }
    EXPECT_EQ(save.vVarBackup.size(), 1001u);
    EXPECT_EQ(save.vStageFlags[0], c.firstFlag);
    EXPECT_EQ(save.vStageFlags.size(), 1000u);
  }
}

TEST_F(SaveDataUpgrade, StageRecordLadder) {
  const struct {
    int32_t version;
    int32_t setFlag, setVar, setValue;
    const char* key;
  } cases[] = {{0, 0, 0, 0, "A."},
               {758, 0, 0, 0, "A."},
               {759, 1, 3, 2, "A_c003_2."},
               {809, 1, 3, 2, "A_c003_2."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SaveBytes file;
    file.stageRecs = {StageRecBytes{1, 3, 2, 300, "A.", "A_c003_2."},
                      StageRecBytes{0, 0, 0, -5, "B.", "B."}};
    cSaveData save;
    ASSERT_EQ(LoadBytes(save, file.At(c.version).data()), 1);
    ASSERT_EQ(save.vStageRec.size(), 2u);
    const cSaveStageRec& rec = save.vStageRec[0];
    EXPECT_EQ((std::vector<int32_t>{rec.bSetVar, rec.nSetVar, rec.nSetValue, rec.nBest}),
              (std::vector<int32_t>{c.setFlag, c.setVar, c.setValue, 300}));
    EXPECT_EQ(rec.strPath, "A.");
    EXPECT_EQ(rec.strKey, c.key);
    EXPECT_EQ(save.vStageRec[1].nBest, -5);
    EXPECT_EQ(save.vStageRec[1].strKey, "B.");
  }
}

// The carried character is a whole character definition of the file's
// version, carried forward by its own upgrades.
TEST_F(SaveDataUpgrade, CarriedCharacterOfAnOldFile) {
  SaveBytes file;
  file.charas[0].values = {1, 2, 3, 4, 5};
  file.charas[0].chara[record_bytes::chara::kMaxHp] = 77;
  file.charas[0].name = "古"_sj;
  cSaveData save;
  ASSERT_EQ(LoadBytes(save, file.At(200).data()), 1);
  const cSaveChara& c = save.vChara[0];
  EXPECT_EQ((std::vector<int32_t>{c.nValue11, c.nValue12, c.nTime, c.nLives, c.nBgm}),
            (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(c.m_Chara.m_nMaxHp, 77);
  EXPECT_EQ(c.m_Chara.m_strName, "古"_sj);
  EXPECT_EQ(c.m_Chara.m_nInvincibleTint, 1);  // before 285
  EXPECT_EQ(c.m_Chara.m_InheritFlags.size(), 37u);
}

}  // namespace
