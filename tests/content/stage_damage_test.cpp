// Damaged and hostile stage files: each is refused with the loader's
// message, without a crash, and g_Stage and g_Stage2 stay as they were.
#include <climits>
#include <cstring>
#include <limits>

#include "content/stage_file.h"
#include "platform/cp932_literal.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;

const char* const kLoadFailed = "エラー: ステージファイル s.stg4_809 の読み込みに失敗しました！"_sj;

class DamagedStage : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    g_Stage.m_strName = "before";
    g_Stage.m_PlacedItems.resize(3);
    g_Stage2.m_strName = "kept before";
  }

  // The parts of a playable stage file, in file order; every part but the
  // head, the area records and the trailer begins with its count.
  enum Part { kHead, kRanking, kAreas, kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas,
              kPlacedItems, kLayers, kNames, kTrailer, kPartCount };
  // The values of the placed block, the placed computer character and the
  // placed item.
  struct PlacedValues {
    BlockValues block{};
    CharaValues chara = DefaultCharaValues();
    ItemValues item{};
    // Given to the placed block, character and item, to a flow of the
    // character and to the condition list of that flow's command.
    std::vector<ByteWriter> conds;
  };
  static std::vector<std::string> Parts(int32_t version, const StageValues& values) {
    return Parts(version, values, PlacedValues());
  }
  static std::vector<std::string> Parts(int32_t version, const StageValues& values,
                                        const PlacedValues& placed) {
    std::vector<std::string> p(kPartCount);
    p[kHead] = ByteWriter().i32(version).bytes(BaseBlock(version, StageLayout(), values).data())
                   .i32(1).str("面"_sj).data();
    p[kRanking] = ByteWriter().i32(5).i32(1).i32(1).i32(1).i32(1).i32(1).data();
    ByteWriter areas;
    for (int i = 0; i < 5; ++i) areas.bytes(AreaBytes(version, Area{}).data());
    p[kAreas] = areas.data();
    const ByteWriter block = BlockBytes(version, BlockValues{}, DefTail());
    DefTail tail;
    tail.name = "敵"_sj;
    const ByteWriter chara = CharaBytes(version, DefaultCharaValues(), tail, {});
    const ByteWriter item = ItemBytes(version, ItemValues{}, DefTail(), {});
    p[kBlocks] = Counted({block, block}).data();
    p[kCharas] = Counted({chara, chara}).data();
    p[kItems] = Counted({item, item}).data();
    DefTail placedTail;
    placedTail.conds = placed.conds;
    DefTail placedChara = tail;
    placedChara.conds = placed.conds;
    std::vector<ByteWriter> flows;
    if (!placed.conds.empty()) {
      Cmd cmd;
      cmd.kind = kCmdFlowOp;
      cmd.condList = CondListBytes(version, 1, 0, placed.conds);
      flows.push_back(FlowBytes(version, Flow(), placed.conds, {}, {CmdBytes(version, cmd)}));
    }
    p[kPlacedBlocks] = Placed({BlockBytes(version, placed.block, placedTail)}).data();
    p[kPlacedCharas] =
        Placed({HeroBytes(version), CharaBytes(version, placed.chara, placedChara, flows)}).data();
    p[kPlacedItems] = Placed({ItemBytes(version, placed.item, placedTail, {})}).data();
    p[kLayers] = Counted({LayerBytes(version, Layer())}).data();
    p[kNames] = Counted({NameBytes("a")}).data();
    p[kTrailer] = version >= 173 ? ByteWriter().u32(123456789).data() : "";
    return p;
  }
  static std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += p;
    return s;
  }

  // Loads `bytes` as s.stg4_809 and expects the load to be refused.
  void ExpectRefused(const std::string& bytes, const std::string& box = kLoadFailed) {
    dir_.WriteFile("s.stg4_809", bytes);
    EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 0);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{box});
    EXPECT_EQ(g_Stage.m_strName, "before");
    EXPECT_EQ(g_Stage.m_PlacedItems.size(), 3u);
    EXPECT_EQ(g_Stage2.m_strName, "kept before");
    TakePosted();
  }
};

TEST_F(DamagedStage, TheUndamagedFileLoads) {
  for (int32_t version : {172, 809}) {
    dir_.WriteFile("s.stg4_809", Join(Parts(version, DefaultStageValues())));
    EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1) << version;
    EXPECT_EQ(g_Stage.m_PlacedCharas.size(), 2u);
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

TEST_F(DamagedStage, HugeAndNegativeCounts) {
  for (int32_t count : {0x7FFFFFFF, -1, INT_MIN, 0x40000000}) {
    for (int part : {kRanking, kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas,
                     kPlacedItems, kLayers, kNames}) {
      SCOPED_TRACE(testing::Message() << "count " << count << " of part " << part);
      std::vector<std::string> parts = Parts(809, DefaultStageValues());
      parts[static_cast<size_t>(part)].replace(0, 4, ByteWriter().i32(count).data());
      ExpectRefused(Join(parts));
    }
  }
  // The base block's own counts.
  for (size_t offset : {size_t{4}, size_t{4 + 4 + 98 * 4 + 6 * 4}}) {
    std::string bytes = Join(Parts(809, DefaultStageValues()));
    bytes.replace(offset, 4, ByteWriter().i32(0x7FFFFFFF).data());
    ExpectRefused(bytes);
  }
}

TEST_F(DamagedStage, OneElementMoreThanThereIs) {
  for (int part : {kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas, kPlacedItems, kLayers,
                   kNames}) {
    SCOPED_TRACE(part);
    std::vector<std::string> parts = Parts(809, DefaultStageValues());
    std::string& p = parts[static_cast<size_t>(part)];
    int32_t count = 0;
    std::memcpy(&count, p.data(), 4);
    p.replace(0, 4, ByteWriter().i32(count + 1).data());
    ExpectRefused(Join(parts));
  }
  // The base block with one field or one string more than it registers.
  for (size_t offset : {size_t{4}, size_t{4 + 4 + 98 * 4 + 6 * 4}}) {
    SCOPED_TRACE(offset);
    std::string bytes = Join(Parts(809, DefaultStageValues()));
    int32_t count = 0;
    std::memcpy(&count, bytes.data() + offset, 4);
    bytes.replace(offset, 4, ByteWriter().i32(count + 1).data());
    ExpectRefused(bytes);
  }
}

TEST_F(DamagedStage, FilesCutShort) {
  // Before the trailer was written every cut reaches the reader.
  const std::string old = Join(Parts(172, DefaultStageValues()));
  for (size_t n = 4; n < old.size(); n += 11) {
    SCOPED_TRACE(n);
    ExpectRefused(old.substr(0, n));
  }
  // Later files: a cut file fails the trailer check; one whose trailer was
  // put back after the cut reaches the reader.
  const std::string now = Join(Parts(809, DefaultStageValues()));
  const std::string trailer = now.substr(now.size() - 4);
  const std::string damaged = "エラー: ステージファイル s.stg4_809 が破損しています！"_sj;
  for (size_t n = 4; n + 4 < now.size(); n += 17) {
    SCOPED_TRACE(n);
    ExpectRefused(now.substr(0, n), damaged);
    ExpectRefused(now.substr(0, n) + trailer);
  }
}

TEST_F(DamagedStage, MapsLargerThanAnyStage) {
  const int32_t sizes[][2] = {
      {INT_MAX, 15}, {20, INT_MAX}, {-1, 15}, {20, -1}, {INT_MIN, INT_MIN}, {65536, 300},
      {16365, 1004},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    StageValues v = DefaultStageValues();
    v[stage::kWidth] = size[0], v[stage::kHeight] = size[1];
    ExpectRefused(Join(Parts(809, v)));
  }
  // The largest grid still loads.
  StageValues v = DefaultStageValues();
  v[stage::kWidth] = 16364, v[stage::kHeight] = 1004;
  dir_.WriteFile("s.stg4_809", Join(Parts(809, v)));
  EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1);
}

// Loads the stage of `values` and `placed`, which must load.
#define LOAD_STAGE(values, placed)                                         \
  do {                                                                     \
    dir_.WriteFile("s.stg4_809", Join(Parts(809, (values), (placed))));   \
    ASSERT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1);               \
    ASSERT_EQ(g_Stage.m_PlacedCharas.size(), 2u);                          \
  } while (0)

TEST_F(DamagedStage, SettingsThatPlayMovesByOrLooksUpAreKeptInTheirRanges) {
  const struct {
    size_t slot;
    double stored;
    double loaded;
  } cases[] = {
      // A hero's body as wide as INT_MIN wrapped the map scan's coordinates.
      {stage::HitBox(5), INT_MIN, 1},
      {stage::HitBox(5), INT_MAX, 64},
      {stage::HitBox(6), 0, 1},
      {stage::HitBox(30), 64, 64},
      {stage::HitBox(40), -5, 1},
      {stage::HitBox(48), 65, 64},
      {stage::HitBox(17), 9, 2},   // display modes: their labels
      {stage::HitBox(20), -1, 0},
      {stage::HitBox(21), 8, 7},   // colours
      {stage::HitBox(13), 7, 7},   // switches stay
      {stage::HitBox(49), INT_MIN, INT_MIN},
      {stage::kXAutoSpeed, INT_MIN, -480},
      {stage::kYAutoSpeed, 481, 480},
      {stage::kXAutoSpeed, -480, -480},
      {stage::kAttackChecks, 6, 5},
      {stage::kAttackChecks, -1, 0},
      {stage::kXStartTile, INT_MIN, -20},
      {stage::kYEndTile, -21, -20},
      {stage::kGravity, std::numeric_limits<double>::quiet_NaN(), 0.4},
      {stage::kGravity, std::numeric_limits<double>::infinity(), 0.4},
      {stage::kGravity, -2.5, -2.5},
  };
  const auto value = [](size_t slot) -> double {
    using namespace stage;
    if (slot >= kHitBox1 && slot < kHitBox1 + kStageHitBoxValues)
      return g_Stage.HitBox(static_cast<int32_t>(slot - kHitBox1 + 1));
    switch (slot) {
      case kXAutoSpeed: return g_Stage.m_nXAutoSpeed;
      case kYAutoSpeed: return g_Stage.m_nYAutoSpeed;
      case kAttackChecks: return g_Stage.m_nAttackChecks;
      case kXStartTile: return g_Stage.m_nXStartTile;
      case kYEndTile: return g_Stage.m_nYEndTile;
      case kGravity: return g_Stage.m_dGravity;
      default: return -999;
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " stored " << c.stored);
    StageValues v = DefaultStageValues();
    v[c.slot] = c.stored;
    LOAD_STAGE(v, PlacedValues());
    EXPECT_EQ(value(c.slot), c.loaded);
  }
}

TEST_F(DamagedStage, CharacterValuesThatPlayMovesByOrLooksUpAreKeptInTheirRanges) {
  const struct {
    size_t slot;
    double stored;
    int32_t loaded;
  } cases[] = {
      // A member of activation group -1 or 60 looked the 60 groups up
      // outside them.
      {chara::kGroup, -1, 0},
      {chara::kGroup, 60, 59},
      {chara::kGroup, 59, 59},
      {chara::kGroup, 32767, 59},
      {chara::kScale, 127, 10},
      {chara::kScale, -3, 1},
      {chara::kScale, 10, 10},
      {chara::kSetting132, 9, 1},
      {chara::kPlayer, 1, 0},
      {chara::kGraphicKind, 5, 4},
      {chara::kFacing, 2, 1},
      {chara::kFlying, 4, 3},
      {chara::kInvincible, 3, 2},
      {chara::kHitBox, 4, 3},
      {chara::kActivity, 4, 3},
      {chara::kAppear, 3, 2},
      {chara::kCharaId, 100, 99},
      {chara::kZ, 255, 7},
      {chara::kSymbol, 120, 119},
      {chara::kSymbol, -1, 0},
      {chara::kViewRange, 41, 40},
      {chara::kRamImpact, -21, -20},
      {chara::kImpactResist, 21, 20},
      {chara::kStopEase, 201, 200},
      {chara::kStopEase, -1, 0},
  };
  const auto value = [](size_t slot) -> int32_t {
    const cEdChara& d = g_Stage.m_PlacedCharas[1];
    using namespace chara;
    switch (slot) {
      case kGroup: return d.m_sGroup;
      case kScale: return d.m_cScale;
      case kSetting132: return d.m_nSide;
      case kPlayer: return d.m_nPlayer;
      case kGraphicKind: return d.m_nGraphicKind;
      case kFacing: return d.m_nFacing;
      case kFlying: return d.m_nFlying;
      case kInvincible: return d.m_nInvincible;
      case kHitBox: return d.m_nHitBox;
      case kActivity: return d.m_nActivity;
      case kAppear: return d.m_nAppear;
      case kCharaId: return d.m_nCharaId;
      case kZ: return d.m_nZ;
      case kSymbol: return d.m_sSymbol;
      case kViewRange: return d.m_nViewRange;
      case kRamImpact: return d.m_cRamImpact;
      case kImpactResist: return d.m_nImpactResist;
      case kStopEase: return d.m_sStopEase;
      default: return -999;
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " stored " << c.stored);
    PlacedValues placed;
    placed.chara[chara::kGroupMember] = 1;
    placed.chara[c.slot] = c.stored;
    LOAD_STAGE(DefaultStageValues(), placed);
    EXPECT_EQ(value(c.slot), c.loaded);
  }
}

TEST_F(DamagedStage, BlockAndItemKindsAndScalesAreKeptInTheirRanges) {
  PlacedValues placed;
  placed.block[block::kGraphic] = 1;
  placed.block[block::kGraphicKind] = 200, placed.block[block::kCollision] = 9;
  placed.block[block::kFootEffect] = 6, placed.block[block::kFootValue] = INT_MIN;
  placed.item[item::kGraphicKind] = 5, placed.item[item::kTakeMode] = 3;
  placed.item[item::kScale] = 127;
  LOAD_STAGE(DefaultStageValues(), placed);
  const cEdBlock& b = g_Stage.m_PlacedBlocks[0];
  EXPECT_EQ(b.m_nGraphicKind, 4);
  EXPECT_EQ(b.m_nCollision, 2);
  EXPECT_EQ(b.m_nFootEffect, 5);  // carried right
  EXPECT_EQ(b.m_nFootValue, -kMaxCarrySpeed);
  // A speed in percent is no carrying speed.
  placed.block[block::kFootEffect] = 3, placed.block[block::kFootValue] = 5000;
  LOAD_STAGE(DefaultStageValues(), placed);
  EXPECT_EQ(g_Stage.m_PlacedBlocks[0].m_nFootValue, 5000);
  const cEdItem& i = g_Stage.m_PlacedItems[0];
  EXPECT_EQ(i.m_nGraphicKind, 4);
  EXPECT_EQ(i.m_nTakeMode, 2);
  EXPECT_EQ(i.m_cScale, 10);
}

TEST_F(DamagedStage, VariableNumbersOfConditionsAreKeptInTheirLists) {
  const auto kind = [](uint8_t k, int16_t var, int16_t rightVar = 0) {
    Cond c;
    c.kind = k, c.varIndex = var, c.rightVarIndex = rightVar;
    return c;
  };
  const auto rightStatus = [](Cond c, uint8_t subject, uint8_t status) {
    c.rightSource = 2, c.rightSubject = subject, c.rightStatus = status;
    return c;
  };
  const auto leftStatus = [](Cond c, uint8_t source, uint8_t subject, uint8_t status) {
    c.leftSource = source, c.subject = subject, c.status = status;
    return c;
  };
  const struct {
    Cond stored;
    int16_t var, rightVar;
  } cases[] = {
      // Common variables 0 to 1000, stage variables 0 to 999, character
      // variables 0 to 8.
      {kind(kCondCommonVar, -1), 0, 0},
      {kind(kCondCommonVar, 1001), 1000, 0},
      {kind(kCondCommonVar, 1000), 1000, 0},
      {kind(kCondCommonVar, INT16_MIN), 0, 0},
      {kind(kCondStageVar, -1), 0, 0},
      {kind(kCondStageVar, 1000), 999, 0},
      {kind(kCondStageVar, INT16_MAX), 999, 0},
      {kind(kCondStageVar, 999), 999, 0},
      {kind(kCondCharaVar, -1), 0, 0},
      {kind(kCondCharaVar, 9), 8, 0},
      {kind(kCondCharaVar, 1000, -7), 8, -7},
      // Status 0 of a character on either side is its variable.
      {leftStatus(kind(kCondStatus, 9), 0, 0, 0), 8, 0},
      {leftStatus(kind(kCondStatus, -1), 0, 4, 0), 0, 0},
      {rightStatus(kind(kCondStatus, 0, -1), 1, 0), 0, 0},
      {rightStatus(kind(kCondStatus, 0, INT16_MAX), 0, 0), 0, 8},
      // Numbers that are no character variable stay: another status, the
      // system's values, a variable read only when it is there, the
      // comparison value of status 2, the distance's extra pixels.
      {leftStatus(kind(kCondStatus, 5000), 0, 0, 1), 5000, 0},
      {leftStatus(kind(kCondStatus, 5000), 0, 5, 0), 5000, 0},
      {leftStatus(kind(kCondStatus, 5000), 1, 0, 0), 5000, 0},
      {rightStatus(kind(kCondStatus, 0, -1), 5, 0), 0, -1},
      {rightStatus(kind(kCondStatus, 0, -1), 0, 3), 0, -1},
      {kind(kCondStatus, 0, 5000), 0, 5000},
      {kind(kCondStatus2, -300), -300, 0},
      {kind(kCondDistance, 0, -40), 0, -40},
      {kind(kCondNone, -1, -1), -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.stored.kind} << " numbers "
                                    << c.stored.varIndex << ", " << c.stored.rightVarIndex);
    PlacedValues placed;
    placed.conds = {CondBytes(809, c.stored)};
    LOAD_STAGE(DefaultStageValues(), placed);
    const cEdChara& chara = g_Stage.m_PlacedCharas[1];
    ASSERT_EQ(chara.m_Flows.size(), 1u);
    const cEdFlow& flow = chara.m_Flows[0];
    ASSERT_EQ(flow.m_Cmds.size(), 1u);
    ASSERT_TRUE(flow.m_Cmds[0].m_pCondList);
    const std::vector<cEdCond>* lists[] = {
        &g_Stage.m_PlacedBlocks[0].m_Conds, &g_Stage.m_PlacedItems[0].m_Conds, &chara.m_Conds,
        &flow.m_Conds, &flow.m_Cmds[0].m_pCondList->m_Conds};
    for (const std::vector<cEdCond>* list : lists) {
      ASSERT_EQ(list->size(), 1u);
      EXPECT_EQ(list->front().m_sVarIndex, c.var);
      EXPECT_EQ(list->front().m_sRightVarIndex, c.rightVar);
    }
  }
}

TEST_F(DamagedStage, ValuesOutsideTheirRangesAreMadeSafe) {
  StageValues v = DefaultStageValues();
  v[stage::kHitLevel] = INT_MAX, v[stage::kBgm] = -1;
  dir_.WriteFile("s.stg4_809", Join(Parts(809, v)));
  ASSERT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_nHitLevel, 20);  // the highest level: 20 sub-steps
  EXPECT_EQ(g_Stage.m_nFrameScale, 20);
  EXPECT_EQ(g_Stage.m_nBgm, 0);
  EXPECT_EQ(g_Stage2.m_nHitLevel, 20);
}

}  // namespace
