// The start-up dialog and start-up's drawing-mode step: what the dialog
// shows and binds, the Boot.dat it writes on start, the English texts, and
// when start-up asks at all.
#include "shell/dialogs/boot_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/cp932_literal.h"
#include "platform/display_area.h"
#include "platform/window.h"
#include "platform/window_records.h"
#include "project/boot_data.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "shell/app_init.h"
#include "tests/support/byte_writer.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_group.h"
#include "ui/dialog_items.h"
#include "ui/dialog_view.h"
#include "ui/ui_theme.h"

namespace {

// The dialog as start-up runs it, with the texts its creation left.
class WatchedBootDialog : public cBootDialog {
 public:
  WatchedBootDialog() : cBootDialog(nullptr, g_WindowList) {}
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cBootDialog::OnCreate(wParam, lParam);
    caption = GetText();
    for (uint16_t id : {kBootDialogStart, kBootDialogCancel, kBootDialogGroup, kBootDialogTexture,
                        kBootDialogSurface, kBootDialogNote, kBootDialogNoAsk})
      texts.push_back(GetDlgItemTextA(GetHandle(), id));
  }
  std::string caption;
  std::vector<std::string> texts;
};

std::string BootBytes(int32_t drawMode, int32_t noAsk) {
  return ByteWriter().i32(809).i32(2).i32(drawMode).i32(noAsk).i32(0).data();
}

class BootDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    dir_.MakeDir("user_data");
    g_BootData = cBootData();
    g_SystemIni = SYSTEMINI{};
    g_SystemData.strTitle = "ゲーム"_sj;
  }
  void TearDown() override {
    g_BootData = cBootData();
    g_SystemIni = SYSTEMINI{};
    g_SystemData.strTitle.clear();
    hostwin::ClearFakeFrame();
    UiFixture::TearDown();
  }
  std::string BootFile() const { return dir_.ReadFile("user_data/Boot.dat"); }
};

TEST_F(BootDialogTest, StartSavesTheChoiceAndCancelChangesNothing) {
  const struct {
    std::vector<std::string> answers;
    int32_t result;
    std::string file;  // Boot.dat afterwards, "" none
  } cases[] = {
      {{}, 1, BootBytes(1, 0)},  // the default button
      {{"press:1003", "press:1004", "ok"}, 1, BootBytes(0, 1)},
      {{"press:1004", "press:1004", "press:1002", "ok"}, 1, BootBytes(1, 0)},
      {{"press:1003", "press:1004", "cancel"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.size());
    std::remove((dir_.path() + "/user_data/Boot.dat").c_str());
    g_BootData = cBootData();
    Script(c.answers);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AskDrawingMode(), c.result);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(BootFile(), c.file);
    if (c.result == 0) {
      EXPECT_EQ((std::vector<int32_t>{g_BootData.nDrawMode, g_BootData.bNoAsk}),
                (std::vector<int32_t>{1, 0}));
    }
  }
}

TEST_F(BootDialogTest, OpensOnTheLastChoiceUnderTheGamesTitle) {
  g_BootData.nDrawMode = 0;
  g_BootData.bNoAsk = 1;
  Script({"cancel"});
  testing::internal::CaptureStderr();
  WatchedBootDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 0);
  const std::string line = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dialog.caption, "ゲーム"_sj);
  EXPECT_NE(line.find(Utf8(u8"( ) Direct3D | (*) DirectDraw")), std::string::npos) << line;
  EXPECT_NE(line.find(Utf8(u8"[x] 次回からこのダイアログを表示しない")), std::string::npos) << line;
}

// Start-up opens its window untitled; the dialog shown in it names it and
// brings it to the middle of the display from wherever it stood.
TEST_F(BootDialogTest, ItsWindowHasTheGamesTitleAndIsCentred) {
  std::string error;
  if (!hostwin::IsOpen()) {
    ASSERT_TRUE(hostwin::Open("", false, &error)) << error;
  }
  hostwin::SetTitle("");
  hostdisplay::Area area;
  ASSERT_TRUE(hostdisplay::UsableArea(area));
  hostwin::SetPosition(area.x, area.y);
  Script({"cancel"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(AskDrawingMode(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(hostwin::Title(), "ゲーム"_sj);
  const hostwin::Placement p = hostwin::LastPlacement();
  EXPECT_EQ((std::vector<int32_t>{p.x, p.y}),
            (std::vector<int32_t>{area.x + (area.width - p.width) / 2,
                                  area.y + (area.height - p.height) / 2}));
  int32_t x = 0, y = 0;
  ASSERT_TRUE(hostwin::GetPosition(x, y));
  EXPECT_EQ((std::vector<int32_t>{x, y}), (std::vector<int32_t>{p.x, p.y}));
}

TEST_F(BootDialogTest, EnglishTextsAllButTheModeNames) {
  const std::vector<std::string> japanese = {
      "ゲーム開始"_sj, "ゲーム中止"_sj, "描画モード"_sj, "Direct3D", "DirectDraw",
      "詳細な設定は環境設定ファイル「System.ini」で行って下さい。"_sj,
      "次回からこのダイアログを表示しない"_sj};
  const std::vector<std::string> english = {"Start",
                                            "Cancel",
                                            "Drawing mode",
                                            "Direct3D",
                                            "DirectDraw",
                                            "Configure the detail settings at \"System.ini\".",
                                            "Do not ask this dialog again"};
  for (int32_t on : {0, 1}) {
    SCOPED_TRACE(on);
    g_SystemIni.English = on;
    Script({"cancel"});
    testing::internal::CaptureStderr();
    WatchedBootDialog dialog;
    dialog.DoModal();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialog.texts, on != 0 ? english : japanese);
  }
}

// The dialog's start button and client corner in the frame, as made.
class PlacedBootDialog : public cBootDialog {
 public:
  PlacedBootDialog() : cBootDialog(nullptr, g_WindowList) {}
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cBootDialog::OnCreate(wParam, lParam);
    const RECT w = GetWindowRect();
    clientX = w.left + FrameLeft();
    clientY = w.top + FrameTop();
    start = View()->Find(kBootDialogStart)->Bounds().Moved(clientX, clientY);
    check = View()->Find(kBootDialogNoAsk)->Bounds().Moved(clientX, clientY);
  }
  int32_t clientX = 0, clientY = 0;
  ui::Rect start, check;
};

// Making the dialog's window moves the pointer to its corner plus (181, 198)
// in Windows dialog pixels: onto the start button, at the same spot of our
// larger layout (373, 332 in the frame; those pixels taken as they stand,
// 314, 302, would miss it).  With no window open the move is only
// recorded; in test mode it is also written out.
TEST_F(BootDialogTest, MakingItMovesThePointerOntoTheStartButton) {
  hostwin::ClearPointerWarps();
  Script({"cancel"});
  testing::internal::CaptureStderr();
  PlacedBootDialog dialog;
  EXPECT_EQ(hostwin::LastPointerWarp().count, 0);  // not before its window is made
  EXPECT_EQ(dialog.DoModal(), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("[pointer] 373,332\n", 0), 0u) << err;
  hostwin::PointerWarp warp = hostwin::LastPointerWarp();
  EXPECT_EQ((std::vector<int32_t>{warp.count, warp.frameX, warp.frameY}),
            (std::vector<int32_t>{1, 373, 332}));
  EXPECT_FALSE(warp.moved);
  EXPECT_EQ(dialog.clientX, kBootDialogX + ui::kBorder);
  EXPECT_EQ(dialog.clientY, kBootDialogY + ui::kBorder + ui::kCaptionHeight);
  EXPECT_TRUE(dialog.start.Contains(373, 332));
  EXPECT_FALSE(dialog.start.Contains(kBootDialogX + 181, kBootDialogY + 198));
  EXPECT_FALSE(dialog.check.Contains(kBootDialogX + 181, kBootDialogY + 198));

  // With the window open the pointer itself moves, there also in full
  // screen, where the frame is scaled to the screen.  The window, framed
  // by a window manager, stood in the display's corner before the dialog
  // centred it: the pointer lands on the start button where the window
  // stands at last, on the screen as in the window.
  hostdisplay::Area area;
  hostwin::FakeFrame(hostwin::Frame{20, 1, 1, 1}, 0);
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    Drive("");
    ASSERT_TRUE(hostdisplay::UsableArea(area));
    ASSERT_TRUE(hostwin::SetFullScreen(full));
    hostwin::SetPosition(area.x, area.y);
    hostwin::ClearPointerWarps();
    PlacedBootDialog shown;
    EXPECT_EQ(shown.DoModal(), 0);  // the script's end closes it
    warp = hostwin::LastPointerWarp();
    EXPECT_EQ((std::vector<int32_t>{warp.count, warp.frameX, warp.frameY}),
              (std::vector<int32_t>{1, 373, 332}));
    EXPECT_TRUE(warp.moved);
    int32_t w = 0, h = 0;
    ASSERT_TRUE(hostwin::GetClientSize(w, h));
    const double scale = std::min(w / 640.0, h / 480.0);
    EXPECT_EQ(warp.windowX == 373 && warp.windowY == 332, !full);
    EXPECT_NEAR(warp.windowX, (w - 640 * scale) / 2 + 373.5 * scale, scale);
    EXPECT_NEAR(warp.windowY, (h - 480 * scale) / 2 + 332.5 * scale, scale);
    if (!full) {
      const hostwin::Placement p = hostwin::LastPlacement();
      EXPECT_EQ((std::vector<int32_t>{p.x, p.y}),
                (std::vector<int32_t>{area.x + (area.width - p.width) / 2,
                                      area.y + (area.height - p.height) / 2}));
      EXPECT_EQ((std::vector<int32_t>{warp.screenX, warp.screenY}),
                (std::vector<int32_t>{p.x + 1 + 373, p.y + 20 + 332}));
    }
  }
}

// Start-up's step: asked only for Direct3D of 2 or more without the
// no-ask flag; a cancel ends the start with no box.
TEST_F(BootDialogTest, StartUpAsksOnlyWhenTheModeIsOpen) {
  const struct {
    int32_t direct3D;
    std::string bootFile;  // "" none
    std::vector<std::string> answers;
    bool asked, started;
    int32_t direct3DAfter;
  } cases[] = {
      {2, "", {"ok"}, true, true, 1},
      {2, "", {"press:1003", "ok"}, true, true, 0},
      {3, BootBytes(0, 0), {"ok"}, true, true, 0},  // opens on the last choice
      {2, BootBytes(0, 1), {"cancel"}, false, true, 0},
      {2, BootBytes(1, 1), {"cancel"}, false, true, 1},
      {2, "", {"cancel"}, true, false, 2},
      {1, "", {"cancel"}, false, true, 1},
      {0, BootBytes(1, 0), {"cancel"}, false, true, 0},
      {-1, "", {"cancel"}, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direct3D * 10 + static_cast<int32_t>(c.answers.size()));
    std::remove((dir_.path() + "/user_data/Boot.dat").c_str());
    if (!c.bootFile.empty()) dir_.WriteFile("user_data/Boot.dat", c.bootFile);
    g_BootData = cBootData();
    g_SystemIni.Direct3D = c.direct3D;
    Script(c.answers);
    msgbox::ClearShownBoxes();
    hostwin::ClearPointerWarps();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChooseDrawingMode(), c.started);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("[dialog]") != std::string::npos, c.asked) << err;
    EXPECT_EQ(hostwin::LastPointerWarp().count, c.asked ? 1 : 0);
    EXPECT_EQ(g_SystemIni.Direct3D, c.direct3DAfter);
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
  }
}

}  // namespace
