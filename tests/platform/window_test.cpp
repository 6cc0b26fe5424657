#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/cp932_literal.h"
#include "platform/virtual_keys.h"
#include "platform/window_records.h"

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

// A window opened hidden is seen only once it is shown or draws: as it is
// then, full screen when it was switched before, never in a window first.
// Switches while shown are seen too; opened full screen it is never seen
// in a window.
TEST_F(GameWindow, AHiddenWindowIsSeenOnlyAsItIsWhenShown) {
  std::string error;
  ASSERT_TRUE(hostwin::OpenHidden("hidden", false, &error)) << error;
  EXPECT_FALSE(hostwin::IsShown());
  ASSERT_TRUE(hostwin::SetFullScreen(true));
  EXPECT_TRUE(hostwin::Showings().empty());
  ASSERT_TRUE(hostwin::Present(frame_.data()));
  EXPECT_TRUE(hostwin::IsShown());
  ASSERT_TRUE(hostwin::SetFullScreen(false));
  hostwin::ShowWindow();  // shown already: nothing more
  std::vector<hostwin::Showing> seen = hostwin::Showings();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].fullScreen);
  EXPECT_GT(seen[0].width, 640);
  EXPECT_FALSE(seen[1].fullScreen);
  EXPECT_EQ((std::vector<int32_t>{seen[1].width, seen[1].height}), (std::vector<int32_t>{640, 480}));
  hostwin::Close();
  EXPECT_FALSE(hostwin::IsShown());

  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "opened hidden" : "opened");
    ASSERT_TRUE(hidden ? hostwin::OpenHidden("full", true, &error)
                       : hostwin::Open("full", true, &error))
        << error;
    EXPECT_TRUE(hostwin::IsFullScreen());
    EXPECT_EQ(hostwin::IsShown(), !hidden);
    hostwin::ShowWindow();
    seen = hostwin::Showings();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].fullScreen);
    hostwin::Close();
  }
}

// A box's window shows one rectangle of the frame at its own size; the
// pointer and the mouse stay in frame pixels.
TEST_F(GameWindow, ABoxWindowShowsItsRectangleOfTheFrame) {
  std::string error;
  const hostwin::FrameRect box{100, 50, 200, 120};
  ASSERT_TRUE(hostwin::OpenBox("box", box, hostwin::FrameRect{103, 53, 170, 20}, &error)) << error;
  EXPECT_FALSE(hostwin::OpenBox("box", box, box, &error));  // one window at a time
  EXPECT_TRUE(hostwin::ShowsNothing());  // the dummy driver
  EXPECT_FALSE(hostwin::IsShown());
  for (size_t i = 0; i < frame_.size(); ++i)
    frame_[i] = 0xFF000000u | static_cast<uint32_t>((i % 640) << 12 | (i / 640));
  ASSERT_TRUE(hostwin::Present(frame_.data()));
  EXPECT_TRUE(hostwin::IsShown());
  int32_t w = 0, h = 0;
  ASSERT_TRUE(hostwin::GetClientSize(w, h));
  EXPECT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{200, 120}));
  std::vector<uint32_t> shown;
  ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
  ASSERT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{200, 120}));
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{57, 119}})
    EXPECT_EQ(shown[static_cast<size_t>(y) * 200 + x] & 0xFFFFFFu,
              frame_[static_cast<size_t>(y + 50) * 640 + x + 100] & 0xFFFFFFu);

  hostwin::Event e;
  while (hostwin::PollEvent(e)) {
  }
  hostwin::ClearPointerWarps();
  EXPECT_TRUE(hostwin::WarpPointer(150, 80));
  const hostwin::PointerWarp warp = hostwin::LastPointerWarp();
  EXPECT_EQ((std::vector<int32_t>{warp.windowX, warp.windowY}), (std::vector<int32_t>{50, 30}));
  bool moved = false;
  while (hostwin::PollEvent(e)) {
    if (e.kind != hostwin::Event::Kind::kMouseMove) continue;
    moved = true;
    EXPECT_EQ((std::vector<int32_t>{e.x, e.y}), (std::vector<int32_t>{150, 80}));
  }
  EXPECT_TRUE(moved);
  hostwin::Close();

  // The next window shows the whole frame again.
  ASSERT_TRUE(hostwin::Open("frame", false, &error)) << error;
  ASSERT_TRUE(hostwin::Present(frame_.data()));
  ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
  ASSERT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{640, 480}));
  EXPECT_EQ(shown[0] & 0xFFFFFFu, frame_[0] & 0xFFFFFFu);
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

// Where a pointer moved onto frame pixel (x, y) must land in the window's
// own coordinates: inside that pixel as the window shows it, the frame
// scaled to the largest size that keeps its shape (whole pixels) and
// centred (by whole pixels).
void ExpectOnFramePixel(const hostwin::PointerWarp& warp, int32_t x, int32_t y) {
  int32_t w = 0, h = 0;
  ASSERT_TRUE(hostwin::GetClientSize(w, h));
  const double scale = std::min(w / 640.0, h / 480.0);
  const int32_t left = (w - static_cast<int32_t>(640 * scale)) / 2;
  const int32_t top = (h - static_cast<int32_t>(480 * scale)) / 2;
  EXPECT_GE(warp.windowX, left + x * scale);
  EXPECT_LT(warp.windowX, left + (x + 1) * scale);
  EXPECT_GE(warp.windowY, top + y * scale);
  EXPECT_LT(warp.windowY, top + (y + 1) * scale);
}

// Moving the pointer: recorded with or without a window; with one, the
// move lands inside the frame pixel however the frame is scaled, and comes
// back as a mouse move on that frame pixel.
TEST_F(GameWindow, ThePointerMovesOntoAFramePixelAsTheWindowShowsIt) {
  hostwin::ClearPointerWarps();
  EXPECT_EQ(hostwin::LastPointerWarp().count, 0);
  EXPECT_FALSE(hostwin::WarpPointer(10, 20));  // no window: nothing moves
  hostwin::PointerWarp warp = hostwin::LastPointerWarp();
  EXPECT_EQ(warp.count, 1);
  EXPECT_EQ(warp.frameX, 10);
  EXPECT_EQ(warp.frameY, 20);
  EXPECT_FALSE(warp.moved);

  std::string error;
  ASSERT_TRUE(hostwin::Open("pointer", false, &error)) << error;
  hostwin::Event e;
  while (hostwin::PollEvent(e)) {
  }
  const struct {
    const char* name;
    int32_t width, height;   // 0: full screen
    int32_t x, y;            // asked for
    int32_t frameX, frameY;  // where it goes
  } cases[] = {
      {"the window as made", 640, 480, 373, 332, 373, 332},
      {"wider, bars at the sides", 1280, 600, 373, 332, 373, 332},
      {"taller, bars above and below", 1000, 1000, 345, 293, 345, 293},
      {"a little larger", 700, 500, 1, 1, 1, 1},
      {"outside the frame", 1280, 600, -5, 999, 0, 479},
      {"full screen", 0, 0, 373, 332, 373, 332},
  };
  ASSERT_TRUE(hostwin::SetResizable(true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.width == 0) {
      ASSERT_TRUE(hostwin::SetFullScreen(true));
    } else {
      ASSERT_TRUE(hostwin::SetClientSize(c.width, c.height));
    }
    while (hostwin::PollEvent(e)) {
    }
    EXPECT_TRUE(hostwin::WarpPointer(c.x, c.y));
    warp = hostwin::LastPointerWarp();
    EXPECT_TRUE(warp.moved);
    EXPECT_EQ(warp.frameX, c.frameX);
    EXPECT_EQ(warp.frameY, c.frameY);
    ExpectOnFramePixel(warp, c.frameX, c.frameY);
    bool moved = false;
    while (hostwin::PollEvent(e)) {
      if (e.kind != hostwin::Event::Kind::kMouseMove) continue;
      moved = true;
      EXPECT_EQ(e.x, c.frameX);
      EXPECT_EQ(e.y, c.frameY);
    }
    EXPECT_TRUE(moved);
  }
  EXPECT_EQ(hostwin::LastPointerWarp().count, 7);
  hostwin::ClearPointerWarps();
  EXPECT_EQ(hostwin::LastPointerWarp().count, 0);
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

// A re-present (an expose, a resize) shows the last frame in place of an
// overlay, watched or not.  Unwatched, the window copies no frame: it
// answers with the pixels where the caller keeps them, and keeps a copy of
// them once it is watched again.
TEST_F(GameWindow, ARepresentShowsTheLastFrameAndUnwatchedFramesAreLent) {
  for (const bool unwatched : {false, true}) {
    SCOPED_TRACE(unwatched ? "unwatched" : "watched");
    hostwin::SetUnwatched(unwatched);
    std::string error;
    ASSERT_TRUE(hostwin::Open("frames", false, &error)) << error;
    EXPECT_FALSE(hostwin::Represent());  // nothing presented yet
    std::fill(frame_.begin(), frame_.end(), 0xFF112233u);
    ASSERT_TRUE(hostwin::Present(frame_.data()));
    std::vector<uint32_t> overlay(frame_.size(), 0xFF445566u);
    ASSERT_TRUE(hostwin::PresentOverlay(overlay.data()));
    ASSERT_TRUE(hostwin::Represent());
    std::vector<uint32_t> shown;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(hostwin::ReadBack(shown, w, h));
    EXPECT_EQ(shown[0] & 0xFFFFFFu, 0x112233u);
    frame_[0] = 0xFF778899u;  // the caller draws on after the present
    std::vector<uint32_t> kept;
    ASSERT_TRUE(hostwin::LastFrame(kept));
    EXPECT_EQ(kept[0], unwatched ? 0xFF778899u : 0xFF112233u);
    EXPECT_EQ(kept[1], 0xFF112233u);
    hostwin::SetUnwatched(false);
    frame_[0] = 0xFFAABBCCu;
    ASSERT_TRUE(hostwin::LastFrame(kept));
    EXPECT_EQ(kept[0], unwatched ? 0xFF778899u : 0xFF112233u);
    hostwin::Close();
  }
}

}  // namespace
