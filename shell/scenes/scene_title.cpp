#include "shell/scenes/scene_title.h"

#include <algorithm>

#include "core/record.h"
#include "core/strings.h"
#include "core/winmsg.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/dd_frame.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/sound/sound.h"
#include "media/text/system_fonts.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/palette_cycle.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

TITLEPOS g_TitleMenuPos{192, 240, 0, 0};
TITLEPOS g_TitleSlotListPos{160, 160, 0, 0};

void ResetTitlePositions() {
  g_TitleMenuPos = TITLEPOS{192, 240, 0, 0};
  g_TitleSlotListPos = TITLEPOS{160, 160, 0, 0};
}

namespace {

// The system surface rows of the title's pictures.
constexpr int32_t kTitleRows[] = {kSysRowTitle, kSysRowGameMode, kSysRowAccessory, kSysRowWindow};

constexpr int32_t kTitleItemHeight = 32;
constexpr int32_t kTitleLargeFont = 2;
constexpr int32_t kTitleBoxColour = 240;
constexpr int32_t kTitleLeaveColour = 16;
constexpr int32_t kTitleSlotRowsShown = 10;
constexpr int32_t kTitleSlotRowHeight = 16;
constexpr uint16_t kTitleLatchMask = kButtonDecide | kButtonCancel;
constexpr int32_t kTitleMusicSlot = 0;

enum : int32_t { kTitleFadeIn = 0, kTitleMenu = 1, kTitleSlots = 2, kTitleFadeOut = 3 };

void ChooseGameMode(int32_t mode) {
  g_SceneManager.m_nGameMode = mode;
  g_SceneManager.m_bRankingOn = RankingsKept(mode);
}

}  // namespace

cSceneTitle::cSceneTitle()
    : cMenuScene({kSceneTitle, kTitleRows, kTitleMusicSlot, kTitleLatchMask, kTitleLeaveColour}) {
  SetStepTable({[](cScene& s) { static_cast<cSceneTitle&>(s).StepMenu(); },
                [](cScene& s) { static_cast<cSceneTitle&>(s).StepContinue(); }});
}

void cSceneTitle::Enter() {
  EnterMenuScene();

  m_nItems = 0;
  const std::vector<cNamedValue>& menu = g_SystemData.vTitleMenu;
  for (size_t k = 0; k < menu.size() && k < static_cast<size_t>(kTitleMenuCount); ++k)
    if (menu[k].nValue != 0) m_nItemKind[m_nItems++] = static_cast<int32_t>(k);
  if (m_nItems == 0) m_nItemKind[m_nItems++] = kTitleNewGame;

  // The cursor on the item chosen last; where that item is hidden, on the
  // row of its number.
  MENUCURSORPOS& cursor = g_MenuCursor.Current();
  cursor.nRow = g_SceneManager.m_nTitleItem;
  for (int32_t row = 0; row < m_nItems; ++row)
    if (m_nItemKind[row] == g_SceneManager.m_nTitleItem) cursor.nRow = row;

  if (g_SystemData.bTitleMenuBitmap != 0)
    g_TitleMenuPos.x = 288 - Sheet(kSysRowGameMode).nWidth / 2;
  BuildMenuSurface();
  m_nStepState = 0;
}

void cSceneTitle::BuildMenuSurface() {
  int32_t width = 0;
  if (g_SystemData.bTitleMenuBitmap != 0) {
    width = Sheet(kSysRowGameMode).nWidth + 32;
  } else {
    int32_t chars = 0;
    for (int32_t row = 0; row < m_nItems; ++row) {
      const size_t kind = static_cast<size_t>(m_nItemKind[row]);
      chars = std::max(chars, CountChars(g_SystemData.vTitleMenu[kind].strText));
    }
    width = 32 * chars + 34;
  }
  const int32_t height = kTitleItemHeight * m_nItems + 2;
  if (RemakeScenePicture(width, height, 1)) DrawMenuSurface();
}

void cSceneTitle::DrawMenuSurface() {
  if (g_ScenePic.empty()) return;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  surface->bLost = 0;
  if (g_SystemData.bTitleMenuBitmap != 0) {
    DDSURFACEDATA* picture = &Sheet(kSysRowGameMode);
    DDFillSurfaceTransparent(surface);
    for (int32_t row = 0; row < m_nItems; ++row)
      DDBlt(surface, 32, kTitleItemHeight * row, picture->nWidth, kTitleItemHeight, picture, 0,
            kTitleItemHeight * m_nItemKind[row], 0);
    return;
  }
  DDDrawFramedBox(surface, 1, 1, surface->nWidth - 2, surface->nHeight - 2, &Sheet(kSysRowWindow),
                  1, kTitleBoxColour);
  for (int32_t row = 0; row < m_nItems; ++row) {
    const size_t kind = static_cast<size_t>(m_nItemKind[row]);
    g_SystemFont[kTitleLargeFont].Draw(surface, 32, kTitleItemHeight * row,
                                       g_SystemData.vTitleMenu[kind].strText);
  }
}

void cSceneTitle::DrawFramePicture() {
  DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &Sheet(kSysRowTitle), 0, 0, 0);
  if (!g_ScenePic.empty()) {
    DDSURFACEDATA* menu = &g_ScenePic.front();
    if (menu->bLost != 0) DrawMenuSurface();
    DDBlt(&g_DDBackBuffer, g_TitleMenuPos.x, g_TitleMenuPos.y, menu->nWidth, menu->nHeight, menu,
          0, 0, 1);
  }
  AnimatePalette();
}

void cSceneTitle::FadeIn() {
  if (g_DDConfig.nBpp == 8) DrawMenuSurface();
  DrawFramePicture();
  FadeInStepDone();
}

void cSceneTitle::StepMenu() {
  const uint16_t dir = Dir();
  g_MenuCursor.MoveGrid(dir, g_TitleMenuPos.x, g_TitleMenuPos.y, 0, kTitleItemHeight, 1, m_nItems);
  DSPlayCursor(dir, 2, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (!Pressed(kButtonDecide)) {
    DrawFramePicture();
    DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 32, 32, &Sheet(kSysRowAccessory), 0, 0, 1);
    return;
  }
  RequestSound(kSoundDecide);
  const int32_t kind = m_nItemKind[std::clamp(cursor.nRow, 0, m_nItems - 1)];
  g_SceneManager.m_nTitleItem = kind;
  cSceneManager& m = g_SceneManager;
  switch (kind) {
    case kTitleNewGame:
      ChooseGameMode(kModeStory);
      StartNewGame();
      m.m_nNextKind = kSceneWorldMap;
      SetStep(kTitleFadeOut);
      break;
    case kTitleContinue:
      ChooseGameMode(kModeStory);
      g_MenuCursor.Push(0);
      SetStep(kTitleSlots);
      break;
    case kTitleChallenge:
      ChooseGameMode(kModeChallenge);
      if (!g_SaveData.LoadChallenge()) {
        g_SaveData.Reset();
        g_SaveData.vChallenge.assign(static_cast<size_t>(ChallengeStageCount()),
                                     MakeClearedRecord<cSavePair>());
      }
      m.m_nNextKind = kSceneChallenge;
      SetStep(kTitleFadeOut);
      break;
    case kTitleFreePlay:
      ChooseGameMode(kModeFreePlay);
      if (RequestStageFile() == 0) break;
      m.m_nNextKind = kSceneGame;
      SetStep(kTitleFadeOut);
      break;
    case kTitleReplay:
      ChooseGameMode(kModeReplay);
      if (RequestReplayFile() == 0) break;
      m.m_nNextKind = kSceneGame;
      SetStep(kTitleFadeOut);
      break;
    case kTitleOption:
      m.m_nNextKind = kSceneOption;
      SetStep(kTitleFadeOut);
      break;
    default:
      PostCloseRequest(RunEnd::kUserClosed);
      break;
  }
}

void cSceneTitle::StepContinue() {
  MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (m_nStepState == 0) {
    cursor = MENUCURSORPOS{};
    m_nSlotTop = 0;
    m_nStepState = 1;
    ScanSaveSlots(g_SaveSlotList);
  }
  const int32_t slots = static_cast<int32_t>(g_SaveSlotList.size());
  m_nSlotRows = std::min(slots, kTitleSlotRowsShown);
  const uint16_t dir = Dir();
  const MENULISTGEOMETRY list{.axis = 1, .base = g_TitleSlotListPos.y, .step = kTitleSlotRowHeight,
                              .other = g_TitleSlotListPos.x, .page = m_nSlotRows};
  g_MenuCursor.MoveList(dir, list, &m_nSlotTop, slots, 1);
  DSPlayCursor(dir, 3, kSoundCursor);
  if (Pressed(kButtonDecide)) {
    const int32_t slot = cursor.nRow;
    if (slot < 0 || slot >= slots || g_SaveSlotList[static_cast<size_t>(slot)].bUsed == 0) {
      RequestSound(kSoundRefused);
      return;
    }
    RequestSound(kSoundDecide);
    g_SaveData.LoadFromSlot(slot);
    g_SceneManager.m_nNextKind = kSceneWorldMap;
    SetStep(kTitleFadeOut);
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
    g_MenuCursor.Pop(1);
    SetStep(kTitleMenu);
    return;
  }
  DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &Sheet(kSysRowTitle), 0, 0, 0);
  AnimatePalette();
  DrawSaveSlotList(&g_DDBackBuffer, g_TitleSlotListPos.x, g_TitleSlotListPos.y, g_SaveSlotList,
                   m_nSlotTop, m_nSlotRows);
  DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 16, 16, &Sheet(kSysRowAccessory), 64, 0, 1);
}
