// The title scene: its items, the cursor's place, the menu's position, the
// continue list, quit, the game modes it starts and a new game's record.
#include <gtest/gtest.h>

#include "project/interface_texts.h"
#include "tests/shell/scenes/title_fixture.h"

namespace {

using TitleScene = TitleFixture;

TEST_F(TitleScene, NoEnabledItemShowsTheNewGameItemAlone) {
  StartLayer(Mode::kTexture);
  ShowItems({});
  g_SceneManager.m_nTitleItem = kTitleReplay;
  EnterTitle();
  EXPECT_EQ(scene_->m_nItems, 1);
  EXPECT_EQ(scene_->m_nItemKind[0], kTitleNewGame);
  ASSERT_EQ(g_ScenePic.size(), 1u);
  EXPECT_EQ(g_ScenePic[0].nHeight, 34);
  Frame(0, 1);
  EXPECT_EQ(g_SceneManager.m_nTitleItem, kTitleNewGame);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneWorldMap);
  EXPECT_EQ(scene_->m_nStep, 3);
  EXPECT_EQ(TitleWindow::sounds, std::vector<int32_t>{1});
}

// The cursor starts on the row of the item chosen last, wherever the items
// shown put it; an item no longer shown leaves the row at its number,
// which the first move of the menu wraps into the rows there are.
TEST_F(TitleScene, TheCursorComesBackToTheItemChosenLast) {
  StartLayer(Mode::kTexture);
  TitleWindow::result = 1;
  EnterTitle();
  Choose(3);
  EXPECT_EQ(g_SceneManager.m_nTitleItem, kTitleFreePlay);
  ASSERT_EQ(TitleWindow::requests, std::vector<uint32_t>{WM_REQ_STAGEFILE});
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneGame);

  const struct {
    std::vector<int32_t> shown;
    int32_t item, enteredRow, menuRow;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6}, kTitleFreePlay, 3, 3},
      {{3, 4, 6}, kTitleFreePlay, 0, 0},
      {{2, 4, 3, 6}, kTitleFreePlay, 1, 1},  // shown in list order
      {{1, 5, 6}, kTitleOption, 1, 1},
      {{3, 4, 6}, kTitleOption, 5, 0},  // hidden: row 5, wrapped to 0
      {{0, 1, 2, 3, 4, 5, 6}, kTitleQuit, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ShowItems(c.shown);
    g_SceneManager.m_nTitleItem = c.item;
    scene_.reset();
    scene_ = std::make_unique<cSceneTitle>();
    Frame();
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.enteredRow);
    EnterTitle();
    Frame();
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.menuRow);
    EXPECT_EQ(g_MenuCursor.Current().y, 240 + 32 * c.menuRow);
  }
}

TEST_F(TitleScene, APictureMenuIsCentredOn288ForTheRestOfTheRun) {
  Write("bmp/GameMode.bmp", TitleMenuPicture(200));
  StartLayer(Mode::kSurface);
  EXPECT_EQ(g_TitleMenuPos.x, 192);
  EnterTitle();
  EXPECT_EQ(g_TitleMenuPos.x, 188);
  ASSERT_EQ(g_ScenePic.size(), 1u);
  EXPECT_EQ(g_ScenePic[0].nWidth, 232);
  EXPECT_EQ(g_ScenePic[0].nHeight, 7 * 32 + 2);
  Frame();
  EXPECT_EQ(g_MenuCursor.Current().x, 188);
  // A menu of texts keeps the place.
  g_SystemData.bTitleMenuBitmap = 0;
  FONTDESC rows[kSystemFontCount];
  for (int32_t i = 0; i < kSystemFontCount; ++i) rows[i] = g_SystemFontDesc[i];
  ASSERT_EQ(CreateFonts(g_SystemFont, rows, kSystemFontCount), 1);
  EnterTitle();
  EXPECT_EQ(g_TitleMenuPos.x, 188);
  EXPECT_EQ(g_ScenePic[0].nWidth, 32 * 6 + 34);  // "しゅうりょう", six characters
}

TEST_F(TitleScene, ContinueThenCancelGoesBackToTheContinueItem) {
  StartLayer(Mode::kTexture);
  EnterTitle();
  Choose(1);
  EXPECT_EQ(scene_->m_nStep, 2);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  Frame();
  EXPECT_EQ(scene_->m_nSlotRows, 10);
  Press(kMenuDown, 0);
  EXPECT_EQ(g_MenuCursor.Current().nRow, 1);
  EXPECT_EQ(g_MenuCursor.Current().y, 176);
  Frame(0, 2);
  EXPECT_EQ(scene_->m_nStep, 1);
  EXPECT_EQ(scene_->m_nStepState, 0);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  Frame();
  EXPECT_EQ(g_MenuCursor.Current().nRow, 1);
  EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 2}));
}

// A slot chosen: an empty one sounds 3 and the list stays; a saved one
// is loaded and the world map follows.
TEST_F(TitleScene, AnEmptySlotIsRefusedAndASavedOneContinues) {
  StartLayer(Mode::kTexture);
  cSaveData saved;
  saved.strName = "xyz";
  ASSERT_EQ(saved.SaveToSlot(1), 1);
  EnterTitle();
  Choose(1);
  Frame();
  Frame(0, 1);
  EXPECT_EQ(scene_->m_nStep, 2);
  EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 3}));
  Frame();
  Press(kMenuDown, 0);
  Frame(0, 1);
  EXPECT_EQ(scene_->m_nStep, 3);
  EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 3, 1}));
  EXPECT_EQ(g_SaveData.strName, "xyz");
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneWorldMap);
  EXPECT_EQ(g_SceneManager.m_nGameMode, 0);
}

TEST_F(TitleScene, QuitPostsTheCloseAndKeepsDrawingWithoutAFade) {
  StartLayer(Mode::kTexture);
  EnterTitle();
  Choose(6);
  EXPECT_EQ(CloseRequests(), 1);
  EXPECT_EQ(g_SceneManager.m_nTitleItem, kTitleQuit);
  for (int32_t i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(scene_->m_nStep, 1);
  EXPECT_EQ(CloseRequests(), 1);
  EXPECT_EQ(g_SceneManager.m_nKind, kSceneTitle);
}

// Each item that starts a mode takes the rankings switch of that mode; a
// file dialog cancelled keeps the menu.
TEST_F(TitleScene, EachModeTakesItsOwnRankingsSwitch) {
  StartLayer(Mode::kTexture);
  const struct {
    int32_t item, mode, result, step, next;
  } cases[] = {
      {kTitleNewGame, kModeStory, 0, 3, kSceneWorldMap},
      {kTitleContinue, kModeStory, 0, 2, -1},
      {kTitleChallenge, kModeChallenge, 0, 3, kSceneChallenge},
      {kTitleFreePlay, kModeFreePlay, 1, 3, kSceneGame},
      {kTitleFreePlay, kModeFreePlay, 0, 1, -1},
      {kTitleReplay, kModeReplay, 1, 3, kSceneGame},
      {kTitleReplay, kModeReplay, 0, 1, -1},
  };
  for (int32_t flip = 0; flip < 2; ++flip) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.item) + " result " + std::to_string(c.result));
      for (int32_t m = 0; m < 4; ++m) g_SystemData.vRankings.at(m).bUse = (m + flip) % 2;
      g_SceneManager.m_nTitleItem = c.item;
      g_SceneManager.m_nNextKind = -1;
      g_SceneManager.m_bRankingOn = 7;
      TitleWindow::result = c.result;
      EnterTitle();
      Frame(0, 1);
      EXPECT_EQ(g_SceneManager.m_nGameMode, c.mode);
      EXPECT_EQ(g_SceneManager.m_bRankingOn, (c.mode + flip) % 2);
      EXPECT_EQ(scene_->m_nStep, c.step);
      EXPECT_EQ(g_SceneManager.m_nNextKind, c.next);
    }
  }
  // Challenge without a progress file: one fresh record per stage.
  g_SaveData.Reset();
  EXPECT_EQ(g_SaveData.vChallenge.size(), 0u);
  g_SceneManager.m_nTitleItem = kTitleChallenge;
  EnterTitle();
  Frame(0, 1);
  EXPECT_EQ(g_SaveData.vChallenge.size(), static_cast<size_t>(g_SystemData.nChallengeStages));
}

TEST_F(TitleScene, TheFadeOutLeavesForTheKindChosen) {
  StartLayer(Mode::kSurface);
  EnterTitle();
  Choose(5);
  EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneOption);
  g_SceneManager.m_nEntryMode = 4;
  for (int32_t i = 0; i < 40 && g_SceneManager.m_nKind == kSceneTitle; ++i) Frame();
  EXPECT_EQ(g_SceneManager.m_nKind, kSceneOption);
  EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneTitle);
}

TEST_F(TitleScene, ANewGameStartsWithTheStorysLives) {
  const struct {
    int32_t infinite, start, startLives, lives;
  } cases[] = {{1, 5, 999999, 999999}, {0, 5, 5, 4}, {0, 1, 1, 0}};
  g_WorldMapData.nStartX = 3;
  g_WorldMapData.nStartY = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    g_SystemData.vInfiniteLives.at(0) = c.infinite;
    g_SystemData.vStartLives.at(0) = c.start;
    g_SaveData.nRunCount = 9;
    g_SaveData.nLives = 77;
    g_SaveData.SetFlag(5, 1);
    g_SaveData.strName = "bbb";
    StartNewGame();
    EXPECT_EQ(g_SaveData.nStartLives, c.startLives);
    EXPECT_EQ(g_SaveData.nLives, c.lives);
    EXPECT_EQ(g_SaveData.nRunCount, 0);
    EXPECT_EQ(g_SaveData.nMapX, 3);
    EXPECT_EQ(g_SaveData.nMapY, 4);
    EXPECT_FALSE(g_SaveData.IsFlagSet(5));
    EXPECT_TRUE(g_SaveData.IsFlagSet(0));
    EXPECT_EQ(g_SaveData.strName, "aaa");
    EXPECT_EQ(g_SaveData.nSlot, -1);
  }
  g_WorldMapData = cWorldMapData();
}

}  // namespace
