#include "core/load_stop.h"

#include <csignal>
#include <string>

#include "core/event_pump.h"
#include "core/record.h"
#include "platform/close_signal.h"
#include "tests/core/core_fixture.h"
#include "tests/core/record_fixtures.h"
#include "tests/support/byte_writer.h"

namespace {

class LoadStop : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    hostsig::InstallCloseSignalHandler();
    Settle();
  }
  void TearDown() override {
    Settle();
    CoreFixture::TearDown();
  }
  // No close waits and no load stands stopped.
  void Settle() {
    hostsig::TakeCloseRequest();
    WindowContext().queue.clear();
    ForgetLoadStop();
  }

  // A ListRecord file of `children` records: far more than are read
  // between two looks for a close.
  static std::string ManyChildren(int32_t children) {
    ByteWriter w;
    w.i32(809).i32(1).i16(6).i32(0).i32(children);
    for (int32_t i = 0; i < children; ++i)
      w.i32(2).i32(i).bytes("\x01\x02\x03").i32(2).str("").str("");
    w.i32(0);
    return w.data();
  }
};

// Each way a close is asked for stops a long record file inside a scope,
// which then loads nothing; the close's reason is kept for the start to end
// with.  Outside a scope the same file loads whole, also once a picture or
// a sound has stopped for the close, and after the pump has run (it takes
// the close) loads go on again.
TEST_F(LoadStop, EachCloseStopsALongRecordFileInsideAScopeOnly) {
  dir_.WriteFile("long.dat", ManyChildren(10000));
  struct Case {
    const char* label;
    void (*ask)();
    RunEnd reason;
  };
  const Case cases[] = {
      {"a signal", [] { std::raise(SIGTERM); }, RunEnd::kUserClosed},
      {"a posted close", [] { PostCloseRequest(RunEnd::kFailure); }, RunEnd::kFailure},
      {"the window's close", [] { PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0); },
       RunEnd::kUserClosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Settle();
    c.ask();
    {
      ListRecord whole;
      EXPECT_EQ(LoadRecordFile(whole, "long.dat"), 1);
      EXPECT_EQ(whole.children.size(), 10000u);
      EXPECT_FALSE(LoadStoppedForClose());
      EXPECT_TRUE(CloseStopsLoad());  // as a picture's reader asks, anywhere
      ListRecord after;
      EXPECT_EQ(LoadRecordFile(after, "long.dat"), 1);
      EXPECT_EQ(after.children.size(), 10000u);
    }
    const cLoadStopScope mayStop;
    ListRecord r;
    r.nTag = -3;
    EXPECT_EQ(LoadRecordFile(r, "long.dat"), 0);
    EXPECT_EQ(r.nTag, -3);
    EXPECT_TRUE(r.children.empty());
    RunEnd reason = RunEnd::kFramesDone;
    EXPECT_TRUE(LoadStoppedForClose(&reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(CloseStopsLoad());
    Settle();
    EXPECT_EQ(LoadRecordFile(r, "long.dat"), 1);
    EXPECT_EQ(r.children.size(), 10000u);
  }
}

// Without a close a scope changes nothing; the pump forgets a stop.
TEST_F(LoadStop, NoCloseNoStopAndThePumpForgetsOne) {
  const cLoadStopScope mayStop;
  EXPECT_FALSE(CloseStopsLoad());
  EXPECT_FALSE(LoadStoppedForClose());
  std::raise(SIGINT);
  EXPECT_TRUE(CloseStopsLoad());
  EXPECT_TRUE(LoadStoppedForClose());
  PumpEvents();  // takes the request: a close posted to the main window
  EXPECT_EQ(TakePosted(), (std::vector<uint32_t>{WM_CLOSE}));
  EXPECT_FALSE(LoadStoppedForClose());
  EXPECT_FALSE(CloseStopsLoad());
}

}  // namespace
