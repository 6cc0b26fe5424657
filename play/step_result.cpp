// The steps after play: the result of a cleared stage, the miss menu of
// story mode and the game over.
#include <algorithm>

#include "content/ed_stage.h"
#include "core/strings.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/fx/dd_distort.h"
#include "media/input/input.h"
#include "media/input/input_devices.h"
#include "media/sound/sound.h"
#include "media/text/system_fonts.h"
#include "platform/virtual_keys.h"
#include "play/draw/scr_effect_work.h"
#include "play/replay_keys.h"
#include "play/scene_game.h"
#include "play/scene_steps.h"
#include "project/option_data.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "project/system_data_text.h"
#include "scene/ranking_draw.h"
#include "scene/scene_manager.h"

namespace {

// The result waits for this count of its clear caption's counter (4 a
// frame while the caption shows) before it may end.
constexpr int32_t kResultReady = 200;
constexpr int32_t kClearCaptionStep = 4;
constexpr int32_t kClearCaptionStripes = 100;
constexpr int32_t kRankHintText = 28;
constexpr int32_t kMissFirstText = 23;
constexpr int32_t kMissCentreX = 320;
constexpr uint32_t kVkF3 = VK_F1 + 2;

// The ranking-entry option: 0 and 1 enter on F3, 2 and 3 when the result
// is confirmed.
bool EntersOnF3(int32_t option) { return option == 0 || option == 1; }

bool SomePlaceReached(const std::vector<int32_t>& places) {
  return std::any_of(places.begin(), places.end(), [](int32_t p) { return p >= 0; });
}

}  // namespace

void cSceneGame::StepResult() {
  using namespace scenestep;
  const bool autoEnd = g_Stage.m_bAutoEndResult != 0;
  const int32_t option = g_OptionData.nRankingMode;
  if (!autoEnd) {
    if (CheckPauseKey()) {
      SetStep(kStepPause);
      return;
    }
    // A saving frame goes on: the result keeps its frame.
    PollReplaySaveKeys();
    if (EntersOnF3(option) && (GetAsyncKeyState(kVkF3) & 0x8000) != 0) RegisterRanking();
  }
  if (m_nStepState == 0) {
    m_nStepFrame = 0;
    m_nStepState = 1;
  }
  const cInput& input = MenuInput();
  const bool ready = m_nStepFrame >= kResultReady;
  bool finish = autoEnd && ready;
  if (!autoEnd && ready && (static_cast<uint16_t>(input.m_wButton) & kButtonDecide) != 0) {
    if (m_bRankIn != 0 && (option == 2 || option == 3))
      RegisterRanking();
    else
      Sound(kSoundDecide);
    finish = true;
  }
  if (finish) {
    g_SceneManager.m_nNextKind = FinishStage();
    m_nStepFrame = 0;
    SetStep(kStepFadeOut);
    return;
  }
  DDSURFACEDATA* dst = StageTarget();
  const bool hint = !autoEnd && m_bRankDone == 0 && SomePlaceReached(m_vRankPlace) &&
                    EntersOnF3(option);
  DrawFrozenStage(hint ? 0 : 1);
  if (hint && dst != nullptr) {
    const std::string text = SystemText(kRankHintText);
    g_SystemFont[1].Draw(dst, 320 - CountChars(text) * 8, 456, text);
  }
  if (g_Stage.m_bClearCaption != 0) {
    // The counter stops once it has reached the end: nothing reads it
    // beyond that.
    if (m_nStepFrame < kResultReady) m_nStepFrame += kClearCaptionStep;
    DDSURFACEDATA* words = &g_SystemSurface[kSysRowWord];
    if (dst != nullptr) {
      if (m_nStepFrame < kClearCaptionStripes)
        DDStripeBlt(dst, 256, 192, 128, 32, 4, kClearCaptionStripes - m_nStepFrame, words, 0, 64,
                    1, 0);
      else
        DDBlt(dst, 256, 192, 128, 32, words, 0, 64, 1);
    }
  } else {
    m_nStepFrame = kResultReady;
  }
  if (m_nStepFrame >= kResultReady && g_SceneManager.m_bRankingOn != 0 && !autoEnd &&
      dst != nullptr)
    DrawStageResult(dst, 336, 224, m_vRankPlace);
}

void cSceneGame::StepMissMenu() {
  using namespace scenestep;
  // A saving frame goes on: the menu keeps its frame.
  PollReplaySaveKeys();
  if (m_nStepState == 0) {
    g_MenuCursor.Current().nRow = 0;
    m_nStepState = 1;
  }
  // The menu filters its input as every menu does (one press, repeated
  // directions).
  const cInput& input = MenuInput();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  MENUPOS& place = g_ScrollMenuPos.miss;
  place.x = GetTextBlockLeft(kMissCentreX, kMissFirstText, 2, 1);
  g_MenuCursor.MoveGrid(dir, place.x, place.y, 0, kMenuRowStep, 1, 2);
  DSPlayCursor(dir, 2, kSoundCursor);
  if ((static_cast<uint16_t>(input.m_wButton) & kButtonDecide) != 0) {
    Sound(kSoundDecide);
    if (g_MenuCursor.Current().nRow == 0) {
      SetStage(1, 0);
      SetStep(kStepReady);
    } else {
      g_SaveData.bReturnToMap = 1;
      g_SceneManager.m_nNextKind = kSceneWorldMap;
      SetStep(kStepFadeOut);
    }
    return;
  }
  DrawFrozenStage();
  DDSURFACEDATA* dst = StageTarget();
  DrawTextBlock(dst, place.x, place.y, kMissFirstText, 2, 1);
  const MENUCURSORPOS& cursor = g_MenuCursor.Current();
  DrawCursor(dst, cursor.x, cursor.y);
}

void cSceneGame::StepGameOver() {
  using namespace scenestep;
  if (CheckPauseKey()) {
    SetStep(kStepPause);
    return;
  }
  // A saving frame goes on: the caption keeps its frame.
  PollReplaySaveKeys();
  if ((static_cast<uint16_t>(PlayerInput().m_wButton) & kButtonDecide) != 0) {
    Sound(kSoundDecide);
    g_SceneManager.m_nNextKind = kSceneTitle;
    SetStep(kStepFadeOut);
    return;
  }
  DrawFrozenStage();
  DDSURFACEDATA* dst = StageTarget();
  if (g_Stage.m_bGameOverCaption != 0 && dst != nullptr)
    DDBlt(dst, 248, 224, 144, 32, &g_SystemSurface[kSysRowWord], 0, 96, 1);
}
