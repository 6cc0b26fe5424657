#include "shell/scenes/scene_map_menu.h"

#include <algorithm>
#include <string>

#include "core/msgbox.h"
#include "core/strings.h"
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
constexpr int32_t kMapMenuRows[] = {kSysRowWindow, kSysRowSymbol, kSysRowAccessory};

constexpr int32_t kMapMenuMusicSlot = 1;
constexpr uint16_t kMapMenuLatchMask = kButtonDecide | kButtonCancel;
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

// The 16 x 16 cursor of the accessory sheet at (x, y): the pointer from
// (64, 0), the arrow from (80, 0).
void MapMenuSmallCursor(int32_t x, int32_t y, int32_t sourceX = 64) {
  DDBlt(&g_DDBackBuffer, x, y, 16, 16, &cMenuScene::Sheet(kSysRowAccessory), sourceX, 0,
        1);
}

const std::string& MapMenuItemText(int32_t kind) {
  static const std::string kNoMapMenuText;
  const std::vector<cNamedValue>& menu = g_SystemData.vMapMenu;
  return static_cast<size_t>(kind) < menu.size() ? menu[static_cast<size_t>(kind)].strText
                                                 : kNoMapMenuText;
}

void MapMenuClear() { DDFillRect(&g_DDBackBuffer, 0, 0, 640, 480, kMapMenuBackColour); }

// A two-row choice (the interface texts `text` and `text` + 1) centred on
// a line: what a frame of it came to.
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

// A frame of the choice at line `y`: the cursor moves with its sound;
// decide gives the row under the cursor with the decide sound (the first
// row without it when `firstSoundsItself`: its action has its own sound);
// cancel gives up with its sound; else the page is drawn (the screen
// cleared, `drawUnder`, the texts, the cursor) and the choice stays open.
template <class DrawUnder>
MapMenuChoice MapMenuTwoRowChoice(int32_t text, int32_t y, bool firstSoundsItself,
                                  DrawUnder drawUnder) {
  const int32_t x = GetTextBlockLeft(kMapMenuCentreX, text, 2, 1);
  const uint16_t dir = cMenuScene::Dir();
  g_MenuCursor.MoveGrid(dir, x, y, 0, kMapMenuLine, 1, 2);
  DSPlayCursor(dir, 2, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (cMenuScene::Pressed(kButtonDecide)) {
    const bool first = cursor.nRow == 0;
    if (!first || !firstSoundsItself) RequestSound(kSoundDecide);
    return first ? kMapChoiceFirst : kMapChoiceSecond;
  }
  if (cMenuScene::Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
    return kMapChoiceCancel;
  }
  MapMenuClear();
  drawUnder();
  DrawTextBlock(&g_DDBackBuffer, x, y, text, 2, 1);
  MapMenuSmallCursor(cursor.x, cursor.y);
  return kMapChoiceOpen;
}

MapMenuChoice MapMenuTwoRowChoice(int32_t text) {
  return MapMenuTwoRowChoice(text, kMapMenuChoiceY, false, [] {});
}

}  // namespace

cSceneMapMenu::cSceneMapMenu()
    : cMenuScene({kSceneMapMenu, kMapMenuRows, kMapMenuMusicSlot, kMapMenuLatchMask,
                  kMapMenuBackColour}) {
  SetStepTable({[](cScene& s) { static_cast<cSceneMapMenu&>(s).StepMenu(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepSave(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepAutoSave(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepResume(); },
                [](cScene& s) { static_cast<cSceneMapMenu&>(s).StepToTitle(); }});
}

void cSceneMapMenu::Enter() {
  EnterMenuScene();

  m_nItems = 0;
  const std::vector<cNamedValue>& menu = g_SystemData.vMapMenu;
  for (size_t k = 0; k < menu.size() && k < static_cast<size_t>(kMapMenuKindCount); ++k)
    if (menu[k].nValue != 0) m_nItemKind[m_nItems++] = static_cast<int32_t>(k);
  if (m_nItems == 0) m_nItemKind[m_nItems++] = kMapMenuSave;
}

void cSceneMapMenu::DrawMenuPicture() {
  MapMenuClear();
  int32_t chars = 0;
  for (int32_t row = 0; row < m_nItems; ++row)
    chars = std::max(chars, CountChars(MapMenuItemText(m_nItemKind[row])));
  DDDrawFramedBox(&g_DDBackBuffer, kMapMenuBoxX, kMapMenuBoxY, kMapMenuLine * (chars + 1),
                  kMapMenuLine * m_nItems, &Sheet(kSysRowWindow), 1, kMapMenuBoxColour);
  cFont& font = g_SystemFont[kMapMenuFont];
  for (int32_t row = 0; row < m_nItems; ++row)
    font.Draw(&g_DDBackBuffer, kMapMenuBoxX + kMapMenuLine, kMapMenuBoxY + kMapMenuLine * row,
              MapMenuItemText(m_nItemKind[row]));

  const int32_t total = g_SaveData.nStageTotal;
  if (g_SystemData.bMapMenuTotal != 0 && total > 0 &&
      static_cast<size_t>(kMapMenuTextTotal) < g_SystemData.vTexts.size()) {
    const std::string& label = g_SystemData.vTexts[kMapMenuTextTotal];
    const int32_t width = kMapMenuLine * (CountChars(label) + DecimalLength(total));
    font.DrawInBoxF(&g_DDBackBuffer, kMapMenuCentreX - width / 2, kMapMenuTotalY, width,
                    kMapMenuLine, 0, "%s%d", label.c_str(), total);
  }
  AnimatePalette();
}

void cSceneMapMenu::FadeIn() {
  DrawMenuPicture();
  MapMenuSmallCursor(kMapMenuBoxX, kMapMenuBoxY);
  FadeInStepDone();
}

void cSceneMapMenu::StepMenu() {
  const uint16_t dir = Dir();
  g_MenuCursor.MoveGrid(dir, kMapMenuBoxX, kMapMenuBoxY, 0, kMapMenuLine, 1, m_nItems);
  DSPlayCursor(dir, 2, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  if (Pressed(kButtonDecide)) {
    RequestSound(kSoundDecide);
    SetStep(m_nItemKind[std::clamp(cursor.nRow, 0, m_nItems - 1)] + kMapMenuStepSave);
    g_MenuCursor.Push(0);
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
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
  const uint16_t dir = Dir();
  const MENULISTGEOMETRY list{.axis = 1, .base = kMapMenuSlotY, .step = kSaveSlotRowHeight,
                              .other = kMapMenuSlotX, .page = m_nSlotRows};
  g_MenuCursor.MoveList(dir, list, &m_nSlotTop, static_cast<int32_t>(g_SaveSlotList.size()), 1);
  DSPlayCursor(dir, 3, kSoundCursor);
  if (Pressed(kButtonDecide)) {
    RequestSound(kSoundDecide);
    g_MenuCursor.Push(0);
    m_nStepState = kSaveConfirm;
    g_MenuCursor.Current().nRow = 1;
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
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
  // The list's cursor, under the choice's, shows the slot as an arrow.
  const MENUCURSORPOS* list = g_MenuCursor.Below();
  const MapMenuChoice choice =
      MapMenuTwoRowChoice(kMapMenuTextSave, kMapMenuConfirmY, list != nullptr, [&] {
        DrawSaveSlotList(&g_DDBackBuffer, kMapMenuSlotX, kMapMenuSlotY, g_SaveSlotList,
                         m_nSlotTop, m_nSlotRows);
        if (list != nullptr) MapMenuSmallCursor(list->x, list->y, 80);
      });
  if (choice == kMapChoiceOpen) return;
  if (choice == kMapChoiceFirst && list != nullptr) SaveToChosenSlot(list->nRow);
  g_MenuCursor.Pop(1);
  m_nStepState = kSaveList;
}

// The slot becomes the run's last slot and the run is written there; the
// "saved" sound only once the file is written, else the refusal and a box
// that names the slot.
void cSceneMapMenu::SaveToChosenSlot(int32_t slot) {
  g_SaveData.nSlot = slot;
  if (g_SaveData.SaveToSlot(slot) == 1) {
    RequestSound(kSoundSaved);
    return;
  }
  ReportRefusedSave(slot);
}

void cSceneMapMenu::ReportRefusedSave(int32_t slot) {
  RequestSound(kSoundRefused);
  ErrorBoxF("%s%02d%s", "スロット"_sj, slot + 1, "にセーブできませんでした。"_sj);
}

void cSceneMapMenu::StepAutoSave() {
  if (m_nStepState == kAutoSetUp) {
    MapMenuChoiceStart(g_SaveData.bAutoSave != 0 ? 0 : 1);
    m_nStepState = g_SaveData.nSlot == -1 ? kAutoNoSlot : kAutoChoice;
  }
  if (m_nStepState == kAutoNoSlot) {
    const int32_t x = GetTextBlockLeft(kMapMenuCentreX, kMapMenuTextNoSlot, 1, 0);
    if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
      RequestSound(Pressed(kButtonDecide) ? kSoundDecide : kSoundCancel);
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
  if (!FadeOutStepDone()) return;
  FinishSceneFadeOut(kSceneMapMenu);
  m_nStep = -1;
}
