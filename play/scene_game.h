#pragma once
// The game scene: plays one stage.  It is the running game state (the
// engine reaches it through g_lpSceneGame) and a scene of the manager with
// eight steps: 0 fade-in, 1 ready, 2 play, 3 pause menu, 4 result, 5 miss
// menu, 6 game over, 7 fade-out.
#include <cstdint>
#include <list>
#include <string>

#include "core/thread.h"
#include "engine/flow/flow_compare.h"
#include "engine/state/game_state.h"
#include "play/draw/color_tone.h"
#include "play/draw/scr_effect.h"
#include "play/show/effect.h"
#include "play/show/message.h"
#include "play/show/show_surfaces.h"
#include "play/wait_loop.h"
#include "scene/menu.h"
#include "scene/scene.h"

class cEdChara;
class cHero;
class cNpc;
struct DDSURFACEDATA;

// The steps of the game scene.
enum : int32_t {
  kStepFadeIn = 0,
  kStepReady = 1,
  kStepPlay = 2,
  kStepPause = 3,
  kStepResult = 4,
  kStepMissMenu = 5,
  kStepGameOver = 6,
  kStepFadeOut = 7
};

class cSceneGame : public cGameState, public cScene {
 public:
  cSceneGame();
  ~cSceneGame() override;

  // The scene slots.
  void Frame() override;
  void Enter() override;
  void FadeIn() override;
  void FadeOut() override;

  // The steps other than the fades (play_steps.cpp; play is step_play.cpp).
  void StepReady();
  void StepPlay();
  void StepPauseMenu();
  void StepResult();
  void StepMissMenu();
  void StepGameOver();

  // Start of a run of stages; takes a life (1 when one was there or lives
  // are unlimited, 0 when none is left).
  void Reset();
  int32_t UseLife();
  // 1 when the pause key is down (the step and sub-state are saved).
  int32_t CheckPauseKey();

  // Builds the running stage from the stage record (set_stage.cpp).
  void SetStage(int32_t bLoadStage, int32_t bRestartMusic);
  void PlayStageBgm(int32_t music, int32_t loop);
  // A replay is playing back.
  bool IsReplayPlayback() const;
  // The display parts as a stage start leaves them (stage_display.cpp).
  void ClearDisplayParts();
  // The pause menu's four entries (quit, continue, retry, world map) with
  // the texts of the project and the entries the game mode and the project
  // allow (step_pause.cpp).
  void BuildPauseMenu();
  MenuList m_PauseMenu;

  // Sub-step helpers of the play step.
  void FlagActiveObjects();
  int32_t TickTimeLimit(int32_t delta);
  void CountPlayTime();

  // The frame picture (draw/).  DrawChara returns 1 when the caller must
  // remove the character.
  void DrawStage(int32_t bLive, int32_t bFreeze, int32_t bTimeWarn, int32_t bCaption);
  // The play frame: everything moves and the time warns.
  void DrawLiveStage() { DrawStage(1, 0, 1, 1); }
  // A frozen frame (pause, menus, result): nothing moves, no time warning;
  // the caption unless `caption` is 0.
  void DrawFrozenStage(int32_t caption = 1) { DrawStage(0, 1, 0, caption); }
  void DrawPlayer(int32_t bFreeze);
  int32_t DrawChara(cNpc& chara, int32_t bFreeze);

  // The rules' view of the scene.
  void SetGameStep(int32_t step) override { SetStep(step); }
  void AddStageTotals() override;
  int32_t FindRankPlace(int32_t kind, int32_t value) override;
  int32_t RankingsOn() override;
  int32_t GameMode() override;
  int32_t IsLastStage(int32_t next) override;

  // The stage end (stage_end.cpp).  The next stage's file name by the
  // stage-clear request (1 found, 0 none: out empty); the bookkeeping after
  // the result by play kind, returning the next scene kind (0 title, 1
  // world map, 3 challenge, 4 game); the ranking entry (may ask for the
  // name and runs the ranking loop).
  int32_t GetNextStageFileName(std::string& out, int32_t n);
  int32_t FinishStage();
  void RegisterRanking();

  // Per-stage surfaces (draw/stage_sheets.*).  The three database sets
  // are rebuilt whole; the rotation sheets (system rows 63 and 64) from
  // the shot sheets; the view mask from m_nViewRadius and the hero's view
  // mode, into system rows 65 (mask) and 66 (disc) or the given pair.
  void LoadStageBitmaps();
  void LoadSwordBitmaps();
  void LoadEffectBitmaps();
  void BuildShotSheets();
  void CreateViewMask() override;
  void CreateViewMask(struct DDSURFACEDATA* mask, struct DDSURFACEDATA* disc);

  // Backgrounds, tiles, pictures, status bar, time and colour tone
  // (draw/), and the screen effect (draw/scr_effect*).
  // Each draws on `surface` (null: nothing is drawn, but what the drawing
  // changes still changes).  The time sounds its warning only with warn;
  // the caption names how the stage was started.
  void ScrollBackgrounds();
  void DrawBackgrounds(DDSURFACEDATA* surface, int32_t front);
  void DrawMapTiles(DDSURFACEDATA* surface, int32_t layer);
  void DrawHud(DDSURFACEDATA* surface);
  void DrawTimeLimit(DDSURFACEDATA* surface, int32_t warn);
  void DrawCaption(DDSURFACEDATA* surface);
  void DrawColorTone(int32_t bFreeze);
  // The running screen effect turns the picture drawn so far into the one
  // shown; the handlers return 1 when the effect has ended (frozen: drawn,
  // not advanced).
  void DrawScrEffect(int32_t bFreeze);
  int32_t ScrEffectNone(int32_t bFreeze);
  int32_t ScrEffectMove(int32_t bFreeze);
  int32_t ScrEffectShakeX(int32_t bFreeze);
  int32_t ScrEffectShakeY(int32_t bFreeze);
  int32_t ScrEffectSplitX(int32_t bFreeze);
  int32_t ScrEffectSplitY(int32_t bFreeze);
  int32_t ScrEffectWaveX(int32_t bFreeze);
  int32_t ScrEffectWaveY(int32_t bFreeze);
  int32_t ScrEffectBlink(int32_t bFreeze);
  int32_t ScrEffectRotate(int32_t bFreeze);
  int32_t ScrEffectCircle(int32_t bFreeze);
  int32_t ScrEffectZoom(int32_t bFreeze);
  int32_t ScrEffectLens(int32_t bFreeze);
  int32_t ScrEffectMosaic(int32_t bFreeze);
  cScrEffectState m_ScrEffect;
  cColorTone m_ColorTone;

  // Messages, animation effects and pictures (show/).  A picture's surface
  // and its descriptor are at the picture's own position in g_PictureBmp
  // and g_PictureBmpDesc; a text message's in Off_Msg and g_MsgBmpDesc.
  cShowSurfaces m_ShowSurfaces;
  std::list<cMessage> m_MessageList;
  std::list<cEffect> m_EffectList;
  std::list<cPicture> m_PictureList;
  // The pictures of one layer drawn; one whose time has run out leaves
  // with its surface.
  void DrawPictures(DDSURFACEDATA* surface, int32_t layer, int32_t bFreeze);
  // Every effect drawn and every message updated; the finished ones leave.
  void DrawEffects(DDSURFACEDATA* surface, int32_t bFreeze);
  void DrawMessages(DDSURFACEDATA* surface, int32_t bFreeze);
  // Picture `it` released with its surface; the next picture.
  std::list<cPicture>::iterator ErasePicture(std::list<cPicture>::iterator it);
  void ClearPictures();
  void ClearMessageSurfaces();
  // The extra-life notice over the hero, appended to the messages.
  void AddExtraLifeNotice();

  // The nested frame loops and the wait request (wait_loop.*).
  cWaitParam m_WaitParam;
  // The loops' thread procedures; the argument is the game scene.  Both
  // return 1 when their loop ends; the wait loop 0 at once while closing.
  static uint32_t WaitThreadProc(void* game);
  static uint32_t RankingThreadProc(void* game);
  // The hand-over to a nested loop: starts `proc` on `thread` with this
  // scene, posts it the hand-over message when `bPost`, and waits until it
  // has ended.  When the window began closing meanwhile, WM_CLOSE goes to
  // the main window and 0 is returned.  Otherwise 1, after waiting while
  // the application is inactive when `bWaitActive` (the stage end's loops).
  int32_t RunNestedLoop(cThread& thread, THREADPROC proc, int32_t bPost, int32_t bWaitActive);
  // Stops the game for m_WaitParam's wait (the wait loop on thPause).
  int32_t StopGame(int32_t bPost);

 private:
  // The parts of SetStage (set_stage.cpp, set_stage_objects.cpp).
  bool BuildGrid();
  cEdChara* PlacedHeroDef();
  void CreateHero();
  void KeepHeroOnMap(cHero& hero);
  void ScrollToHero();
  void PlaceStageObjects();
  void LinkAndStart(int32_t order);

  // The flow lists the characters of the last set-up took, kept from one
  // set-up to the next while the scene lives: a stage set up again gives
  // its characters the lists they had.
  cLikeFlows m_LikeFlows;
};

// The game scene while it lives, or null.
cSceneGame* TheSceneGame();
