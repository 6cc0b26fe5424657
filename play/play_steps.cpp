// The steps of the game scene other than play, its entry and the start of
// a run of stages.
#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "media/draw/dd_globals.h"
#include "play/draw/sprite.h"
#include "play/play_surfaces.h"
#include "play/scene_game.h"
#include "play/start_free_stage.h"
#include "project/save_data.h"
#include "scene/scene_manager.h"

void cSceneGame::Frame() { EnterAndStep(); }

void cSceneGame::Enter() {
  m_vRankPlace.resize(kRankingKinds, 0);
  m_vRankValue.resize(kRankingKinds, 0);
  SelectSpriteSurfaces();
  const bool again = g_SceneManager.m_nEntryMode == kSceneGame;
  if (!LoadPlaySurfaces(again ? 1 : 0)) {
    PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
    return;
  }
  if (!again) {
    // The per-stage sets stay across stages and restarts.
    if (g_DDConfig.bInitialized) {
      BuildShotSheets();
      LoadStageBitmaps();
      LoadSwordBitmaps();
      LoadEffectBitmaps();
    }
    Reset();
    UseLife();
  }
  SetStage(again ? 1 : 0, 1);
  m_nStepState = 0;
}

void cSceneGame::Reset() {
  const bool playback = IsReplayPlayback();
  if (!playback) g_SaveData.ApplyStageVariable();
  g_SaveData.nLives = g_SaveData.nStartLives;
  g_SaveData.nStageScore = g_SaveData.nScoreTotal = 0;
  g_SaveData.nSum16 = g_SaveData.nSum17 = g_SaveData.nSum18 = g_SaveData.nSum19 = 0;
  g_SaveData.bNextStart = 0;
  m_ScrollX.m_dPos = m_ScrollY.m_dPos = 0;
  m_nStepState = m_nStepFrame = m_nStepFrame2 = 0;
  m_bKeyLatch = m_nTime = m_bRankDone = 0;
  if (!playback) {
    g_ReplayStream.Clear();
    g_ReplayStream2.Clear();
  }
  if (g_bDirectStart != 0) g_SaveData.nStageFlag = 1;
}

int32_t cSceneGame::UseLife() {
  if (g_bDirectStart != 0 || g_SaveData.nLives == kUnlimitedLives) return 1;
  if (g_SaveData.nLives <= 0) return 0;
  --g_SaveData.nLives;
  return 1;
}

// Until the fades, the ready captions and the menus exist, the scene
// goes straight to play, resumes from pause and starts the stage again
// where a menu or the result would wait for the player.
namespace {

void BeginPlay(cSceneGame& game) {
  if (cHero* hero = TheHero()) hero->m_Anime.Start(hero->m_bFlying ? 2 : 0, 1);
  game.m_nStepFrame = 0;
  game.SetStep(kStepPlay);
}

}  // namespace

void cSceneGame::FadeIn() { BeginPlay(*this); }
void cSceneGame::StepReady() { BeginPlay(*this); }

void cSceneGame::StepPauseMenu() {
  // Until the pause menu exists: continue.
  m_bKeyLatch = 1;
  m_nStep = m_nPausedStep;
  m_nStepState = m_nPausedStepState;
}

void cSceneGame::StepResult() {
  // Until the result shows: the stage starts again as the direct start's
  // fade-out starts it.
  RestartDirectStage();
}

void cSceneGame::StepMissMenu() {
  // Until the miss menu exists: retry.
  SetStage(1, 0);
  SetStep(kStepReady);
}

void cSceneGame::StepGameOver() {
  // Until the game-over caption exists: the stage starts again.
  SetStage(1, 0);
  SetStep(kStepReady);
}

void cSceneGame::FadeOut() {
  // Until the fade-out and the other scenes exist, leaving the scene
  // starts the stage again.
  RestartDirectStage();
}

void cSceneGame::RestartDirectStage() {
  m_nNextStage = 0;
  const std::string path = g_Stage.m_strPath;
  if (!StartFreeStage(path, g_bDirectStart)) PostMessageA(g_hMainWindow, WM_CLOSE, 0, 0);
  g_SceneManager.m_nFps = 60;
  g_SceneManager.m_nKind = kSceneGame;
  g_SceneManager.m_nEntryMode = kSceneGame;
  m_nStep = -1;
}
