#include "shell/interim.h"

#include "core/report.h"
#include "media/draw/drawing.h"
#include "core/frame_timing.h"
#include "media/input/input.h"
#include "media/input/key_config.h"
#include "platform/cp932_literal.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "shell/app_flags.h"

int32_t g_bNameDialogDone = 0;
int32_t g_bRequestDone = 0;
int32_t g_bRequestResult = 0;

bool LoadWindowPlacement(WindowPlacement&) { return false; }
bool SaveWindowPlacement(const WindowPlacement&) { return false; }
bool LoadBootChoice(BootChoice&) { return false; }

bool ChooseScreenMode(int32_t desktopBpp, std::string& failText) {
  SYSTEMINI& ini = g_SystemIni;
  const bool d3d = ini.Direct3D != 0;
  g_bWindowed = ini.WindowMode != 0 ? 1 : 0;
  if (d3d) {
    if (ini.VSync >= 2) ini.VSync = 1;
  } else if (g_bWindowed) {
    ini.VSync = 0;
  } else if (ini.VSync >= 2) {
    ini.VSync = 0;  // Windows 6.0 or later
  }
  const bool trueColourKey = g_SystemData.nColourMode != 0;
  if (ini.Bpp == 0) {
    if (g_bWindowed)
      ini.Bpp = desktopBpp;
    else if (d3d)
      ini.Bpp = g_SystemData.nD3DDepth == 1 ? 16 : 32;
    else
      ini.Bpp = g_SystemData.nDDDepth == 1 ? 16 : g_SystemData.nDDDepth == 2 ? (trueColourKey ? 32 : 8) : 32;
  }
  g_nScreenBpp = ini.Bpp;
  bool valid = ini.Bpp == 16 || ini.Bpp == 32 || (!d3d && ini.Bpp == 8 && !trueColourKey);
  if (g_bWindowed && (ini.Bpp != desktopBpp || ini.Bpp == 8)) valid = false;
  if (valid) return true;
  if (g_bWindowed && (ini.Bpp == 16 || ini.Bpp == 32))
    failText = "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！"_sj;
  else
    failText = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！"_sj;
  return false;
}

int32_t LoadHbtPaletteVariant(int32_t) { return 1; }

int32_t RunSceneFrame() {
  WaitFrameDD(60);
  StopwatchStart();
  if (!g_Input.empty()) {
    if (g_KeyConfig.nInputMode != 0)
      g_Input[0].PollConfigured(60);
    else
      g_Input[0].PollFixed(0, 3, 60);
  }
  DDFillSurfaceColor(&g_DDBackBuffer, 0);
  CountFps(1);
  StopwatchElapsed(1);
  PresentFrame(60, 0);
  return 1;
}
void DeleteScenes() {}
void TraceSceneFrame(uint32_t) {}
void PrepareSceneManager() {}
void StartSceneManagerInGame() {}
