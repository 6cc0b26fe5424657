#include "project/screen_mode.h"

#include "platform/cp932_literal.h"
#include "project/system_data.h"

SCREENOPTIONS ScreenOptionsOf(const cSystemData& system) {
  SCREENOPTIONS options;
  options.nD3DDepth = system.nD3DDepth;
  options.nDDDepth = system.nDDDepth;
  options.nColourMode = system.nColourMode;
  return options;
}

namespace {

void SettleVSync(SYSTEMINI& ini, bool texture, bool windowed, bool windows6OrLater) {
  if (texture) {
    if (ini.VSync >= 2) ini.VSync = 1;
  } else if (windowed) {
    ini.VSync = 0;
  } else if (ini.VSync >= 2) {
    ini.VSync = windows6OrLater ? 0 : 1;
  }
}

int32_t AutomaticDepth(bool texture, bool windowed, int32_t desktopBpp,
                       const SCREENOPTIONS& options) {
  if (windowed) return desktopBpp;
  if (texture) return options.nD3DDepth == 1 ? 16 : 32;
  switch (options.nDDDepth) {
    case 1:
      return 16;
    case 2:
      return options.nColourMode != 0 ? 32 : 8;
    default:
      return 32;
  }
}

bool DepthRuns(int32_t bpp, bool texture, bool windowed, int32_t desktopBpp,
               const SCREENOPTIONS& options) {
  bool runs = bpp == 16 || bpp == 32;
  if (!texture && bpp == 8 && options.nColourMode == 0) runs = true;
  if (windowed && (bpp == 8 || bpp != desktopBpp)) runs = false;
  return runs;
}

}  // namespace

SCREENMODE ChooseScreenMode(SYSTEMINI& ini, int32_t desktopBpp, const SCREENOPTIONS& options,
                            bool windows6OrLater) {
  SCREENMODE mode;
  const bool texture = ini.Direct3D != 0;
  const bool windowed = ini.WindowMode != 0;
  mode.bWindowed = windowed ? 1 : 0;
  SettleVSync(ini, texture, windowed, windows6OrLater);
  if (ini.Bpp == 0) ini.Bpp = AutomaticDepth(texture, windowed, desktopBpp, options);
  mode.nBpp = ini.Bpp;
  if (!DepthRuns(mode.nBpp, texture, windowed, desktopBpp, options)) {
    const bool windowDepth = windowed && (mode.nBpp == 16 || mode.nBpp == 32);
    mode.error = windowDepth ? ScreenModeError::kWindowDepth : ScreenModeError::kMode;
    return mode;
  }
  mode.bResizable = texture && windowed && ini.WindowMode == 2 ? 1 : 0;
  if (mode.nBpp == 8) ini.DD_VideoStretch = 0;
  return mode;
}

const char* ScreenModeErrorText(ScreenModeError error) {
  switch (error) {
    case ScreenModeError::kNone:
      return "";
    case ScreenModeError::kWindowDepth:
      return "画面モードが不正です！\n"_sj
             "ウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！"_sj;
    case ScreenModeError::kMode:
      break;
  }
  return "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！"_sj;
}

int32_t ChoosePresentByBlt(const SYSTEMINI& ini, int32_t monitorHz, int32_t fps) {
  if (ini.Direct3D != 0) return 0;
  if (ini.WindowMode != 0 || ini.VSync == 0) return 1;
  const int32_t hz = monitorHz == 0 ? 60 : monitorHz;
  return hz < fps ? 1 : 0;
}
