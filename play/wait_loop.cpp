// The wait loop: while a command or the extra-life notice stops the game,
// the frozen stage is shown on thPause until button 1, the end of the
// time or the close.  The loop reads the keys into its own copy of the
// input records, so the game's input history stays as play left it.
#include "play/wait_loop.h"

#include <vector>

#include "core/timer.h"
#include "core/winmsg.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_present.h"
#include "media/input/input.h"
#include "play/replay_keys.h"
#include "play/scene_game.h"
#include "scene/menu.h"
#include "scene/scene_manager.h"

namespace {

constexpr int32_t kSoundMessageClose = 12;

NestedFrameHook g_lpfnNestedFrame = nullptr;

// The input records as the loop reads them: a copy whose record 0 starts
// with no history, no runs and nothing held.
std::vector<cInput> LoopInputs() {
  std::vector<cInput> inputs = g_Input;
  if (inputs.empty()) inputs.emplace_back();
  cInput& first = inputs.front();
  first.ClearHistory();
  first.ResetEvents();
  first.ClearDir();
  first.ClearButtons();
  return inputs;
}

void LoopSound(int32_t index) {
  if (EngineHooks().requestSound) EngineHooks().requestSound(index);
}

// One turn of the wait: true when the loop ends before this frame is drawn.
bool WaitEnds(cSceneGame& game, const cInput& input) {
  cWaitParam& wait = game.m_WaitParam;
  if (wait.m_nDelay > 0) {
    --wait.m_nDelay;
    return false;
  }
  if (wait.m_bWaitKey) {
    const bool pressed = (static_cast<uint16_t>(input.m_wButton) & kButtonDecide) != 0;
    const bool held = (static_cast<uint16_t>(input.GetHistory(1, 1)) & kButtonDecide) != 0;
    if (!pressed || held) return false;
    LoopSound(wait.m_nKind == kWaitMessage ? kSoundMessageClose : kSoundDecide);
    game.m_bKeyLatch = 1;
    return true;
  }
  return --wait.m_nTime < 0;
}

}  // namespace

void cWaitParam::Set(int32_t kind, int32_t waitKey, int32_t time, int32_t noDelay) {
  m_nKind = kind;
  m_bWaitKey = waitKey;
  m_nTime = time;
  m_nSpare = 0;
  m_nDelay = waitKey != 0 && kind == kWaitMessage && noDelay == 0 ? kMessageKeyDelay : 0;
}

uint32_t NestedLoopFps() {
  const int32_t fps = g_SceneManager.m_nFps;
  return fps > 0 ? static_cast<uint32_t>(fps) : 0u;
}

void SetNestedFrameHook(NestedFrameHook hook) { g_lpfnNestedFrame = hook; }

void NestedFramePresented() {
  if (g_lpfnNestedFrame != nullptr) g_lpfnNestedFrame();
}

uint32_t cSceneGame::WaitThreadProc(void* argument) {
  cSceneGame& game = *static_cast<cSceneGame*>(argument);
  if (game.m_bClosing) return 0;
  std::vector<cInput> inputs = LoopInputs();
  bool closingNoted = false;
  uint32_t closingSince = 0;
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      continue;
    }
    if (g_bAppActive == 0) {
      Sleep(1);
      continue;
    }
    if (game.m_bClosing) {
      // Nothing is drawn while the window closes; the loop gives the
      // window its time, then quits by itself.  Each turn sleeps 1 ms, so
      // a clock that moves only by sleeps moves too.
      const uint32_t now = timeGetTime();
      if (!closingNoted) {
        closingNoted = true;
        closingSince = now;
      } else if (now - closingSince >= kLoopCloseGraceMs) {
        PostThreadMessageA(thPause.m_dwThreadId, WM_QUIT, 0, 0);
      }
      Sleep(1);
      continue;
    }
    WaitFrameDD(NestedLoopFps());
    if (DDIsSurfaceMode() && g_SceneManager.RestoreLostSurfaces() == 0)
      PostCloseRequest(RunEnd::kFailure);
    g_SceneManager.PollInput(inputs);
    cInput& input = inputs.front();
    input.RecordHistory();
    input.LatchButtons(0);
    if (PollReplaySaveKeys()) continue;
    if (WaitEnds(game, input)) break;
    game.DrawFrozenStage();
    const uint32_t fps = NestedLoopFps();
    PresentFrame(fps, fps > 60 ? 1 : 0);
    NestedFramePresented();
  }
  return 1;
}

int32_t cSceneGame::RunNestedLoop(cThread& thread, THREADPROC proc, int32_t bPost,
                                  int32_t bWaitActive) {
  thread.Start(proc, this);
  // A worker that has already ended takes no post; the retries stop then.
  if (bPost) thread.PostUntilAccepted(kLoopHandOverMessage, 0, 0);
  thread.Wait();
  if (m_bClosing) {
    PostCloseRequest(RunEnd::kCloseGoesOn);
    return 0;
  }
  if (bWaitActive) {
    while (g_bAppActive == 0) Sleep(1);
  }
  return 1;
}

int32_t cSceneGame::StopGame(int32_t bPost) {
  return RunNestedLoop(thPause, &cSceneGame::WaitThreadProc, bPost, 0);
}
