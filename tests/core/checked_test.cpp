#include "core/checked.h"

#include "core/msgbox.h"
#include "tests/core/core_fixture.h"
#include "tests/support/utf8.h"

namespace {

using CheckedAccess = CoreFixture;

struct Sized {
  static constexpr int32_t kOriginalSize = 284;
  int64_t a, b;
};

TEST_F(CheckedAccess, InRangeIndexReturnsElementSilently) {
  std::vector<int32_t> one{42};
  EXPECT_EQ(&CheckedAt(one, 0), &one[0]);
  EXPECT_EQ(Report(), "");
  EXPECT_TRUE(TakePosted().empty());
}

TEST_F(CheckedAccess, BadIndexLogsPostsCloseAndFallsBackToElementZero) {
  struct Case {
    int32_t index;
    const char* line;
  };
  const Case cases[] = {{-1, "err V[-1] ( 3 , 4 )\r\n"},
                        {3, "err V[3] ( 3 , 4 )\r\n"},
                        {INT32_MIN, "err V[-2147483648] ( 3 , 4 )\r\n"}};
  std::vector<int32_t> v{7, 8, 9};
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(&CheckedAt(v, c.index), &v[0]);
    expected += c.line;
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  }
}

std::vector<std::string> g_hookedBadIndexLines;

TEST_F(CheckedAccess, TheHookSeesEachBadIndexAfterItIsReported) {
  g_hookedBadIndexLines.clear();
  SetBadIndexHook([](const std::string& line) { g_hookedBadIndexLines.push_back(line); });
  std::vector<int32_t> v{7};
  CheckedAt(v, 0);
  CheckedAt(v, 5);
  std::list<int32_t> l;
  CheckedListAt(l, -2);
  SetBadIndexHook(nullptr);
  CheckedAt(v, 6);
  EXPECT_EQ(g_hookedBadIndexLines,
            (std::vector<std::string>{"err V[5] ( 1 , 4 )", "err L[-2] ( 0 , 4 )"}));
  EXPECT_EQ(Report(), "err V[5] ( 1 , 4 )\r\nerr L[-2] ( 0 , 4 )\r\nerr V[6] ( 1 , 4 )\r\n");
}

TEST_F(CheckedAccess, EmptyVectorLogsThenThrows) {
  std::vector<int32_t> empty;
  EXPECT_THROW(CheckedAt(empty, 5), std::out_of_range);
  EXPECT_EQ(Report(), "err V[5] ( 0 , 4 )\r\n");
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  try {
    CheckedAt(empty, 0);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
  }
}

TEST_F(CheckedAccess, ElementSizesAreThoseOfThe32BitProgram) {
  std::vector<Sized> sized(1);
  std::vector<uint16_t> words(2);
  std::vector<void*> pointers(1);
  CheckedAt(sized, 1);
  CheckedAt(words, 2);
  CheckedAt(pointers, -3);
  EXPECT_EQ(Report(),
            "err V[1] ( 1 , 284 )\r\nerr V[2] ( 2 , 2 )\r\nerr V[-3] ( 1 , 4 )\r\n");
}

TEST_F(CheckedAccess, ListFallsBackToOneSharedDefaultElement) {
  std::list<int*> list{nullptr, nullptr};
  int x = 0;
  list.front() = &x;
  EXPECT_EQ(&CheckedListAt(list, 0), &list.front());
  EXPECT_EQ(&CheckedListAt(list, 1), &list.back());

  int*& first = CheckedListAt(list, 2);
  EXPECT_EQ(first, nullptr);
  int*& second = CheckedListAt(list, -1);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(Report(), "err L[2] ( 2 , 4 )\r\nerr L[-1] ( 2 , 4 )\r\n");
  EXPECT_EQ(TakePosted(), (std::vector<uint32_t>{WM_CLOSE, WM_CLOSE}));
}

TEST_F(CheckedAccess, FillWritesEveryElementAndIgnoresEmpty) {
  std::vector<int32_t> empty;
  CheckedFill(empty, 5);
  EXPECT_TRUE(empty.empty());
  std::vector<uint8_t> bytes(3, 1);
  CheckedFill(bytes, uint8_t{9});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 9, 9}));
  EXPECT_EQ(Report(), "");
}

TEST_F(CheckedAccess, DebugLogGetsTheLineWhenEnabled) {
  DebugLogInit(1, "EC_Game.txt");
  std::vector<int32_t> v{1};
  CheckedAt(v, 1);
  EXPECT_EQ(dir_.ReadFile("EC_Game.txt"), "err V[1] ( 1 , 4 )\r\n");
}

// What the fatal error box says for the error line `line`.
std::string FatalBoxText(const std::string& line) {
  return Utf8(u8"ゲームのデータに誤りがあるため終了します。\n") + line +
         Utf8(u8"\n詳しくは Report_Game.txt をご覧ください。");
}

TEST_F(CheckedAccess, ABadIndexShowsOneBoxNamingTheErrorAndTheReportBeforeTheClose) {
  std::vector<int32_t> v{7, 8, 9};
  std::list<int32_t> l{1};
  testing::internal::CaptureStderr();
  CheckedAt(v, 3);
  CheckedAt(v, -1);
  CheckedListAt(l, 4);
  const std::string err = testing::internal::GetCapturedStderr();
  // Test mode writes the box's text to stderr.
  EXPECT_NE(err.find(FatalBoxText("err V[3] ( 3 , 4 )")), std::string::npos) << err;
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].caption, Utf8(u8"エラー"));
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, FatalBoxText("err V[3] ( 3 , 4 )"));
  // Every error still reaches the report and asks for the close.
  EXPECT_EQ(Report(), "err V[3] ( 3 , 4 )\r\nerr V[-1] ( 3 , 4 )\r\nerr L[4] ( 1 , 4 )\r\n");
  EXPECT_EQ(TakePosted(), (std::vector<uint32_t>{WM_CLOSE, WM_CLOSE, WM_CLOSE}));

  // The next main window (the next run) shows its first error again.
  DestroyWindowHandle(g_hMainWindow);
  g_hMainWindow = CreateWindowHandle(nullptr);
  msgbox::ClearShownBoxes();
  CheckedListAt(l, -2);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, FatalBoxText("err L[-2] ( 1 , 4 )"));
}

// The messages waiting in the window's queue when the box was shown.
size_t g_nPostedAtFatalBox = 99;
int32_t CountPostedAtBox(const std::string&, const std::string&, uint32_t) {
  g_nPostedAtFatalBox = WindowContext().queue.size();
  return IDOK;
}

TEST_F(CheckedAccess, TheFatalBoxComesBeforeTheCloseRequest) {
  SetMesBoxHandler(&CountPostedAtBox);
  std::vector<int32_t> v{1};
  CheckedAt(v, 1);
  SetMesBoxHandler(nullptr);
  EXPECT_EQ(g_nPostedAtFatalBox, 0u);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

}  // namespace
