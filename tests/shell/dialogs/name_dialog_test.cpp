// The name-entry dialog: what it binds, the three-character limit counted
// in characters, the old name offered selected, and OK as the only writer.
#include "shell/dialogs/name_dialog.h"

#include <string>

#include "engine/state/game_state.h"
#include "platform/cp932_literal.h"
#include "project/option_data.h"
#include "project/system_ini.h"
#include "scene/scene_manager.h"
#include "tests/support/utf8.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_group.h"
#include "ui/dialog_items.h"
#include "ui/dialog_view.h"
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
    g_SceneManager.m_nTitleItem = kNameDialogOptionItem;
  }
  void TearDown() override {
    g_lpSceneGame = nullptr;
    g_SceneManager.m_nTitleItem = 0;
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
      {kNameDialogOptionItem, true, true, false},
      {kNameDialogOptionItem, false, true, false},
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

}  // namespace
