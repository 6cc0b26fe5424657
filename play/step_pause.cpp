// The pause menu: quit, continue, retry and back to the world map, the
// entries the game mode and the project allow, and the exact return to the
// step the pause interrupted.
#include "content/ed_stage.h"
#include "core/winmsg.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_globals.h"
#include "media/sound/sound.h"
#include "play/draw/scr_effect_work.h"
#include "play/replay_keys.h"
#include "play/scene_game.h"
#include "play/scene_steps.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

namespace {

enum : int32_t { kPauseQuit = 0, kPauseContinue = 1, kPauseRetry = 2, kPauseMap = 3 };
constexpr int32_t kPauseFirstText = 19;
constexpr int32_t kPauseCentreX = 320;

// The current challenge stage's record was cleared before.
bool ChallengeStageCleared() {
  const int64_t index = int64_t{g_SaveData.nStageFlag} - 1;
  return index >= 0 && index < static_cast<int64_t>(g_SaveData.vChallenge.size()) &&
         g_SaveData.vChallenge[static_cast<size_t>(index)].bCleared != 0;
}

void Resume(cSceneGame& game) {
  game.m_bKeyLatch = 1;
  game.m_nStep = game.m_nPausedStep;
  game.m_nStepState = game.m_nPausedStepState;
}

}  // namespace

void cSceneGame::BuildPauseMenu() {
  m_PauseMenu.assign(4, cNamedValue{});
  for (int32_t i = 0; i < 4; ++i) {
    cNamedValue& entry = m_PauseMenu[static_cast<size_t>(i)];
    entry.nValue = 1u;
    entry.strText = SystemText(kPauseFirstText + i);
  }
  uint32_t& retry = m_PauseMenu[kPauseRetry].nValue;
  uint32_t& map = m_PauseMenu[kPauseMap].nValue;
  switch (g_SceneManager.m_nGameMode) {
    case kModeStory: {
      const bool cleared = g_SaveData.IsFlagSet(g_SaveData.nStageFlag);
      retry = g_SystemData.bStoryRetry != 0 && cleared ? 1u : 0u;
      map = g_SystemData.bStoryBackToMap != 0 && cleared ? 1u : 0u;
      break;
    }
    case kModeChallenge:
      retry = g_SystemData.bChallengeRetry != 0 && ChallengeStageCleared() ? 1u : 0u;
      map = 0u;
      break;
    case kModeFreePlay:
    case kModeReplay:
      map = 0u;
      break;
    default:
      break;
  }
}

void cSceneGame::StepPauseMenu() {
  using namespace scenestep;
  if (PollReplaySaveKeys()) return;
  BuildPauseMenu();
  if (m_nStepState == 0) {
    g_MenuCursor.Current().nRow = kPauseContinue;
    m_nStepState = 1;
  }
  cInput& input = MenuInput();
  const uint16_t dir = static_cast<uint16_t>(input.m_wDir);
  const uint16_t buttons = static_cast<uint16_t>(input.m_wButton);
  MENUPOS& place = g_ScrollMenuPos.pause;
  place.x = cCmd::GetLeft(kPauseCentreX, m_PauseMenu);
  g_MenuCursor.MoveGrid(dir, place.x, place.y, 0, kMenuRowStep, 1, cCmd::CountEnabled(m_PauseMenu));
  DSPlayCursor(dir, 2, kSoundCursor);
  if ((buttons & kButtonCancel) != 0) {
    Sound(kSoundCancel);
    Resume(*this);
    DrawFrozenStage();
    return;
  }
  if ((buttons & kButtonDecide) == 0) {
    DrawFrozenStage();
    DDSURFACEDATA* dst = StageTarget();
    if (dst != nullptr) cCmd::Draw(dst, place.x, place.y, m_PauseMenu);
    const MENUCURSORPOS& cursor = g_MenuCursor.Current();
    DrawCursor(dst, cursor.x, cursor.y);
    return;
  }
  const int32_t choice = cCmd::GetCmdNum(g_MenuCursor.Current().nRow, m_PauseMenu);
  Sound(kSoundDecide);
  cSceneManager& m = g_SceneManager;
  switch (choice) {
    case kPauseQuit:
      if (g_bDirectStart != 0) {
        // Started straight in the stage: quitting ends the program.
        PostCloseRequest(RunEnd::kUserClosed);
        return;
      }
      SetStep(kStepFadeOut);
      m.m_nNextKind = kSceneTitle;
      g_MenuCursor.Current().nRow = m.m_nTitleItem;
      break;
    case kPauseContinue:
      Resume(*this);
      break;
    case kPauseRetry:
      m_bKeyLatch = 1;
      g_SaveData.RestoreVariables(1, m.m_nGameMode, g_bDirectStart);
      SetStage(1, 0);
      SetStep(kStepReady);
      break;
    case kPauseMap:
      m_bKeyLatch = 1;
      g_SaveData.RestoreVariables(0, m.m_nGameMode, g_bDirectStart);
      g_SaveData.bReturnToMap = 1;
      m.m_nNextKind = kSceneWorldMap;
      SetStep(kStepFadeOut);
      break;
    default:
      break;
  }
}
