#include "content/ed_flow.h"
#include "core/checked.h"

#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using CmdRecords = ContentFixture;

// A flow with one wait command, in the layout of `version`.
ByteWriter FlowWithWait(uint8_t id, uint8_t testPlay, int32_t version = 809) {
  Flow f;
  f.id = id;
  f.testPlay = testPlay;
  Cmd wait;
  wait.kind = kCmdWait;
  return FlowBytes(version, f, {}, {}, {CmdBytes(version, wait)});
}

TEST_F(CmdRecords, DescriptorCounts) {
  cEdCmd cmd;
  for (int32_t version : {0, 763, 764, 809})
    EXPECT_EQ(Descriptors(cmd, version), std::make_pair(size_t{8}, size_t{1})) << version;
}

TEST_F(CmdRecords, DefaultCommandBytes) {
  cEdCmd cmd;
  const std::string expected = ByteWriter()
                                   .i32(8).u8(0).u8(0).i16(0).i16(0).u8(0).i16(0).u8(1).i16(0)
                                   .i32(1).str("")
                                   .i32(0).i32(0).i32(0)  // no movement, shot, condition list
                                   .i32(0)                // no flows
                                   .i32(0)                // no parameters
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(cmd)), Hex(expected));
}

TEST_F(CmdRecords, CurrentLayoutRoundTrip) {
  MoveValues move{};
  move[21] = 25;  // speed
  move[30] = 0.5;
  ShotValues shot{};
  shot[ShotSlot(1)] = 3;
  shot[ShotSlot(26)] = 2;
  Cond cond;
  cond.kind = kCondStageVar;
  cond.value = 8;
  Cmd c;
  c.category = kCmdCategoryAction;
  c.kind = kCmdStageClear;
  c.duration = -7, c.durationStep = 3, c.noWait = 1, c.sound = 9, c.soundOnScreen = 0, c.anime = 3;
  c.name = "data\\stg4\\next.stg4_809";
  c.move = MoveBytes(809, move);
  c.shot = ShotBytes(809, shot);
  c.condList = CondListBytes(809, 1, 1, {CondBytes(809, cond)});
  c.flows = {FlowWithWait(2, 0)};
  c.params = {2, 5, 1, 4, 6, 1, 10, 12, 2};
  const ByteWriter bytes = CmdBytes(809, c);

  cEdCmd cmd;
  ASSERT_EQ(LoadBytes(cmd, 809, bytes), 1);
  EXPECT_EQ(cmd.m_nKind, kCmdStageClear);
  EXPECT_EQ(cmd.m_sDuration, -7);
  EXPECT_EQ(cmd.m_sDurationStep, 3);
  EXPECT_EQ(cmd.m_bNoWait, 1);
  EXPECT_EQ(cmd.m_wSound, 9);
  EXPECT_EQ(cmd.m_bSoundOnScreen, 0);
  EXPECT_EQ(cmd.m_wAnime, 3);
  EXPECT_EQ(cmd.m_strName, "data\\stg4\\next.stg4_809");
  ASSERT_TRUE(cmd.m_pMove);
  EXPECT_EQ(cmd.m_pMove->m_sSpeed, 25);
  EXPECT_EQ(cmd.m_pMove->m_dTurnFactor, 0.5);
  ASSERT_TRUE(cmd.m_pShot);
  EXPECT_EQ(cmd.m_pShot->m_nCount, 3);
  ASSERT_TRUE(cmd.m_pCondList);
  ASSERT_EQ(cmd.m_pCondList->m_Conds.size(), 1u);
  EXPECT_EQ(cmd.m_pCondList->m_Conds[0].m_nValue, 8);
  ASSERT_EQ(cmd.m_Flows.size(), 1u);
  EXPECT_EQ(cmd.m_Flows[0].m_nId, 2);
  EXPECT_EQ(cmd.m_Params, (std::vector<int32_t>{2, 5, 1, 4, 6, 1, 10, 12, 2}));
  EXPECT_EQ(Hex(SavedBytes(cmd)), Hex(bytes.data()));
}

TEST_F(CmdRecords, BeforeVersion764NoConditionListFlag) {
  // At 760 the value after the shot flag is the flow count.
  Cmd c;
  c.kind = kCmdLoop;
  c.flows = {FlowWithWait(4, 0, 760)};
  c.params = {3, 1};
  const ByteWriter bytes = CmdBytes(760, c);
  cEdCmd cmd;
  ASSERT_EQ(LoadBytes(cmd, 760, bytes), 1);
  EXPECT_FALSE(cmd.m_pCondList);
  ASSERT_EQ(cmd.m_Flows.size(), 1u);
  EXPECT_EQ(cmd.m_Flows[0].m_nId, 4);
  EXPECT_EQ(cmd.m_Params, (std::vector<int32_t>{3, 1}));
  // Saving always writes the flag.
  c.flows = {FlowWithWait(4, 0)};
  EXPECT_EQ(Hex(SavedBytes(cmd)), Hex(CmdBytes(809, c).data()));
}

TEST_F(CmdRecords, TestPlayFlowsAreKeptOnlyWhenAsked) {
  const struct {
    int32_t launchedByEditor, keepTestFlows;
    std::vector<uint8_t> ids;
  } cases[] = {{0, 0, {2}}, {1, 0, {1, 2, 3}}, {0, 1, {1, 2, 3}}, {1, 1, {1, 2, 3}}};
  Cmd c;
  c.category = kCmdCategoryItem;
  c.kind = kItemCmdFlowChange;
  c.params = {0, 0};
  c.flows = {FlowWithWait(1, 1), FlowWithWait(2, 0), FlowWithWait(3, 1)};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.launchedByEditor << k.keepTestFlows);
    g_bFromEditor = k.launchedByEditor;
    g_bKeepTestFlows = k.keepTestFlows;
    cEdCmd cmd;
    ASSERT_EQ(LoadBytes(cmd, 809, CmdBytes(809, c)), 1);
    std::vector<uint8_t> ids;
    for (const cEdFlow& f : cmd.m_Flows) ids.push_back(f.m_nId);
    EXPECT_EQ(ids, k.ids);
  }
}

TEST_F(CmdRecords, CopiesOwnTheirRecords) {
  cEdCmd source;
  source.m_nKind = kCmdShot;
  source.NewMove();
  source.NewShot();
  source.NewCondList();
  source.m_pCondList->m_Conds.resize(1);
  source.m_Flows.resize(1);
  source.m_Flows[0].m_Cmds.resize(1);
  source.m_Flows[0].m_Cmds[0].NewShot();

  const auto expectIndependent = [&](cEdCmd& copy) {
    ASSERT_TRUE(copy.m_pMove && copy.m_pShot && copy.m_pCondList);
    EXPECT_NE(copy.m_pMove, source.m_pMove);
    EXPECT_NE(copy.m_pShot, source.m_pShot);
    EXPECT_NE(copy.m_pCondList, source.m_pCondList);
    ASSERT_EQ(copy.m_Flows.size(), 1u);
    ASSERT_EQ(copy.m_Flows[0].m_Cmds.size(), 1u);
    EXPECT_NE(copy.m_Flows[0].m_Cmds[0].m_pShot, source.m_Flows[0].m_Cmds[0].m_pShot);
    EXPECT_EQ(SavedBytes(copy), SavedBytes(source));
    copy.m_pMove->m_sSpeed = 99;
    copy.m_pShot->m_nCount = 9;
    copy.m_pCondList->m_Conds[0].m_nValue = 5;
    copy.m_Flows[0].m_Cmds[0].m_pShot->m_nCount = 7;
    EXPECT_EQ(source.m_pMove->m_sSpeed, 10);
    EXPECT_EQ(source.m_pShot->m_nCount, 0);
    EXPECT_EQ(source.m_pCondList->m_Conds[0].m_nValue, 0);
    EXPECT_EQ(source.m_Flows[0].m_Cmds[0].m_pShot->m_nCount, 0);
  };
  cEdCmd constructed(source);
  expectIndependent(constructed);
  cEdCmd assigned;
  assigned.NewMove();
  assigned = source;
  expectIndependent(assigned);

  // Absent records stay absent in the copy.
  cEdCmd bare;
  assigned = bare;
  EXPECT_FALSE(assigned.m_pMove || assigned.m_pShot || assigned.m_pCondList);
  EXPECT_TRUE(assigned.m_Flows.empty());

  // A command may take the value of a command inside its own flows.
  cEdCmd outer = source;
  outer.m_Flows[0].m_Cmds[0].m_nKind = kCmdWait;
  outer = outer.m_Flows[0].m_Cmds[0];
  EXPECT_EQ(outer.m_nKind, kCmdWait);
  EXPECT_TRUE(outer.m_Flows.empty());
  ASSERT_TRUE(outer.m_pShot);

  // And a command inside the flows the value of the one that holds them.
  cEdCmd holder = source;
  cEdCmd& inner = holder.m_Flows[0].m_Cmds[0];
  inner = holder;
  ASSERT_EQ(inner.m_Flows.size(), source.m_Flows.size());
  EXPECT_EQ(inner.m_Flows[0].m_Cmds.size(), source.m_Flows[0].m_Cmds.size());
  EXPECT_EQ(inner.m_nKind, source.m_nKind);
}

TEST_F(CmdRecords, NewRecordsReplaceTheCurrentOnes) {
  cEdCmd cmd;
  cmd.NewMove();
  std::shared_ptr<cEdMove> old = cmd.m_pMove;
  old->m_sSpeed = 3;
  cmd.NewMove();
  EXPECT_NE(cmd.m_pMove, old);
  EXPECT_EQ(cmd.m_pMove->m_sSpeed, 10);
  EXPECT_EQ(cmd.m_pMove->m_dTurnFactor, 1.0);
  EXPECT_EQ(old.use_count(), 1);
  cmd.NewShot();
  EXPECT_EQ(cmd.m_pShot->m_cSize, 1);
  cmd.NewCondList();
  EXPECT_EQ(cmd.m_pCondList->m_bEnabled, 0);
  cmd.SetDefaults();
  EXPECT_FALSE(cmd.m_pMove || cmd.m_pShot || cmd.m_pCondList);
  EXPECT_EQ(cmd.m_bSoundOnScreen, 1);
}

TEST_F(CmdRecords, DamagedCommandsLoadAsDamaged) {
  Cmd c;
  c.kind = kCmdWait;
  const std::string whole = CmdBytes(809, c).data();
  const std::string head = whole.substr(0, whole.size() - 20);  // up to the movement flag
  const ByteWriter move = MoveBytes(809, MoveValues{});
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"flows 0x7FFFFFFF", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(0x7FFFFFFF).i32(0)},
      {"flows -1", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(-1).i32(0)},
      {"parameters 0x7FFFFFFF", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(0).i32(0x7FFFFFFF)},
      {"parameters -1", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(0).i32(-1)},
      {"parameters cut short", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(0).i32(3).i32(1)},
      {"movement cut short", ByteWriter().bytes(head).i32(1).bytes(move.truncated(6))},
      {"shot cut short", ByteWriter().bytes(head).i32(0).i32(1).i32(68).i16(1)},
      {"condition list count -1",
       ByteWriter().bytes(head).i32(0).i32(0).i32(1).bytes(CondListBytes(809, 1, 0, {}).truncated(4))
           .i32(-1)},
      {"no condition list flag", ByteWriter().bytes(head).i32(0).i32(0)},
      {"a flow cut short", ByteWriter().bytes(head).i32(0).i32(0).i32(0).i32(1)
                               .bytes(FlowWithWait(1, 0).truncated(3))},
      {"name cut short", ByteWriter().bytes(whole.substr(0, 20)).i32(30).bytes("ab")},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.label);
    cEdCmd cmd;
    cmd.m_nKind = kCmdJump;
    cmd.m_Params = {1, 2, 3, 4, 5};
    EXPECT_EQ(LoadBytes(cmd, 809, k.bytes), 0);
    EXPECT_EQ(cmd.m_nKind, kCmdJump);
    EXPECT_EQ(cmd.m_Params, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(cmd.m_pMove);
  }
  // The same bytes whole load.
  cEdCmd cmd;
  EXPECT_EQ(LoadBytes(cmd, 809, ByteWriter().bytes(whole)), 1);
}

TEST_F(CmdRecords, CommandListsStartFromDefaults) {
  std::vector<cEdCmd> cmds(1);
  cmds[0].m_bSoundOnScreen = 0;
  cmds[0].NewMove();
  Cmd c;
  c.kind = kCmdWait;
  dir_.WriteFile("c.dat", ByteWriter().i32(809).bytes(Counted({CmdBytes(809, c), CmdBytes(809, c)}).data())
                              .data());
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead("c.dat");
  ASSERT_TRUE(file);
  ASSERT_TRUE(ReadCmds(cmds, *file));
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].m_bSoundOnScreen, 1);
  EXPECT_FALSE(cmds[0].m_pMove);
  RecordFileClose(file);
}

// The two parameter readers agree inside the vector; outside it Param
// reports a bad index and gives element 0, ParamOrZero gives 0 unreported.
TEST_F(CmdRecords, ParamReaders) {
  cEdCmd cmd;
  cmd.m_Params = {7, -3, 9};
  struct Case {
    int32_t index, param, orZero;
    bool reported;
  };
  for (const Case& c : {Case{0, 7, 7, false}, Case{2, 9, 9, false}, Case{3, 7, 0, true},
                        Case{-1, 7, 0, true}}) {
    const uint64_t reports = BadIndexReports();
    EXPECT_EQ(cmd.ParamOrZero(c.index), c.orZero) << c.index;
    EXPECT_EQ(BadIndexReports(), reports) << c.index;
    EXPECT_EQ(cmd.Param(c.index), c.param) << c.index;
    EXPECT_EQ(BadIndexReports() - reports, c.reported ? 1u : 0u) << c.index;
  }
  TakePosted();
}

}  // namespace
