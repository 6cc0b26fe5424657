// Boxes and dialogs drawn over the last presented frame, compared pixel for
// pixel with their golden images (tests/media/golden/dialog_*.png).
#include "core/frame_timing.h"
#include "platform/cp932_literal.h"
#include "tests/media/draw/blit_helpers.h"
#include "tests/media/golden_image.h"
#include "tests/media/media_fixture.h"
#include "tests/support/scripted_events.h"
#include "tests/support/utf8.h"
#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/file_dialog.h"
#include "ui/modal_loop.h"
#include "ui/widget_edit.h"

namespace {

// The first picture a dialog's loop shows; Escape once it has been seen.
struct FirstPicture {
  static inline std::vector<uint32_t> pixels;
  static void Observe(const ui::Canvas& frame) {
    if (pixels.empty()) pixels = frame.Pixels();
  }
};

class NameEntry : public cDialog {
 public:
  explicit NameEntry(std::string& name) : name_(name) {
    Setup(102, nullptr, nullptr);
    SetStoredPos(240, 220);
  }
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    edit_.Create(this, 1003, &name_, 4, 3, true, true);
    AddControl(&edit_);
    UpdateControls();
    View()->SetFocus(View()->Find(1003));
    static_cast<ui::Edit*>(View()->Find(1003))->SetSel(0, -1);
  }

 private:
  std::string& name_;
  cEditBox edit_;
};

class DialogGolden : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    ResetFrameTiming();
    std::string error;
    ASSERT_TRUE(hostwin::Open("golden", false, &error)) << error;
    ASSERT_TRUE(Init(Mode::kSurface, true, 640, 480));
    // A frame behind the dialogs: bands of colour.
    Paint(&g_DDBackBuffer, [](int32_t x, int32_t y) {
      return 0xFF000000u | uint32_t((x / 40) * 16) << 16 | uint32_t((y / 30) * 16) << 8 | 0x50u;
    });
    PresentFrame(60, 0);
    FirstPicture::pixels.clear();
    ui::SetFrameObserver(&FirstPicture::Observe);
    msgbox::SetTestMode(false);
    events_.next = [](hostwin::Event& e) {
      if (FirstPicture::pixels.empty()) return false;
      e = hostwin::Event{};
      e.kind = hostwin::Event::Kind::kKeyDown;
      e.virtualKey = 0x1B;  // Escape
      return true;
    };
  }
  void TearDown() override {
    ui::SetFrameObserver(nullptr);
    msgbox::SetTestMode(true);
    MediaFixture::TearDown();
    hostwin::Close();
  }
  testing_support::ScriptedEvents events_;
};

TEST_F(DialogGolden, TheBoxOverTheFrame) {
  int32_t answer = 0;
  ASSERT_EQ(DDMesBox("ステージファイル data\\stg4\\a.stg4_809 が破損しています！\n続けますか？"_sj,
                     "確認"_sj, msgbox::MB_YESNO | msgbox::MB_ICONQUESTION, &answer),
            1);
  EXPECT_EQ(answer, msgbox::IDNO);
  ExpectGolden("dialog_box", FirstPicture::pixels, 640, 480);
}

TEST_F(DialogGolden, TheNameEntryDialog) {
  std::string name = "aaa";
  NameEntry d(name);
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_EQ(name, "aaa");
  ExpectGolden("dialog_name_entry", FirstPicture::pixels, 640, 480);
}

TEST_F(DialogGolden, TheFileChooser) {
  dir_.MakeDir("data");
  dir_.MakeDir("data/stg4");
  dir_.MakeDir("data/stg4/old");
  for (const char* name : {"data/stg4/stage1.stg4_809", "data/stg4/boss.stg4_809",
                           "data/stg4/run.rpl4_809", "data/stg4/notes.txt"})
    Write(name, "x");
  Write(Utf8(u8"data/stg4/ソ面.stg4_809"), "x");
  std::string path;
  EXPECT_EQ(OpenFileDialog(0, path, 260, "data\\stg4\\", "ステージファイルの読み込み"_sj,
                           "StageFile ( *.stg4_*;*.rpl4_* )", "stg4_*;rpl4_*", 0, nullptr),
            0);
  ExpectGolden("dialog_chooser", FirstPicture::pixels, 640, 480);
}

}  // namespace
