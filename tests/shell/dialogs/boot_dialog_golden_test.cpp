// The start-up dialog as the player first sees it: over the plain
// background of a window that has shown no frame yet (it comes before the
// drawing layer), opened on texture mode.  Compared with its golden image
// (tests/shell/dialogs/golden/boot_dialog.png).
#include <filesystem>

#include "platform/cp932_literal.h"
#include "project/boot_data.h"
#include "project/system_data.h"
#include "shell/dialogs/boot_dialog.h"
#include "tests/media/golden_image.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_group.h"
#include "ui/modal_loop.h"

namespace {

struct BootPicture {
  static inline std::vector<uint32_t> pixels;
  static void Observe(const ui::Canvas& frame) {
    if (pixels.empty()) pixels = frame.Pixels();
  }
};

class BootDialogGolden : public UiFixture {
 protected:
  void TearDown() override {
    ui::SetFrameObserver(nullptr);
    g_BootData = cBootData();
    g_SystemData.strTitle.clear();
    UiFixture::TearDown();
  }
};

TEST_F(BootDialogGolden, TheDialogBeforeTheFirstFrame) {
  g_BootData = cBootData();
  g_SystemData.strTitle = "デモ"_sj;
  BootPicture::pixels.clear();
  ui::SetFrameObserver(&BootPicture::Observe);
  Drive("");  // the window's close button at once: the dialog is cancelled
  cBootDialog dialog(nullptr, g_WindowList);
  EXPECT_EQ(dialog.DoModal(), 0);
  ASSERT_EQ(BootPicture::pixels.size(), 640u * 480u);
  ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", "boot_dialog",
                 BootPicture::pixels, 640, 480);
}

}  // namespace
