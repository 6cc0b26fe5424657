// The frame the menu scenes share: entering with the scene music and the
// sheets, the latched buttons, and the fade-out that hands over.
#include "scene/menu_scene.h"

#include "media/draw/dd_collections.h"
#include "media/draw/dd_surface_lists.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/requests.h"
#include "tests/scene/scene_fixture.h"

namespace {

int32_t g_bgmRequests = 0;
LRESULT CountBgmRequests(HWND, uint32_t message, WPARAM, LPARAM) {
  if (message == WM_REQ_BGM) ++g_bgmRequests;
  return 0;
}

constexpr int32_t kWindowSheet[] = {45};

// A menu scene whose one step notes which buttons passed.
class TestMenu : public cMenuScene {
 public:
  TestMenu(std::span<const int32_t> sheets, int32_t musicSlot)
      : cMenuScene({kSceneOption, sheets, musicSlot, kButtonDecide, 16}) {
    SetStepTable({[](cScene& s) { static_cast<TestMenu&>(s).Step(); }});
  }
  void Enter() override { loaded = EnterMenuScene(); }
  void FadeIn() override { FadeInStepDone(); }
  void Step() {
    if (Pressed(kButtonDecide)) ++decides;
    if (Pressed(kButtonCancel)) ++cancels;
  }
  bool loaded = false;
  int32_t decides = 0;
  int32_t cancels = 0;
};

class MenuScene : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(InitScreen(Mode::kTexture));
    DestroyWindowHandle(g_hMainWindow);
    g_hMainWindow = CreateWindowHandle(&CountBgmRequests);
    g_bgmRequests = 0;
    savedData_ = g_SystemData;
    savedInput_ = g_Input;
    g_SystemData = cSystemData{};
    g_Input.assign(1, cInput{});
    g_MenuCursor.Reset();
  }
  void TearDown() override {
    g_SystemData = savedData_;
    g_Input = savedInput_;
    g_MenuCursor.Reset();
    ManagerFixture::TearDown();
  }
  cSystemData savedData_;
  std::vector<cInput> savedInput_;
  // Frames (at most 600) until the scene is past its fade-in.
  static void RunFadeIn(TestMenu& scene) {
    for (int32_t i = 0; i < 600 && scene.m_nStep != 1; ++i) scene.Frame();
    ASSERT_EQ(scene.m_nStep, 1);
  }
};

TEST_F(MenuScene, EnteringAsksForTheSceneMusicOnlyWhenItIsNotPlaying) {
  struct Case {
    std::vector<int32_t> music;
    int32_t slot;
    int32_t playing;
    int32_t requests;
    int32_t playingAfter;
  };
  const Case cases[] = {
      {{3, 7}, 1, 0, 1, 7},  // another music playing
      {{3, 7}, 1, 7, 0, 7},  // its own music plays on
      {{3, 0}, 1, 0, 1, 0},  // no music: asked every time
      {{3}, 2, 3, 1, 0},     // a slot past the list has none
  };
  for (const Case& c : cases) {
    g_SystemData.vSceneBgm = c.music;
    g_SceneManager.m_nBgmPlaying = c.playing;
    g_bgmRequests = 0;
    g_MenuCursor.Push(0);
    TestMenu scene(std::span<const int32_t>(), c.slot);
    scene.Frame();
    EXPECT_TRUE(scene.loaded);
    EXPECT_EQ(g_bgmRequests, c.requests) << c.slot << " " << c.playing;
    EXPECT_EQ(g_SceneManager.m_nBgmPlaying, c.playingAfter);
    EXPECT_EQ(g_MenuCursor.Depth(), 1);  // the cursor stack starts afresh
  }
  EXPECT_EQ(CloseRequests(), 0);
}

TEST_F(MenuScene, ASheetThatCannotBeLoadedPostsTheCloseRequest) {
  TestMenu scene(kWindowSheet, 0);
  scene.Frame();
  EXPECT_FALSE(scene.loaded);
  EXPECT_EQ(CloseRequests(), 1);
}

TEST_F(MenuScene, LatchedButtonsPassOncePerPressOthersEveryFrame) {
  TestMenu scene(std::span<const int32_t>(), 0);
  RunFadeIn(scene);
  for (int32_t frame = 0; frame < 3; ++frame) {
    g_Input.front().m_wButton = static_cast<int16_t>(kButtonDecide | kButtonCancel);
    scene.Frame();
  }
  EXPECT_EQ(scene.decides, 1);
  EXPECT_EQ(scene.cancels, 3);
}

TEST_F(MenuScene, AnEndedFadeOutHandsOverAndLeavingReleasesThePictures) {
  g_SceneManager.m_nKind = kSceneOption;
  g_SceneManager.m_nNextKind = kSceneTitle;
  {
    TestMenu scene(std::span<const int32_t>(), 0);
    RunFadeIn(scene);
    ASSERT_TRUE(DDAddSurface(g_ScenePic, g_ScenePicDesc, 8, 8, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
    g_MenuCursor.Push(0);
    scene.SetStep(scene.LastStep());
    for (int32_t i = 0; i < 600 && g_SceneManager.m_nKind == kSceneOption; ++i) scene.Frame();
    EXPECT_EQ(g_SceneManager.m_nKind, kSceneTitle);
    EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneOption);
    EXPECT_EQ(g_MenuCursor.Depth(), 1);
  }
  EXPECT_TRUE(g_ScenePic.empty());
  EXPECT_TRUE(g_ScenePicDesc.empty());
}

}  // namespace
