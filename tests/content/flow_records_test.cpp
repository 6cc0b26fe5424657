#include "content/ed_flow.h"

#include <typeinfo>

#include "content/ed_cmd.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "core/fresh_record.h"
#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using FlowRecords = ContentFixture;

// A wait command in the current layout.
ByteWriter WaitCmd(int16_t duration) {
  Cmd c;
  c.kind = kCmdWait;
  c.duration = duration;
  return CmdBytes(809, c);
}

ByteWriter CommonVarCond(int32_t value) {
  Cond c;
  c.kind = kCondCommonVar;
  c.value = value;
  return CondBytes(809, c);
}

TEST_F(FlowRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields, strings;
  } cases[] = {{809, 10, 1}, {767, 10, 1}, {766, 9, 1}, {762, 9, 1},
               {761, 8, 1},  {676, 8, 1},  {675, 8, 0}, {0, 8, 0}};
  cEdFlow flow;
  cEdKeyCond keyCond;
  for (const auto& c : cases) {
    EXPECT_EQ(Descriptors(flow, c.version), std::make_pair(c.fields, c.strings)) << c.version;
    EXPECT_EQ(Descriptors(keyCond, c.version), std::make_pair(size_t{5}, size_t{0})) << c.version;
  }
}

TEST_F(FlowRecords, DefaultFlowBytes) {
  cEdFlow flow;
  const std::string expected = ByteWriter()
                                   .i32(10).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0)
                                   .u8(3).u8(0)  // key input tolerance 3
                                   .i32(1).str("")
                                   .i32(0).i32(0).i32(0)
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(flow)), Hex(expected));
}

TEST_F(FlowRecords, CurrentLayoutRoundTrip) {
  Flow f;
  f.id = 26, f.group = 3, f.testPlay = 1, f.condMode = 1, f.condOnce = 1, f.trigger = 22;
  f.partnerTarget = 1, f.targetSlot = 3, f.keyTolerance = 9, f.keyHold = 1;
  const std::string states("\x00\x01\x02\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x02", 19);
  // A damaged file's shorter list of states is filled up with "ignore".
  const std::string few("\x01\x02", 2);
  std::string filled = few;
  filled.resize(kKeyCondStates, '\0');
  const auto bytesWith = [&](const std::string& second) {
    return FlowBytes(809, f, {CommonVarCond(5), CommonVarCond(-6)},
                     {KeyCondBytes(1, 2, 300, 0, 2, states), KeyCondBytes(0, 0, 0, 1, 0, second)},
                     {WaitCmd(12)});
  };
  const ByteWriter bytes = bytesWith(few);
  cEdFlow flow;
  ASSERT_EQ(LoadBytes(flow, 809, bytes), 1);
  EXPECT_EQ(flow.m_nId, 26);
  EXPECT_EQ(flow.m_nGroup, 3);
  EXPECT_EQ(flow.m_bTestPlay, 1);
  EXPECT_EQ(flow.m_nCondMode, 1);
  EXPECT_EQ(flow.m_bCondOnce, 1);
  EXPECT_EQ(flow.m_nTrigger, 22);
  EXPECT_EQ(flow.m_bPartnerTarget, 1);
  EXPECT_EQ(flow.m_nTargetSlot, 3);
  EXPECT_EQ(flow.m_nKeyTolerance, 9);
  EXPECT_EQ(flow.m_bKeyHold, 1);
  ASSERT_EQ(flow.m_Conds.size(), 2u);
  EXPECT_EQ(flow.m_Conds[1].m_nValue, -6);
  ASSERT_EQ(flow.m_KeyConds.size(), 2u);
  const cEdKeyCond& k = flow.m_KeyConds[0];
  EXPECT_EQ(k.m_bMirror, 1);
  EXPECT_EQ(k.m_wMinHold, 2);
  EXPECT_EQ(k.m_wMaxHold, 300);
  EXPECT_EQ(k.m_bAnyHold, 0);
  EXPECT_EQ(k.m_nMode, 2);
  EXPECT_EQ(std::string(k.m_KeyStates.begin(), k.m_KeyStates.end()), states);
  const std::vector<uint8_t>& second = flow.m_KeyConds[1].m_KeyStates;
  EXPECT_EQ(std::string(second.begin(), second.end()), filled);
  ASSERT_EQ(flow.m_Cmds.size(), 1u);
  EXPECT_EQ(flow.m_Cmds[0].m_sDuration, 12);
  EXPECT_EQ(Hex(SavedBytes(flow)), Hex(bytesWith(filled).data()));
}

TEST_F(FlowRecords, TriggerLadder) {
  struct Case {
    int32_t version;
    uint8_t trigger, group;
    uint8_t loadedTrigger, loadedGroup;
  };
  const Case cases[] = {
      {130, 11, 0, 14, 0}, {130, 10, 0, 12, 0}, {130, 4, 0, 4, 0},   {131, 11, 0, 14, 0},
      {132, 11, 0, 13, 0}, {163, 5, 0, 7, 0},   {164, 5, 0, 5, 0},   {700, 18, 0, 21, 0},
      {761, 18, 0, 21, 0}, {762, 18, 0, 18, 0}, {761, 17, 0, 17, 0}, {809, 22, 0, 22, 0},
      // Only flows that run every frame keep an exclusive group from before 163.
      {160, 3, 5, 3, 0},   {160, 0, 5, 0, 5},   {162, 1, 26, 1, 0},  {163, 3, 5, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " trigger " << int{c.trigger});
    Flow f;
    f.trigger = c.trigger;
    f.group = c.group;
    cEdFlow flow;
    ASSERT_EQ(LoadBytes(flow, c.version, FlowBytes(c.version, f, {}, {}, {})), 1);
    EXPECT_EQ(flow.m_nTrigger, c.loadedTrigger);
    EXPECT_EQ(flow.m_nGroup, c.loadedGroup);
  }
}

TEST_F(FlowRecords, VersionGatedBytesAndTheName) {
  struct Case {
    int32_t version;
    uint8_t partner, slot;
  };
  const Case cases[] = {{675, 0, 0}, {676, 0, 0}, {761, 0, 0}, {762, 1, 0}, {766, 1, 0}, {767, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Flow f;
    f.partnerTarget = 1, f.targetSlot = 2, f.keyTolerance = 7, f.keyHold = 1, f.name = "jump";
    cEdFlow flow;
    flow.m_strName = "before";
    ASSERT_EQ(LoadBytes(flow, c.version, FlowBytes(c.version, f, {}, {}, {})), 1);
    EXPECT_EQ(flow.m_bPartnerTarget, c.partner);
    EXPECT_EQ(flow.m_nTargetSlot, c.slot);
    EXPECT_EQ(flow.m_nKeyTolerance, 7);
    EXPECT_EQ(flow.m_bKeyHold, 1);
    EXPECT_EQ(flow.m_strName, "");
  }
}

TEST_F(FlowRecords, AGroupOrTargetSlotBeyondTheirRangesReadsAsTheFirst) {
  const struct {
    uint8_t group, slot, loadedGroup, loadedSlot;
  } cases[] = {{26, 3, 26, 3}, {27, 4, 0, 0}, {61, 200, 0, 0}, {255, 255, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.group} << " " << int{c.slot});
    Flow f;
    f.group = c.group;
    f.targetSlot = c.slot;
    cEdFlow flow;
    ASSERT_EQ(LoadBytes(flow, 809, FlowBytes(809, f, {}, {}, {})), 1);
    EXPECT_EQ(flow.m_nGroup, c.loadedGroup);
    EXPECT_EQ(flow.m_nTargetSlot, c.loadedSlot);
  }
}

TEST_F(FlowRecords, ListsStartFromDefaultElements) {
  // A flow of version 761 lacks the partner byte: the element read in
  // its place holds the default, not what the list held before.
  std::vector<cEdFlow> flows(1);
  flows[0].m_bPartnerTarget = 1;
  flows[0].m_nKeyTolerance = 9;
  Flow f;
  f.keyTolerance = 4;
  dir_.WriteFile("f.dat", ByteWriter().i32(761).bytes(Counted({FlowBytes(761, f, {}, {}, {}),
                                                                FlowBytes(761, Flow(), {}, {}, {})}).data())
                              .data());
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead("f.dat");
  ASSERT_TRUE(file);
  ASSERT_TRUE(ReadFlows(flows, *file));
  ASSERT_EQ(flows.size(), 2u);
  EXPECT_EQ(flows[0].m_bPartnerTarget, 0);
  EXPECT_EQ(flows[0].m_nKeyTolerance, 4);
  EXPECT_EQ(flows[1].m_nKeyTolerance, 3);
  RecordFileClose(file);
}

TEST_F(FlowRecords, DropTestPlayFlowsKeepsTheOrderOfTheRest) {
  std::vector<cEdFlow> flows(5);
  for (size_t i = 0; i < flows.size(); ++i) flows[i].m_nId = static_cast<uint8_t>(i + 1);
  flows[0].m_bTestPlay = 1;
  flows[2].m_bTestPlay = 2;
  flows[4].m_bTestPlay = 1;
  DropTestPlayFlows(flows);
  ASSERT_EQ(flows.size(), 2u);
  EXPECT_EQ(flows[0].m_nId, 2);
  EXPECT_EQ(flows[1].m_nId, 4);
}

TEST_F(FlowRecords, DamagedListsLoadAsDamaged) {
  const ByteWriter head = ByteWriter().bytes(FlowBytes(809, Flow(), {}, {}, {}).truncated(12));
  const ByteWriter keyCond = KeyCondBytes(0, 1, 2, 0, 0, std::string(19, '\x01'));
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"conditions 0x7FFFFFFF", ByteWriter(head).i32(0x7FFFFFFF).i32(0).i32(0)},
      {"conditions -1", ByteWriter(head).i32(-1).i32(0).i32(0)},
      {"key conditions 0x7FFFFFFF", ByteWriter(head).i32(0).i32(0x7FFFFFFF).i32(0)},
      {"key conditions -1", ByteWriter(head).i32(0).i32(-1).i32(0)},
      {"commands 0x7FFFFFFF", ByteWriter(head).i32(0).i32(0).i32(0x7FFFFFFF)},
      {"commands -1", ByteWriter(head).i32(0).i32(0).i32(-1)},
      {"key states 0x7FFFFFFF",
       ByteWriter(head).i32(0).i32(1).bytes(keyCond.truncated(23)).i32(0x7FFFFFFF).i32(0)},
      {"key states -1", ByteWriter(head).i32(0).i32(1).bytes(keyCond.truncated(23)).i32(-1).i32(0)},
      {"key states cut short", ByteWriter(head).i32(0).i32(1).bytes(keyCond.truncated(5))},
      {"a command cut short", ByteWriter(head).i32(0).i32(0).i32(1).bytes(WaitCmd(1).truncated(2))},
      {"no command count", ByteWriter(head).i32(0).i32(0)},
      {"inside the base block", ByteWriter().bytes(head.data().substr(0, 6))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cEdFlow flow;
    flow.m_nId = 5;
    flow.m_Cmds.resize(1);
    flow.m_Cmds[0].m_sDuration = 40;
    EXPECT_EQ(LoadBytes(flow, 809, c.bytes), 0);
    EXPECT_EQ(flow.m_nId, 5);
    ASSERT_EQ(flow.m_Cmds.size(), 1u);
    EXPECT_EQ(flow.m_Cmds[0].m_sDuration, 40);
  }
}

// A flow whose one command holds a flow whose one command ..., `depth`
// flow lists below the top flow.
ByteWriter NestedFlow(int32_t depth) {
  ByteWriter inner = FlowBytes(809, Flow(), {}, {}, {WaitCmd(1)});
  for (int32_t i = 0; i < depth; ++i) {
    Cmd c;
    c.category = kCmdCategoryItem;
    c.kind = kItemCmdFlowChange;
    c.params = {0, 0};
    c.flows = {inner};
    inner = FlowBytes(809, Flow(), {}, {}, {CmdBytes(809, c)});
  }
  return inner;
}

TEST_F(FlowRecords, NestingBeyondTheLimitIsDamage) {
  cEdFlow flow;
  ASSERT_EQ(LoadBytes(flow, 809, NestedFlow(kMaxFlowNesting)), 1);
  const cEdFlow* f = &flow;
  for (int32_t i = 0; i < kMaxFlowNesting; ++i) {
    ASSERT_EQ(f->m_Cmds.size(), 1u);
    ASSERT_EQ(f->m_Cmds[0].m_Flows.size(), 1u);
    f = &f->m_Cmds[0].m_Flows[0];
  }
  EXPECT_EQ(f->m_Cmds[0].m_nKind, kCmdWait);

  EXPECT_EQ(LoadBytes(flow, 809, NestedFlow(kMaxFlowNesting + 1)), 0);
  EXPECT_EQ(LoadBytes(flow, 809, NestedFlow(500)), 0);
}

// The kept fresh records the loaders start from save as records
// constructed there and then do, at every data version.
TEST_F(FlowRecords, FreshRecordsSaveAsConstructedOnes) {
  for (const int32_t version : {kCurrentDataVersion, 766, 675, 150, kCurrentDataVersion}) {
    nDataVersion = version;
    const auto same = [this, version](auto made) {
      auto kept = FreshRecord<decltype(made)>();
      EXPECT_EQ(Hex(SavedBytes(kept)), Hex(SavedBytes(made))) << typeid(made).name() << " " << version;
    };
    same(cEdCmd());
    same(cEdFlow());
    same(cEdMove());
    same(cEdShot());
    same(cCondList());
  }
}

}  // namespace
