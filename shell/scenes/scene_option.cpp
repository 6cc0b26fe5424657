#include "shell/scenes/scene_option.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/strings.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_collections.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_surface.h"
#include "media/draw/dd_surface_lists.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/sound/bgm.h"
#include "media/sound/sound.h"
#include "media/sound/sound_table.h"
#include "media/text/system_fonts.h"
#include "project/file_paths.h"
#include "project/option_data.h"
#include "project/ranking_text.h"
#include "project/system_data.h"
#include "scene/menu.h"
#include "scene/palette_cycle.h"
#include "scene/requests.h"
#include "scene/scene_manager.h"

namespace {

// The system surface rows of the page's pictures.
constexpr int32_t kOptionRows[] = {kSysRowAccessory, kSysRowWindow};

constexpr int32_t kOptionSmallFont = 1;
constexpr int32_t kOptionLargeFont = 2;
constexpr int32_t kOptionLeaveColour = 16;
constexpr int32_t kOptionRowHeight = 16;
constexpr int32_t kOptionListX = 48;
constexpr int32_t kOptionListY = 96;
constexpr int32_t kOptionLabelX = 64;
constexpr int32_t kOptionValueX = 208;
constexpr int32_t kOptionArrowX = 192;
constexpr uint16_t kOptionLatchMask = kButtonDecide | kButtonCancel;
constexpr int32_t kOptionMusicSlot = 3;

enum : int32_t { kOptionFadeIn = 0, kOptionPage = 1, kOptionFadeOut = 2 };
enum : int32_t { kOptionSetUp = 0, kOptionChoosing = 1, kOptionChanging = 2 };

// The text of entry `index` of a list, or "" past its end.
template <class List, class Text>
std::string OptionText(const List& list, int32_t index, Text text) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return "";
  return text(list[static_cast<size_t>(index)]);
}

std::string OptionNumber(int32_t value) {
  std::string out;
  FormatNumber(out, value, 0, 0, 0);
  return out;
}

// What the page shows as the value of a row of `kind`.
std::string OptionValueText(int32_t kind) {
  const cOptionData& o = g_OptionData;
  switch (kind) {
    case kOptionPalette:
      return OptionNumber(o.nHbtPalette);
    case kOptionMusic:
      return o.bBgm != 0 ? "ON" : "OFF";
    case kOptionVolume:
      return OptionNumber(o.nSeVolume);
    case kOptionRankingMode:
      return OptionText(g_SystemData.vRankingModeTexts, o.nRankingMode,
                        [](const std::string& s) { return s; });
    case kOptionName:
      return o.strRankingName;
    default:
      return "";
  }
}

}  // namespace

cSceneOption::cSceneOption()
    : cMenuScene({kSceneOption, kOptionRows, kOptionMusicSlot, kOptionLatchMask,
                  kOptionLeaveColour}) {
  SetStepTable({[](cScene& s) { static_cast<cSceneOption&>(s).StepMain(); }});
}

void cSceneOption::Enter() {
  m_bPageMade = 0;
  const bool loaded = EnterMenuScene();

  m_nRows = 0;
  const std::vector<cNamedValue>& list = g_SystemData.vOptionMenu;
  for (size_t k = 0; k < list.size() && k < static_cast<size_t>(kOptionMenuCount); ++k)
    if (list[k].nValue != 0) m_nRowKind[m_nRows++] = static_cast<int32_t>(k);
  if (m_nRows == 0) m_nRowKind[m_nRows++] = kOptionPalette;

  BuildPageSurface();
  m_bPageMade = loaded && !g_ScenePic.empty() ? 1 : 0;
  m_nStepState = kOptionSetUp;
}

void cSceneOption::BuildPageSurface() {
  if (RemakeScenePicture(640, 480, 1)) DrawPageSurface();
}

void cSceneOption::DrawPageSurface() {
  if (g_ScenePic.empty()) return;
  DDSURFACEDATA* surface = &g_ScenePic.front();
  surface->bLost = 0;
  g_SystemFont[kOptionLargeFont].DrawFrame(surface, 1, 1, 638, 478);
  const std::string header = OptionText(g_SystemData.vTitleMenu, kOptionBack,
                                        [](const cNamedValue& e) { return e.strText; });
  g_SystemFont[kOptionLargeFont].Draw(surface, 320 - 16 * CountChars(header), 32, header);
  for (int32_t row = 0; row < m_nRows; ++row) {
    const int32_t kind = m_nRowKind[row];
    const int32_t y = kOptionListY + kOptionRowHeight * row;
    const std::string label = OptionText(g_SystemData.vOptionMenu, kind,
                                         [](const cNamedValue& e) { return e.strText; });
    g_SystemFont[kOptionSmallFont].Draw(surface, kOptionLabelX, y, label);
    g_SystemFont[kOptionSmallFont].Draw(surface, kOptionValueX, y, OptionValueText(kind));
  }
}

void cSceneOption::DrawPageFrame() {
  if (!g_ScenePic.empty()) {
    DDSURFACEDATA* page = &g_ScenePic.front();
    if (page->bLost != 0) DrawPageSurface();
    DDBlt(&g_DDBackBuffer, 0, 0, 640, 480, page, 0, 0, 0);
  }
  AnimatePalette();
}

void cSceneOption::FadeIn() {
  if (g_DDConfig.nBpp == 8) DrawPageSurface();
  DrawPageFrame();
  FadeInStepDone();
}

void cSceneOption::StepMain() {
  if (m_nStepState == kOptionSetUp) {
    g_MenuCursor.Current() = MENUCURSORPOS{};
    m_nStepState = kOptionChoosing;
  }
  if (m_nStepState == kOptionChoosing)
    StepChoose();
  else
    StepChange();
}

void cSceneOption::StepChoose() {
  const uint16_t dir = Dir();
  g_MenuCursor.MoveGrid(dir, kOptionListX, kOptionListY, 0, kOptionRowHeight, 1, m_nRows);
  DSPlayCursor(dir, 2, kSoundCursor);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  auto drawWithCursor = [&] {
    DrawPageFrame();
    DDBlt(&g_DDBackBuffer, cursor.x, cursor.y, 16, 16, &Sheet(kSysRowAccessory), 64, 0, 1);
  };
  if (Pressed(kButtonDecide)) {
    RequestSound(kSoundDecide);
    const int32_t kind = m_nRowKind[std::clamp(cursor.nRow, 0, m_nRows - 1)];
    cOptionData& o = g_OptionData;
    switch (kind) {
      case kOptionName:
        RequestNameEntry();
        DrawPageSurface();
        drawWithCursor();
        return;
      case kOptionBack:
        g_SceneManager.m_nNextKind = kSceneTitle;
        SetStep(kOptionFadeOut);
        return;
      case kOptionPalette:
        m_lpValue = &o.nHbtPalette;
        m_nHighest = kHbtPaletteCount - 1;
        break;
      case kOptionMusic:
        m_lpValue = &o.bBgm;
        m_nHighest = 1;
        break;
      case kOptionVolume:
        m_lpValue = &o.nSeVolume;
        m_nHighest = kSeVolumeSteps - 1;
        break;
      default:
        m_lpValue = &o.nRankingMode;
        m_nHighest = kRankingModeCount - 1;
        break;
    }
    m_nChangingKind = kind;
    m_nLowest = 0;
    m_nValueBefore = *m_lpValue;
    g_MenuCursor.Push(0);
    m_nStepState = kOptionChanging;
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
    g_SceneManager.m_nNextKind = kSceneTitle;
    SetStep(kOptionFadeOut);
    return;
  }
  drawWithCursor();
}

void cSceneOption::StepChange() {
  const uint16_t dir = Dir();
  auto change = [&](int32_t step) {
    int32_t value = *m_lpValue + step;
    if (value < m_nLowest) value = m_nHighest;
    if (value > m_nHighest) value = m_nLowest;
    *m_lpValue = value;
    ApplyValue(m_nChangingKind);
    DrawPageSurface();
  };
  if ((dir & kMenuUp) != 0) change(1);
  if ((dir & kMenuDown) != 0) change(-1);
  DSPlayCursor(dir, 2, kSoundCursor);
  if (Pressed(kButtonDecide)) {
    RequestSound(kSoundDecide);
    g_MenuCursor.Pop(1);
    m_nStepState = kOptionChoosing;
    return;
  }
  if (Pressed(kButtonCancel)) {
    RequestSound(kSoundCancel);
    *m_lpValue = m_nValueBefore;
    ApplyValue(m_nChangingKind);
    g_MenuCursor.Pop(1);
    m_nStepState = kOptionChoosing;
    DrawPageSurface();
    return;
  }
  DrawPageFrame();
  const MENUCURSORPOS* row = g_MenuCursor.Below();
  const int32_t x = row != nullptr ? row->x : 0;
  const int32_t y = row != nullptr ? row->y : 0;
  DDSURFACEDATA* accessory = &Sheet(kSysRowAccessory);
  DDBlt(&g_DDBackBuffer, x, y, 16, 16, accessory, 80, 0, 1);
  DDBlt(&g_DDBackBuffer, kOptionArrowX, y, 16, 16, accessory, 64, 0, 1);
}

void cSceneOption::ApplyValue(int32_t kind) {
  if (kind == kOptionPalette) {
    // A variant whose files are missing has said so; the value stays.
    LoadHbtPalette(g_OptionData.nHbtPalette);
  } else if (kind == kOptionVolume) {
    SetSoundTableVolume(g_SoundEntries, g_OptionData.SeAttenuation());
  }
}

void cSceneOption::ApplyBgmSwitch() {
  const bool running = g_BgmPlayer.m_bReady != 0;
  const bool on = g_OptionData.bBgm != 0;
  if (running == on) return;
  g_BgmPlayer.Release();
  if (on) g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks);
  g_SceneManager.m_nBgmPlaying = 0;
}

void cSceneOption::SaveOptions() { g_OptionData.SaveToFile(g_FilePathTable[kPathOption]); }

void cSceneOption::SaveOnWindowClose() {
  if (g_SceneManager.m_nKind != kSceneOption) return;
  const auto* page = static_cast<const cSceneOption*>(g_SceneManager.SceneOfKind(kSceneOption));
  if (page != nullptr && page->m_bPageMade != 0) SaveOptions();
}

void cSceneOption::FadeOut() {
  if (!FadeOutStepDone()) return;
  ApplyBgmSwitch();
  SaveOptions();
  LeaveMenuScene();
}
