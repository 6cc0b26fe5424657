#include "core/report.h"

#include "core/msgbox.h"
#include "core/record_file.h"
#include "platform/cp932_literal.h"
#include "tests/core/core_fixture.h"
#include "tests/support/utf8.h"

namespace {

using RunReport = CoreFixture;

TEST_F(RunReport, AppendBeforeOpenWritesNothing) {
  ReportClose();
  EXPECT_EQ(ReportPrintf("App : ver %s", "809"), 0);
  EXPECT_EQ(ReportPrintfDebug("x"), 0);
  EXPECT_EQ(Report(), "");
}

TEST_F(RunReport, OpenTruncatesAndLinesEndInCrLf) {
  EXPECT_EQ(ReportPrintf("App : ver %s", "809"), 1);
  EXPECT_EQ(ReportWriteBlock("a\nb\n"), 1);
  EXPECT_EQ(Report(), "App : ver 809\r\na\r\nb\r\n");
  ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
  EXPECT_EQ(Report(), "");
}

TEST_F(RunReport, OpenFailsWhereTheFileCannotBeCreated) {
  EXPECT_EQ(ReportOpen("missing\\folder\\Report_Game.txt"), 0);
  // The earlier report stays in use.
  EXPECT_EQ(ReportPrintf("still"), 1);
  EXPECT_EQ(Report(), "still\r\n");
}

// A path the host file service refuses fails as a missing file does, with
// a line of its own, once per path; a save there is also told as not
// written.
TEST_F(RunReport, RefusedPathsAreReported) {
  EXPECT_EQ(RecordFileOpenRead("..\\x%s.dat"), nullptr);
  EXPECT_EQ(RecordFileOpenRead("..\\x%s.dat"), nullptr);
  EXPECT_EQ(RecordFileOpenWrite("C:\\x.dat"), nullptr);
  EXPECT_EQ(RecordFileOpenRead("missing.dat"), nullptr);
  EXPECT_EQ(Report(),
            "Path ..\\x%s.dat : refused, outside the game folder\r\n"
            "Path C:\\x.dat : refused, a drive name\r\n"
            "Save C:\\x.dat : not written (its path is refused)\r\n");
}

TEST_F(RunReport, PercentInDataIsWrittenAsText) {
  const std::string name = "data\\%s%d%n.stg4_809";
  ReportPrintf("%s", name.c_str());
  ReportPrintfDebug("%s%s", name.c_str(), " の読み込みに失敗！"_sj);
  ReportPrintfBox("%s", name.c_str());
  const std::string line = name + "\r\n";
  EXPECT_EQ(Report(), line + name + " の読み込みに失敗！\r\n"_sj + line);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, "data\\%s%d%n.stg4_809");
}

TEST_F(RunReport, BoxAndDebugFormsAreCutAt1023BytesOnACharacterBoundary) {
  DebugLogInit(1, "EC_Game.txt");
  std::string sjis = "a";
  for (int i = 0; i < 600; ++i) sjis += "あ"_sj;  // 1201 bytes
  ReportPrintfDebug("%s", sjis.c_str());
  const std::string expected = sjis.substr(0, 1023) + "\r\n";  // 'a' + 511 characters
  EXPECT_EQ(Report(), expected);
  EXPECT_EQ(dir_.ReadFile("EC_Game.txt"), expected);
}

TEST_F(RunReport, BoxFormShowsAnErrorBox) {
  ReportPrintfBox("%s%s", "data\\WorldMap.dat", " のロードに失敗！"_sj);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].caption, Utf8(u8"エラー"));
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, Utf8(u8"data\\WorldMap.dat のロードに失敗！"));
}

TEST_F(RunReport, DebugLogOffWritesNothingButCloseIsStillPosted) {
  EXPECT_EQ(DebugLogPrintf("x %d", 1), 0);
  DebugLogPrintfClose(g_hMainWindow, "fatal %d", 2);
  EXPECT_EQ(dir_.ReadFile("EC_Game.txt"), "");
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

TEST_F(RunReport, AFatalErrorToldByItsTextIsReportedAndShownBeforeTheClose) {
  DebugLogPrintfClose(g_hMainWindow, "fatal %d", 3);
  EXPECT_EQ(dir_.ReadFile("Report_Game.txt"), "fatal 3\r\n");
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text,
            Utf8(u8"ゲームのデータに誤りがあるため終了します。\nfatal 3\n"
                 u8"詳しくは Report_Game.txt をご覧ください。"));
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

TEST_F(RunReport, DebugLogFirstWriteTruncatesLaterWritesAppend) {
  dir_.WriteFile("EC_Game.txt", "old run\r\n");
  DebugLogInit(1, "EC_Game.txt");
  EXPECT_EQ(DebugLogWrite("one"), 1);
  EXPECT_EQ(DebugLogPrintf("two %d", 2), 1);
  DebugLogPrintfClose(g_hMainWindow, "three");
  EXPECT_EQ(dir_.ReadFile("EC_Game.txt"), "one\r\ntwo 2\r\nthree\r\n");
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

}  // namespace
