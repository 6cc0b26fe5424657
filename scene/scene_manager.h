#pragma once
// The scene manager: the six scene objects by kind, and one frame of the
// game thread (pacing, lost-surface recovery, input, the current scene's
// frame, the FPS text and the present).
//
// Kinds: 0 title, 1 world map, 2 world-map menu, 3 challenge, 4 game,
// 5 option.  Scenes are made by constructors that the shell registers by
// kind at start-up (the player registers all six); a kind without one has
// no scene, and its frames draw none.  A kind switch takes two frames:
// the old scene's fade-out sets m_nKind, and the next Frame deletes the old
// scene and creates the new one, which is entered in its own first frame.
#include <cstdint>
#include <vector>

#include "media/draw/dd_types.h"
#include "media/input/input.h"
#include "project/interface_texts.h"
#include "scene/scene.h"

constexpr int32_t kSceneTitle = 0;
constexpr int32_t kSceneWorldMap = 1;
constexpr int32_t kSceneMapMenu = 2;
constexpr int32_t kSceneChallenge = 3;
constexpr int32_t kSceneGame = 4;
constexpr int32_t kSceneOption = 5;
constexpr int32_t kSceneKindCount = 6;

class cSceneManager {
 public:
  cSceneManager() = default;
  ~cSceneManager();  // DeleteScenes
  cSceneManager(const cSceneManager&) = delete;
  cSceneManager& operator=(const cSceneManager&) = delete;

  // One frame; 0 ends the game loop (a lost display that cannot be
  // restored).
  int32_t Frame();
  // Makes the scene of `kind` the only one: the others are deleted (title,
  // world-map menu, world map, challenge, game, option) and a missing one
  // of a kind from 0 to 5 is made by its constructor, if it has one.  A char* thrown by a constructor is
  // written to the debug log with a close request; the pointer stays null.
  void SetScene(int32_t kind);
  // Deletes every scene (title, world map, world-map menu, challenge,
  // option, game) and nulls the pointers.
  void DeleteScenes();
  // Surface mode: restores what a display change lost.  1 when nothing was
  // lost or all came back; 0 when the display or a surface could not be
  // restored.  1 in texture mode.
  int32_t RestoreLostSurfaces();
  // Restores one surface of the program's lists; 0 when a surface with a
  // file could not be copied again.
  static int32_t RestoreOneSurface(DDSURFACEDATA& surface);
  // The three digit sheets, drawn again with the system fonts when lost.
  static void RestoreExtraSurfaces();
  // The frame's input poll of player 0.
  void PollInput(std::vector<cInput>& inputs);

  // The scene of a kind, or null (also for a kind outside 0..5).
  cScene* SceneOfKind(int32_t kind) const;

  cScene* m_lpTitle = nullptr;      // kind 0
  cScene* m_lpWorldMap = nullptr;   // kind 1
  cScene* m_lpMapMenu = nullptr;    // kind 2
  cScene* m_lpChallenge = nullptr;  // kind 3
  cScene* m_lpOption = nullptr;     // kind 5
  cScene* m_lpGame = nullptr;       // kind 4
  int32_t m_nKind = 0;              // current kind
  int32_t m_nNextKind = 0;          // kind to switch to after the fade-out
  int32_t m_nEntryMode = 0;         // kind of the scene left last
  int32_t m_nTitleItem = kTitleNewGame;  // the title's item chosen last (interface_texts.h)
  int32_t m_nGameMode = kModeStory;      // the game mode played (interface_texts.h)
  int32_t m_nChallengeRow = 0;
  int32_t m_nChallengeTop = 0;
  int32_t m_bRankingOn = 0;
  int32_t m_nFps = 60;        // target frame rate
  int32_t m_nFadeSpeed = 10;  // fade step of every scene
  int32_t m_nBgmPlaying = 0;  // Bgm.dat index of the scene music playing, 0 none

 private:
  cScene*& Slot(int32_t kind);
};

extern cSceneManager g_SceneManager;

// The scene constructors by kind, filled by the shell at start-up.  A
// constructor may throw a char* (the scene cannot be made) or
// std::bad_alloc.  nullptr removes the kind's constructor.
using SceneConstructor = cScene* (*)();
void SetSceneConstructor(int32_t kind, SceneConstructor make);
// Called with every new game scene (kind 4) right after it is made: where
// the program-wide game pointer is set.
using GameSceneHook = void (*)(cScene* scene);
void SetGameSceneHook(GameSceneHook hook);

// Frame statistics.
constexpr int32_t kFrameMsRingSize = 16;
extern uint32_t g_nFrameCount;  // frames run
extern uint32_t g_nFps;         // frames counted over the last second
extern uint32_t g_nFrameMs;     // milliseconds of the last frame's work
extern uint32_t g_nFrameMsRing[kFrameMsRingSize];
extern int32_t g_nFrameMsRingPos;  // write index of the ring
extern uint32_t g_nFrameMsAverage;

// Back to the state of program start: the manager zeroed (kind 0, rate 60,
// fade speed 10) with its scenes deleted, the statistics zero, no
// constructors and no game hook.
void ResetSceneManager();
