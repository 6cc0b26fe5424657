#pragma once
// The main window: its procedure serves the ordinary window messages, the
// requests of the game thread (sound, music, the display's restore, the
// dialogs) and the orderly end of the program.
#include <cstdint>

#include "core/winmsg.h"
#include "scene/requests.h"
#include "ui/window.h"

class cMainWindow : public cWindow {
 public:
  // Makes the window over the whole frame (the game window's client area,
  // 640 x 480); its handle, or 0.
  HWND Create();
  // Start-up's binding: the handle becomes the program's main window and
  // the title the game's.
  void Attach(const char* title);
  LRESULT WndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override;

  // The editor notices: a report line each (no editor window is looked
  // for on this system).
  static void NotifyEditorStart();
  static void NotifyEditorEnd(int32_t code);

  // The close's first step: a windowed game's place, size and maximised
  // state into Window.dat (nothing while minimised or before the main
  // loop runs).
  void SaveWindowPlacement();

  bool m_bCreated = false;

 private:
  LRESULT OnClose(HWND hwnd);
  void PlayMusic(WPARAM slot, LPARAM index);
  // The dialog requests (main_window_requests.cpp); each sets its flags.
  void OnNameEntryRequest();
  void OnStageFileRequest();
  void OnReplayFileRequest();
  void OnReplaySaveRequest(WPARAM buffer);
};

extern cMainWindow g_MainWnd;

// What a close during a pause thread does to the game before the pause
// thread is asked to end: the game scene marks itself closing, so that the
// game thread closes again once the pause has ended.  Installed by the
// shell when the game scene exists; null does nothing.
extern void (*g_lpfnMarkGameClosing)();

// How many WM_CLOSE messages reached the window, and how many of them ended
// the program (tests).
struct MainWindowCloseCount {
  int32_t nClose = 0;
  int32_t nClosing = 0;
};
extern MainWindowCloseCount g_MainWndCloses;
