#pragma once
// A game folder in a temporary directory with the run report and the debug
// log open, a main window, and the drawing layer released after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "media/draw/dd_present.h"
#include "media/draw/dd_test_hooks.h"
#include "media/draw/drawing.h"
#include "media/fx/fx_palette.h"
#include "platform/message_box.h"
#include "platform/mouse_cursor.h"
#include "tests/support/temp_dir.h"

enum class Mode { kTexture, kSurface };

inline const char* ModeName(Mode m) { return m == Mode::kTexture ? "texture" : "surface"; }

class MediaFixture : public ::testing::Test {
 protected:
  MediaFixture() : scope_(dir_.path()) {}

  void SetUp() override {
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({});
    DebugLogInit(1, "EC_Game.txt");
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    g_hMainWindow = CreateWindowHandle(nullptr);
    WindowContext().queue.clear();
    DDTestResetHooks();
    hostcursor::ResetCursor();
    g_Palette = PALETTE{};
    g_PaletteSaved = PALETTE{};
    g_DDTransmit = 0;
    DDResetFades();  // a fade left half-way by the test before
  }

  // Everything a test set back: the present sink (taken off before the
  // layer goes) and presenting by copy, the layer, the hooks, the cursor,
  // the window, the report, the log and the frame timing.
  void TearDown() override {
    DDSetPresentSink(nullptr);
    DDRelease();
    DDSetPresentByCopy(0);
    DDTestResetHooks();
    hostcursor::ResetCursor();
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
    ReportClose();
    DebugLogInit(0, "EC_Game.txt");
    ResetFrameTiming();
  }

  // The layer at 32 bits on a small screen.
  bool Init(Mode mode, bool windowed = true, int32_t width = 64, int32_t height = 48) {
    return DDInit(mode == Mode::kTexture ? 1 : 0, g_hMainWindow, width, height, 32, 0,
                  windowed ? 1 : 0, 1, 60, 0, nullptr, nullptr, 0);
  }

  std::string Report() const { return dir_.ReadFile("Report_Game.txt"); }
  std::string DebugLog() const { return dir_.ReadFile("EC_Game.txt"); }
  void Write(const std::string& name, const std::string& bytes) const {
    dir_.WriteFile(name, bytes);
  }

  // The surface's pixels, top row first, as DDReadSurfacePixels gives them.
  static std::vector<uint32_t> Pixels(DDSURFACEDATA* surface) {
    std::vector<uint32_t> out;
    EXPECT_TRUE(DDReadSurfacePixels(surface, out, nullptr, nullptr));
    return out;
  }
  // The raw pixel values of a surface through a lock.
  static std::vector<uint32_t> Raw(DDSURFACEDATA* surface) {
    std::vector<uint32_t> out;
    cSurfaceLock lock(surface);
    EXPECT_TRUE(lock.Locked());
    for (int32_t y = 0; y < lock.m_nHeight; ++y)
      for (int32_t x = 0; x < lock.m_nWidth; ++x) out.push_back(lock.Get(x, y));
    return out;
  }

  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
};

class ModeFixture : public MediaFixture, public ::testing::WithParamInterface<Mode> {};
