#include "core/run_end.h"

#include <gtest/gtest.h>

namespace {

TEST(RunEnd, EachEndHasItsExitStatus) {
  const struct {
    RunEnd end;
    int32_t status;
  } cases[] = {
      {RunEnd::kUserClosed, 0},     {RunEnd::kFramesDone, 0}, {RunEnd::kCloseGoesOn, 0},
      {RunEnd::kStartCancelled, 0}, {RunEnd::kSecondStartNo, 0}, {RunEnd::kFailure, 1},
      {RunEnd::kBadOptions, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ExitStatus(c.end), c.status) << static_cast<int>(c.end);
}

TEST(RunEnd, AFailureOutweighsTheClosesAroundIt) {
  ForgetClosesTaken();
  EXPECT_EQ(ClosesTaken(), RunEnd::kUserClosed);
  NoteCloseTaken(RunEnd::kFramesDone);
  NoteCloseTaken(RunEnd::kCloseGoesOn);
  EXPECT_EQ(ClosesTaken(), RunEnd::kFramesDone);
  NoteCloseTaken(RunEnd::kFailure);
  NoteCloseTaken(RunEnd::kUserClosed);
  EXPECT_EQ(ClosesTaken(), RunEnd::kFailure);
  ForgetClosesTaken();
  EXPECT_EQ(ClosesTaken(), RunEnd::kUserClosed);
  EXPECT_EQ(GraverEnd(RunEnd::kSecondStartNo, RunEnd::kUserClosed), RunEnd::kSecondStartNo);
  EXPECT_EQ(GraverEnd(RunEnd::kFailure, RunEnd::kBadOptions), RunEnd::kBadOptions);
}

TEST(RunEnd, ACloseWithoutAReasonIsTheUsers) {
  EXPECT_EQ(CloseReasonOf(0), RunEnd::kUserClosed);
  EXPECT_EQ(CloseReasonOf(static_cast<uintptr_t>(RunEnd::kFailure)), RunEnd::kFailure);
  EXPECT_EQ(CloseReasonOf(1000), RunEnd::kUserClosed);
}

}  // namespace
