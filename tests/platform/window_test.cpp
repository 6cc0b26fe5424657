#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/cp932_literal.h"
#include "platform/virtual_keys.h"

namespace {

// Runs under SDL's dummy video driver (set by ctest).
class GameWindow : public ::testing::Test {
 protected:
  void TearDown() override { hostwin::Close(); }
  std::vector<uint32_t> frame_ =
      std::vector<uint32_t>(hostwin::kFrameWidth * hostwin::kFrameHeight, 0);
};

TEST_F(GameWindow, OpensActiveShowsFramesAndCloses) {
  std::string error;
  ASSERT_TRUE(hostwin::Open("テスト"_sj, false, &error)) << error;
  EXPECT_TRUE(hostwin::IsOpen());
  EXPECT_EQ(hostwin::VideoDriverName(), "dummy");
  EXPECT_FALSE(hostwin::RendererName().empty());
  EXPECT_FALSE(hostwin::IsFullScreen());

  hostwin::Event e;
  ASSERT_TRUE(hostwin::PollEvent(e));
  EXPECT_EQ(e.kind, hostwin::Event::Kind::kActivate);
  EXPECT_FALSE(hostwin::PollEvent(e));

  // Alpha is not transparency: a frame whose alpha bytes are 0 shows.
  for (size_t i = 0; i < frame_.size(); ++i) frame_[i] = i % 640 < 320 ? 0x00FF8000u : 0xFF0000FFu;
  EXPECT_TRUE(hostwin::Present(frame_.data()));
  std::vector<uint32_t> shown;
  int32_t w = 0, h = 0;
  ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  EXPECT_EQ(shown[0] & 0xFFFFFF, 0xFF8000u);
  EXPECT_EQ(shown[479 * 640 + 639] & 0xFFFFFF, 0x0000FFu);

  EXPECT_TRUE(hostwin::Open("again", false, &error));  // only the title changes
  hostwin::Close();
  EXPECT_FALSE(hostwin::IsOpen());
  EXPECT_FALSE(hostwin::Present(frame_.data()));
  EXPECT_FALSE(hostwin::PollEvent(e));
  EXPECT_EQ(hostwin::VideoDriverName(), "");
}

TEST_F(GameWindow, FullScreenFillsTheDesktopAndCanBeLeft) {
  std::string error;
  ASSERT_TRUE(hostwin::Open("full", true, &error)) << error;
  EXPECT_TRUE(hostwin::IsFullScreen());
  for (uint32_t& p : frame_) p = 0xFFFFFFFFu;
  EXPECT_TRUE(hostwin::Present(frame_.data()));
  std::vector<uint32_t> shown;
  int32_t w = 0, h = 0;
  ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
  EXPECT_GE(w, 640);
  EXPECT_GE(h, 480);
  EXPECT_EQ(shown[static_cast<size_t>(h / 2) * w + w / 2] & 0xFFFFFF, 0xFFFFFFu);  // scaled up
  EXPECT_TRUE(hostwin::SetFullScreen(false));
  EXPECT_FALSE(hostwin::IsFullScreen());
}

TEST(GameWindowKeys, SdlKeycodesMapToWindowsVirtualKeys) {
  const struct {
    int32_t keycode;
    uint32_t vk;
  } table[] = {
      {'a', 'A'},         {'z', 'Z'},          {'0', '0'},          {'9', '9'},
      {27, VK_ESCAPE},    {13, VK_RETURN},     {' ', VK_SPACE},     {8, VK_BACK},
      {0x40000050, VK_LEFT}, {0x4000004F, VK_RIGHT}, {0x40000052, VK_UP}, {0x40000051, VK_DOWN},
      {0x4000003A, VK_F1}, {0x40000045, VK_F1 + 11}, {0x40000062, VK_NUMPAD0},
      {0x4000005D, VK_NUMPAD0 + 5}, {0x400000E1, VK_SHIFT}, {0x400000E4, VK_CONTROL},
      {0x400000E2, VK_MENU}, {',', VK_OEM_COMMA}, {0x40000100, 0},  {'A', 0},
  };
  for (const auto& row : table)
    EXPECT_EQ(hostwin::VirtualKeyOf(row.keycode), row.vk) << std::hex << row.keycode;
}

TEST_F(GameWindow, TypedTextAndCompositionsArriveAsEvents) {
  std::string error;
  ASSERT_TRUE(hostwin::Open("text", false, &error)) << error;
  hostwin::Event e;
  while (hostwin::PollEvent(e)) {
  }
  // Off while the game runs, on for a text field.
  EXPECT_FALSE(hostwin::TextInputActive());
  hostwin::StartTextInput(10, 20, 1, 16);
  EXPECT_TRUE(hostwin::TextInputActive());
  ASSERT_TRUE(hostwin::PushTextEditing("\xE3\x81\x8B", 1, 0));  // か
  ASSERT_TRUE(hostwin::PushTextInput("\xE3\x80\x9C"));          // U+301C
  ASSERT_TRUE(hostwin::PollEvent(e));
  EXPECT_EQ(e.kind, hostwin::Event::Kind::kTextEditing);
  EXPECT_EQ(e.text, "\xE3\x81\x8B");
  EXPECT_EQ(e.editStart, 1);
  ASSERT_TRUE(hostwin::PollEvent(e));
  EXPECT_EQ(e.kind, hostwin::Event::Kind::kTextInput);
  EXPECT_EQ(e.text, "\xE3\x80\x9C");
  hostwin::StopTextInput();
  EXPECT_FALSE(hostwin::TextInputActive());
}

// Watched or not (a headless run's window), the same answers: the last
// frame is kept apart from an overlay, and the window shows the latest.
TEST_F(GameWindow, AnOverlayLeavesTheLastFrameAlone) {
  for (const bool unwatched : {false, true}) {
    SCOPED_TRACE(unwatched ? "unwatched" : "watched");
    hostwin::SetUnwatched(unwatched);
    std::string error;
    std::vector<uint32_t> kept;
    EXPECT_FALSE(hostwin::LastFrame(kept));
    ASSERT_TRUE(hostwin::Open("frames", false, &error)) << error;
    EXPECT_FALSE(hostwin::LastFrame(kept));
    std::fill(frame_.begin(), frame_.end(), 0xFF112233u);
    ASSERT_TRUE(hostwin::Present(frame_.data()));
    std::vector<uint32_t> overlay(frame_.size(), 0xFF445566u);
    ASSERT_TRUE(hostwin::PresentOverlay(overlay.data()));
    ASSERT_TRUE(hostwin::LastFrame(kept));
    EXPECT_EQ(kept, frame_);
    std::vector<uint32_t> shown;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
    EXPECT_EQ(shown[0] & 0xFFFFFFu, 0x445566u);
    frame_[0] = 0xFF778899u;
    ASSERT_TRUE(hostwin::Present(frame_.data()));
    ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
    EXPECT_EQ(shown[0] & 0xFFFFFFu, 0x778899u);
    EXPECT_EQ(shown[1] & 0xFFFFFFu, 0x112233u);
    hostwin::Close();
  }
  hostwin::SetUnwatched(false);
}

}  // namespace
