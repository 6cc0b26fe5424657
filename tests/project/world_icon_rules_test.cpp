#include "project/world_icon_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

namespace {

class FakeProgress : public cWorldProgress {
 public:
  std::set<int32_t> flags;
  std::map<int32_t, int32_t> variables;
  int32_t total = 0;

  bool IsFlagSet(int32_t flag) const override { return flags.count(flag) != 0; }
  int32_t GetVariable(int32_t number) const override {
    const auto it = variables.find(number);
    return it == variables.end() ? 0 : it->second;
  }
  int32_t GetStageTotal() const override { return total; }
};

TEST(WorldIconRules, ComparisonTable) {
  struct Case {
    int32_t op, v, n;
    bool holds;
  };
  const Case cases[] = {
      {0, 3, 3, true},   {0, 3, 4, false},  {1, 3, 4, true},  {1, 3, 3, false},
      {2, 3, 3, true},   {2, 2, 3, false},  {3, 3, 3, true},  {3, 4, 3, false},
      {4, 4, 3, true},   {4, 3, 3, false},  {5, 2, 3, true},  {5, 3, 3, false},
      {2, -5, -6, true}, {5, -7, -6, true},
      // Multiples of n by the absolute value of v; n 0 always passes 6 and
      // never passes 7.
      {6, 9, 3, true},   {6, -9, 3, true},  {6, 10, 3, false}, {6, 9, -3, true},
      {6, 0, 5, true},   {6, 7, 0, true},   {7, 10, 3, true},  {7, 9, 3, false},
      {7, -10, 3, true}, {7, 7, 0, false},  {7, 0, 0, false},
      // The most negative value, whose absolute value has no 32-bit form.
      {6, INT_MIN, -1, true}, {7, INT_MIN, -1, false}, {6, INT_MIN, 2, true},
      {6, INT_MIN, 3, false}, {7, INT_MIN, INT_MIN, false},
      // Unknown operators never hold.
      {8, 0, 0, false},  {-1, 0, 0, false}, {INT_MAX, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.op << " " << c.v << " " << c.n);
    EXPECT_EQ(WorldCondHolds(c.op, c.v, c.n), c.holds);
  }
}

cWorldEntry Entry(int32_t needFlag, int32_t var, int32_t op, int32_t value, int32_t total) {
  cWorldEntry e;
  e.nNeedFlag = needFlag;
  e.nCondVar = var;
  e.nCondOp = op;
  e.nCondValue = value;
  e.nNeedTotal = total;
  return e;
}

TEST(WorldIconRules, ActiveEntryIsTheFirstWhoseConditionsHold) {
  FakeProgress progress;
  progress.flags = {4};
  progress.variables = {{2, 10}};
  progress.total = 50;
  struct Case {
    const char* label;
    cWorldEntry entry;
    bool active;
  };
  const Case cases[] = {
      {"nothing needed", Entry(0, 0, 0, 0, 0), true},
      {"flag set", Entry(4, 0, 0, 0, 0), true},
      {"flag not set", Entry(5, 0, 0, 0, 0), false},
      {"flag below 1 needs nothing", Entry(-5, 0, 0, 0, 0), true},
      {"variable test holds", Entry(0, 2, 2, 10, 0), true},
      {"variable test fails", Entry(0, 2, 4, 10, 0), false},
      {"variable 0 skips the test", Entry(0, 0, 8, 99, 0), true},
      {"total reached", Entry(0, 0, 0, 0, 50), true},
      {"total not reached", Entry(0, 0, 0, 0, 51), false},
      {"negative total", Entry(0, 0, 0, 0, -1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(IsEntryActive(c.entry, progress), c.active);
  }

  cWorldIcon icon;
  icon.vEntry = {Entry(5, 0, 0, 0, 0), Entry(0, 2, 0, 10, 0), Entry(0, 0, 0, 0, 0)};
  EXPECT_EQ(GetActiveEntry(&icon, progress), &icon.vEntry[1]);
  progress.variables[2] = 11;
  EXPECT_EQ(GetActiveEntry(&icon, progress), &icon.vEntry[2]);
  progress.flags.insert(5);
  EXPECT_EQ(GetActiveEntry(&icon, progress), &icon.vEntry[0]);
  icon.vEntry.resize(1);
  progress.flags.clear();
  EXPECT_EQ(GetActiveEntry(&icon, progress), nullptr);
  icon.vEntry.clear();
  EXPECT_EQ(GetActiveEntry(&icon, progress), nullptr);
  EXPECT_EQ(GetActiveEntry(nullptr, progress), nullptr);
}

TEST(WorldIconRules, ClearedAndPassable) {
  FakeProgress progress;
  cWorldEntry e;
  e.nClearFlag = 7;
  EXPECT_FALSE(IsCleared(e, progress));
  EXPECT_FALSE(CanPass(&e, progress));
  e.bPassThrough = 1;
  EXPECT_TRUE(CanPass(&e, progress));
  e.bPassThrough = 0;
  progress.flags = {7};
  EXPECT_TRUE(IsCleared(e, progress));
  EXPECT_TRUE(CanPass(&e, progress));
  EXPECT_FALSE(CanPass(nullptr, progress));
}

}  // namespace
