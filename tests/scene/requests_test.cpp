// The game thread's requests to the main window, and the frame trace.
#include "scene/requests.h"
#include "core/thread.h"
#include "scene/frame_trace.h"
#include "scene/scene_manager.h"
#include "tests/scene/scene_fixture.h"

namespace {

// The main window of these tests: records each request and answers it as
// the window procedure does, with the result the test chose.
struct Window {
  static inline std::vector<std::string> seen;
  static inline int32_t result = 0;
  static inline bool answer = true;
  static LRESULT Proc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message < WM_REQ_NAMEENTRY || message > WM_REQ_BGM)
      return DefWindowProcA(hwnd, message, wParam, lParam);
    seen.push_back(
        std::to_string(message - WM_USER) + ":" + std::to_string(wParam) + ":" +
        std::to_string(lParam) + " done " +
        std::to_string(message == WM_REQ_NAMEENTRY ? g_bNameDialogDone : g_bRequestDone));
    if (!answer) {
      // The dialog cannot be shown: the close request ends the wait.
      PostMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    }
    if (message == WM_REQ_NAMEENTRY) {
      g_bNameDialogDone = 1;
    } else if (message != WM_REQ_SOUND && message != WM_REQ_BGM) {
      g_bRequestResult = result;
      g_bRequestDone = 1;
    }
    return 0;
  }
};

class Requests : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&Window::Proc);
    Window::seen.clear();
    Window::answer = true;
    g_bNameDialogDone = g_bRequestDone = g_bRequestResult = 1;
  }
};

TEST_F(Requests, EachRequestClearsItsFlagSendsAndReadsTheResult) {
  const struct {
    int32_t (*request)();
    int32_t result;
    std::string seen;
  } cases[] = {
      {[] {
         RequestNameEntry();
         return 0;
       },
       0, "1:0:0 done 0"},
      {&RequestStageFile, 1, "2:0:0 done 0"},
      {&RequestStageFile, 0, "2:0:0 done 0"},
      {&RequestReplayFile, 1, "3:0:0 done 0"},
      {[] { return RequestReplaySave(1); }, 1, "4:1:0 done 0"},
      {[] {
         RequestSceneBgm(2);
         return 0;
       },
       0, "6:2:0 done 1"},
      {[] {
         RequestStageBgm(7);
         return 0;
       },
       0, "6:4:7 done 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seen);
    Window::seen.clear();
    Window::result = c.result;
    EXPECT_EQ(c.request(), c.result);
    EXPECT_EQ(Window::seen, std::vector<std::string>{c.seen});
  }
}

// A game thread whose request is never answered: the close request it
// causes ends the game thread, and with it the wait.
uint32_t UnansweredRequest(void* result) {
  *static_cast<int32_t*>(result) = RequestStageFile();
  return 0;
}
LRESULT ClosingProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    thGame.Exit();
    return 0;
  }
  return Window::Proc(hwnd, message, wParam, lParam);
}

TEST_F(Requests, AnUnansweredRequestEndsWithItsThread) {
  DestroyWindowHandle(g_hMainWindow);
  g_hMainWindow = CreateWindowHandle(&ClosingProc);
  Window::answer = false;
  g_bRequestResult = 1;
  int32_t result = -1;
  thGame.Start(&UnansweredRequest, &result);
  thGame.Wait();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(g_bRequestDone, 0);
  // Without a main window a request returns at once.
  DestroyWindowHandle(g_hMainWindow);
  g_hMainWindow = 0;
  EXPECT_EQ(RequestReplayFile(), 0);
  SuspendAllThreads();
  ResumeAllThreads();
}

TEST_F(Requests, TheFrameTraceSaysWhereTheGameIsWithTheRegisteredFields) {
  ASSERT_TRUE(InitScreen(Mode::kTexture));
  RegisterBareTitle();
  RegisterTraceField("hero", [] { return std::string("3,4"); });
  RegisterTraceField("score", [] { return std::string("0"); });
  RegisterTraceField("hero", [] { return std::string("5,6"); });
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(FrameTraceLine(), "frame=1 kind=0 step=0 state=0 hero=5,6 score=0");
  g_SceneManager.m_lpTitle->m_nStepState = 7;
  g_SceneManager.m_nKind = 9;
  EXPECT_EQ(FrameTraceLine(), "frame=1 kind=9 step=- state=- hero=5,6 score=0");
  g_SceneManager.m_nKind = 0;
  EXPECT_EQ(FrameTraceLine(), "frame=1 kind=0 step=0 state=7 hero=5,6 score=0");
}

}  // namespace
