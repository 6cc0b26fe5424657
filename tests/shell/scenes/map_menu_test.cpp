// The world-map menu: auto-save before any save, the save list's place
// and its confirmation, a save the disk refuses, and the way back to the
// map.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/host_files.h"
#include "shell/scenes/scene_map_menu.h"
#include "tests/shell/scenes/list_scenes_fixture.h"
#include "tests/support/utf8.h"

namespace {

using MapMenuScene = ListSceneFixture<cSceneMapMenu>;

bool StorySlotExists(int32_t slot) {
  std::string path;
  return GetStorySlotPath(path, slot) && host::IsFile(path);
}

// With no slot saved to yet, auto-save only shows its notice: either
// button goes back to the menu and nothing changes.
TEST_F(MapMenuScene, AutoSaveBeforeAnySaveChangesNothing) {
  StartLayer(Mode::kTexture);
  const struct {
    int32_t autoSave;
    int16_t button;
    int32_t sound;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {0, 2, 2}, {1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.autoSave) + " button " + std::to_string(c.button));
    g_SaveData.nSlot = -1;
    g_SaveData.bAutoSave = c.autoSave;
    TitleWindow::sounds.clear();
    EnterList();
    Tap(kMenuDown);
    Step(0, 1);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepAutoSave);
    Step();
    EXPECT_EQ(list_->m_nStepState, 2);  // the notice
    Step(0, c.button);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepMenu);
    EXPECT_EQ(g_MenuCursor.Depth(), 1);
    EXPECT_EQ(g_SaveData.bAutoSave, c.autoSave);
    EXPECT_EQ(g_SaveData.nSlot, -1);
    EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, c.sound}));
    for (int32_t slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_FALSE(StorySlotExists(slot));
  }
}

// The list opens on the slot saved to last, scrolled to show it; with no
// slot yet the first frame brings the row and the top row to slot 1.
TEST_F(MapMenuScene, TheSaveListOpensOnTheLastSlotOrOnSlotOne) {
  StartLayer(Mode::kTexture);
  const struct {
    int32_t last, row, top;
  } cases[] = {{-1, 0, 0}, {0, 0, 0}, {30, 30, 30}, {95, 95, 89}, {98, 98, 89}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    g_SaveData.nSlot = c.last;
    EnterList();
    Step(0, 1);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepSave);
    Step();
    EXPECT_EQ(list_->m_nSlotRows, 10);
    EXPECT_EQ(g_MenuCursor.Current().nRow, c.row);
    EXPECT_EQ(list_->m_nSlotTop, c.top);
    EXPECT_EQ(g_MenuCursor.Current().y, 160 + 16 * (c.row - c.top));
  }
}

// The confirmation opens on its second row; that row, or cancel, closes
// it and leaves the list open on the same slot without saving.
TEST_F(MapMenuScene, TheConfirmationsSecondRowKeepsTheListOnItsSlot) {
  StartLayer(Mode::kTexture);
  for (int16_t button : {1, 2}) {
    SCOPED_TRACE(button);
    g_SaveData.nSlot = 4;
    TitleWindow::sounds.clear();
    EnterList();
    Step(0, 1);
    Step();
    Tap(kMenuDown);
    Step(0, 1);
    EXPECT_EQ(list_->m_nStepState, 2);
    EXPECT_EQ(g_MenuCursor.Depth(), 3);
    EXPECT_EQ(g_MenuCursor.Current().nRow, 1);
    Step();
    Step(0, button);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepSave);
    EXPECT_EQ(list_->m_nStepState, 1);
    EXPECT_EQ(g_MenuCursor.Depth(), 2);
    Step();
    EXPECT_EQ(g_MenuCursor.Current().nRow, 5);
    EXPECT_EQ(g_MenuCursor.Current().y, 176);
    EXPECT_EQ(list_->m_nSlotTop, 4);
    EXPECT_EQ(g_SaveData.nSlot, 4);
    EXPECT_FALSE(StorySlotExists(5));
    EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 1, button}));
  }
}

// Saving: the slot becomes the last one either way; "saved" sounds only
// once the file is written, and a refused file sounds 3 and says so.  The
// list stays open on the slot.
TEST_F(MapMenuScene, ASaveSoundsSavedOnlyWhenTheFileIsWritten) {
  StartLayer(Mode::kTexture);
  g_SaveData.nSlot = -1;
  EnterList();
  Step(0, 1);
  Step();
  Tap(kMenuDown);
  Tap(kMenuDown);
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused);
    if (refused) host::FailNthCall(host::FaultOp::kRename, 1, EROFS);
    TitleWindow::sounds.clear();
    Step(0, 1);
    Tap(kMenuUp);
    Tap(0, 1);
    EXPECT_EQ(g_SaveData.nSlot, 2);
    EXPECT_EQ(StorySlotExists(2), !refused);
    EXPECT_EQ(g_SaveSlotList[2].bUsed, refused ? 0 : 1);
    EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, refused ? 3 : 5}));
    const std::vector<std::string> boxes = TakeShownBoxes();
    if (refused)
      EXPECT_EQ(boxes,
                std::vector<std::string>{Utf8(u8"エラー: スロット03にセーブできませんでした。")});
    else
      EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(list_->m_nStepState, 1);
    EXPECT_EQ(g_MenuCursor.Depth(), 2);
    EXPECT_EQ(g_MenuCursor.Current().nRow, 2);
    host::ClearFaults();
  }
  cSaveData saved;
  ASSERT_EQ(saved.LoadFromSlot(2), 1);
  EXPECT_EQ(saved.nSlot, 2);
}

// Switching auto-save on writes the run to its slot with the switch on, so
// that a run continued from the slot saves itself; a refused file sounds 3
// and says so, and the switch is on all the same.
TEST_F(MapMenuScene, AutoSaveOnIsWrittenIntoTheSlot) {
  StartLayer(Mode::kTexture);
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    g_SaveData.nSlot = 4;
    g_SaveData.bAutoSave = 0;
    if (refused) host::FailNthCall(host::FaultOp::kRename, 1, EROFS);
    TitleWindow::sounds.clear();
    EnterList();
    Tap(kMenuDown);
    Step(0, 1);
    ASSERT_EQ(list_->m_nStep, kMapMenuStepAutoSave);
    Step();
    Tap(kMenuUp);
    Step(0, 1);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepMenu);
    EXPECT_EQ(g_SaveData.bAutoSave, 1);
    const std::vector<std::string> boxes = TakeShownBoxes();
    if (refused) {
      EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 1, 3}));
      EXPECT_EQ(boxes,
                std::vector<std::string>{Utf8(u8"エラー: スロット05にセーブできませんでした。")});
    } else {
      EXPECT_EQ(TitleWindow::sounds, (std::vector<int32_t>{1, 1}));
      EXPECT_TRUE(boxes.empty());
      cSaveData saved;
      ASSERT_EQ(saved.LoadFromSlot(4), 1);
      EXPECT_EQ(saved.bAutoSave, 1);
    }
    host::ClearFaults();
  }
}

// Cancel in the menu, or its "back" item, goes to the map; the fade-out
// leaves the scene to be entered again and the cursor stack as it was.
TEST_F(MapMenuScene, BackToTheMapLeavesTheCursorStack) {
  StartLayer(Mode::kSurface);
  const struct {
    int32_t downs;
    int16_t button;
    int32_t depth;
  } cases[] = {{0, 2, 1}, {2, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.downs);
    g_SceneManager.m_nKind = kSceneMapMenu;
    g_SceneManager.m_nEntryMode = 4;
    EnterList();
    for (int32_t i = 0; i < c.downs; ++i) Tap(kMenuDown);
    Step(0, c.button);
    EXPECT_EQ(list_->m_nStep, kMapMenuStepResume);
    Step();
    EXPECT_EQ(list_->m_nStep, kMapMenuStepFadeOut);
    EXPECT_EQ(g_SceneManager.m_nNextKind, kSceneWorldMap);
    RunFadeOut();
    EXPECT_EQ(g_SceneManager.m_nKind, kSceneWorldMap);
    EXPECT_EQ(g_SceneManager.m_nEntryMode, kSceneMapMenu);
    EXPECT_EQ(list_->m_nStep, -1);
    EXPECT_EQ(g_MenuCursor.Depth(), c.depth);
  }
}

}  // namespace
