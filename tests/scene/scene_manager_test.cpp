// The scene manager's frame, its kind switches and its scene table.
#include <algorithm>

#include "core/report.h"
#include "media/draw/dd_fill.h"
#include "media/fx/fx_palette.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "tests/scene/scene_fixture.h"

namespace {

// What the test scenes did, in order.
std::vector<std::string> g_log;
int32_t g_frameWorkMs = 0;

class TestScene : public cScene {
 public:
  explicit TestScene(int32_t kind) : kind_(kind) {
    g_log.push_back("make " + std::to_string(kind));
    SetStepTable({&TestScene::Wait});
  }
  ~TestScene() override { g_log.push_back("delete " + std::to_string(kind_)); }
  void Frame() override {
    g_log.push_back("frame " + std::to_string(kind_));
    if (g_frameWorkMs > 0) Sleep(static_cast<uint32_t>(g_frameWorkMs));
    EnterAndStep();
  }
  void Enter() override {
    g_log.push_back("enter " + std::to_string(kind_));
    if (throwOnEnter) {
      static char text[] = "scene enter failed";
      throw text;
    }
  }
  void FadeIn() override { SetStep(1); }
  void FadeOut() override {
    g_log.push_back("fade out " + std::to_string(kind_));
    FinishSceneFadeOut(kind_);
  }
  // Step 1: leaves when the test asks for it.
  static void Wait(cScene& scene) {
    if (leave) scene.SetStep(scene.LastStep());
  }

  static inline bool leave = false;
  static inline bool throwOnEnter = false;

 private:
  int32_t kind_;
};

template <int32_t K>
cScene* Make() {
  return new TestScene(K);
}

void RegisterAll() {
  SetSceneConstructor(0, &Make<0>);
  SetSceneConstructor(1, &Make<1>);
  SetSceneConstructor(2, &Make<2>);
  SetSceneConstructor(3, &Make<3>);
  SetSceneConstructor(4, &Make<4>);
  SetSceneConstructor(5, &Make<5>);
}

class Scenes : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    g_log.clear();
    g_frameWorkMs = 0;
    TestScene::leave = false;
    TestScene::throwOnEnter = false;
    ASSERT_TRUE(InitScreen(Mode::kTexture));
  }
};

TEST_F(Scenes, AKindSwitchTakesTwoFramesAndEntersInTheNewScenesFirstFrame) {
  RegisterAll();
  g_SceneManager.m_nNextKind = 3;
  for (int32_t i = 0; i < 2; ++i) ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"make 0", "frame 0", "enter 0", "frame 0"}));
  EXPECT_EQ(g_SceneManager.m_lpTitle->m_nStep, 1);
  g_log.clear();
  TestScene::leave = true;
  ASSERT_EQ(g_SceneManager.Frame(), 1);  // step 1 moves to the fade-out
  ASSERT_EQ(g_SceneManager.Frame(), 1);  // the fade-out switches the kind
  EXPECT_EQ(g_SceneManager.m_nKind, 3);
  EXPECT_EQ(g_SceneManager.m_nEntryMode, 0);
  EXPECT_NE(g_SceneManager.m_lpTitle, nullptr);
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"frame 0", "frame 0", "fade out 0", "delete 0",
                                             "make 3", "frame 3", "enter 3"}));
  EXPECT_EQ(g_SceneManager.m_lpTitle, nullptr);
  EXPECT_EQ(g_SceneManager.m_lpChallenge->m_nStep, 1);
  EXPECT_EQ(PresentedFrames::count, 5);
  EXPECT_EQ(g_nFrameCount, 5u);
}

TEST_F(Scenes, SetSceneDeletesTheOthersInItsOrder) {
  const struct {
    int32_t kind;
    std::vector<std::string> deleted;
  } cases[] = {
      {4, {"delete 0", "delete 2", "delete 1", "delete 3", "delete 5"}},
      {0, {"delete 2", "delete 1", "delete 3", "delete 4", "delete 5"}},
      {9, {"delete 0", "delete 2", "delete 1", "delete 3", "delete 4", "delete 5"}},
      {-1, {"delete 0", "delete 2", "delete 1", "delete 3", "delete 4", "delete 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    cSceneManager& m = g_SceneManager;
    m.m_lpTitle = new TestScene(0);
    m.m_lpWorldMap = new TestScene(1);
    m.m_lpMapMenu = new TestScene(2);
    m.m_lpChallenge = new TestScene(3);
    m.m_lpGame = new TestScene(4);
    m.m_lpOption = new TestScene(5);
    g_log.clear();
    m.SetScene(c.kind);
    EXPECT_EQ(g_log, c.deleted);
    for (int32_t k = 0; k < kSceneKindCount; ++k)
      EXPECT_EQ(m.SceneOfKind(k) != nullptr, k == c.kind);
    g_log.clear();
    m.DeleteScenes();
  }
  // Program end deletes in the order of the members.
  cSceneManager& m = g_SceneManager;
  m.m_lpGame = new TestScene(4);
  m.m_lpOption = new TestScene(5);
  m.m_lpChallenge = new TestScene(3);
  m.m_lpMapMenu = new TestScene(2);
  m.m_lpWorldMap = new TestScene(1);
  m.m_lpTitle = new TestScene(0);
  g_log.clear();
  m.DeleteScenes();
  EXPECT_EQ(g_log, (std::vector<std::string>{"delete 0", "delete 1", "delete 2", "delete 3",
                                             "delete 5", "delete 4"}));
}

TEST_F(Scenes, AKindOutsideTheTableRunsNoSceneButIsPacedAndPresented) {
  RegisterAll();
  g_SceneManager.m_nKind = 6;
  const uint32_t start = timeGetTime();
  for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(PresentedFrames::count, 3);
  EXPECT_EQ(g_nFrameCount, 3u);
  // Three frames at 60 a second: the third is due 33 ms after the first.
  EXPECT_GE(timeGetTime() - start, 33u);
  EXPECT_EQ(FrameTraceLine(), "frame=3 kind=6 step=- state=-");
}

TEST_F(Scenes, AThrownTextIsLoggedAndClosesTheWindow) {
  static char text[] = "cannot make the scene";
  SetSceneConstructor(1, []() -> cScene* { throw text; });
  SetSceneConstructor(2, &Make<2>);
  g_SceneManager.m_nKind = 1;
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(g_SceneManager.m_lpWorldMap, nullptr);
  EXPECT_EQ(CloseRequests(), 1);
  EXPECT_NE(DebugLog().find("cannot make the scene\r\n"), std::string::npos);
  EXPECT_EQ(PresentedFrames::count, 1);
  // A scene whose Enter throws is logged the same way and goes on to step 0.
  WindowContext().queue.clear();
  TestScene::throwOnEnter = true;
  g_SceneManager.m_nKind = 2;
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  EXPECT_EQ(CloseRequests(), 1);
  EXPECT_NE(DebugLog().find("scene enter failed\r\n"), std::string::npos);
  EXPECT_EQ(g_SceneManager.m_lpMapMenu->m_nStep, 1);
}

TEST_F(Scenes, TheGameSceneGoesToTheHookAndAKindWithoutAClassGetsNoScene) {
  static cScene* hooked = nullptr;
  hooked = nullptr;
  SetGameSceneHook([](cScene* s) { hooked = s; });
  SetSceneConstructor(kSceneGame, &Make<kSceneGame>);
  g_SceneManager.m_nKind = kSceneGame;
  ASSERT_EQ(g_SceneManager.Frame(), 1);
  ASSERT_NE(g_SceneManager.m_lpGame, nullptr);
  EXPECT_EQ(hooked, g_SceneManager.m_lpGame);
  EXPECT_EQ(g_SceneManager.m_lpGame->m_nStep, 1);
  // A kind without a constructor: the old scene goes, none is made, and
  // the frames are still presented.
  g_SceneManager.m_nKind = kSceneOption;
  for (int32_t frame = 1; frame <= 2; ++frame) {
    ASSERT_EQ(g_SceneManager.Frame(), 1);
    EXPECT_EQ(g_SceneManager.m_lpGame, nullptr);
    EXPECT_EQ(g_SceneManager.m_lpOption, nullptr);
    EXPECT_EQ(PresentedFrames::count, 1 + frame);
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"make 4", "frame 4", "enter 4", "delete 4"}));
}

class FpsText : public Scenes {
 protected:
  void SetUp() override {
    Scenes::SetUp();
    g_Palette[241] = PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
    ASSERT_TRUE(
        g_SystemFont[0].Create("ＭＳ ゴシック"_sj, 0, 9, 10, 10, 241, nullptr, 1, 240, nullptr, 0));
    ASSERT_TRUE(g_SystemFont[1].Create("ＭＳ ゴシック"_sj, 0, 16, 16, 16, 241, nullptr, 1, 240,
                                       nullptr, 0));
    RegisterAll();
    g_frameWorkMs = 3;
  }
  void TearDown() override {
    for (cFont& f : g_SystemFont) f.Release();
    Scenes::TearDown();
  }
};

TEST_F(FpsText, ShowFpsChoosesTheFontAndPlaceAndKeepsTheAverage) {
  const struct {
    int32_t showFps;
    bool text;
    int32_t minX, maxX, minY, maxY;  // where the text's top-left pixel lies
    uint32_t average;
  } cases[] = {
      {0, false, 0, 0, 0, 0, 0},
      {2, true, 549, 560, 469, 475, 3},
      {1, true, 495, 505, 463, 468, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.showFps);
    ResetSceneManager();
    RegisterAll();
    g_SystemIni.ShowFps = c.showFps;
    for (int32_t i = 0; i < 16; ++i) ASSERT_EQ(g_SceneManager.Frame(), 1);
    EXPECT_EQ(g_nFrameMs, 3u);
    EXPECT_EQ(g_nFrameMsAverage, c.average);
    EXPECT_EQ(g_nFrameMsRingPos, 0);
    int32_t minX = 640, minY = 480;
    const std::vector<uint32_t>& p = PresentedFrames::last;
    for (int32_t i = 0; i < static_cast<int32_t>(p.size()); ++i) {
      if (p[static_cast<size_t>(i)] != 0xF0F0E0u) continue;
      minX = std::min(minX, i % 640);
      minY = std::min(minY, i / 640);
    }
    if (!c.text) {
      EXPECT_EQ(minX, 640);
      EXPECT_EQ(g_nFrameMsRing[0], 0u);
      continue;
    }
    EXPECT_GE(minX, c.minX);
    EXPECT_LE(minX, c.maxX);
    EXPECT_GE(minY, c.minY);
    EXPECT_LE(minY, c.maxY);
  }
}

// A stall of three seconds in a frame's work (a dialog), then another
// between frames (a lost focus): the frame-rate text never shows more than
// the target and one, in either mode, and the rate is the target again
// after it.
TEST_F(FpsText, AfterAStallTheFrameRateShownStaysAtTheTarget) {
  for (Mode mode : {Mode::kTexture, Mode::kSurface}) {
    SCOPED_TRACE(ModeName(mode));
    for (cFont& f : g_SystemFont) f.Release();
    DDRelease();
    ASSERT_TRUE(InitScreen(mode));
    ASSERT_TRUE(
        g_SystemFont[0].Create("ＭＳ ゴシック"_sj, 0, 9, 10, 10, 241, nullptr, 1, 240, nullptr, 0));
    ResetSceneManager();
    RegisterAll();
    ResetFrameTiming();
    g_SystemIni.ShowFps = 2;
    uint32_t highest = 0;
    const auto frames = [&](int32_t n) {
      for (int32_t i = 0; i < n; ++i) {
        ASSERT_EQ(g_SceneManager.Frame(), 1);
        highest = std::max(highest, g_nFps);
      }
    };
    frames(100);
    g_frameWorkMs = 3000;
    frames(1);
    g_frameWorkMs = 3;
    frames(150);
    clock_.Advance(3000);
    frames(150);
    EXPECT_LE(highest, 61u);
    EXPECT_GE(g_nFps, 59u);
    EXPECT_LE(g_nFps, 61u);
  }
}

}  // namespace
