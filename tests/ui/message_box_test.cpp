// The in-window message box: buttons, defaults and the ways to answer.
#include "ui/message_box.h"

#include <string>
#include <vector>

#include "core/msgbox.h"
#include "tests/ui/ui_fixture.h"
#include "ui/modal_loop.h"
#include "ui/ui_canvas.h"

namespace {

using msgbox::IDABORT;
using msgbox::IDIGNORE;
using msgbox::IDRETRY;
using msgbox::MB_ABORTRETRYIGNORE;
using msgbox::MB_DEFBUTTON2;
using msgbox::MB_DEFBUTTON3;
using msgbox::MB_RETRYCANCEL;

struct BoxType {
  const char* name;
  uint32_t type;
  std::vector<int32_t> buttons;
  int32_t escape;  // Escape's and the close button's answer
};

const BoxType kTypes[] = {
    {"ok", MB_OK, {IDOK}, IDOK},
    {"ok cancel", MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
    {"abort retry ignore", MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
    {"yes no cancel", MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
    {"yes no", MB_YESNO, {IDYES, IDNO}, IDNO},
    {"retry cancel", MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL},
};

using Box = UiFixture;

TEST_F(Box, ButtonsAndDefaultOfEveryType) {
  for (const BoxType& t : kTypes) {
    for (uint32_t def : {0u, MB_DEFBUTTON2, MB_DEFBUTTON3}) {
      SCOPED_TRACE(std::string(t.name) + " default " + std::to_string(def >> 8));
      const ui::DialogTemplate layout = ui::MessageBoxLayout("text", "caption", t.type | def);
      std::vector<int32_t> ids;
      int32_t marked = 0;
      for (const ui::DialogItemTemplate& item : layout.items) {
        if (item.kind != ui::ItemKind::kPushButton) continue;
        ids.push_back(item.id);
        if (item.style & ui::kDefaultButton) marked = item.id;
      }
      EXPECT_EQ(ids, t.buttons);
      // The default is the button the flag names, the first when there is
      // no such button.
      const size_t index = def >> 8;
      EXPECT_EQ(marked, t.buttons[index < t.buttons.size() ? index : 0]);
      // Enter answers with it.
      Drive("enter");
      EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", t.type | def), marked);
    }
  }
}

TEST_F(Box, EscapeAndTheCloseButtonAnswer) {
  const HWND main = CreateWindowHandle(nullptr);
  g_hMainWindow = main;
  for (const BoxType& t : kTypes) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(ui::EscapeAnswer(t.type), t.escape);
    Drive("escape");
    EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", t.type), t.escape);
    // Escape leaves the program alone; the window's close button answers
    // the same and then asks the main window to close.
    EXPECT_TRUE(WindowContext().queue.empty());
    Drive("close");
    EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", t.type), t.escape);
    ASSERT_EQ(WindowContext().queue.size(), 1u);
    EXPECT_EQ(WindowContext().queue.front().hwnd, main);
    EXPECT_EQ(WindowContext().queue.front().message, WM_CLOSE);
    WindowContext().queue.clear();
  }
  DestroyWindowHandle(main);
}

TEST_F(Box, KeysAndLettersChooseButtons) {
  struct Case {
    const char* keys;
    uint32_t type;
    int32_t answer;
  } cases[] = {
      {"right enter", MB_YESNOCANCEL, IDNO},  {"tab tab space", MB_YESNOCANCEL, IDCANCEL},
      {"shift+tab enter", MB_YESNO, IDNO},    {"n", MB_YESNO, IDNO},
      {"y", MB_YESNO | MB_DEFBUTTON2, IDYES}, {"r", MB_ABORTRETRYIGNORE, IDRETRY},
      {"i", MB_ABORTRETRYIGNORE, IDIGNORE},   {"x enter", MB_OKCANCEL, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Drive(c.keys);
    EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", c.type), c.answer);
  }
}

TEST_F(Box, TheMouseAnswersToo) {
  // The box is centred: its buttons lie on its bottom row; the close box is
  // at the right end of its title bar.
  const ui::DialogTemplate layout = ui::MessageBoxLayout("text", "caption", MB_YESNO);
  const int32_t left = (640 - layout.w - 6) / 2 + 3;
  const int32_t top = (480 - layout.h - 26) / 2 + 23;
  for (const ui::DialogItemTemplate& item : layout.items) {
    if (item.id != IDNO) continue;
    Drive("click:" + std::to_string(left + item.x + 5) + "," + std::to_string(top + item.y + 5));
    EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", MB_YESNO), IDNO);
  }
  const int32_t right = (640 + layout.w + 6) / 2;
  Drive("click:" + std::to_string(right - 12) + "," + std::to_string(top - 12));
  EXPECT_EQ(ui::MessageBoxInWindow("text", "caption", MB_OKCANCEL), IDCANCEL);
}

// In test mode a box is not drawn: the script answers it, and it is written
// to stderr and noted in ShownBoxes.
TEST_F(Box, TestModeAnswersFromTheScriptAndNotesTheBox) {
  Script({"no"});
  EXPECT_EQ(ui::MessageBoxInWindow("question", "caption", MB_YESNO), IDNO);
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].text, "question");
}

std::vector<uint32_t> g_boxSeen;
int32_t g_boxSeenWidth = 0, g_boxSeenHeight = 0;
// What the box's own window shows, as drawn.
void SeeBoxWindow(const ui::Canvas&) { hostwin::ReadBack(g_boxSeen, g_boxSeenWidth, g_boxSeenHeight); }
// The game window's frame with the box over it.
void SeeBoxInFrame(const ui::Canvas& frame) {
  g_boxSeen = frame.Pixels();
  g_boxSeenWidth = frame.Width();
  g_boxSeenHeight = frame.Height();
}

// With no game window open the box is drawn alone in a window of its own
// size, just as it looks in the game window.  Held open by the script's
// "wait" it waits for its answer as outside test mode; outside test mode
// where no one would see it (the dummy driver) it takes its safe answer.
TEST_F(Box, WithNoWindowItIsDrawnAloneAsInTheWindow) {
  const std::string text = "text\nand a second line", caption = "caption";
  const uint32_t type = MB_YESNO | MB_ICONQUESTION;
  ASSERT_FALSE(hostwin::IsOpen());
  Script({"wait"});
  std::vector<hostwin::Event> keys;
  std::string error;
  ASSERT_TRUE(testing_support::ParseKeyScript("n", keys, &error)) << error;
  std::vector<uint32_t> alone;
  {
    testing_support::ScriptedEvents events;
    events.queue.assign(keys.begin(), keys.end());
    ui::SetFrameObserver(&SeeBoxWindow);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui::MessageBoxInWindow(text, caption, type), IDNO);
    const std::string err = testing::internal::GetCapturedStderr();
    ui::SetFrameObserver(nullptr);
    EXPECT_NE(err.find("[box waits] caption: text\nand a second line\n"), std::string::npos) << err;
    EXPECT_NE(err.find("-> No\n"), std::string::npos) << err;
    alone = g_boxSeen;
  }
  EXPECT_FALSE(hostwin::IsOpen());  // its window went with it
  EXPECT_TRUE(msgbox::TestMode());
  ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
  EXPECT_EQ(msgbox::ShownBoxes()[0].answer, IDNO);
  const ui::DialogTemplate layout = ui::MessageBoxLayout(text, caption, type);
  const int32_t w = layout.w + 6, h = layout.h + 26;  // its frame and title bar
  ASSERT_EQ((std::vector<int32_t>{g_boxSeenWidth, g_boxSeenHeight}), (std::vector<int32_t>{w, h}));

  Drive("n");
  ui::SetFrameObserver(&SeeBoxInFrame);
  EXPECT_EQ(ui::MessageBoxInWindow(text, caption, type), IDNO);
  ui::SetFrameObserver(nullptr);
  ASSERT_EQ(g_boxSeenWidth, 640);
  const int32_t left = (640 - w) / 2, top = (480 - h) / 2;
  int32_t differ = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if ((alone[static_cast<size_t>(y * w + x)] & 0xFFFFFFu) !=
          (g_boxSeen[static_cast<size_t>((top + y) * 640 + left + x)] & 0xFFFFFFu))
        ++differ;
  EXPECT_EQ(differ, 0);
  hostwin::Close();

  // Outside test mode, on the dummy driver: not shown, the safe answer.
  msgbox::SetTestMode(false);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ui::MessageBoxInWindow(text, caption, type), IDNO);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Box not shown: [caption] text and a second line -> No"), std::string::npos)
      << err;
  EXPECT_FALSE(hostwin::IsOpen());
}

TEST_F(Box, InstalledBehindAppMesBox) {
  ui::InstallMessageBox();
  Drive("n");
  EXPECT_EQ(AppMesBox("text", "caption", MB_YESNO), IDNO);
  SetMesBoxHandler(nullptr);
}

}  // namespace
