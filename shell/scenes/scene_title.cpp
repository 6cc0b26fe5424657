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
constexpr int32_t kRowWindow = 45;
constexpr int32_t kRowTitle = 47;
constexpr int32_t kRowMenuPicture = 48;
constexpr int32_t kRowAccessory = 49;
constexpr int32_t kTitleRows[] = {kRowTitle, kRowMenuPicture, kRowAccessory, kRowWindow};

constexpr int32_t kTitleItemHeight = 32;
constexpr int32_t kTitleLargeFont = 2;
constexpr int32_t kTitleBoxColour = 240;
constexpr int32_t kTitleLeaveColour = 16;
constexpr int32_t kTitleSlotRowsShown = 10;
constexpr int32_t kTitleSlotRowHeight = 16;
constexpr uint16_t kTitleLatchMask = 3;
constexpr int32_t kTitleMusicSlot = 0;
constexpr int32_t kTitleCursorSound = 0;

enum : int32_t { kTitleFadeIn = 0, kTitleMenu = 1, kTitleSlots = 2, kTitleFadeOut = 3 };

DDSURFACEDATA& TitleRow(int32_t row) { return g_SystemSurface[row]; }

void PostClose() { PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0); }

// Whether the rankings of game mode `mode` are kept.
int32_t RankingsOfMode(int32_t mode) {
  const std::vector<cMenuFlags>& modes = g_SystemData.vRankings;
  return static_cast<size_t>(mode) < modes.size() ? modes[static_cast<size_t>(mode)].bUse : 0;
}

void ChooseGameMode(int32_t mode) {
  g_SceneManager.m_nGameMode = mode;
  g_SceneManager.m_bRankingOn = RankingsOfMode(mode);
}

cInput& TitleInput() {
  if (g_Input.empty()) g_Input.emplace_back();
  return g_Input.front();
}

}  // namespace

cSceneTitle::cSceneTitle() {
  SetStepTable({[](cScene& s) { static_cast<cSceneTitle&>(s).StepMenu(); },
                [](cScene& s) { static_cast<cSceneTitle&>(s).StepContinue(); }});
}

cSceneTitle::~cSceneTitle() {
  DDReleaseSurfaces(g_ScenePic);
  g_ScenePic.clear();
  g_ScenePicDesc.clear();
  for (int32_t row : kTitleRows) DDReleaseSurface(&TitleRow(row));
}

void cSceneTitle::Frame() {
  cInput& input = TitleInput();
  input.ApplyRepeat();
  input.LatchButtons(kTitleLatchMask);
  EnterAndStep();
}

void cSceneTitle::Enter() {
  const std::vector<int32_t>& music = g_SystemData.vSceneBgm;
  const int32_t bgm = music.empty() ? 0 : music[kTitleMusicSlot];
  if (bgm == 0 || bgm != g_SceneManager.m_nBgmPlaying) {
    g_SceneManager.m_nBgmPlaying = bgm;
    RequestSceneBgm(kTitleMusicSlot);
  }
  if (!DDLoadSurfaces(g_SystemSurface, kTitleRows, static_cast<int32_t>(std::size(kTitleRows))))
    PostClose();
  g_MenuCursor.Reset();

  m_nItems = 0;
  const std::vector<cNamedValue>& menu = g_SystemData.vTitleMenu;
  for (size_t k = 0; k < menu.size() && k < static_cast<size_t>(kTitleKindCount); ++k)
    if (menu[k].nValue != 0) m_nItemKind[m_nItems++] = static_cast<int32_t>(k);
  if (m_nItems == 0) m_nItemKind[m_nItems++] = kTitleNewGame;

  // The cursor on the item chosen last; where that item is hidden, on the
  // row of its number.
  MENUCURSORPOS& cursor = g_MenuCursor.Current();
  cursor.nRow = g_SceneManager.m_nTitleItem;
  for (int32_t row = 0; row < m_nItems; ++row)
    if (m_nItemKind[row] == g_SceneManager.m_nTitleItem) cursor.nRow = row;

  if (g_SystemData.bTitleMenuBitmap != 0)
    g_TitleMenuPos.x = 288 - TitleRow(kRowMenuPicture).nWidth / 2;
  BuildMenuSurface();
  m_nStepState = 0;
}

void cSceneTitle::BuildMenuSurface() {
  DDReleaseSurfaces(g_ScenePic);
  g_ScenePic.clear();
  g_ScenePicDesc.clear();
  int32_t width = 0;
  if (g_SystemData.bTitleMenuBitmap != 0) {
    width = TitleRow(kRowMenuPicture).nWidth + 32;
  } else {
    int32_t chars = 0;
    for (int32_t row = 0; row < m_nItems; ++row) {
      const size_t kind = static_cast<size_t>(m_nItemKind[row]);
      chars = std::max(chars, CountChars(g_SystemData.vTitleMenu[kind].strText));
    }
    width = 32 * chars + 34;
  }
  const int32_t height = kTitleItemHeight * m_nItems + 2;
  if (!DDAddSurface(g_ScenePic, g_ScenePicDesc, width, height, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0)) {
    PostClose();
    return;
  }
  DrawMenuSurface();
}

void cSceneTitle::DrawMenuSurface() {
  if (g_ScenePic.empty()) return;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  surface->bLost = 0;
  if (g_SystemData.bTitleMenuBitmap != 0) {
    DDSURFACEDATA* picture = &TitleRow(kRowMenuPicture);
    DDFillSurfaceTransparent(surface);
    for (int32_t row = 0; row < m_nItems; ++row)
      DDBlt(surface, 32, kTitleItemHeight * row, picture->nWidth, kTitleItemHeight, picture, 0,
            kTitleItemHeight * m_nItemKind[row], 0);
    return;
  }
  DDDrawFramedBox(surface, 1, 1, surface->nWidth - 2, surface->nHeight - 2, &TitleRow(kRowWindow),
                  1, kTitleBoxColour);
  for (int32_t row = 0; row < m_nItems; ++row) {
    const size_t kind = static_cast<size_t>(m_nItemKind[row]);
    g_SystemFont[kTitleLargeFont].Draw(surface, 32, kTitleItemHeight * row,
                                       g_SystemData.vTitleMenu[kind].strText);
  }
}

void cSceneTitle::DrawFramePicture() {
  DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &TitleRow(kRowTitle), 0, 0, 0);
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
  const int32_t done =
      DDFadeIn(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) != 0) SetStep(kTitleMenu);
}

void cSceneTitle::StepMenu() {
  const cInput& input = TitleInput();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  g_MenuCursor.MoveGrid(dir, g_TitleMenuPos.x, g_TitleMenuPos.y, 0, kTitleItemHeight, 1, m_nItems);
  DSPlayCursor(dir, 2, kTitleCursorSound);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if ((input.m_wButton & 1) == 0) {
    DrawFramePicture();
    DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 32, 32, &TitleRow(kRowAccessory), 0, 0, 1);
    return;
  }
  RequestSound(1);
  const int32_t kind = m_nItemKind[std::clamp(cursor.nRow, 0, m_nItems - 1)];
  g_SceneManager.m_nTitleItem = kind;
  cSceneManager& m = g_SceneManager;
  switch (kind) {
    case kTitleNewGame:
      ChooseGameMode(0);
      StartNewGame();
      m.m_nNextKind = kSceneWorldMap;
      SetStep(kTitleFadeOut);
      break;
    case kTitleContinue:
      ChooseGameMode(0);
      g_MenuCursor.Push(0);
      SetStep(kTitleSlots);
      break;
    case kTitleChallenge:
      ChooseGameMode(1);
      if (!g_SaveData.LoadChallenge()) {
        g_SaveData.Reset();
        g_SaveData.vChallenge.assign(static_cast<size_t>(ChallengeStageCount()),
                                     MakeClearedRecord<cSavePair>());
      }
      m.m_nNextKind = kSceneChallenge;
      SetStep(kTitleFadeOut);
      break;
    case kTitleFreePlay:
      ChooseGameMode(2);
      if (RequestStageFile() == 0) break;
      m.m_nNextKind = kSceneGame;
      SetStep(kTitleFadeOut);
      break;
    case kTitleReplay:
      ChooseGameMode(3);
      if (RequestReplayFile() == 0) break;
      m.m_nNextKind = kSceneGame;
      SetStep(kTitleFadeOut);
      break;
    case kTitleOption:
      m.m_nNextKind = kSceneOption;
      SetStep(kTitleFadeOut);
      break;
    default:
      PostClose();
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
  const cInput& input = TitleInput();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  const MENULISTGEOMETRY list{.axis = 1, .base = g_TitleSlotListPos.y, .step = kTitleSlotRowHeight,
                              .other = g_TitleSlotListPos.x, .page = m_nSlotRows};
  g_MenuCursor.MoveList(dir, list, &m_nSlotTop, slots, 1);
  DSPlayCursor(dir, 3, kTitleCursorSound);
  if ((input.m_wButton & 1) != 0) {
    const int32_t slot = cursor.nRow;
    if (slot < 0 || slot >= slots || g_SaveSlotList[static_cast<size_t>(slot)].bUsed == 0) {
      RequestSound(3);
      return;
    }
    RequestSound(1);
    g_SaveData.LoadFromSlot(slot);
    g_SceneManager.m_nNextKind = kSceneWorldMap;
    SetStep(kTitleFadeOut);
    return;
  }
  if ((input.m_wButton & 2) != 0) {
    RequestSound(2);
    g_MenuCursor.Pop(1);
    SetStep(kTitleMenu);
    return;
  }
  DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, &TitleRow(kRowTitle), 0, 0, 0);
  AnimatePalette();
  DrawSaveSlotList(&g_DDBackBuffer, g_TitleSlotListPos.x, g_TitleSlotListPos.y, g_SaveSlotList,
                   m_nSlotTop, m_nSlotRows);
  DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 16, 16, &TitleRow(kRowAccessory), 64, 0, 1);
}

void cSceneTitle::FadeOut() {
  const int32_t done =
      DDFadeOut(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) == 0) return;
  DDFillSurface(&g_DDBackBuffer, kTitleLeaveColour);
  g_MenuCursor.Reset();
  FinishSceneFadeOut(kSceneTitle);
}
