#include "scene/requests.h"

#include "core/thread.h"
#include "core/timer.h"

int32_t g_bNameDialogDone = 0;
int32_t g_bRequestDone = 0;
int32_t g_bRequestResult = 0;

namespace {

// Sends the request and waits on its done flag.
void SendAndWait(int32_t& done, uint32_t message, WPARAM wParam, LPARAM lParam) {
  done = 0;
  SendMessageA(g_hMainWindow, message, wParam, lParam);
  while (done == 0) {
    if (CurrentContext().bQuit || !IsWindowHandle(g_hMainWindow)) return;
    Sleep(1);
  }
}

int32_t FileRequest(uint32_t message, WPARAM wParam) {
  SendAndWait(g_bRequestDone, message, wParam, 0);
  return g_bRequestDone != 0 ? g_bRequestResult : 0;
}

}  // namespace

void RequestNameEntry() { SendAndWait(g_bNameDialogDone, WM_REQ_NAMEENTRY, 0, 0); }

int32_t RequestStageFile() { return FileRequest(WM_REQ_STAGEFILE, 0); }
int32_t RequestReplayFile() { return FileRequest(WM_REQ_REPLAYFILE, 0); }
int32_t RequestReplaySave(int32_t buffer) {
  return FileRequest(WM_REQ_REPLAYSAVE, static_cast<WPARAM>(buffer));
}

void RequestSceneBgm(int32_t slot) {
  SendMessageA(g_hMainWindow, WM_REQ_BGM, static_cast<WPARAM>(slot), 0);
}
void RequestStageBgm(int32_t bgmIndex) { SendMessageA(g_hMainWindow, WM_REQ_BGM, 4, bgmIndex); }

void SuspendAllThreads() {
  thGame.Suspend();
  thPause.Suspend();
  thRanking.Suspend();
  thLoadStage.Suspend();
}

void ResumeAllThreads() {
  thGame.Resume();
  thPause.Resume();
  thRanking.Resume();
  thLoadStage.Resume();
}
