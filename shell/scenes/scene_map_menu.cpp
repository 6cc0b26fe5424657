#include "shell/scenes/scene_map_menu.h"

#include <algorithm>
#include <string>

#include "core/msgbox.h"
#include "core/strings.h"
#include "core/winmsg.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/dd_frame.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/sound/sound.h"
#include "media/text/system_fonts.h"
#include "platform/cp932_literal.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"
#include "project/system_data.h"
#include "project/system_data_text.h"
#include "scene/menu.h"
#include "scene/palette_cycle.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

// The system surface rows of the menu's pictures.
constexpr int32_t kMapMenuRowWindow = 45;
constexpr int32_t kMapMenuRowAccessory = 49;
constexpr int32_t kMapMenuRowSymbol = 50;
constexpr int32_t kMapMenuRows[] = {kMapMenuRowWindow, kMapMenuRowSymbol, kMapMenuRowAccessory};

constexpr int32_t kMapMenuMusicSlot = 1;
constexpr uint16_t kMapMenuLatchMask = 3;
constexpr int32_t kMapMenuCursorSound = 0;
constexpr int32_t kMapMenuFont = 1;
constexpr int32_t kMapMenuLine = 16;
constexpr uint32_t kMapMenuBoxColour = 240;
constexpr uint32_t kMapMenuBackColour = 16;
constexpr int32_t kMapMenuSlotRowsShown = 10;

// Where the pages are drawn; the x of a block of texts is centred on 320.
constexpr int32_t kMapMenuBoxX = 264;
constexpr int32_t kMapMenuBoxY = 192;
constexpr int32_t kMapMenuTotalY = 260;
constexpr int32_t kMapMenuSlotX = 152;
constexpr int32_t kMapMenuSlotY = 160;
constexpr int32_t kMapMenuConfirmY = 400;
constexpr int32_t kMapMenuChoiceY = 224;
constexpr int32_t kMapMenuNoticeY = 232;
constexpr int32_t kMapMenuCentreX = 320;

// The interface texts of the pages.
constexpr int32_t kMapMenuTextTotal = 4;
constexpr int32_t kMapMenuTextSave = 12;      // and 13
constexpr int32_t kMapMenuTextAutoSave = 14;  // and 15
constexpr int32_t kMapMenuTextNoSlot = 16;
constexpr int32_t kMapMenuTextToTitle = 17;  // and 18

// The save step's pages.
enum : int32_t { kSaveSetUp = 0, kSaveList = 1, kSaveConfirm = 2 };
// The auto-save step's pages.
enum : int32_t { kAutoSetUp = 0, kAutoChoice = 1, kAutoNoSlot = 2 };

// Sounds of the system table.
constexpr int32_t kMapMenuSoundDecide = 1;
constexpr int32_t kMapMenuSoundCancel = 2;
constexpr int32_t kMapMenuSoundRefused = 3;
constexpr int32_t kMapMenuSoundSaved = 5;

DDSURFACEDATA& MapMenuRow(int32_t row) { return g_SystemSurface[row]; }

cInput& MapMenuInput() {
  if (g_Input.empty()) g_Input.emplace_back();
  return g_Input.front();
}

uint16_t MapMenuDir() { return static_cast<uint16_t>(MapMenuInput().m_wDir); }
bool MapMenuButton(int32_t bit) { return (MapMenuInput().m_wButton & bit) != 0; }

// The 16 x 16 cursor of the accessory sheet at (x, y): the pointer from
// (64, 0), the arrow from (80, 0).
void MapMenuSmallCursor(int32_t x, int32_t y, int32_t sourceX = 64) {
  DDBlt(&g_DDBackBuffer, x, y, 16, 16, &MapMenuRow(kMapMenuRowAccessory), sourceX, 0, 1);
}

const std::string& MapMenuItemText(int32_t kind) {
  static const std::string kNoMapMenuText;
  const std::vector<cNamedValue>& menu = g_SystemData.vMapMenu;
  return static_cast<size_t>(kind) < menu.size() ? menu[static_cast<size_t>(kind)].strText
                                                 : kNoMapMenuText;
}

void MapMenuClear() { DDFillRect(&g_DDBackBuffer, 0, 0, 640, 480, kMapMenuBackColour); }

// A two-row choice (the interface texts `text` and `text` + 1) centred at
// the choice line: what a frame of it came to.
enum MapMenuChoice : int32_t {
  kMapChoiceOpen,
  kMapChoiceFirst,
  kMapChoiceSecond,
  kMapChoiceCancel
};

// The choice's cursor, fresh, on `row`.
void MapMenuChoiceStart(int32_t row) {
  MENUCURSORPOS& cursor = g_MenuCursor.Current();
  cursor = MENUCURSORPOS{};
  cursor.nRow = row;
}

// A frame of the choice: the cursor moves with its sound; decide gives the
// row under the cursor and cancel gives up, each with its sound; else the
// page is drawn with the cursor and the choice stays open.
MapMenuChoice MapMenuTwoRowChoice(int32_t text) {
  const int32_t x = GetTextBlockLeft(kMapMenuCentreX, text, 2, 1);
  const uint16_t dir = MapMenuDir();
  g_MenuCursor.MoveGrid(dir, x, kMapMenuChoiceY, 0, kMapMenuLine, 1, 2);
  DSPlayCursor(dir, 2, kMapMenuCursorSound);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (MapMenuButton(1)) {
    RequestSound(kMapMenuSoundDecide);
    return cursor.nRow == 0 ? kMapChoiceFirst : kMapChoiceSecond;
  }
  if (MapMenuButton(2)) {
    RequestSound(kMapMenuSoundCancel);
    return kMapChoiceCancel;
  }
  MapMenuClear();
  DrawTextBlock(&g_DDBackBuffer, x, kMapMenuChoiceY, text, 2, 1);
  MapMenuSmallCursor(cursor.x, cursor.y);
  return kMapChoiceOpen;
}

}  // namespace

cSceneMapMenu::cSceneMapMenu() {
  SetStepTable({[](cScene& s) { static_cast<cSceneMapMenu&>(s).StepMenu(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepSave(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepAutoSave(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepResume(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepToTitle(); }});
}

cSceneMapMenu::~cSceneMapMenu() {
  for (int32_t row : kMapMenuRows) DDReleaseSurface(&MapMenuRow(row));
}

void cSceneMapMenu::Frame() {
  cInput& input = MapMenuInput();
  input.ApplyRepeat();
  input.LatchButtons(kMapMenuLatchMask);
  EnterAndStep();
}

void cSceneMapMenu::Enter() {
  const std::vector<int32_t>& music = g_SystemData.vSceneBgm;
  const int32_t bgm =
      static_cast<size_t>(kMapMenuMusicSlot) < music.size() ? music[kMapMenuMusicSlot] : 0;
  if (bgm == 0 || bgm != g_SceneManager.m_nBgmPlaying) {
    g_SceneManager.m_nBgmPlaying = bgm;
    RequestSceneBgm(kMapMenuMusicSlot);
  }
  if (!DDLoadSurfaces(g_SystemSurface, kMapMenuRows, static_cast<int32_t>(std::size(kMapMenuRows))))
    PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);

  m_nItems = 0;
  const std::vector<cNamedValue>& menu = g_SystemData.vMapMenu;
  for (size_t k = 0; k < menu.size() && k < static_cast<size_t>(kMapMenuKindCount); ++k)
    if (menu[k].nValue != 0) m_nItemKind[m_nItems++] = static_cast<int32_t>(k);
  if (m_nItems == 0) m_nItemKind[m_nItems++] = kMapMenuSave;
  g_MenuCursor.Reset();
}

void cSceneMapMenu::DrawMenuPicture() {
  MapMenuClear();
  int32_t chars = 0;
  for (int32_t row = 0; row < m_nItems; ++row)
    chars = std::max(chars, CountChars(MapMenuItemText(m_nItemKind[row])));
  DDDrawFramedBox(&g_DDBackBuffer, kMapMenuBoxX, kMapMenuBoxY, kMapMenuLine * (chars + 1),
                  kMapMenuLine * m_nItems, &MapMenuRow(kMapMenuRowWindow), 1, kMapMenuBoxColour);
  cFont& font = g_SystemFont[kMapMenuFont];
  for (int32_t row = 0; row < m_nItems; ++row)
    font.Draw(&g_DDBackBuffer, kMapMenuBoxX + kMapMenuLine, kMapMenuBoxY + kMapMenuLine * row,
              MapMenuItemText(m_nItemKind[row]));

  const int32_t total = g_SaveData.nStageTotal;
  if (g_SystemData.bMapMenuTotal != 0 && total > 0 &&
      static_cast<size_t>(kMapMenuTextTotal) < g_SystemData.vTexts.size()) {
    const std::string& label = g_SystemData.vTexts[kMapMenuTextTotal];
    const int32_t width =
        kMapMenuLine * (CountChars(label) + static_cast<int32_t>(std::to_string(total).size()));
    font.DrawInBoxF(&g_DDBackBuffer, kMapMenuCentreX - width / 2, kMapMenuTotalY, width,
                    kMapMenuLine, 0, "%s%d", label.c_str(), total);
  }
  AnimatePalette();
}

void cSceneMapMenu::FadeIn() {
  DrawMenuPicture();
  MapMenuSmallCursor(kMapMenuBoxX, kMapMenuBoxY);
  const int32_t done =
      DDFadeIn(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) != 0) SetStep(kMapMenuStepMenu);
}

void cSceneMapMenu::StepMenu() {
  const uint16_t dir = MapMenuDir();
  g_MenuCursor.MoveGrid(dir, kMapMenuBoxX, kMapMenuBoxY, 0, kMapMenuLine, 1, m_nItems);
  DSPlayCursor(dir, 2, kMapMenuCursorSound);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (MapMenuButton(1)) {
    RequestSound(kMapMenuSoundDecide);
    SetStep(m_nItemKind[std::clamp(cursor.nRow, 0, m_nItems - 1)] + kMapMenuStepSave);
    g_MenuCursor.Push(0);
    return;
  }
  if (MapMenuButton(2)) {
    RequestSound(kMapMenuSoundCancel);
    SetStep(kMapMenuStepResume);
    return;
  }
  DrawMenuPicture();
  MapMenuSmallCursor(cursor.x, cursor.y);
}

void cSceneMapMenu::StepSave() {
  if (m_nStepState == kSaveSetUp) {
    MENUCURSORPOS& cursor = g_MenuCursor.Current();
    cursor = MENUCURSORPOS{};
    cursor.nRow = g_SaveData.nSlot;
    m_nStepState = kSaveList;
    ScanSaveSlots(g_SaveSlotList);
    m_nSlotRows = std::min(static_cast<int32_t>(g_SaveSlotList.size()), kMapMenuSlotRowsShown);
    m_nSlotTop = cursor.nRow;
  }
  if (m_nStepState == kSaveConfirm) {
    StepSaveConfirm();
    return;
  }
  const uint16_t dir = MapMenuDir();
  const MENULISTGEOMETRY list{.axis = 1, .base = kMapMenuSlotY, .step = kSaveSlotRowHeight,
                              .other = kMapMenuSlotX, .page = m_nSlotRows};
  g_MenuCursor.MoveList(dir, list, &m_nSlotTop, static_cast<int32_t>(g_SaveSlotList.size()), 1);
  DSPlayCursor(dir, 3, kMapMenuCursorSound);
  if (MapMenuButton(1)) {
    RequestSound(kMapMenuSoundDecide);
    g_MenuCursor.Push(0);
    m_nStepState = kSaveConfirm;
    g_MenuCursor.Current().nRow = 1;
    return;
  }
  if (MapMenuButton(2)) {
    RequestSound(kMapMenuSoundCancel);
    g_MenuCursor.Pop(1);
    SetStep(kMapMenuStepMenu);
    return;
  }
  MapMenuClear();
  DrawSaveSlotList(&g_DDBackBuffer, kMapMenuSlotX, kMapMenuSlotY, g_SaveSlotList, m_nSlotTop,
                   m_nSlotRows);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  MapMenuSmallCursor(cursor.x, cursor.y);
}

void cSceneMapMenu::StepSaveConfirm() {
  const int32_t x = GetTextBlockLeft(kMapMenuCentreX, kMapMenuTextSave, 2, 1);
  const uint16_t dir = MapMenuDir();
  g_MenuCursor.MoveGrid(dir, x, kMapMenuConfirmY, 0, kMapMenuLine, 1, 2);
  DSPlayCursor(dir, 2, kMapMenuCursorSound);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  const MENUCURSORPOS* list = g_MenuCursor.Below();
  const bool decide = MapMenuButton(1);
  if (decide || MapMenuButton(2)) {
    if (!decide) {
      RequestSound(kMapMenuSoundCancel);
    } else if (cursor.nRow == 0 && list != nullptr) {
      SaveToChosenSlot(list->nRow);
    } else {
      RequestSound(kMapMenuSoundDecide);
    }
    g_MenuCursor.Pop(1);
    m_nStepState = kSaveList;
    return;
  }
  MapMenuClear();
  DrawSaveSlotList(&g_DDBackBuffer, kMapMenuSlotX, kMapMenuSlotY, g_SaveSlotList, m_nSlotTop,
                   m_nSlotRows);
  DrawTextBlock(&g_DDBackBuffer, x, kMapMenuConfirmY, kMapMenuTextSave, 2, 1);
  if (list != nullptr) MapMenuSmallCursor(list->x, list->y, 80);
  MapMenuSmallCursor(cursor.x, cursor.y);
}

// The slot becomes the run's last slot and the run is written there; the
// "saved" sound only once the file is written, else the refusal and a box
// that names the slot.
void cSceneMapMenu::SaveToChosenSlot(int32_t slot) {
  g_SaveData.nSlot = slot;
  if (g_SaveData.SaveToSlot(slot) == 1) {
    RequestSound(kMapMenuSoundSaved);
    return;
  }
  ReportRefusedSave(slot);
}

void cSceneMapMenu::ReportRefusedSave(int32_t slot) {
  RequestSound(kMapMenuSoundRefused);
  ErrorBoxF("%s%02d%s", "スロット"_sj, slot + 1, "にセーブできませんでした。"_sj);
}

void cSceneMapMenu::StepAutoSave() {
  if (m_nStepState == kAutoSetUp) {
    MapMenuChoiceStart(g_SaveData.bAutoSave != 0 ? 0 : 1);
    m_nStepState = g_SaveData.nSlot == -1 ? kAutoNoSlot : kAutoChoice;
  }
  if (m_nStepState == kAutoNoSlot) {
    const int32_t x = GetTextBlockLeft(kMapMenuCentreX, kMapMenuTextNoSlot, 1, 0);
    if (MapMenuButton(1) || MapMenuButton(2)) {
      RequestSound(MapMenuButton(1) ? kMapMenuSoundDecide : kMapMenuSoundCancel);
      g_MenuCursor.Pop(1);
      SetStep(kMapMenuStepMenu);
      return;
    }
    MapMenuClear();
    DrawTextBlock(&g_DDBackBuffer, x, kMapMenuNoticeY, kMapMenuTextNoSlot, 1, 0);
    return;
  }
  switch (MapMenuTwoRowChoice(kMapMenuTextAutoSave)) {
    case kMapChoiceFirst:
      // The switch is on in the file written too, so that a run continued
      // from this slot saves itself; a refused file says so.
      g_SaveData.bAutoSave = 1;
      if (g_SaveData.SaveToSlot(g_SaveData.nSlot) != 1) ReportRefusedSave(g_SaveData.nSlot);
      break;
    case kMapChoiceSecond:
      g_SaveData.bAutoSave = 0;
      break;
    case kMapChoiceCancel:
      break;
    case kMapChoiceOpen:
      return;
  }
  g_MenuCursor.Pop(1);
  SetStep(kMapMenuStepMenu);
}

void cSceneMapMenu::StepResume() {
  g_SceneManager.m_nNextKind = kSceneWorldMap;
  SetStep(kMapMenuStepFadeOut);
}

void cSceneMapMenu::StepToTitle() {
  if (m_nStepState == 0) {
    MapMenuChoiceStart(1);
    m_nStepState = 1;
  }
  const MapMenuChoice choice = MapMenuTwoRowChoice(kMapMenuTextToTitle);
  if (choice == kMapChoiceOpen) return;
  if (choice == kMapChoiceFirst) {
    g_SceneManager.m_nNextKind = kSceneTitle;
    SetStep(kMapMenuStepFadeOut);
    return;
  }
  g_MenuCursor.Pop(1);
  SetStep(kMapMenuStepMenu);
}

void cSceneMapMenu::FadeOut() {
  const int32_t done =
      DDFadeOut(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) == 0) return;
  DDFillSurface(&g_DDBackBuffer, kMapMenuBackColour);
  FinishSceneFadeOut(kSceneMapMenu);
  m_nStep = -1;
}
