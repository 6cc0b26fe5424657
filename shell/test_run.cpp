#include "shell/test_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/frame_timing.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "media/draw/dd_test_hooks.h"
#include "media/draw/drawing.h"
#include "platform/cp932_literal.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "shell/frame_dump.h"
#include "shell/test_screen.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kHandOverMessage = 0x8000;

struct Run {
  const PlayerOptions* options = nullptr;
  DDSURFACEDATA ramp;
  TestRunResult result;
  int32_t bActive = 0;  // the window is active (0 while it waits)
  cThread thGame;
};
Run* g_run = nullptr;

LRESULT TestWndProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATEAPP:
      g_run->bActive = wParam != 0;
      // Full screen, a lost display is restored when the window is active
      // again.
      if (wParam != 0 && g_run->options->bFullScreen) SendMessageA(hwnd, WM_DDRESTORE, 0, 0);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      NoteCloseTaken(CloseReasonOf(wParam));
      g_run->thGame.Exit();
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_DDRESTORE:
      ++g_run->result.nRestoreRequests;
      if (DDRestoreSurface()) {
        ++g_run->result.nRestored;
        // The ramp had no file: it comes back empty, for its owner to draw.
        if (g_run->ramp.bLost && PaintTestRamp(&g_run->ramp)) g_run->ramp.bLost = 0;
      }
      return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

// One frame, paced by its present; false once the frames asked for have
// all been shown.
bool TestFrame(Run& run) {
  const PlayerOptions& o = *run.options;
  if (o.nFrames >= 0 && run.result.nFramesShown >= static_cast<uint32_t>(o.nFrames)) return false;
  WaitFrameDD(60);
  StopwatchStart();
  const uint32_t number = run.result.nFramesShown + 1;
  DrawTestFrame(number, &run.ramp);
  if (o.nDumpFrame > 0 && number == static_cast<uint32_t>(o.nDumpFrame)) {
    std::vector<uint32_t> pixels;
    int32_t w = 0, h = 0;
    run.result.bDumpWritten = DDReadSurfacePixels(&g_DDBackBuffer, pixels, &w, &h) &&
                              w == hostwin::kFrameWidth && h == hostwin::kFrameHeight &&
                              SaveFrameBmp(o.dumpPath, pixels.data());
  }
  if (o.nLoseDeviceFrame > 0 && number == static_cast<uint32_t>(o.nLoseDeviceFrame))
    DDTestLoseDevice(o.nLoseDeviceRefusals);
  PresentFrame(60, 0);
  run.result.nFramesShown = number;
  CountFps(1);
  StopwatchElapsed(1);
  return true;
}

uint32_t TestPictureLoop(void* argument) {
  Run& run = *static_cast<Run*>(argument);
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return 1;
      continue;
    }
    if (!run.bActive) {
      Sleep(1);
      continue;
    }
    if (!TestFrame(run)) {
      PostCloseRequest(RunEnd::kFramesDone);
      return 1;
    }
  }
}

}  // namespace

int32_t RunTestScreen(const PlayerOptions& options, TestRunResult* result) {
  Run run;
  run.options = &options;
  g_run = &run;
  std::string error;
  if (!hostwin::Open("テスト画面"_sj, options.bFullScreen, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    ErrorBox("ウインドウが生成出来ません！"_sj);
    g_run = nullptr;
    return ExitStatus(RunEnd::kFailure);
  }
  // From here on boxes are drawn inside the window.
  ui::InstallMessageBox();
  const std::string driver = hostwin::VideoDriverName();
  ReportPrintf("Window : %s %s", driver.c_str(), hostwin::RendererName().c_str());
  if ((driver == "dummy" || driver == "offscreen") && options.nFrames < 0)
    std::fprintf(stderr, "no display (video driver %s): nothing is shown; end the run with "
                 "Ctrl+C, or give --frames N\n", driver.c_str());
  g_hMainWindow = CreateWindowHandle(&TestWndProc);
  // Full screen, surface mode copies the frame unless vsync lets it flip.
  DDSetPresentByCopy(options.bVSync ? 0 : 1);
  if (!DDInit(options.bSurfaceMode ? 0 : 1, g_hMainWindow, hostwin::kFrameWidth,
              hostwin::kFrameHeight, 32, options.bVSync ? 1 : 0, options.bFullScreen ? 0 : 1, 1,
              60, 0, nullptr, nullptr, 0) ||
      !MakeTestRamp(&run.ramp)) {
    ErrorBox("描画の初期化に失敗しました！"_sj);
    DDRelease();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = 0;
    hostwin::Close();
    SetMesBoxHandler(nullptr);
    g_run = nullptr;
    return ExitStatus(RunEnd::kFailure);
  }

  ForgetClosesTaken();
  run.thGame.Start(&TestPictureLoop, &run);
  run.thGame.PostUntilAccepted(kHandOverMessage, 0, 0);

  RunWindowMessageLoop(run.bActive);

  DDReleaseSurface(&run.ramp);
  DDRelease();
  hostwin::Close();
  SetMesBoxHandler(nullptr);
  g_run = nullptr;
  if (result != nullptr) *result = run.result;
  if (options.nDumpFrame > 0 && !run.result.bDumpWritten) {
    std::fprintf(stderr, "frame %d was not saved to %s\n", options.nDumpFrame,
                 options.dumpPath.c_str());
    return ExitStatus(RunEnd::kFailure);
  }
  return ExitStatus(ClosesTaken());
}
