#include "project/screen_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932_literal.h"
#include "project/system_data.h"

namespace {

using E = ScreenModeError;

TEST(ScreenMode, OptionsComeFromTheProject) {
  cSystemData system;
  system.nD3DDepth = 1;
  system.nDDDepth = 0;
  system.nColourMode = 1;
  const SCREENOPTIONS options = ScreenOptionsOf(system);
  EXPECT_EQ(options.nD3DDepth, 1);
  EXPECT_EQ(options.nDDDepth, 0);
  EXPECT_EQ(options.nColourMode, 1);
  const SCREENOPTIONS fresh = ScreenOptionsOf(cSystemData());
  EXPECT_EQ(fresh.nD3DDepth, 0);
  EXPECT_EQ(fresh.nDDDepth, 2);
  EXPECT_EQ(fresh.nColourMode, 0);
}

TEST(ScreenMode, Table) {
  const struct {
    int32_t direct3D, windowMode, bpp, vsync;
    int32_t d3dDepth, ddDepth, colourMode;
    bool windows6;
    // Results: depth, VSync afterwards, error, resizable.
    int32_t outBpp, outVSync;
    E error;
    int32_t resizable;
  } cases[] = {
      // Texture mode, full screen: automatic depth from the Direct3D option.
      {1, 0, 0, 2, 0, 2, 0, true, 32, 1, E::kNone, 0},
      {1, 0, 0, 0, 1, 2, 0, true, 16, 0, E::kNone, 0},
      {1, 0, 0, 5, 2, 2, 0, true, 32, 1, E::kNone, 0},
      {-1, 0, 16, 1, 0, 2, 0, true, 16, 1, E::kNone, 0},  // negative counts as texture mode
      {1, 0, 8, 2, 0, 2, 0, true, 8, 1, E::kMode, 0},
      {1, 0, 24, 2, 0, 2, 0, true, 24, 1, E::kMode, 0},
      // Texture mode, window: the desktop's depth; WindowMode 2 is resizable.
      {1, 1, 0, 2, 1, 2, 0, true, 32, 1, E::kNone, 0},
      {1, 2, 0, 2, 0, 2, 0, true, 32, 1, E::kNone, 1},
      {1, 2, 32, -1, 0, 2, 0, true, 32, -1, E::kNone, 1},
      {1, 2, 16, 2, 0, 2, 0, true, 16, 1, E::kWindowDepth, 0},
      {1, 3, 8, 2, 0, 2, 0, true, 8, 1, E::kMode, 0},
      // Surface mode, full screen: automatic depth from the DirectDraw option.
      {0, 0, 0, 2, 0, 2, 0, true, 8, 0, E::kNone, 0},
      {0, 0, 0, 2, 0, 2, 0, false, 8, 1, E::kNone, 0},
      {0, 0, 0, 2, 0, 2, 1, true, 32, 0, E::kNone, 0},
      {0, 0, 0, 1, 1, 1, 0, true, 16, 1, E::kNone, 0},
      {0, 0, 0, 0, 1, 0, 0, true, 32, 0, E::kNone, 0},
      {0, 0, 0, 3, 0, 7, 1, false, 32, 1, E::kNone, 0},
      {0, 0, 8, 1, 0, 0, 1, true, 8, 1, E::kMode, 0},  // no 8 bits with true colour
      {0, 0, 15, 2, 0, 0, 0, true, 15, 0, E::kMode, 0},
      // Surface mode, window: never syncs, never 8 bits, never resizable.
      {0, 1, 0, 1, 0, 2, 0, true, 32, 0, E::kNone, 0},
      {0, 2, 32, 2, 0, 2, 0, false, 32, 0, E::kNone, 0},
      {0, -1, 16, 2, 0, 2, 0, true, 16, 0, E::kWindowDepth, 0},
      {0, 1, 8, 1, 0, 2, 0, true, 8, 0, E::kMode, 0},
  };
  int32_t row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(row++);
    SYSTEMINI ini;
    ini.Direct3D = c.direct3D;
    ini.WindowMode = c.windowMode;
    ini.Bpp = c.bpp;
    ini.VSync = c.vsync;
    ini.DD_VideoStretch = 1;
    SCREENOPTIONS options;
    options.nD3DDepth = c.d3dDepth;
    options.nDDDepth = c.ddDepth;
    options.nColourMode = c.colourMode;
    const SCREENMODE mode = ChooseScreenMode(ini, 32, options, c.windows6);
    EXPECT_EQ(mode.bWindowed, c.windowMode != 0 ? 1 : 0);
    EXPECT_EQ(mode.nBpp, c.outBpp);
    EXPECT_EQ(ini.Bpp, c.outBpp);
    EXPECT_EQ(ini.VSync, c.outVSync);
    EXPECT_EQ(mode.error, c.error);
    EXPECT_EQ(mode.Valid(), c.error == E::kNone);
    EXPECT_EQ(mode.bResizable, c.resizable);
    EXPECT_EQ(ini.DD_VideoStretch, mode.Valid() && c.outBpp == 8 ? 0 : 1);
    EXPECT_EQ(ini.Direct3D, c.direct3D);
  }
}

TEST(ScreenMode, AWindowTakesTheDesktopsDepth) {
  for (int32_t desktop : {8, 16, 24, 32}) {
    SCOPED_TRACE(desktop);
    SYSTEMINI ini;
    ini.Direct3D = 1;
    ini.WindowMode = 1;
    const SCREENMODE mode = ChooseScreenMode(ini, desktop, SCREENOPTIONS());
    EXPECT_EQ(mode.nBpp, desktop);
    const E expected = desktop == 8 || desktop == 24 ? E::kMode : E::kNone;
    EXPECT_EQ(mode.error, expected);
  }
}

TEST(ScreenMode, ErrorTexts) {
  EXPECT_EQ(std::string(ScreenModeErrorText(E::kNone)), "");
  EXPECT_EQ(std::string(ScreenModeErrorText(E::kWindowDepth)),
            "画面モードが不正です！\n"_sj
            "ウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！"_sj);
  EXPECT_EQ(std::string(ScreenModeErrorText(E::kMode)),
            "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！"_sj);
}

TEST(ScreenMode, PresentByBlt) {
  const struct {
    int32_t direct3D, windowMode, vsync, hz, result;
  } cases[] = {
      {1, 0, 1, 60, 0}, {1, 1, 0, 30, 0},  // texture mode presents its own way
      {0, 1, 1, 60, 1}, {0, 2, 0, 75, 1},  {0, 0, 0, 60, 1}, {0, 0, 1, 60, 0},
      {0, 0, 1, 59, 1}, {0, 0, 1, 120, 0}, {0, 0, 1, 0, 0},  {0, 0, -1, 50, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direct3D << c.windowMode << c.vsync << " " << c.hz);
    SYSTEMINI ini;
    ini.Direct3D = c.direct3D;
    ini.WindowMode = c.windowMode;
    ini.VSync = c.vsync;
    EXPECT_EQ(ChoosePresentByBlt(ini, c.hz, 60), c.result);
  }
  SYSTEMINI ini;
  ini.Direct3D = 0;
  ini.VSync = 1;
  EXPECT_EQ(ChoosePresentByBlt(ini, 0, 61), 1);  // unknown is 60
}

}  // namespace
