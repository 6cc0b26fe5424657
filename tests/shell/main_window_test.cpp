#include "shell/main_window.h"

#include <gtest/gtest.h>

#include "core/thread.h"
#include "core/timer.h"
#include "core/winmsg.h"
#include "platform/host_files.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "project/file_paths.h"
#include "project/system_ini.h"
#include "project/window_data.h"
#include "scene/requests.h"
#include "shell/app_flags.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"

namespace {

int32_t g_nMarks = 0;
// What the pause thread does to close: Escape, or a close request with its
// reason.
bool g_bPauseEscapes = true;
RunEnd g_pauseCloseReason = RunEnd::kUserClosed;

// Runs the current context's loop until its quit, as every thread does.
void RunUntilQuit() {
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE) && msg.message == WM_QUIT) return;
    Sleep(1);
  }
}

uint32_t PauseLoop(void*) {
  // Escape during the pause: the close request goes to the main window.
  if (g_bPauseEscapes)
    PostMessageA(g_hMainWindow, WM_KEYDOWN, VK_ESCAPE, 0);
  else
    PostCloseRequest(g_pauseCloseReason);
  RunUntilQuit();
  return 1;
}

uint32_t GameThread(void*) {
  thPause.Start(&PauseLoop, nullptr);
  // The pause has ended; the game, asked to close, closes again.
  if (g_nMarks > 0) PostCloseRequest(RunEnd::kCloseGoesOn);
  RunUntilQuit();
  return 1;
}

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    g_MainWndCloses = {};
    g_nMarks = 0;
    g_bPauseEscapes = true;
    g_lpfnMarkGameClosing = [] { ++g_nMarks; };
    ForgetClosesTaken();
    g_hMainWindow = g_MainWnd.Create();
    ASSERT_NE(g_hMainWindow, 0u);
  }
  void TearDown() override {
    g_MainWnd.DestroyFrameWindow();
    g_hMainWindow = 0;
    g_lpfnMarkGameClosing = nullptr;
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    ResetAppFlags();
    EXPECT_EQ(RunningThreadCount(), 0);
  }
  testing_support::FakeClock clock_{1000};
};

TEST_F(MainWindow, ACloseDuringAPauseThreadTakesTwo) {
  g_bMainLoopRunning = 1;
  thGame.Start(&GameThread, nullptr);
  RunUntilQuit();  // the window context's loop ends with WM_DESTROY's quit
  EXPECT_EQ(g_MainWndCloses.nClose, 2);
  EXPECT_EQ(g_MainWndCloses.nClosing, 1);
  EXPECT_EQ(g_nMarks, 1);
  EXPECT_EQ(g_hMainWindow, 0u);
  EXPECT_FALSE(thPause.IsRunning());
  EXPECT_FALSE(thGame.IsRunning());
  // Escape is the user's close; the close asked again changes nothing.
  EXPECT_EQ(ClosesTaken(), RunEnd::kUserClosed);
}

// The reason of the first close stays the run's through the close asked
// again after the pause: a failure's makes the exit status 1.
TEST_F(MainWindow, TheFirstClosesReasonIsTheRunsEnd) {
  for (const RunEnd reason : {RunEnd::kFailure, RunEnd::kFramesDone, RunEnd::kUserClosed}) {
    SCOPED_TRACE(static_cast<int>(reason));
    if (g_hMainWindow == 0) {
      g_MainWnd.DestroyFrameWindow();
      g_hMainWindow = g_MainWnd.Create();
    }
    WindowContext().queue.clear();
    WindowContext().bQuit = false;
    ForgetClosesTaken();
    g_nMarks = 0;
    g_bPauseEscapes = false;
    g_pauseCloseReason = reason;
    g_bMainLoopRunning = 1;
    thGame.Start(&GameThread, nullptr);
    RunUntilQuit();
    EXPECT_EQ(g_nMarks, 1);
    EXPECT_EQ(ClosesTaken(), reason);
    EXPECT_EQ(ExitStatus(ClosesTaken()), reason == RunEnd::kFailure ? 1 : 0);
  }
}

TEST_F(MainWindow, CancelledDialogsReportNoFile) {
  const uint32_t requests[] = {WM_REQ_STAGEFILE, WM_REQ_REPLAYFILE, WM_REQ_REPLAYSAVE};
  for (uint32_t message : requests) {
    g_bRequestDone = 0;
    g_bRequestResult = 1;
    SendMessageA(g_hMainWindow, message, 0, 0);
    EXPECT_EQ(g_bRequestDone, 1) << message;
    EXPECT_EQ(g_bRequestResult, 0) << message;
  }
  g_bNameDialogDone = 0;
  SendMessageA(g_hMainWindow, WM_REQ_NAMEENTRY, 0, 0);
  EXPECT_EQ(g_bNameDialogDone, 1);
}

TEST_F(MainWindow, ActivationAndEscape) {
  SendMessageA(g_hMainWindow, WM_ACTIVATEAPP, 1, 0);
  EXPECT_EQ(g_bAppActive, 1);
  SendMessageA(g_hMainWindow, WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(g_bAppActive, 0);
  // Escape posts the close; it is never handled on the spot.
  SendMessageA(g_hMainWindow, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(g_MainWndCloses.nClose, 0);
  ASSERT_EQ(WindowContext().queue.size(), 1u);
  EXPECT_EQ(WindowContext().queue.front().message, WM_CLOSE);
}

TEST_F(MainWindow, TheCloseKeepsTheWindowsPlaceSizeAndMaximisedState) {
  testing_support::TempDir dir;
  testing_support::GameRootScope root(dir.path());
  host::CreateDirectory("user_data");
  ASSERT_TRUE(hostwin::Open("", false, nullptr));
  g_SystemIni.WindowMode = 2;
  g_bMainLoopRunning = 1;
  hostwin::SetResizable(true);
  hostwin::SetClientSize(800, 600);
  g_MainWnd.SaveWindowPlacement();
  cWindowData saved;
  ASSERT_EQ(LoadWindowData(saved, g_FilePathTable[kPathWindow], RECT{-10000, -10000, 10000, 10000}),
            1);
  EXPECT_EQ(saved.width, 800);
  EXPECT_EQ(saved.height, 600);
  EXPECT_EQ(saved.bMaximized, hostwin::IsMaximized() ? 1 : 0);
  // A full-screen game (WindowMode 0) keeps no placement.
  host::DeleteFile(g_FilePathTable[kPathWindow]);
  g_SystemIni.WindowMode = 0;
  g_MainWnd.SaveWindowPlacement();
  EXPECT_FALSE(host::Exists(g_FilePathTable[kPathWindow]));
  g_SystemIni = SYSTEMINI{};
  hostwin::Close();
}

}  // namespace
