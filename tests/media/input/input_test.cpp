// The record's own state: direction numbers, history rings, run lists and
// the two menu filters.
#include "media/input/input.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

TEST(InputRecord, StartsWithEmptyRingsAndRunListsOfThirtyTwo) {
  const cInput in;
  ASSERT_EQ(in.m_DirRuns.size(), 10u);
  ASSERT_EQ(in.m_ButtonRuns.size(), 9u);
  for (const auto* lists : {&in.m_DirRuns, &in.m_ButtonRuns})
    for (const std::vector<INPUTRUN>& list : *lists) {
      ASSERT_EQ(list.size(), 32u);
      for (const INPUTRUN& r : list) EXPECT_EQ(r.bOn + r.nFrames, 0);
    }
  EXPECT_EQ(in.m_nRingPos[0] + in.m_nRingPos[1], 0);
  EXPECT_EQ(in.m_nJoyRetry[0], 0);
  EXPECT_EQ(g_Input.size(), 1u);
}

TEST(InputRecord, DirectionNumbersPutLeftBeforeRightAndUpBeforeDown) {
  const struct {
    uint16_t word;
    int32_t num;
  } table[] = {{0, 5}, {1, 4}, {2, 6}, {3, 4},  {4, 2},  {8, 8},     {12, 2},
               {5, 1}, {9, 7}, {6, 3}, {10, 9}, {15, 1}, {0xFFF0, 5}};
  for (const auto& row : table) EXPECT_EQ(cInput::GetDirNum(row.word), row.num) << row.word;
}

cInput Recorded(const std::vector<int16_t>& dirWords) {
  cInput in;
  for (int16_t w : dirWords) {
    in.m_wDir = w;
    in.RecordHistory();
  }
  return in;
}

TEST(InputHistory, LooksBackThroughRunsOfFrames) {
  const cInput in = Recorded({0, 0, 1, 1, 1, 2});
  const struct {
    int32_t back;
    int16_t value;
  } table[] = {{0, 2},  {1, 1},      {3, 1},
               {4, 0},  {5, 0},      {6, 2},  // further back than the ring holds: the newest again
               {-1, 2}, {INT_MAX, 2}};
  for (const auto& row : table) EXPECT_EQ(in.GetHistory(0, row.back), row.value) << row.back;
  EXPECT_EQ(in.GetHistory(1, 0), 0);
  EXPECT_EQ(in.GetHistory(2, 0), 0);
}

TEST(InputHistory, AButtonHeldSinceBeforeAClearIsNoFreshPress) {
  const struct {
    const char* name;
    std::vector<int16_t> buttons;  // recorded after the clear
    int16_t oneBack;
  } table[] = {
      {"held through the clear", {1}, 1},
      {"released, then pressed", {0, 1}, 0},
      {"held two frames", {1, 1}, 1},
  };
  for (const auto& row : table) {
    cInput in;
    in.m_wButton = 1;
    in.RecordHistory();
    in.ClearHistory();
    for (int16_t b : row.buttons) {
      in.m_wButton = b;
      in.RecordHistory();
    }
    EXPECT_EQ(in.GetHistory(1, 1), row.oneBack) << row.name;
  }
}

TEST(InputHistory, TheRingKeepsThirtyTwoRunsAndCountsStopAtTheTop) {
  std::vector<int16_t> words;
  for (int16_t w = 1; w <= 33; ++w) words.push_back(w);
  cInput in = Recorded(words);
  EXPECT_EQ(in.m_nRingPos[0], 1);  // 33 changes after the empty start
  EXPECT_EQ(in.GetHistory(0, 31), 2);
  EXPECT_EQ(in.GetHistory(0, 32), 33);  // word 1 was overwritten: the newest

  in.m_DirRing[1].nFrames = INT_MAX;
  in.RecordHistory();
  EXPECT_EQ(in.m_DirRing[1].nFrames, INT_MAX);
}

using OnFrames = std::pair<int32_t, int32_t>;  // on, frames

std::vector<OnFrames> Front(const std::vector<INPUTRUN>& list, size_t n) {
  std::vector<OnFrames> out;
  for (size_t i = 0; i < n && i < list.size(); ++i) out.emplace_back(list[i].bOn, list[i].nFrames);
  return out;
}
OnFrames RunOf(const INPUTRUN& r) { return {r.bOn, r.nFrames}; }

TEST(InputRuns, EachListFollowsItsStateNewestRunFirst) {
  cInput in;
  for (int16_t dir : {0, 0, 3}) {
    in.m_wDir = dir;
    in.m_wButton = static_cast<int16_t>(dir == 3 ? 0x81 : 0);
    in.UpdateEvents();
  }
  const struct {
    const char* name;
    const std::vector<INPUTRUN>& list;
    std::vector<OnFrames> front;
  } table[] = {
      {"no direction", in.m_DirRuns[0], {{0, 1}, {1, 2}, {0, 0}}},
      {"left only", in.m_DirRuns[1], {{0, 3}, {0, 0}}},
      {"right only", in.m_DirRuns[2], {{0, 3}, {0, 0}}},
      {"down-right", in.m_DirRuns[8], {{0, 3}, {0, 0}}},
      {"any direction", in.m_DirRuns[9], {{1, 1}, {0, 2}, {0, 0}}},
      {"no button", in.m_ButtonRuns[0], {{0, 1}, {1, 2}, {0, 0}}},
      {"button 1", in.m_ButtonRuns[1], {{1, 1}, {0, 2}, {0, 0}}},
      {"button 2", in.m_ButtonRuns[2], {{0, 3}, {0, 0}}},
      {"button 8", in.m_ButtonRuns[8], {{1, 1}, {0, 2}, {0, 0}}},
  };
  for (const auto& row : table) {
    EXPECT_EQ(row.list.size(), 32u) << row.name;
    EXPECT_EQ(Front(row.list, row.front.size()), row.front) << row.name;
  }
}

TEST(InputRuns, ListsStayAtThirtyTwoAndResetToEmptyRuns) {
  cInput in;
  for (int i = 0; i < 40; ++i) {
    in.m_wDir = static_cast<int16_t>(i % 2);
    in.UpdateEvents();
  }
  ASSERT_EQ(in.m_DirRuns[1].size(), 32u);
  EXPECT_EQ(RunOf(in.m_DirRuns[1].front()), OnFrames(1, 1));  // i = 39
  EXPECT_EQ(RunOf(in.m_DirRuns[1].back()), OnFrames(0, 1));   // i = 8: older runs dropped

  in.m_DirRuns[3].front().nFrames = INT_MAX;
  in.UpdateEvents();  // word 1 again: list 3 (up) stays off
  EXPECT_EQ(in.m_DirRuns[3].front().nFrames, INT_MAX);

  in.m_ButtonRuns[4].clear();
  in.ResetEvents();
  for (const auto* lists : {&in.m_DirRuns, &in.m_ButtonRuns})
    for (const std::vector<INPUTRUN>& list : *lists) {
      ASSERT_EQ(list.size(), 32u);
      EXPECT_EQ(RunOf(list.front()), OnFrames(0, 0));
    }
}

// The frames (1 = the first of the hold) on which a held word passes.
std::vector<int32_t> PassingFrames(cInput& in, const std::vector<int16_t>& words) {
  std::vector<int32_t> passed;
  for (size_t i = 0; i < words.size(); ++i) {
    in.m_wDir = words[i];
    in.ApplyRepeat();
    if (in.m_wDir != 0) passed.push_back(static_cast<int32_t>(i) + 1);
  }
  return passed;
}

TEST(InputRepeat, AHeldDirectionPassesFirstThenAfterTheDelayThenEveryInterval) {
  const struct {
    const char* name;
    int32_t delay, interval;
    std::vector<int16_t> words;
    std::vector<int32_t> passes;
  } table[] = {
      {"left held", 18, 6, std::vector<int16_t>(31, 1), {1, 19, 25, 31}},
      {"up held", 18, 6, std::vector<int16_t>(31, 4), {1, 19, 25, 31}},
      {"short delay", 2, 3, std::vector<int16_t>(7, 8), {1, 4, 7}},
      {"interval never set", 3, 0, std::vector<int16_t>(6, 2), {1, 4, 5, 6}},
      {"released and pressed", 18, 6, {1, 1, 0, 1}, {1, 4}},
      {"left to right", 18, 6, {1, 2, 2}, {1, 2}},
  };
  for (const auto& row : table) {
    cInput in;
    in.SetRepeat(row.delay, row.interval);
    EXPECT_EQ(PassingFrames(in, row.words), row.passes) << row.name;
  }
}

TEST(InputRepeat, EachAxisKeepsItsOwnCount) {
  cInput in;
  in.SetRepeat(18, 6);
  std::vector<int16_t> words(19, 1);                       // left from frame 1
  for (size_t i = 5; i < words.size(); ++i) words[i] = 5;  // up joins on frame 6
  std::vector<int16_t> seen;
  for (int16_t w : words) {
    in.m_wDir = w;
    in.ApplyRepeat();
    seen.push_back(in.m_wDir);
  }
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[5], 4);   // up passes at once, left is held back
  EXPECT_EQ(seen[18], 1);  // left's 19th frame, up's 14th
}

TEST(InputRepeat, TheCountKeepsItsBeatAtTheTopOfItsRange) {
  cInput in;
  in.SetRepeat(18, 6);
  in.m_wDirTrail = 1;
  in.m_nRepeatH = INT_MAX - 13;  // a multiple of 6, so frame k counts k past one
  std::vector<int32_t> passes = PassingFrames(in, std::vector<int16_t>(24, 1));
  EXPECT_EQ(passes, (std::vector<int32_t>{6, 12, 18, 24}));
  EXPECT_GT(in.m_nRepeatH, 0);
}

TEST(InputLatch, APressPassesOnceUntilEveryMaskedButtonIsReleased) {
  const struct {
    const char* name;
    uint16_t mask;
    std::vector<int16_t> held;
    std::vector<int16_t> passed;
  } table[] = {
      {"button 2 joins button 1", 0, {1, 3, 3, 2, 0, 2, 2}, {1, 0, 0, 0, 0, 2, 0}},
      {"both at once", 0, {3, 3, 0}, {3, 0, 0}},
      {"unmasked buttons always pass", 3, {9, 9, 8, 8, 1}, {9, 8, 8, 8, 1}},
      {"button 8 in mask 0", 0, {128, 128, 0, 128}, {128, 0, 0, 128}},
  };
  for (const auto& row : table) {
    cInput in;
    std::vector<int16_t> passed;
    for (int16_t b : row.held) {
      in.m_wButton = b;
      in.LatchButtons(row.mask);
      passed.push_back(in.m_wButton);
    }
    EXPECT_EQ(passed, row.passed) << row.name;
  }
}

}  // namespace
