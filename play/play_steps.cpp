// The game scene's entry, the start of a run of stages, the fades and the
// ready captions.
#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/load_stop.h"
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/program_flags.h"
#include "media/draw/dd_blit.h"
#include "media/draw/dd_fill.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_system_surfaces.h"
#include "media/draw/picture_share.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/text/dd_digits.h"
#include "play/draw/scr_effect_work.h"
#include "play/draw/sprite.h"
#include "play/play_surfaces.h"
#include "play/scene_game.h"
#include "play/scene_steps.h"
#include "play/start_free_stage.h"
#include "project/ranking.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

SCROLLMENUPOS g_ScrollMenuPos;

namespace {

// The ready captions show while their counter, raised before the test,
// stays below this: 79 frames.
constexpr int32_t kCaptionFrames = 80;
constexpr int32_t kCaptionX = 256;
constexpr int32_t kCaptionY = 224;
constexpr uint32_t kFadeOutFill = 16;

void BlitWord(DDSURFACEDATA* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx,
              int32_t sy) {
  if (dst != nullptr) DDBlt(dst, x, y, w, h, &g_SystemSurface[kSysRowWord], sx, sy, 1);
}

}  // namespace

namespace scenestep {

cInput& MenuInput() {
  cInput& input = PlayerInput();
  input.LatchButtons(0);
  input.ApplyRepeat();
  return input;
}

void Sound(int32_t index) {
  if (EngineHooks().requestSound) EngineHooks().requestSound(index);
}

void DrawCursor(DDSURFACEDATA* surface, int32_t x, int32_t y) {
  if (surface != nullptr) DDBlt(surface, x, y, 16, 16, &g_SystemSurface[kSysRowAccessory], 64, 0, 1);
}

}  // namespace scenestep

void cSceneGame::Frame() { EnterAndStep(); }

void cSceneGame::Enter() {
  m_vRankPlace.resize(kRankingKinds, 0);
  m_vRankValue.resize(kRankingKinds, 0);
  SelectSpriteSurfaces();
  const bool again = g_SceneManager.m_nEntryMode == kSceneGame;
  // The stage's pictures: each file decoded once for all the rows naming it.
  const cPictureShareScope share;
  if (!LoadPlaySurfaces(again ? 1 : 0)) {
    // A close that stopped the loading is taken at the next pump.
    if (!LoadStoppedForClose()) PostCloseRequest(RunEnd::kFailure);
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
  g_MenuCursor.Reset();
  m_nStepState = 0;
}

void cSceneGame::Reset() {
  const bool playback = IsReplayPlayback();
  if (!playback) g_SaveData.ApplyStageVariable();
  g_SaveData.nLives = g_SaveData.nStartLives;
  g_SaveData.nStageScore = g_SaveData.nScoreTotal = 0;
  g_SaveData.nSumTime = g_SaveData.nSumPlayTime = g_SaveData.nSumHp = g_SaveData.nSumSp = 0;
  g_SaveData.bNextStart = 0;
  m_ScrollX.m_dPos = m_ScrollY.m_dPos = 0;
  m_nStepState = m_nStepFrame = m_nStepFrame2 = 0;
  m_bKeyLatch = m_nTime = m_bRankDone = 0;
  m_MessageList.clear();
  if (!playback) {
    g_ReplayStream.Clear();
    g_ReplayStream2.Clear();
  }
  // The number the stage caption shows.
  if (g_bDirectStart != 0) g_SaveData.nChainStage = 1;
  // The run's ranking: the one a menu scene loaded last may be another
  // stage's or another mode's (the challenge list's first row), and the
  // result places and the entry are made against this one.
  if (g_SceneManager.m_bRankingOn != 0)
    LoadRankingFile(g_Ranking, g_SceneManager.m_nGameMode, g_SaveData.strStagePath,
                    g_SaveData.bSetVar, g_SaveData.nSetVar, g_SaveData.nSetValue);
}

int32_t cSceneGame::UseLife() {
  if (g_bDirectStart != 0 || g_SaveData.nLives == kUnlimitedLives) return 1;
  if (g_SaveData.nLives <= 0) return 0;
  --g_SaveData.nLives;
  return 1;
}

void cSceneGame::FadeIn() {
  DrawFrozenStage();
  const int32_t done =
      DDFadeIn(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) != 0) SetStep(kStepReady);
}

void cSceneGame::StepReady() {
  DrawFrozenStage();
  if (g_bFromEditor == 0 || g_bDirectStart == 0) {
    // Two captions, one after the other: a replay's own caption (always)
    // or the stage-number caption (when the stage shows it), then the
    // start caption (when the stage shows it).  The step reads no input:
    // a replay's lead-in, longer than the recording's when the stage shows
    // no stage number, leaves its play frames as recorded.
    DDSURFACEDATA* dst = StageTarget();
    if (g_SceneManager.m_nTitleItem == kTitleReplay) {
      if (++m_nStepFrame < kCaptionFrames) {
        BlitWord(dst, kCaptionX, kCaptionY, 128, 32, 0, 32);
        return;
      }
    } else if (g_Stage.m_bStageCaption != 0 && ++m_nStepFrame < kCaptionFrames) {
      BlitWord(dst, kCaptionX, kCaptionY, 128, 32, 0, 0);
      if (dst != nullptr)
        DDDrawNumber(dst, 384, kCaptionY, 32, 32, &g_SystemSurface[kSysRowWord], 0, 128, 1,
                     g_SaveData.nChainStage, 1, 0);
      return;
    }
    if (g_Stage.m_bStartCaption != 0 && ++m_nStepFrame2 < kCaptionFrames) {
      BlitWord(dst, 280, kCaptionY, 80, 32, 160, 0);
      return;
    }
  }
  if (cHero* hero = TheHero()) hero->m_Anime.Start(hero->m_bFlying ? 2 : 0, 1);
  m_nStepFrame = 0;
  SetStep(kStepPlay);
}

void cSceneGame::FadeOut() {
  // The last picture fades: the stage is not drawn again (the stage end
  // may already have loaded the next stage's record).
  const int32_t done =
      DDFadeOut(g_Palette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeSpeed, g_PaletteSaved, 0);
  if ((done & 0xFF) == 0) return;
  if (DDSURFACEDATA* dst = StageTarget()) DDFillSurface(dst, kFadeOutFill);
  cSceneManager& m = g_SceneManager;
  const bool sameStage =
      (m.m_nTitleItem == kTitleFreePlay && g_SaveData.bSubStage == 0) || g_bDirectStart != 0;
  if (sameStage) {
    // Free play of one stage and the direct start play the stage file again.
    g_SaveData.bSubStage = 0;
    const std::string path = g_Stage.m_strPath;
    if (!StartFreeStage(path, g_bDirectStart)) PostCloseRequest(RunEnd::kFailure);
  }
  m.m_nFps = 60;
  m.m_nKind = m.m_nNextKind;
  m.m_nEntryMode = kSceneGame;
  m_nStep = -1;
}
