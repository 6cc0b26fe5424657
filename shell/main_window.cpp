#include "shell/main_window.h"

#include <string>
#include <vector>

#include "core/checked.h"
#include "core/report.h"
#include "core/run_end.h"
#include "core/thread.h"
#include "media/draw/drawing.h"
#include "media/sound/bgm.h"
#include "media/sound/sound_table.h"
#include "platform/cp932_literal.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "project/database.h"
#include "project/file_paths.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_ini.h"
#include "project/window_data.h"
#include "scene/requests.h"
#include "shell/app_flags.h"
#include "shell/scenes/scene_option.h"

cMainWindow g_MainWnd;
void (*g_lpfnMarkGameClosing)() = nullptr;
MainWindowCloseCount g_MainWndCloses;

HWND cMainWindow::Create() {
  // Inside the frame the main window is the frame itself; its caption and
  // border are the desktop's, around the game window.
  const HWND hwnd = CreateFrameWindow();
  if (hwnd != 0) m_bCreated = true;
  return hwnd;
}

void cMainWindow::Attach(const char* title) {
  g_hMainWindow = m_hWnd;
  SetText(title);
  hostwin::SetTitle(title);
}

void cMainWindow::NotifyEditorStart() { ReportPrintf("Editor : start notice"); }

void cMainWindow::NotifyEditorEnd(int32_t code) { ReportPrintf("Editor : end notice %d", code); }

void cMainWindow::SaveWindowPlacement() {
  if (g_SystemIni.WindowMode == 0 || g_bMainLoopRunning == 0 || g_bKeepWindowFile != 0) return;
  if (hostwin::IsMinimized()) return;
  int32_t x = 0, y = 0;
  if (!hostwin::GetPosition(x, y)) return;
  int32_t width = hostwin::kFrameWidth, height = hostwin::kFrameHeight;
  hostwin::GetClientSize(width, height);
  g_WindowData.Set(x, y, width, height, hostwin::IsMaximized() ? 1 : 0);
  g_WindowData.SaveToFile(g_FilePathTable[kPathWindow]);
}

LRESULT cMainWindow::OnClose(HWND hwnd) {
  ++g_MainWndCloses.nClose;
  SaveWindowPlacement();
  if (thPause.IsRunning()) {
    DebugLogPrintf("WM_CLOSE thPause.m_hThread");
    if (g_lpfnMarkGameClosing != nullptr) g_lpfnMarkGameClosing();
    PostThreadMessageA(thPause.m_dwThreadId, WM_QUIT, 0, 0);
    return 0;
  }
  ++g_MainWndCloses.nClosing;
  DebugLogPrintf("%s", "WM_CLOSE 成功！"_sj);
  g_BgmPlayer.Stop();
  thLoadStage.Exit();
  thPause.Exit();
  thRanking.Exit();
  DebugLogPrintf("thPause.Exit()");
  thGame.Exit();
  DebugLogPrintf("thGame.Exit()");
  // With the game loop stopped, the option page being shown is left by
  // the close as by its own ways out.
  cSceneOption::SaveOnWindowClose();
  DestroyWindow(hwnd);
  return 0;
}

void cMainWindow::PlayMusic(WPARAM slot, LPARAM index) {
  if (slot <= 3) {
    const int32_t k = static_cast<int32_t>(slot);
    const int32_t i = CheckedAt(g_SystemData.vSceneBgm, k);
    if (i == 0) {
      g_BgmPlayer.Stop();
      return;
    }
    g_BgmPlayer.SetTrack(k, CheckedAt(g_Database.m_Bgm, i).m_strFile);
    g_BgmPlayer.Play(0, k, CheckedAt(g_SystemData.vSceneBgmLoop, k), 0, 1);
  } else if (slot == 4) {
    g_SaveData.nStageBgm = index;
    g_BgmPlayer.SetTrack(4, CheckedAt(g_Database.m_Bgm, index).m_strFile);
    if (index == 0)
      g_BgmPlayer.Stop();
    else
      g_BgmPlayer.Play(0, 4, g_SaveData.bStageBgmLoop, 0, 1);
  }
}

LRESULT cMainWindow::WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  m_hWnd = hwnd;
  UpdateMouse(0, 7);
  switch (message) {
    case WM_CREATE:
      m_bCreated = true;
      return 0;
    case WM_DESTROY:
      DebugLogPrintf("WM_DESTROY");
      m_hWnd = 0;
      g_hMainWindow = 0;
      if (g_bFromEditor) NotifyEditorEnd(1);
      PostQuitMessage(0);
      return 0;
    case WM_MOVE:
      return 0;
    case WM_SIZE:
      UpdateStyle();
      return 0;
    case WM_PAINT:
      // The last frame again, when the game has shown one.
      if (g_bMainLoopRunning) hostwin::Represent();
      return 0;
    case WM_CLOSE:
      // Its reason decides the exit status (shell/win_main.cpp).
      NoteCloseTaken(CloseReasonOf(wParam));
      return OnClose(hwnd);
    case WM_ACTIVATEAPP:
      if (g_bAppActive == 0 && wParam != 0 && DDIsTextureMode() && g_DDConfig.bWindowed == 0)
        SendMessageA(hwnd, WM_REQ_RESTORE, 0, 0);
      g_bAppActive = static_cast<int32_t>(wParam);
      return 0;
    case WM_GETMINMAXINFO:
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
      return 0;
    case WM_REQ_NAMEENTRY:
      OnNameEntryRequest();
      return 0;
    case WM_REQ_STAGEFILE:
      OnStageFileRequest();
      return 0;
    case WM_REQ_REPLAYFILE:
      OnReplayFileRequest();
      return 0;
    case WM_REQ_REPLAYSAVE:
      OnReplaySaveRequest(wParam);
      return 0;
    case WM_REQ_SOUND:
      PlaySoundTableEntry(static_cast<int32_t>(wParam));
      return 0;
    case WM_REQ_BGM:
      PlayMusic(wParam, lParam);
      return 0;
    case WM_REQ_RESTORE:
      DDRestoreSurface();
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
