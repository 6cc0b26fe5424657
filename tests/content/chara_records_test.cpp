#include "content/ed_chara.h"

#include <algorithm>

#include "platform/cp932_literal.h"
#include "tests/content/definition_bytes.h"
#include "tests/content/definition_fixture.h"

namespace {

using namespace record_bytes;
using CharaRecords = DefinitionFixture;

// A computer-operated character with every value distinct and inside the
// test databases (AnimeSet 3, BmpCharaExc 5, Effect 6, CharaEffect 7).
CharaValues Busy() {
  CharaValues v{};
  const double values[] = {
      0, 0, 1, 1, 1, 4, -300, 25, 40, -6, 1, 1, 4, 4, 21, 2, 7, 1, 6, 2, 0, 5, 1, 9, 119,
      1, 0, 3, 99, 2, 0, 2, 3, 1, 10, 1, 1, 40, 123456, 654321, 12, 3, 5000, -20, 5,
      -700, 20, 99999, 0, 1, 30, 3, 2,
  };
  std::copy(std::begin(values), std::end(values), v.begin());
  return v;
}

ByteWriter FlowWith(uint8_t id, uint8_t trigger, uint8_t testPlay = 0,
                    std::vector<ByteWriter> cmds = {}) {
  Flow f;
  f.id = id;
  f.trigger = trigger;
  f.testPlay = testPlay;
  return FlowBytes(809, f, {}, {}, cmds);
}

TEST_F(CharaRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields;
  } cases[] = {{809, 53}, {285, 53}, {284, 52}, {210, 52}, {209, 51}, {201, 51},
               {200, 50}, {196, 50}, {195, 48}, {168, 48}, {167, 47}, {0, 47}};
  cEdChara c;
  for (const auto& k : cases)
    EXPECT_EQ(Descriptors(c, k.version), std::make_pair(k.fields, size_t{1})) << k.version;
}

TEST_F(CharaRecords, DefaultCharaBytes) {
  cEdChara c;
  EXPECT_EQ(c.m_InheritFlags.size(), 37u);
  const std::string expected = ByteWriter()
                                   .bytes(BaseBlock(809, kCharaLayout, DefaultCharaValues()).data())
                                   .i32(1).str("")
                                   .i16(0).i16(0).i32(0)  // tile, carried item
                                   .i32(37).bytes(std::string(37, '\0'))
                                   .i32(0).i32(0)         // conditions, flows
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(c)), Hex(expected));
  // The same image spelled out where the defaults stand.
  const std::string& head = expected;
  EXPECT_EQ(Hex(head.substr(0, 4)), "35 00 00 00");
  EXPECT_EQ(Hex(head.substr(4 + 19, 1)), "01");  // graphic kind
  EXPECT_EQ(Hex(head.substr(4 + 24, 1)), "03");  // Z coordinate
}

TEST_F(CharaRecords, CurrentLayoutRoundTrip) {
  palettes_.common.charas.resize(9);
  CharaValues v = Busy();
  v[chara::kInheritSource] = 1, v[chara::kInheritIndex] = 8;
  DefTail t;
  t.name = "スライム"_sj, t.tileX = 12, t.tileY = 40000, t.carriedItem = 3;
  t.flags.assign(40, 0);
  Cond cond;
  cond.kind = kCondCharaVar;
  cond.value = 2;
  t.conds = {CondBytes(809, cond)};
  Cmd wait;
  wait.kind = kCmdWait;
  const ByteWriter bytes =
      CharaBytes(809, v, t, {FlowWith(1, 0, 0, {CmdBytes(809, wait)}), FlowWith(0, 4)});

  cEdChara c;
  ASSERT_EQ(LoadBytes(c, 809, bytes), 1);
  EXPECT_EQ(c.m_wTileX, 12);
  EXPECT_EQ(c.m_wTileY, 40000);
  EXPECT_EQ(c.m_nCarriedItem, 3);
  EXPECT_EQ(c.m_nInheritSource, 1);
  EXPECT_EQ(c.m_sInheritIndex, 8);
  EXPECT_EQ(c.m_InheritFlags.size(), 40u);
  EXPECT_EQ(c.m_strName, "スライム"_sj);
  ASSERT_EQ(c.m_Conds.size(), 1u);
  EXPECT_EQ(c.m_Conds[0].m_nKind, kCondCharaVar);
  ASSERT_EQ(c.m_Flows.size(), 2u);
  EXPECT_EQ(c.m_Flows[1].m_nTrigger, 4);
  const struct {
    const char* name;
    int64_t loaded;
    size_t slot;
  } fields[] = {
      {"cond mode", c.m_nCondMode, chara::kCondMode},
      {"cond once", c.m_bCondOnce, chara::kCondOnce},
      {"facing", c.m_nFacing, chara::kFacing},
      {"copies", c.m_nCopies, chara::kCopies},
      {"offset x base", c.m_sOffsetXBase, chara::kOffsetXBase},
      {"offset x step", c.m_sOffsetXStep, chara::kOffsetXStep},
      {"offset y base", c.m_sOffsetYBase, chara::kOffsetYBase},
      {"offset y step", c.m_sOffsetYStep, chara::kOffsetYStep},
      {"mirror x", c.m_bMirrorX, chara::kMirrorX},
      {"mirror y", c.m_bMirrorY, chara::kMirrorY},
      {"graphic", c.m_sGraphic, chara::kGraphic},
      {"graphic kind", c.m_nGraphicKind, chara::kGraphicKind},
      {"pattern", c.m_sPattern, chara::kPattern},
      {"animation set", c.m_sAnimeSet, chara::kAnimeSet},
      {"Z", c.m_nZ, chara::kZ},
      {"transparent", c.m_bTransparent, chara::kTransparent},
      {"chara effect 1", c.m_sCharaEffect1, chara::kCharaEffect1},
      {"its list type", c.m_nCharaEffect1Type, chara::kCharaEffect1Type},
      {"its start value", c.m_nCharaEffect1Start, chara::kCharaEffect1Start},
      {"chara effect 2", c.m_sCharaEffect2, chara::kCharaEffect2},
      {"its list type", c.m_nCharaEffect2Type, chara::kCharaEffect2Type},
      {"setting 127", c.m_bBlockChara, chara::kSetting127},
      {"symbol", c.m_sSymbol, chara::kSymbol},
      {"operation", c.m_nOperation, chara::kOperation},
      {"player", c.m_nPlayer, chara::kPlayer},
      {"setting 132", c.m_nSide, chara::kSetting132},
      {"chara ID", c.m_nCharaId, chara::kCharaId},
      {"flying", c.m_nFlying, chara::kFlying},
      {"facing lock", c.m_bFacingLock, chara::kFacingLock},
      {"invincible", c.m_nInvincible, chara::kInvincible},
      {"invincible tint", c.m_nInvincibleTint, chara::kInvincibleTint},
      {"setting 138", c.m_bZeroHitBoxes, chara::kSetting138},
      {"scale", c.m_cScale, chara::kScale},
      {"scroll sync", c.m_bScrollSync, chara::kScrollSync},
      {"view limit", c.m_bViewLimit, chara::kViewLimit},
      {"view range", c.m_nViewRange, chara::kViewRange},
      {"max HP", c.m_nMaxHp, chara::kMaxHp},
      {"max SP", c.m_nMaxSp, chara::kMaxSp},
      {"ease of stopping", c.m_sStopEase, chara::kStopEase},
      {"hit box", c.m_nHitBox, chara::kHitBox},
      {"ramming power", c.m_nRamPower, chara::kRamPower},
      {"ramming impact", c.m_cRamImpact, chara::kRamImpact},
      {"effect", c.m_sEffect, chara::kEffect},
      {"defence", c.m_nDefence, chara::kDefence},
      {"impact resistance", c.m_nImpactResist, chara::kImpactResist},
      {"score", c.m_nScore, chara::kScore},
      {"setting 176", c.m_nSetting176, chara::kSetting176},
      {"group member", c.m_bGroupMember, chara::kGroupMember},
      {"group", c.m_sGroup, chara::kGroup},
      {"activity range", c.m_nActivity, chara::kActivity},
      {"appearance rule", c.m_nAppear, chara::kAppear},
  };
  for (const auto& f : fields) EXPECT_EQ(f.loaded, static_cast<int64_t>(v[f.slot])) << f.name;
  EXPECT_EQ(Hex(SavedBytes(c)), Hex(bytes.data()));
}

TEST_F(CharaRecords, UpgradeLadder) {
  struct Case {
    int32_t version;
    uint8_t graphicKind;
    int16_t graphic;
    uint8_t hitBox;
    // What loading leaves.
    int16_t loadedGraphic;
    uint8_t loadedHitBox, types, scrollSync, tint;  // types: 0 cleared, 3 kept
    int32_t defence;
  };
  // Stored where the version has them: list types 2 and 1, hit box as
  // given, scroll sync 1, tint 2, defence 500.
  const Case cases[] = {
      {0, 3, 40, 2, 41, 0, 0, 0, 1, 0},        {167, 1, 40, 2, 40, 0, 0, 0, 1, 0},
      {168, 1, 40, 2, 40, 0, 0, 0, 1, 500},    {195, 1, 40, 2, 40, 0, 0, 0, 1, 500},
      {196, 1, 40, 2, 40, 0, 3, 0, 1, 500},    {200, 1, 40, 2, 40, 0, 3, 0, 1, 500},
      {201, 1, 40, 2, 40, 3, 3, 0, 1, 500},    {201, 1, 40, 1, 40, 1, 3, 0, 1, 500},
      {205, 1, 40, 1, 40, 1, 3, 0, 1, 500},    {205, 1, 40, 2, 40, 3, 3, 0, 1, 500},
      // A stored 3 is raised past the kinds there are: the last kind.
      {205, 1, 40, 3, 40, 3, 3, 0, 1, 500},    {206, 1, 40, 2, 40, 2, 3, 0, 1, 500},
      {209, 1, 40, 2, 40, 2, 3, 0, 1, 500},    {210, 1, 40, 2, 40, 2, 3, 1, 1, 500},
      {218, 3, 40, 2, 41, 2, 3, 1, 1, 500},    {218, 3, 119, 2, 119, 2, 3, 1, 1, 500},
      {219, 3, 40, 2, 40, 2, 3, 1, 1, 500},    {284, 1, 40, 2, 40, 2, 3, 1, 1, 500},
      {285, 1, 40, 2, 40, 2, 3, 1, 2, 500},    {809, 3, 40, 2, 40, 2, 3, 1, 2, 500},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.version << " kind " << int{k.graphicKind});
    CharaValues v = DefaultCharaValues();
    v[chara::kGraphicKind] = k.graphicKind, v[chara::kGraphic] = k.graphic;
    v[chara::kHitBox] = k.hitBox;
    v[chara::kCharaEffect1Type] = 2, v[chara::kCharaEffect2Type] = 1;
    v[chara::kScrollSync] = 1, v[chara::kInvincibleTint] = 2, v[chara::kDefence] = 500;
    // Fields after every gate, to see that the reading stays aligned.
    v[chara::kScore] = 4321, v[chara::kAppear] = 2, v[chara::kRamPower] = -8;
    DefTail t;
    t.flags.assign(37, 0);
    cEdChara c;
    ASSERT_EQ(LoadBytes(c, k.version, CharaBytes(k.version, v, t, {})), 1);
    EXPECT_EQ(c.m_sGraphic, k.loadedGraphic);
    EXPECT_EQ(c.m_nHitBox, k.loadedHitBox);
    EXPECT_EQ(c.m_nCharaEffect1Type, k.types != 0 ? 2 : 0);
    EXPECT_EQ(c.m_nCharaEffect2Type, k.types != 0 ? 1 : 0);
    EXPECT_EQ(c.m_bScrollSync, k.scrollSync);
    EXPECT_EQ(c.m_nInvincibleTint, k.tint);
    EXPECT_EQ(c.m_nDefence, k.defence);
    EXPECT_EQ(c.m_nScore, 4321);
    EXPECT_EQ(c.m_nAppear, 2);
    EXPECT_EQ(c.m_nRamPower, -8);
    EXPECT_EQ(c.m_nCharaEffect1Start, 1);
  }
}

TEST_F(CharaRecords, OlderFlagsGainTheNewGroups) {
  const struct {
    int32_t version;
    std::vector<uint8_t> stored;  // the indexes set
    size_t count;
    std::vector<size_t> set;
    size_t loadedCount;
  } cases[] = {
      // Three inserts move the first inserted group from 27 to 29 and the
      // second from 24 to 25.
      {167, {}, 30, {21, 25, 29}, 37},
      {167, {26}, 37, {21, 25, 28, 29}, 37},
      {167, {20, 36}, 37, {20, 21, 25, 29}, 37},
      {100, {39}, 40, {21, 25, 29}, 37},
      {168, {}, 5, {21, 25}, 37},
      {200, {24}, 37, {21, 25, 26}, 37},
      {201, {}, 0, {21}, 37},
      {209, {21}, 37, {21, 22}, 37},
      {210, {3}, 5, {3}, 5},
      {809, {39}, 40, {39}, 40},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.version << " with " << k.count << " flags");
    DefTail t;
    t.flags.assign(k.count, 0);
    for (uint8_t i : k.stored) t.flags[i] = 1;
    cEdChara c;
    ASSERT_EQ(LoadBytes(c, k.version, CharaBytes(k.version, DefaultCharaValues(), t, {})), 1);
    ASSERT_EQ(c.m_InheritFlags.size(), k.loadedCount);
    std::vector<size_t> set;
    for (size_t i = 0; i < c.m_InheritFlags.size(); ++i)
      if (c.m_InheritFlags[i] != 0) set.push_back(i);
    EXPECT_EQ(set, k.set);
  }
}

TEST_F(CharaRecords, ValidationClamps) {
  // Databases: AnimeSet 3, BmpCharaExc 5, Effect 6, CharaEffect 7.
  const struct {
    const char* label;
    void (*change)(cEdChara&);
    bool (*holds)(const cEdChara&);
  } cases[] = {
      {"own bitmap outside", [](cEdChara& c) { c.m_nGraphicKind = 4, c.m_sGraphic = 5; },
       [](const cEdChara& c) { return c.m_sGraphic == 1; }},
      {"own bitmap negative", [](cEdChara& c) { c.m_nGraphicKind = 4, c.m_sGraphic = -3; },
       [](const cEdChara& c) { return c.m_sGraphic == 1; }},
      {"own bitmap inside", [](cEdChara& c) { c.m_nGraphicKind = 4, c.m_sGraphic = 4; },
       [](const cEdChara& c) { return c.m_sGraphic == 4; }},
      {"other kinds are not checked", [](cEdChara& c) { c.m_nGraphicKind = 1, c.m_sGraphic = 500; },
       [](const cEdChara& c) { return c.m_sGraphic == 500; }},
      {"scale 0", [](cEdChara& c) { c.m_cScale = 0; }, [](const cEdChara& c) { return c.m_cScale == 1; }},
      {"scale -128", [](cEdChara& c) { c.m_cScale = -128; },
       [](const cEdChara& c) { return c.m_cScale == 1; }},
      {"scale 10", [](cEdChara& c) { c.m_cScale = 10; }, [](const cEdChara& c) { return c.m_cScale == 10; }},
      {"animation set", [](cEdChara& c) { c.m_sAnimeSet = 3; },
       [](const cEdChara& c) { return c.m_sAnimeSet == 0; }},
      {"animation set inside", [](cEdChara& c) { c.m_sAnimeSet = 2; },
       [](const cEdChara& c) { return c.m_sAnimeSet == 2; }},
      {"chara effects", [](cEdChara& c) { c.m_sCharaEffect1 = 7, c.m_sCharaEffect2 = -1; },
       [](const cEdChara& c) { return c.m_sCharaEffect1 == 0 && c.m_sCharaEffect2 == 0; }},
      {"chara effects inside", [](cEdChara& c) { c.m_sCharaEffect1 = 6, c.m_sCharaEffect2 = 1; },
       [](const cEdChara& c) { return c.m_sCharaEffect1 == 6 && c.m_sCharaEffect2 == 1; }},
      {"effect", [](cEdChara& c) { c.m_sEffect = 6; }, [](const cEdChara& c) { return c.m_sEffect == 0; }},
      {"player-operated",
       [](cEdChara& c) { c.m_nOperation = 0, c.m_bZeroHitBoxes = 1, c.m_nCopies = 4; },
       [](const cEdChara& c) { return c.m_bZeroHitBoxes == 0 && c.m_nCopies == 0; }},
      {"computer-operated",
       [](cEdChara& c) { c.m_nOperation = 1, c.m_bZeroHitBoxes = 1, c.m_nCopies = 4; },
       [](const cEdChara& c) { return c.m_bZeroHitBoxes == 1 && c.m_nCopies == 4; }},
      {"inherit outside", [](cEdChara& c) { c.m_nInheritSource = 2, c.m_sInheritIndex = 1; },
       [](const cEdChara& c) { return c.m_nInheritSource == 0 && c.m_sInheritIndex == 0; }},
      {"inherit inside", [](cEdChara& c) { c.m_nInheritSource = 1, c.m_sInheritIndex = 1; },
       [](const cEdChara& c) { return c.m_nInheritSource == 1 && c.m_sInheritIndex == 1; }},
      {"player beyond the first", [](cEdChara& c) { c.m_nOperation = 0, c.m_nPlayer = 4; },
       [](const cEdChara& c) { return c.m_nPlayer == 0; }},
      {"player of a computer character", [](cEdChara& c) { c.m_nOperation = 1, c.m_nPlayer = 255; },
       [](const cEdChara& c) { return c.m_nPlayer == 0; }},
      {"side 7", [](cEdChara& c) { c.m_nSide = 7; },
       [](const cEdChara& c) { return c.m_nSide == 7; }},
      {"side beyond 7", [](cEdChara& c) { c.m_nSide = 20; },
       [](const cEdChara& c) { return c.m_nSide == 4; }},
  };
  palettes_.common.charas.resize(2);
  for (const auto& k : cases) {
    cEdChara c;
    k.change(c);
    c.Validate();
    EXPECT_TRUE(k.holds(c)) << k.label;
  }
}

TEST_F(CharaRecords, AnOwnBitmapOutsideTheListBecomesEntryOne) {
  // Whatever the list holds, even when entry 1 is missing too.
  const struct {
    int32_t listSize;
    int16_t graphic, validated;
  } cases[] = {
      {0, 0, 1},  {0, 3, 1}, {1, 0, 0}, {1, 1, 1}, {1, 3, 1},
      {1, -1, 1}, {2, 1, 1}, {2, 2, 1}, {5, 4, 4}, {5, 32767, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.listSize << " " << k.graphic);
    db_.counts[kDbBmpCharaExc] = k.listSize;
    cEdChara c;
    c.m_nGraphicKind = 4;
    c.m_sGraphic = k.graphic;
    c.Validate();
    EXPECT_EQ(c.m_sGraphic, k.validated);
  }
}

TEST_F(CharaRecords, EmptyFlowsAreRemoved) {
  Flow withGroup;
  withGroup.group = 1;
  Cmd wait;
  wait.kind = kCmdWait;
  const std::string states(19, '\0');
  const struct {
    const char* label;
    ByteWriter flow;
    bool kept;
  } cases[] = {
      {"empty", FlowWith(0, 0), false},
      {"trigger 1", FlowWith(0, 1), true},
      {"flow ID", FlowWith(1, 0), true},
      {"group", FlowBytes(809, withGroup, {}, {}, {}), true},
      {"a condition", FlowBytes(809, Flow(), {CondBytes(809, Cond())}, {}, {}), true},
      {"a key condition", FlowBytes(809, Flow(), {}, {KeyCondBytes(0, 0, 0, 0, 0, states)}, {}), true},
      {"a command", FlowBytes(809, Flow(), {}, {}, {CmdBytes(809, wait)}), true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.label);
    cEdChara c;
    ASSERT_EQ(LoadBytes(c, 809, CharaBytes(809, DefaultCharaValues(), DefTail(),
                                           {FlowWith(7, 3), k.flow, FlowWith(8, 3)})),
              1);
    ASSERT_EQ(c.m_Flows.size(), k.kept ? 3u : 2u);
    EXPECT_EQ(c.m_Flows.back().m_nId, 8);
  }
  // Saving removes them as well.
  cEdChara c;
  c.m_Flows.resize(3);
  c.m_Flows[1].m_nTrigger = 1;
  EXPECT_EQ(RoundTrip(c).m_Flows.size(), 1u);
  EXPECT_EQ(c.m_Flows.size(), 1u);
}

TEST_F(CharaRecords, TestPlayFlowsSurviveOnlyWhenKept) {
  const struct {
    int32_t launched, keep;
    size_t flows;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 2}};
  for (const auto& k : cases) {
    g_bFromEditor = k.launched;
    g_bKeepTestFlows = k.keep;
    cEdChara c;
    ASSERT_EQ(LoadBytes(c, 809, CharaBytes(809, DefaultCharaValues(), DefTail(),
                                           {FlowWith(1, 2, 1), FlowWith(2, 2, 0)})),
              1);
    ASSERT_EQ(c.m_Flows.size(), k.flows) << k.launched << k.keep;
    EXPECT_EQ(c.m_Flows.back().m_nId, 2);
  }
}

TEST_F(CharaRecords, CopyOffsets) {
  const struct {
    int32_t n, facing;
    int16_t base, step;
    uint8_t mirror;
    int32_t offset;
  } cases[] = {
      {0, 0, 16, 32, 1, 16},   {3, 0, 16, 32, 1, 112},  {3, 1, 16, 32, 1, -112},
      {3, 1, 16, 32, 0, 112},  {2, 2, 5, -10, 1, -15},  {1, 1, -32768, -32768, 1, 65536},
      {255, 0, 32767, 32767, 0, 256 * 32767},
  };
  for (const auto& k : cases) {
    cEdChara c;
    c.m_sOffsetXBase = k.base, c.m_sOffsetXStep = k.step, c.m_bMirrorX = k.mirror;
    c.m_sOffsetYBase = k.base, c.m_sOffsetYStep = k.step, c.m_bMirrorY = k.mirror;
    EXPECT_EQ(c.GetOffsetX(k.n, k.facing), k.offset) << k.n << " facing " << k.facing;
    EXPECT_EQ(c.GetOffsetY(k.n, k.facing), k.offset) << k.n << " facing " << k.facing;
  }
  // Each axis has its own mirror.
  cEdChara c;
  c.m_sOffsetXBase = 8, c.m_sOffsetYBase = 8, c.m_bMirrorX = 1;
  EXPECT_EQ(c.GetOffsetX(0, 1), -8);
  EXPECT_EQ(c.GetOffsetY(0, 1), 8);
}

TEST_F(CharaRecords, CarriedItemAndCopies) {
  for (int32_t carried : {-1, 0, 3}) {
    cEdChara c;
    c.m_nCarriedItem = carried;
    c.m_strName = "敵"_sj;
    c.m_Conds.resize(1);
    c.m_Flows.resize(1);
    c.m_Flows[0].m_nId = 4;
    cEdChara copy;
    copy = c;
    c.m_nCarriedItem = 99;
    const cEdChara loaded = RoundTrip(copy);
    EXPECT_EQ(loaded.m_nCarriedItem, carried);
    EXPECT_EQ(loaded.m_strName, "敵"_sj);
    EXPECT_EQ(loaded.m_Conds.size(), 1u);
    ASSERT_EQ(loaded.m_Flows.size(), 1u);
    EXPECT_EQ(loaded.m_Flows[0].m_nId, 4);
  }
}

TEST_F(CharaRecords, DamagedNestedDataLoadsAsDamaged) {
  const ByteWriter base = BaseBlock(809, kCharaLayout, DefaultCharaValues()).i32(1).str("a");
  const ByteWriter head = ByteWriter(base).i16(1).i16(2).i32(-1);
  const ByteWriter flags = ByteWriter(head).bytes(Flags({1, 0}).data());
  const ByteWriter conds = ByteWriter(flags).i32(0);
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"flags 0x7FFFFFFF", ByteWriter(head).i32(0x7FFFFFFF).i32(0).i32(0)},
      {"flags -1", ByteWriter(head).i32(-1).i32(0).i32(0)},
      {"conditions 0x7FFFFFFF", ByteWriter(flags).i32(0x7FFFFFFF).i32(0)},
      {"conditions -1", ByteWriter(flags).i32(-1).i32(0)},
      {"flows 0x7FFFFFFF", ByteWriter(conds).i32(0x7FFFFFFF)},
      {"flows -1", ByteWriter(conds).i32(-1)},
      {"a flow cut short", ByteWriter(conds).i32(1).bytes(FlowWith(1, 1).truncated(4))},
      {"no flow count", conds},
      {"carried item cut short", ByteWriter(base).i16(1).i16(2).i16(0)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.label);
    cEdChara c;
    c.m_nMaxHp = 77;
    c.m_Flows.resize(2);
    EXPECT_EQ(LoadBytes(c, 809, k.bytes), 0);
    EXPECT_EQ(c.m_nMaxHp, 77);
    EXPECT_EQ(c.m_Flows.size(), 2u);
  }
}

}  // namespace
