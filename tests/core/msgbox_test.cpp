#include "core/msgbox.h"

#include "platform/cp932_literal.h"
#include "platform/host_faults.h"
#include "tests/core/core_fixture.h"
#include "tests/support/utf8.h"

namespace {

using MessageBoxes = CoreFixture;

TEST_F(MessageBoxes, ErrorBoxHasTheErrorCaptionAndOk) {
  EXPECT_EQ(ErrorBoxF("%s %s", "bmp\\a.bmp", "読み込み失敗！"_sj), IDOK);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].caption, Utf8(u8"エラー"));
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"bmp\\a.bmp 読み込み失敗！"));
  EXPECT_EQ(msgbox::ShownBoxes()[0].type, MB_OK);
}

TEST_F(MessageBoxes, ScriptedAnswersThenDefaults) {
  msgbox::SetScriptedAnswers({IDNO});
  EXPECT_EQ(AppMesBox("q", "c", MB_YESNO), IDNO);
  EXPECT_EQ(AppMesBox("q", "c", MB_YESNO), IDYES);
  EXPECT_EQ(AppMesBox("q", "c", MB_YESNO | msgbox::MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(AppMesBox("q", "c", MB_OKCANCEL), IDOK);
}

TEST_F(MessageBoxes, ItemsThatNameNoButtonGiveTheDefault) {
  // The dialogs take items of their own from the same script.
  msgbox::SetScriptedItems({"text:abc", "no", "file:x"});
  EXPECT_EQ(AppMesBox("q", "c", MB_YESNO), IDYES);
  EXPECT_EQ(AppMesBox("q", "c", MB_YESNO), IDNO);
  std::string item;
  ASSERT_TRUE(msgbox::TakeScriptedItem(item));
  EXPECT_EQ(item, "file:x");
  EXPECT_FALSE(msgbox::TakeScriptedItem(item));
  EXPECT_EQ(msgbox::AnswerFromName("retry"), msgbox::IDRETRY);
  EXPECT_EQ(std::string(msgbox::AnswerName(IDCANCEL)), "cancel");
}

TEST_F(MessageBoxes, ABoxThatCannotBeShownTakesTheSafeAnswer) {
  const struct {
    uint32_t type;
    int32_t answer;
    const char* label;
  } cases[] = {
      {MB_OK, IDOK, "OK"},
      {MB_OKCANCEL, IDCANCEL, "Cancel"},
      {msgbox::MB_ABORTRETRYIGNORE | msgbox::MB_DEFBUTTON2, msgbox::IDABORT, "Abort"},
      {MB_YESNOCANCEL, IDCANCEL, "Cancel"},
      {MB_YESNO, IDNO, "No"},
      {msgbox::MB_RETRYCANCEL, IDCANCEL, "Cancel"},
  };
  host::FailMessageBoxes(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Neither the default button nor a scripted answer is taken.
    msgbox::SetScriptedAnswers({msgbox::DefaultAnswer(c.type)});
    const std::string before = Report();
    testing::internal::CaptureStderr();
    EXPECT_EQ(AppMesBox("消しますか？\n全部"_sj, "確認"_sj, c.type), c.answer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Utf8(u8"Box not shown: [確認] 消しますか？ 全部 -> ") + c.label + "\n");
    EXPECT_EQ(Report().substr(before.size()), std::string("Box not shown: [") + "確認"_sj + "] " +
                                                  "消しますか？ 全部"_sj + " -> " + c.label + "\r\n");
  }
  host::ClearFaults();
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

TEST_F(MessageBoxes, DebugBoxOnlyWhileTheDebugLogIsOn) {
  EXPECT_EQ(DebugErrorBoxF("x %d", 1), 0);
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
  DebugLogInit(1, "EC_Game.txt");
  EXPECT_EQ(DebugErrorBoxF("x %d", 1), IDOK);
  EXPECT_EQ(msgbox::ShownBoxes().size(), 1u);
}

TEST_F(MessageBoxes, OutOfMemoryShowsTheBoxAndClosesTheWindow) {
  OutOfMemoryExit();
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"メモリが不足しています！"));
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

TEST_F(MessageBoxes, AHandlerTakesOverOnceTheWindowDraws) {
  static std::string seen;
  SetMesBoxHandler([](const std::string& text, const std::string&, uint32_t) -> int32_t {
    seen = text;
    return IDCANCEL;
  });
  EXPECT_EQ(AppMesBox("drawn", "c", MB_OKCANCEL), IDCANCEL);
  SetMesBoxHandler(nullptr);
  EXPECT_EQ(seen, "drawn");
  EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

}  // namespace
