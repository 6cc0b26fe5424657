#include "content/ed_cond.h"

#include "tests/content/content_fixture.h"
#include "tests/content/record_bytes.h"

namespace {

using namespace record_bytes;
using CondRecords = ContentFixture;

Cond Loaded(const cEdCond& c) {
  return {c.m_nKind,        c.m_nLeftSource,  c.m_nLeftScope,   c.m_nSubject,
          c.m_nStatus,      c.m_sVarIndex,    c.m_nRightSource, c.m_nValue,
          c.m_nRandMin,     c.m_nRandMax,     c.m_nRightSubject, c.m_nRightStatus,
          c.m_nRightScope,  c.m_sRightVarIndex, c.m_nOperator,  c.m_bPercent,
          c.m_nShape};
}

void ExpectEqual(const Cond& a, const Cond& b) {
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.leftSource, b.leftSource);
  EXPECT_EQ(a.leftScope, b.leftScope);
  EXPECT_EQ(a.subject, b.subject);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.varIndex, b.varIndex);
  EXPECT_EQ(a.rightSource, b.rightSource);
  EXPECT_EQ(a.value, b.value);
  EXPECT_EQ(a.randMin, b.randMin);
  EXPECT_EQ(a.randMax, b.randMax);
  EXPECT_EQ(a.rightSubject, b.rightSubject);
  EXPECT_EQ(a.rightStatus, b.rightStatus);
  EXPECT_EQ(a.rightScope, b.rightScope);
  EXPECT_EQ(a.rightVarIndex, b.rightVarIndex);
  EXPECT_EQ(a.op, b.op);
  EXPECT_EQ(a.percent, b.percent);
  EXPECT_EQ(a.shape, b.shape);
}

// Every field set, each to a value of its own.
Cond Distinct() {
  Cond c;
  c.kind = 4, c.leftSource = 1, c.leftScope = 1, c.subject = 3, c.status = 9;
  c.varIndex = -300, c.rightSource = 2, c.value = -70000, c.randMin = 11, c.randMax = 99;
  c.rightSubject = 4, c.rightStatus = 12, c.rightScope = 1, c.rightVarIndex = 1234;
  c.op = 6, c.percent = 1, c.shape = 5;
  return c;
}

TEST_F(CondRecords, DescriptorCounts) {
  const struct {
    int32_t version;
    size_t fields;
  } cases[] = {{809, 17}, {110, 17}, {109, 7}, {43, 7}, {42, 6}, {0, 6}};
  cEdCond cond;
  cCondList list;
  for (const auto& c : cases) {
    EXPECT_EQ(Descriptors(cond, c.version), std::make_pair(c.fields, size_t{0})) << c.version;
    EXPECT_EQ(Descriptors(list, c.version), std::make_pair(size_t{2}, size_t{0})) << c.version;
  }
}

TEST_F(CondRecords, SavesItsFieldsInFileOrder) {
  const Cond values = Distinct();
  cEdCond cond;
  ASSERT_EQ(LoadBytes(cond, 809, CondBytes(809, values)), 1);
  ExpectEqual(Loaded(cond), values);
  EXPECT_EQ(Hex(SavedBytes(cond)), Hex(CondBytes(809, values).data()));
}

TEST_F(CondRecords, UpgradeLadder) {
  const auto make = [](uint8_t kind, auto&& set) {
    Cond c;
    c.kind = kind;
    set(c);
    return c;
  };
  const auto same = [](Cond&) {};
  struct Case {
    int32_t version;
    Cond stored;
    Cond loaded;
  };
  const Case cases[] = {
      // Kinds 5 and up move two places below 160.
      {159, make(5, same), make(7, [](Cond& c) { c.rightSource = 1, c.rightSubject = 1; })},
      {160, make(5, same), make(5, same)},
      {159, make(6, same), make(8, same)},
      // A version-150 kind 5 is the distance condition.
      {150, make(5, [](Cond& c) { c.subject = 3, c.leftSource = 2, c.rightSource = 0; }),
       make(7, [](Cond& c) { c.subject = 0, c.leftSource = 0, c.rightSource = 1, c.rightSubject = 1; })},
      // Status condition 3 on status 2 had its sense reversed below 161.
      {160, make(6, [](Cond& c) { c.status = 2; }), make(6, [](Cond& c) { c.status = 2, c.op = 1; })},
      {160, make(6, [](Cond& c) { c.status = 2, c.op = 1; }), make(6, [](Cond& c) { c.status = 2; })},
      {160, make(6, [](Cond& c) { c.status = 3; }), make(6, [](Cond& c) { c.status = 3; })},
      {161, make(6, [](Cond& c) { c.status = 2; }), make(6, [](Cond& c) { c.status = 2; })},
      // Status numbers: 10 and up moved below 168, 5 and up below 203.
      {167, make(4, [](Cond& c) { c.subject = 1, c.status = 10, c.rightSource = 2, c.rightSubject = 1, c.rightStatus = 10; }),
       make(4, [](Cond& c) { c.subject = 1, c.status = 12, c.rightSource = 2, c.rightSubject = 1, c.rightStatus = 12; })},
      {168, make(4, [](Cond& c) { c.subject = 1, c.status = 10, c.rightSource = 2, c.rightSubject = 1, c.rightStatus = 10; }),
       make(4, [](Cond& c) { c.subject = 1, c.status = 11, c.rightSource = 2, c.rightSubject = 1, c.rightStatus = 11; })},
      {202, make(4, [](Cond& c) { c.status = 5, c.rightSource = 2, c.rightStatus = 4; }),
       make(4, [](Cond& c) { c.status = 6, c.rightSource = 2, c.rightStatus = 4; })},
      // ... not for a variable, the system (2 then) or a right side that is no status.
      {202, make(4, [](Cond& c) { c.leftSource = 1, c.status = 5, c.rightSource = 3, c.rightStatus = 5; }),
       make(4, [](Cond& c) { c.leftSource = 1, c.status = 5, c.rightSource = 3, c.rightStatus = 5; })},
      {202, make(4, [](Cond& c) { c.subject = 2, c.status = 5, c.rightSource = 2, c.rightSubject = 2, c.rightStatus = 5; }),
       make(4, [](Cond& c) { c.subject = 5, c.status = 5, c.rightSource = 2, c.rightSubject = 5, c.rightStatus = 5; })},
      {203, make(4, [](Cond& c) { c.status = 5; }), make(4, [](Cond& c) { c.status = 5; })},
      // Status condition 2: 6 and up moved below 210, except for the system.
      {209, make(5, [](Cond& c) { c.status = 6; }), make(5, [](Cond& c) { c.status = 7; })},
      {209, make(5, [](Cond& c) { c.subject = 2, c.status = 6; }), make(5, [](Cond& c) { c.subject = 5, c.status = 6; })},
      {210, make(5, [](Cond& c) { c.status = 6; }), make(5, [](Cond& c) { c.status = 6; })},
      // Distance condition: subject, display and drawing came in later.
      {656, make(7, [](Cond& c) { c.subject = 3, c.leftSource = 2; }), make(7, [](Cond& c) { c.rightSource = 1, c.rightSubject = 1; })},
      {657, make(7, [](Cond& c) { c.subject = 3, c.leftSource = 2; }), make(7, [](Cond& c) { c.subject = 3, c.rightSource = 1, c.rightSubject = 1; })},
      {745, make(7, [](Cond& c) { c.leftSource = 2; }), make(7, [](Cond& c) { c.leftSource = 2, c.rightSource = 1, c.rightSubject = 1; })},
      {746, make(7, [](Cond& c) { c.leftSource = 2; }), make(7, [](Cond& c) { c.leftSource = 2; })},
      // Targets 2 to 4 moved the system from 2 to 5.
      {700, make(4, [](Cond& c) { c.subject = 2, c.rightSubject = 4; }), make(4, [](Cond& c) { c.subject = 5, c.rightSubject = 7; })},
      {766, make(5, [](Cond& c) { c.subject = 1, c.rightSubject = 2; }), make(5, [](Cond& c) { c.subject = 1, c.rightSubject = 5; })},
      {766, make(3, [](Cond& c) { c.subject = 2; }), make(3, [](Cond& c) { c.subject = 2; })},
      {767, make(4, [](Cond& c) { c.subject = 2; }), make(4, [](Cond& c) { c.subject = 2; })},
      {809, Distinct(), Distinct()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " kind " << int{c.stored.kind});
    cEdCond cond;
    ASSERT_EQ(LoadBytes(cond, c.version, CondBytes(c.version, c.stored)), 1);
    ExpectEqual(Loaded(cond), c.loaded);
  }
}

TEST_F(CondRecords, FirstLayoutDropsTwoValues) {
  Cond stored;
  stored.kind = 1, stored.value = 42, stored.op = 3, stored.percent = 1, stored.shape = 2;
  const struct {
    int32_t version;
    uint8_t percent;
  } cases[] = {{100, 1}, {43, 1}, {42, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    cEdCond cond;
    ASSERT_EQ(LoadBytes(cond, c.version, CondBytes(c.version, stored)), 1);
    Cond expected;
    expected.kind = 1, expected.value = 42, expected.op = 3, expected.percent = c.percent;
    expected.shape = 2;
    ExpectEqual(Loaded(cond), expected);
  }
}

TEST_F(CondRecords, ConditionListReadsItsConditionsAfter765) {
  // Kinds no upgrade of these versions touches.
  Cond a = Distinct();
  a.kind = kCondCommonVar;
  Cond b;
  b.kind = 2, b.varIndex = 7, b.value = 3;
  const struct {
    int32_t version;
    size_t conds;
  } cases[] = {{764, 0}, {765, 0}, {766, 2}, {809, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    cCondList list;
    ASSERT_EQ(LoadBytes(list, c.version,
                        CondListBytes(c.version, 1, 1, {CondBytes(809, a), CondBytes(809, b)})),
              1);
    EXPECT_EQ(list.m_bEnabled, 1);
    EXPECT_EQ(list.m_nMode, 1);
    ASSERT_EQ(list.m_Conds.size(), c.conds);
    if (c.conds == 2) {
      ExpectEqual(Loaded(list.m_Conds[0]), a);
      ExpectEqual(Loaded(list.m_Conds[1]), b);
    }
  }
}

TEST_F(CondRecords, FreshListIsDisabledAndEmpty) {
  cCondList list;
  EXPECT_EQ(Hex(SavedBytes(list)), Hex(ByteWriter().i32(2).u8(0).u8(0).i32(0).i32(0).data()));
}

TEST_F(CondRecords, ConditionListRoundTrip) {
  cCondList list;
  list.m_bEnabled = 1;
  list.m_nMode = 1;
  list.m_Conds.resize(2);
  list.m_Conds[0].m_nKind = kCondDistance;
  list.m_Conds[0].m_nShape = 6;
  list.m_Conds[1].m_nKind = kCondStageVar;
  list.m_Conds[1].m_nValue = -5;
  cCondList loaded = RoundTrip(list);
  EXPECT_EQ(SavedBytes(loaded), SavedBytes(list));
  ASSERT_EQ(loaded.m_Conds.size(), 2u);
  EXPECT_EQ(loaded.m_Conds[0].m_nShape, 6);
  EXPECT_EQ(loaded.m_Conds[1].m_nValue, -5);
}

TEST_F(CondRecords, DamagedListsLoadAsDamaged) {
  const ByteWriter head = ByteWriter().i32(2).u8(1).u8(1).i32(0);
  const ByteWriter one = CondBytes(809, Distinct());
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"count 0x7FFFFFFF", ByteWriter(head).i32(0x7FFFFFFF).bytes(one.data())},
      {"count -1", ByteWriter(head).i32(-1).bytes(one.data())},
      {"count 2, one condition", ByteWriter(head).i32(2).bytes(one.data())},
      {"a condition cut short", ByteWriter(head).i32(1).bytes(one.truncated(3))},
      {"no count", head},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cCondList list;
    list.m_nMode = 1;
    list.m_Conds.resize(1);
    list.m_Conds[0].m_nValue = 77;
    EXPECT_EQ(LoadBytes(list, 809, c.bytes), 0);
    EXPECT_EQ(list.m_bEnabled, 0);
    ASSERT_EQ(list.m_Conds.size(), 1u);
    EXPECT_EQ(list.m_Conds[0].m_nValue, 77);
  }
}

}  // namespace
