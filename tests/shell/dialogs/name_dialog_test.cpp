// The name-entry dialog: what it binds, the three-character limit counted
// in characters, the old name offered selected, and OK as the only writer.
#include "shell/dialogs/name_dialog.h"

#include <algorithm>
#include <string>

#include "engine/state/game_state.h"
#include "platform/cp932_literal.h"
#include "platform/window.h"
#include "platform/window_records.h"
#include "project/option_data.h"
#include "project/system_ini.h"
#include "scene/scene_manager.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_group.h"
#include "ui/dialog_items.h"
#include "ui/dialog_view.h"
#include "ui/ui_theme.h"
#include "ui/widget_edit.h"

namespace {

// The dialog as the window runs it, with what its creation left behind.
class WatchedNameDialog : public cNameDialog {
 public:
  WatchedNameDialog() : cNameDialog(nullptr, g_WindowList) {}
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cNameDialog::OnCreate(wParam, lParam);
    auto* edit = static_cast<ui::Edit*>(View()->Find(kNameDialogEdit));
    shown = edit->Text();
    selStart = edit->SelStart();
    selEnd = edit->SelEnd();
    focused = View()->Focus() == edit;
    label = GetDlgItemTextA(GetHandle(), kNameDialogLabel);
    if (clearEdit) edit->SetText("");  // as Delete on the selected name
  }
  bool clearEdit = false;
  std::string shown, label;
  int32_t selStart = -1, selEnd = -1;
  bool focused = false;
};

class NameDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    g_OptionData.strRankingName = "aaa";
    g_SceneManager.m_nTitleItem = kTitleOption;
  }
  void TearDown() override {
    g_lpSceneGame = nullptr;
    g_SceneManager.m_nTitleItem = kTitleNewGame;
    g_OptionData.strRankingName = "aaa";
    g_SystemIni.English = 0;
    UiFixture::TearDown();
  }
};

// あ い う え: two bytes each.
const std::string kNameA = "\x82\xA0", kNameI = "\x82\xA2", kNameU = "\x82\xA4";

struct NameCase {
  const char* name;
  std::string old;
  std::string answer;  // the test script's item
  std::string stored;  // the bound name afterwards
};

TEST_F(NameDialogTest, KeepsThreeCharactersAndWritesOnlyOnOk) {
  const NameCase cases[] = {
      {"single-byte cut to three", "aaa", "text:ABCD", "ABC"},
      {"three double-byte keep six bytes", "aaa", Utf8(u8"text:あいうえ"), kNameA + kNameI + kNameU},
      {"mixed, never half a character", "aaa", Utf8(u8"text:abあい"), "ab" + kNameA},
      {"old double-byte name cut whole", "あいうえ"_sj, "ok", kNameA + kNameI + kNameU},
      {"old mixed name cut whole", "aあいう"_sj, "ok", "a" + kNameA + kNameI},
      {"ok keeps the old name", "xyz", "ok", "xyz"},
      {"ok with an empty edit", "xyz", "clear", ""},
      {"closing changes nothing", "xyz", "cancel", "xyz"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_OptionData.strRankingName = c.old;
    const bool clear = c.answer == "clear";
    Script({clear ? "ok" : c.answer});
    testing::internal::CaptureStderr();
    WatchedNameDialog dialog;
    dialog.clearEdit = clear;
    dialog.DoModal();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_OptionData.strRankingName, c.stored);
  }
}

TEST_F(NameDialogTest, ShowsTheOldNameSelectedInTheFocusedEdit) {
  Script({"cancel"});
  testing::internal::CaptureStderr();
  WatchedNameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(dialog.shown, "aaa");
  EXPECT_TRUE(dialog.focused);
  EXPECT_EQ(dialog.selStart, 0);
  EXPECT_EQ(dialog.selEnd, 3);
  EXPECT_EQ(dialog.label, "登録名(3文字まで)"_sj);
  g_SystemIni.English = 1;
  Script({"cancel"});
  testing::internal::CaptureStderr();
  WatchedNameDialog english;
  english.DoModal();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(english.label, "     Name");
}

TEST_F(NameDialogTest, BindsByTheTitleItem) {
  cGameState game;
  game.m_strRankName = "old";
  struct BindCase {
    int32_t titleItem;
    bool gameScene;
    bool option, game;  // which name the dialog binds
  };
  const BindCase cases[] = {
      {kTitleOption, true, true, false},
      {kTitleOption, false, true, false},
      {3, true, false, true},
      {3, false, false, false},
  };
  for (const BindCase& c : cases) {
    SCOPED_TRACE(c.titleItem * 10 + (c.gameScene ? 1 : 0));
    g_SceneManager.m_nTitleItem = c.titleItem;
    g_lpSceneGame = c.gameScene ? &game : nullptr;
    g_OptionData.strRankingName = "aaa";
    game.m_strRankName = "old";
    Script({"text:new"});
    testing::internal::CaptureStderr();
    cNameDialog dialog(nullptr, g_WindowList);
    EXPECT_EQ(dialog.Bound(), c.option ? &g_OptionData.strRankingName
                              : c.game ? &game.m_strRankName
                                       : nullptr);
    EXPECT_EQ(dialog.DoModal(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_OptionData.strRankingName, c.option ? "new" : "aaa");
    EXPECT_EQ(game.m_strRankName, c.game ? "new" : "old");
  }
}

// The dialog's items in the frame, as made.
class PlacedNameDialog : public cNameDialog {
 public:
  PlacedNameDialog() : cNameDialog(nullptr, g_WindowList) {}
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cNameDialog::OnCreate(wParam, lParam);
    const RECT w = GetWindowRect();
    clientX = w.left + FrameLeft();
    clientY = w.top + FrameTop();
    ok = View()->Find(IDC_OK)->Bounds().Moved(clientX, clientY);
    label = View()->Find(kNameDialogLabel)->Bounds().Moved(clientX, clientY);
  }
  int32_t clientX = 0, clientY = 0;
  ui::Rect ok, label;
};

// Making the dialog moves the pointer to its position plus (80, 65) in
// Windows dialog pixels, the same in a window and in full screen (the
// frame's corner is the main window's): the same spot of our layout, on
// the label just above OK (345, 293 in the frame).  Whatever name it binds, and in test mode written out.
TEST_F(NameDialogTest, MakingItMovesThePointerAboveOk) {
  cGameState game;
  for (const int32_t item : {kTitleOption, kTitleFreePlay}) {
    for (cGameState* scene : {&game, static_cast<cGameState*>(nullptr)}) {
      SCOPED_TRACE(item * 10 + (scene != nullptr ? 1 : 0));
      g_SceneManager.m_nTitleItem = item;
      g_lpSceneGame = scene;
      hostwin::ClearPointerWarps();
      Script({"cancel"});
      testing::internal::CaptureStderr();
      PlacedNameDialog dialog;
      const hostwin::PointerWarp warp = hostwin::LastPointerWarp();
      EXPECT_EQ(warp.count, 1);
      EXPECT_EQ(warp.frameX, 345);
      EXPECT_EQ(warp.frameY, 293);
      EXPECT_FALSE(warp.moved);
      dialog.DoModal();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(err.rfind("[pointer] 345,293\n", 0), 0u) << err;
      EXPECT_EQ(hostwin::LastPointerWarp().count, 1);
      EXPECT_EQ(dialog.clientX, kNameDialogX + ui::kBorder);
      EXPECT_EQ(dialog.clientY, kNameDialogY + ui::kBorder + ui::kCaptionHeight);
      EXPECT_TRUE(dialog.label.Contains(345, 293));
      EXPECT_FALSE(dialog.ok.Contains(345, 293));
      EXPECT_EQ(dialog.ok.x < 345 && 345 < dialog.ok.Right() && 293 < dialog.ok.y, true);
    }
  }

  // The window's own coordinates: the frame pixel as shown, in a window
  // and scaled in full screen.
  g_SceneManager.m_nTitleItem = kTitleOption;
  g_lpSceneGame = nullptr;
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    Drive("");
    ASSERT_TRUE(hostwin::SetFullScreen(full));
    hostwin::ClearPointerWarps();
    PlacedNameDialog shown;
    const hostwin::PointerWarp warp = hostwin::LastPointerWarp();
    EXPECT_TRUE(warp.moved);
    EXPECT_EQ(warp.frameX, 345);
    EXPECT_EQ(warp.frameY, 293);
    int32_t w = 0, h = 0;
    ASSERT_TRUE(hostwin::GetClientSize(w, h));
    const double scale = std::min(w / 640.0, h / 480.0);
    EXPECT_EQ(warp.windowX == 345 && warp.windowY == 293, !full);
    EXPECT_NEAR(warp.windowX, (w - 640 * scale) / 2 + 345.5 * scale, scale);
    EXPECT_NEAR(warp.windowY, (h - 480 * scale) / 2 + 293.5 * scale, scale);
    EXPECT_EQ(shown.DoModal(), 0);  // the script's end closes it
  }
}

}  // namespace
