#include "content/ed_flow.h"

#include <climits>

#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using CmdValidation = ContentFixture;
using Params = std::vector<int32_t>;

// The stored form of a command of `category` and `kind` with `params`.
Cmd StoredCmd(uint8_t category, uint8_t kind, Params params) {
  Cmd stored;
  stored.category = category;
  stored.kind = kind;
  stored.params = std::move(params);
  return stored;
}

// The fake databases hold AnimeSet 3, Anime 4, BmpCharaExc 5, SwordType 2,
// Effect 6, CharaEffect 7, ScrEffect 8, Picture 9, Sound 10, Bgm 11
// entries; sword type 0 has frames of 10 and 20 tenths, type 1 of 6000
// and 5000.

TEST_F(CmdValidation, AnimationAndSoundStayInTheirDatabases) {
  const struct {
    uint16_t anime, sound;
    uint16_t savedAnime, savedSound;
  } cases[] = {{3, 9, 3, 9}, {4, 10, 0, 0}, {65535, 65535, 0, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.anime << " " << c.sound);
    Cmd stored;
    stored.kind = kCmdWait;
    stored.anime = c.anime;
    stored.sound = c.sound;
    cEdCmd loaded;
    ASSERT_EQ(LoadBytes(loaded, 809, CmdBytes(809, stored)), 1);
    EXPECT_EQ(loaded.m_wAnime, c.savedAnime);
    EXPECT_EQ(loaded.m_wSound, c.savedSound);

    cEdCmd cmd;
    cmd.m_nKind = kCmdWait;
    cmd.m_wAnime = c.anime;
    cmd.m_wSound = c.sound;
    stored.anime = c.savedAnime;
    stored.sound = c.savedSound;
    EXPECT_EQ(Hex(SavedBytes(cmd)), Hex(CmdBytes(809, stored).data()));
  }
}

TEST_F(CmdValidation, ParametersTakeTheKindsLength) {
  const struct {
    uint8_t category, kind;
    Params stored, loaded;
  } cases[] = {
      {0, kCmdTurn, {1, 2, 3}, {1}},
      {0, kCmdJump, {1}, {1, 0, 0, 0, 0}},
      {0, kCmdWait, {4}, {}},
      {1, kItemCmdFlowChange, {}, {0, 0}},
      {1, 24, {1, 2, 3, 4, 5, 6}, {1, 2}},
      {0, 0, {1}, {}},
      // Kinds outside the tables, and other categories, take no parameters.
      {0, 40, {1, 2}, {}},
      {1, 25, {1, 2}, {}},
      {2, kCmdTurn, {1, 2}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.category} << " " << int{c.kind});
    Cmd stored = StoredCmd(c.category, c.kind, c.stored);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, stored)), 1);
    EXPECT_EQ(cmd.m_Params, c.loaded);
    // And on saving.
    cmd.m_Params = c.stored;
    stored.params = c.loaded;
    EXPECT_EQ(Hex(SavedBytes(cmd)), Hex(CmdBytes(809, stored).data()));
  }
}

TEST_F(CmdValidation, DatabaseIndexesInParameterZero) {
  const struct {
    uint8_t category, kind;
    int32_t stored, loaded;
  } cases[] = {
      {0, kCmdChangeAnimeSet, 2, 2},  {0, kCmdChangeAnimeSet, 3, 0}, {1, 12, 3, 0},
      {0, kCmdPlayAnime, 3, 3},       {0, kCmdPlayAnime, 4, 1},      {1, 13, -1, 1},
      {0, kCmdEffect, 5, 5},          {0, kCmdEffect, 6, 1},         {1, 14, 6, 1},
      {0, kCmdCharaEffect, 6, 6},     {0, kCmdCharaEffect, 7, 1},    {1, 15, 7, 1},
      {0, kCmdScrEffect, 7, 7},       {0, kCmdScrEffect, 8, 1},      {1, 16, 8, 1},
      {0, kCmdPicture, 8, 8},         {0, kCmdPicture, 9, 1},        {1, 17, 9, 1},
      {0, kCmdPlaySound, 9, 9},       {0, kCmdPlaySound, 10, 1},     {1, 20, 10, 1},
      {0, kCmdPlayBgm, 10, 10},       {0, kCmdPlayBgm, 11, 1},       {1, 21, 11, 1},
      {0, kCmdPlayBgm, INT32_MIN, 1}, {0, kCmdTurn, 99, 99},         {0, kCmdLoop, 99, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.category} << " " << int{c.kind} << " " << c.stored);
    Cmd stored = StoredCmd(c.category, c.kind, {c.stored});
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, stored)), 1);
    ASSERT_FALSE(cmd.m_Params.empty());
    EXPECT_EQ(cmd.m_Params[0], c.loaded);
  }
}

TEST_F(CmdValidation, SwordDurationFromItsFrames) {
  const struct {
    std::vector<int32_t> times;
    int16_t duration;
  } cases[] = {
      {{}, 0},          {{10, 20}, 30},  {{6000, 5000}, 9999}, {{9998, 1}, 9999},
      {{10000}, 9999},  {{-5, 3}, -2},   {{65535, 2}, 1},      {{70000}, 4464},
      {{9999, -9999}, 9999},
  };
  for (const auto& c : cases) EXPECT_EQ(SwordDuration(c.times), c.duration) << c.times.size();

  const struct {
    double swordType;
    bool shot;
    uint8_t loadedType;
    int16_t duration;
  } commands[] = {{0, true, 0, 30}, {1, true, 1, 9999}, {2, true, 0, 30}, {255, true, 0, 30},
                  {0, false, 0, 55}};
  for (const auto& c : commands) {
    SCOPED_TRACE(testing::Message() << c.swordType << " " << c.shot);
    ShotValues shot{};
    shot[ShotSlot(28)] = c.swordType;
    Cmd stored;
    stored.kind = kCmdSword;
    stored.duration = 55;
    if (c.shot) stored.shot = ShotBytes(809, shot);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, stored)), 1);
    EXPECT_EQ(cmd.m_sDuration, c.duration);
    if (c.shot) {
      EXPECT_EQ(cmd.m_pShot->m_nMoveType, c.loadedType);
    }
  }

  // Without any sword type the duration stays.
  db_.counts[kDbSwordType] = 0;
  cEdCmd cmd;
  cmd.m_nKind = kCmdSword;
  cmd.m_sDuration = 12;
  cmd.NewShot();
  cmd.m_pShot->m_nMoveType = 1;
  cmd.Validate();
  EXPECT_EQ(cmd.m_sDuration, 12);
  EXPECT_EQ(cmd.m_pShot->m_nMoveType, 0);
}

// Parameters that name a character's variable (0 to 8), a side (0 to 7) or
// a parameter the arrange command changes are kept inside those lists; the
// same parameters naming something else stay.
TEST_F(CmdValidation, VariableAndSideNumbersStayInTheirLists) {
  // The status operation: p0 left kind, p2 left variable, p3 subject, p4
  // status; p6 right source, p11 right variable, p12 subject, p13 status.
  const auto statusOp = [](int32_t left, int32_t subject, int32_t status, int32_t var,
                           int32_t right, int32_t rightSubject, int32_t rightStatus,
                           int32_t rightVar) {
    Params p(18, 0);
    p[0] = left, p[2] = var, p[3] = subject, p[4] = status;
    p[6] = right, p[11] = rightVar, p[12] = rightSubject, p[13] = rightStatus;
    return p;
  };
  // The target setting: p11 the variable filter, p12 its variable.
  const auto setTarget = [](int32_t filter, int32_t var) {
    Params p(16, 0);
    p[11] = filter, p[12] = var;
    return p;
  };
  const struct {
    uint8_t category, kind;
    Params stored;
    size_t at;
    int32_t loaded;
  } cases[] = {
      {0, kCmdStatusOp, statusOp(0, 0, 0, -1, 0, 0, 0, 0), 2, 0},
      {0, kCmdStatusOp, statusOp(0, 2, 0, 9, 0, 0, 0, 0), 2, 8},
      {1, 7, statusOp(0, 0, 0, INT32_MIN, 0, 0, 0, 0), 2, 0},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 8, 0, 0, 0, 0), 2, 8},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 0, 2, 0, 0, 1000), 11, 8},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 0, 2, 4, 0, INT32_MAX), 11, 8},
      {1, 7, statusOp(0, 0, 0, 0, 2, 1, 0, -1), 11, 0},
      // A variable of the common or stage list, another status, the system.
      {0, kCmdStatusOp, statusOp(1, 0, 0, 5000, 0, 0, 0, 0), 2, 5000},
      {0, kCmdStatusOp, statusOp(0, 0, 1, 5000, 0, 0, 0, 0), 2, 5000},
      {0, kCmdStatusOp, statusOp(0, 5, 0, 5000, 0, 0, 0, 0), 2, 5000},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 0, 3, 0, 0, 5000), 11, 5000},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 0, 2, 0, 2, 5000), 11, 5000},
      {0, kCmdStatusOp, statusOp(0, 0, 0, 0, 2, 5, 0, 5000), 11, 5000},
      {0, kCmdSetTarget, setTarget(1, -1), 12, 0},
      {0, kCmdSetTarget, setTarget(1, 9), 12, 8},
      {1, 6, setTarget(1, 1000), 12, 8},
      {0, kCmdSetTarget, setTarget(1, 3), 12, 3},
      {0, kCmdSetTarget, setTarget(0, 1000), 12, 1000},
      // The arrange command's parameter number (p1) of kind p0: linear
      // moves have 4 here, shots 30, waits none.
      {0, kCmdArrange, {kCmdLinearMove, -1, 0, 0, 0}, 1, 0},
      {0, kCmdArrange, {kCmdLinearMove, 4, 0, 0, 0}, 1, 3},
      {1, 23, {kCmdShot, INT32_MAX, 0, 0, 0}, 1, 29},
      {0, kCmdArrange, {kCmdShot, 29, 0, 0, 0}, 1, 29},
      {0, kCmdArrange, {kCmdWait, 1000, 0, 0, 0}, 1, 1000},
      {0, kCmdArrange, {-1, -1, 0, 0, 0}, 1, -1},
  };
  SetArrangeParamCounter([](int32_t kind) {
    return kind == kCmdLinearMove ? 4 : kind == kCmdShot ? 30 : 0;
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.category} << " " << int{c.kind} << " p" << c.at
                                    << " " << c.stored[c.at]);
    Cmd stored = StoredCmd(c.category, c.kind, c.stored);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, stored)), 1);
    ASSERT_EQ(cmd.m_Params.size(), c.stored.size());
    EXPECT_EQ(cmd.m_Params[c.at], c.loaded);
  }
  SetArrangeParamCounter(nullptr);

  // The side a shot aims or homes at among the nearest characters.
  const struct {
    int32_t moveType;
    int16_t values[3];
    int16_t loaded[3];
  } shots[] = {
      {2, {-1, 8, -1}, {-1, 7, -1}},
      {2, {0, -1, 0}, {0, 0, 0}},
      {5, {0, 0, 32767}, {0, 0, 7}},
      {7, {0, 0, -32768}, {0, 0, 0}},
      {7, {0, 0, 7}, {0, 0, 7}},
      // Other types' values are no side.
      {8, {100, 100, 359}, {100, 100, 359}},
      {4, {40, 999, -1}, {40, 999, -1}},
  };
  for (const auto& c : shots) {
    SCOPED_TRACE(c.moveType);
    ShotValues shot{};
    shot[ShotSlot(26)] = 1;
    shot[ShotSlot(28)] = c.moveType;
    for (size_t i = 0; i < 3; ++i) shot[ShotSlot(29) + i] = c.values[i];
    Cmd stored;
    stored.kind = kCmdShot;
    stored.shot = ShotBytes(809, shot);
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, stored)), 1);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(cmd.m_pShot->m_sMoveTypeValue[i], c.loaded[i]) << i;
  }
}

TEST_F(CmdValidation, NestedFlowsAreValidated) {
  cEdCmd cmd;
  cmd.m_nCategory = kCmdCategoryItem;
  cmd.m_nKind = kItemCmdFlowChange;
  cmd.m_Flows.resize(1);
  cmd.m_Flows[0].m_Cmds.resize(1);
  cEdCmd& inner = cmd.m_Flows[0].m_Cmds[0];
  // A flow's command is an action command, whatever a damaged file says.
  inner.m_nCategory = kCmdCategoryItem;
  inner.m_nKind = kCmdPlayAnime;
  inner.m_wSound = 200;
  inner.m_Params = {50, 7};
  cmd.Validate();
  EXPECT_EQ(cmd.m_Params, (Params{0, 0}));
  EXPECT_EQ(inner.m_nCategory, kCmdCategoryAction);
  EXPECT_EQ(inner.m_wSound, 0);
  EXPECT_EQ(inner.m_Params, (Params{1}));
}

class CmdRefs : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    palettes_.nItems[kPaletteCommon] = 3;
    palettes_.nItems[kPaletteStage] = 4;
    palettes_.nBlocks[kPaletteCommon] = 5;
    palettes_.nBlocks[kPaletteStage] = 6;
    palettes_.nCharas[kPaletteCommon] = 7;
    palettes_.nCharas[kPaletteStage] = 8;
  }
  cPaletteCounts palettes_;
};

TEST_F(CmdRefs, DroppedItemOfShotsAndSwords) {
  const struct {
    uint8_t kind, source;
    uint16_t index;
    uint8_t keptSource;
    uint16_t keptIndex;
  } cases[] = {
      {kCmdShot, 1, 2, 1, 2},       {kCmdShot, 1, 3, 0, 0},  {kCmdShot, 2, 3, 2, 3},
      {kCmdShot, 2, 4, 0, 0},       {kCmdShot, 0, 99, 0, 99}, {kCmdShot, 3, 99, 3, 99},
      {kCmdSword, 2, 65535, 0, 0},  {kCmdBlockSummon, 1, 99, 1, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << int{c.source} << " " << c.index);
    cEdCmd cmd;
    cmd.m_nKind = c.kind;
    cmd.NewShot();
    cmd.m_pShot->m_nDropSource = c.source;
    cmd.m_pShot->m_wDropIndex = c.index;
    cmd.ValidateRefs(palettes_);
    EXPECT_EQ(cmd.m_pShot->m_nDropSource, c.keptSource);
    EXPECT_EQ(cmd.m_pShot->m_wDropIndex, c.keptIndex);
  }
}

TEST_F(CmdRefs, SummonedEntries) {
  const struct {
    uint8_t category, kind, source;
    uint16_t index, kept;
  } cases[] = {
      {0, kCmdBlockSummon, 0, 4, 4}, {0, kCmdBlockSummon, 0, 5, 1}, {0, kCmdBlockSummon, 1, 5, 5},
      {0, kCmdBlockSummon, 1, 6, 1}, {0, kCmdCharaSummon, 0, 6, 6}, {0, kCmdCharaSummon, 0, 7, 1},
      {0, kCmdCharaSummon, 1, 7, 7}, {0, kCmdCharaSummon, 1, 8, 1}, {0, kCmdItemSummon, 0, 3, 1},
      {0, kCmdItemSummon, 1, 3, 3},  {0, kCmdItemSummon, 1, 4, 1},  {0, kCmdShot, 0, 99, 99},
      // Item kind 13 is not a summon.
      {1, 13, 0, 99, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " " << int{c.source} << " " << c.index);
    cEdCmd cmd;
    cmd.m_nCategory = c.category;
    cmd.m_nKind = c.kind;
    cmd.NewShot();
    cmd.m_pShot->m_nSummonSource = c.source;
    cmd.m_pShot->m_wSummonIndex = c.index;
    cmd.ValidateRefs(palettes_);
    EXPECT_EQ(cmd.m_pShot->m_wSummonIndex, c.kept);
  }
  // Without shot parameters there is nothing to check.
  cEdCmd bare;
  bare.m_nKind = kCmdBlockSummon;
  bare.ValidateRefs(palettes_);
  EXPECT_FALSE(bare.m_pShot);
}

TEST_F(CmdRefs, ItemTaken) {
  const struct {
    uint8_t category, kind;
    Params params, kept;
  } cases[] = {
      {0, kCmdGetItem, {0, 2}, {0, 2}}, {0, kCmdGetItem, {0, 3}, {0, 1}},
      {0, kCmdGetItem, {1, 3}, {1, 3}}, {0, kCmdGetItem, {1, 4}, {1, 1}},
      {0, kCmdGetItem, {1, -1}, {1, 1}}, {1, 10, {0, 3}, {0, 1}},
      {1, 10, {1, 3}, {1, 3}},          {0, kCmdGetItem, {0}, {0}},
      {0, kCmdLoop, {0, 9}, {0, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.category} << " " << c.params.size());
    cEdCmd cmd;
    cmd.m_nCategory = c.category;
    cmd.m_nKind = c.kind;
    cmd.m_Params = c.params;
    cmd.ValidateRefs(palettes_);
    EXPECT_EQ(cmd.m_Params, c.kept);
  }
}

TEST_F(CmdRefs, NestedFlowsAreChecked) {
  cEdCmd cmd;
  cmd.m_nCategory = kCmdCategoryItem;
  cmd.m_nKind = kItemCmdFlowChange;
  cmd.m_Flows.resize(2);
  cmd.m_Flows[1].m_Cmds.resize(1);
  cEdCmd& inner = cmd.m_Flows[1].m_Cmds[0];
  inner.m_nKind = kCmdGetItem;
  inner.m_Params = {1, 9};
  cmd.ValidateRefs(palettes_);
  EXPECT_EQ(inner.m_Params, (Params{1, 1}));
}

}  // namespace
