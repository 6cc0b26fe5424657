#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/anim_seq.h"

namespace {

using Table = std::vector<std::vector<cAnimStep>>;

cAnimSeq Make(const Table& table) {
  cAnimSeq seq;
  seq.SetTable(&table);
  seq.Start(0, 1);
  return seq;
}

std::vector<int32_t> Ticks(cAnimSeq& seq, int n) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(seq.Tick());
  return out;
}

struct TickCase {
  const char* name;
  Table table;
  std::vector<int32_t> frames;
  int32_t endStep;
};

TEST(AnimSeqTest, TicksThroughTables) {
  const std::vector<TickCase> cases = {
      {"loop", {{{5, 3, 0}, {6, 3, 0}, {-2, 0, 0}}}, {5, 5, 6, 6, 6, 5, 5}, 0},
      {"stay", {{{5, 2, 0}, {-1, 0, 0}}}, {5, 5, 5, 5, 5}, 0},
      {"jump", {{{5, 1, 0}, {-3, 1, 0}}, {{7, 9, 0}, {-2, 0, 0}}}, {7, 7, 7}, 0},
      // Mended reads: an animation of only its end step stays on it.
      {"only loop step", {{{-2, 0, 1}}}, {-2, -2, -2}, 0},
      {"only stay step", {{{-1, 0, 0}}}, {-1, -1}, 0},
      // A jump to a missing animation stays on the jump step.
      {"jump to missing", {{{5, 1, 0}, {-3, 9, 0}}}, {-3, -3, -3}, 1},
      // Codes below -3 come back as they stand.
      {"end code", {{{5, 1, 0}, {-4, 0, 0}}}, {-4, -4}, 1},
  };
  for (const TickCase& c : cases) {
    cAnimSeq seq = Make(c.table);
    EXPECT_EQ(Ticks(seq, static_cast<int>(c.frames.size())), c.frames) << c.name;
    EXPECT_EQ(seq.m_nStep, c.endStep) << c.name;
  }
}

TEST(AnimSeqTest, SetTableKeepsEachArrayUpToItsEndStep) {
  const Table table = {{{1, 1, 0}, {-2, 0, 0}, {99, 1, 0}}, {{-1, 0, 0}}};
  cAnimSeq seq;
  seq.SetTable(&table);
  ASSERT_EQ(seq.m_Table.size(), 2u);
  EXPECT_EQ(seq.m_Table[0].size(), 2u);
  EXPECT_EQ(seq.m_Table[1].size(), 1u);
  seq.SetTable(nullptr);
  EXPECT_EQ(seq.m_Table.size(), 2u);
}

// Sequencers given the same steps (up to the end steps) share one table,
// and so do their copies; other steps make a table of their own.
TEST(AnimSeqTest, SameStepsShareOneTable) {
  const Table table = {{{1, 1, 0}, {-2, 0, 0}}, {{4, 2, 1}, {-1, 0, 0}}};
  const Table withTail = {{{1, 1, 0}, {-2, 0, 0}, {7, 7, 0}}, {{4, 2, 1}, {-1, 0, 0}}};
  const Table other = {{{1, 1, 0}, {-2, 0, 0}}, {{4, 2, 0}, {-1, 0, 0}}};
  cAnimSeq a;
  cAnimSeq b;
  cAnimSeq c;
  a.SetTable(&table);
  b.SetTable(&withTail);
  c.SetTable(&other);
  EXPECT_EQ(&a.m_Table[0], &b.m_Table[0]);
  EXPECT_NE(&a.m_Table[0], &c.m_Table[0]);
  EXPECT_EQ(c.m_Table[1][0].nFlag, 0);
  const cAnimSeq copy = a;
  EXPECT_EQ(&copy.m_Table[1], &a.m_Table[1]);
  b.SetTable(&other);
  EXPECT_EQ(&b.m_Table[0], &c.m_Table[0]);
  EXPECT_EQ(Ticks(a, 3), (std::vector<int32_t>{1, 1, 1}));
}

TEST(AnimSeqTest, FlaggedStepRefusesStartWithoutForceAndChangeKeepsPosition) {
  cAnimSeq seq = Make({{{5, 3, 1}, {-2, 0, 0}}, {{8, 3, 0}, {-2, 0, 0}}});
  EXPECT_EQ(seq.Start(1, 0), 0);
  EXPECT_EQ(seq.m_nAnime, 0);
  EXPECT_EQ(seq.Start(1, 1), 1);
  EXPECT_EQ(seq.m_nAnime, 1);
  seq.Tick();
  EXPECT_EQ(seq.Change(1, 0), 1);
  EXPECT_EQ(seq.m_nTick, 1);
  cAnimSeq empty;
  EXPECT_EQ(empty.Tick(), 0);
  EXPECT_EQ(empty.GetFrame(), 0);
}

}  // namespace
