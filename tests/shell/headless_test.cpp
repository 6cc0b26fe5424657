#include "shell/headless.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/timer.h"
#include "project/save_data_slots.h"
#include "tests/support/scripted_events.h"

namespace {

TEST(Headless, HashesThePictureBytesOnly) {
  // No pixel: the FNV-1a offset basis.
  EXPECT_EQ(HashFrame(nullptr, 0, 0, 0), 0xcbf29ce484222325ull);
  // One black pixel is three zero bytes; the spare byte changes nothing.
  const uint32_t black = 0x00000000u, spare = 0xFF000000u;
  EXPECT_EQ(HashFrame(&black, 1, 1, 1), HashFrame(&spare, 1, 1, 1));
  EXPECT_EQ(HashFrame(&black, 1, 1, 1), 0xd94d12186c0f2fb7ull);  // FNV-1a of "\0\0\0"
  // Only the picture of a pitched surface counts.
  const std::vector<uint32_t> a = {1, 2, 99, 3, 4, 77}, b = {1, 2, 55, 3, 4, 66};
  EXPECT_EQ(HashFrame(a.data(), 2, 2, 3), HashFrame(b.data(), 2, 2, 3));
  EXPECT_NE(HashFrame(a.data(), 3, 2, 3), HashFrame(b.data(), 3, 2, 3));
}

TEST(Headless, TheVirtualClockMovesOnlyBySleepsAndTheDateIsFixed) {
  InstallVirtualClock();
  EXPECT_EQ(timeGetTime(), 0u);
  Sleep(16);
  Sleep(1);
  EXPECT_EQ(timeGetTime(), 17u);
  {
    // A wait for a due time goes there at once, looking at the events once.
    testing_support::ScriptedEvents events;
    SleepToward(50);
    EXPECT_EQ(timeGetTime(), 50u);
    EXPECT_EQ(events.polls, 1);
  }
  SYSTEMTIME t;
  GetLocalTime(t);
  EXPECT_EQ(t.wYear, 2000);
  EXPECT_EQ(t.wMonth, 1);
  EXPECT_EQ(t.wDay, 1);
  EXPECT_EQ(t.wHour, 0);
  UninstallVirtualClock();
}

}  // namespace
