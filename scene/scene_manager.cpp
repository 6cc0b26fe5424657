#include "scene/scene_manager.h"

#include <new>

#include "core/frame_timing.h"
#include "core/msgbox.h"
#include "core/report.h"
#include "core/winmsg.h"
#include "media/draw/dd_globals.h"
#include "media/draw/dd_present.h"
#include "media/text/system_fonts.h"
#include "project/system_ini.h"

cSceneManager g_SceneManager;

uint32_t g_nFrameCount = 0;
uint32_t g_nFps = 0;
uint32_t g_nFrameMs = 0;
uint32_t g_nFrameMsRing[kFrameMsRingSize] = {};
int32_t g_nFrameMsRingPos = 0;
uint32_t g_nFrameMsAverage = 0;

namespace {

SceneConstructor g_Constructors[kSceneKindCount] = {};
GameSceneHook g_GameHook = nullptr;

bool ValidKind(int32_t kind) { return kind >= 0 && kind < kSceneKindCount; }

// The frame rate as the clocks take it: a rate below 1 paces nothing.
uint32_t ClockFps(int32_t fps) { return fps > 0 ? static_cast<uint32_t>(fps) : 0u; }

// The frame-time ring and its average, then the text on the back buffer.
void ShowFpsText(int32_t mode) {
  g_nFrameMsRing[g_nFrameMsRingPos] = g_nFrameMs;
  if (++g_nFrameMsRingPos >= kFrameMsRingSize) {
    g_nFrameMsRingPos = 0;
    uint32_t sum = 0;
    for (uint32_t ms : g_nFrameMsRing) sum += ms;
    g_nFrameMsAverage = sum >> 4;
  }
  const int fps = static_cast<int>(g_nFps);
  const int average = static_cast<int>(g_nFrameMsAverage);
  if (mode == 2)
    g_SystemFont[0].DrawF(&g_DDBackBuffer, 549, 469, "FPS%2d(%2d)", fps, average);
  else
    g_SystemFont[1].DrawInBoxF(&g_DDBackBuffer, 495, 463, 0, 0, 0, "FPS%2d(%2d)", fps, average);
}

}  // namespace

cSceneManager::~cSceneManager() { DeleteScenes(); }

cScene*& cSceneManager::Slot(int32_t kind) {
  switch (kind) {
    case kSceneTitle:
      return m_lpTitle;
    case kSceneWorldMap:
      return m_lpWorldMap;
    case kSceneMapMenu:
      return m_lpMapMenu;
    case kSceneChallenge:
      return m_lpChallenge;
    case kSceneGame:
      return m_lpGame;
    default:
      return m_lpOption;
  }
}

cScene* cSceneManager::SceneOfKind(int32_t kind) const {
  if (!ValidKind(kind)) return nullptr;
  return const_cast<cSceneManager*>(this)->Slot(kind);
}

void cSceneManager::DeleteScenes() {
  for (int32_t kind :
       {kSceneTitle, kSceneWorldMap, kSceneMapMenu, kSceneChallenge, kSceneOption, kSceneGame}) {
    cScene* scene = Slot(kind);
    Slot(kind) = nullptr;
    delete scene;
  }
}

void cSceneManager::SetScene(int32_t kind) {
  for (int32_t other :
       {kSceneTitle, kSceneMapMenu, kSceneWorldMap, kSceneChallenge, kSceneGame, kSceneOption}) {
    if (other == kind) continue;
    cScene* scene = Slot(other);
    Slot(other) = nullptr;
    delete scene;
  }
  if (!ValidKind(kind) || Slot(kind) != nullptr) return;
  try {
    SceneConstructor make = g_Constructors[kind];
    if (make == nullptr) return;
    cScene* scene = make();
    Slot(kind) = scene;
    if (scene != nullptr && kind == kSceneGame && g_GameHook != nullptr) g_GameHook(scene);
  } catch (const char* text) {
    DebugLogPrintfClose(g_hMainWindow, "%s", text);
  } catch (const std::bad_alloc&) {
    OutOfMemoryExit();
  }
}

int32_t cSceneManager::Frame() {
  WaitFrameDD(ClockFps(m_nFps));
  ++g_nFrameCount;
  StopwatchStart();
  if (DDIsSurfaceMode() && RestoreLostSurfaces() == 0) return 0;
  PollInput(g_Input);
  SetScene(m_nKind);
  if (cScene* scene = SceneOfKind(m_nKind)) scene->Frame();
  g_nFps = CountFps(1);
  g_nFrameMs = StopwatchElapsed(1);
  if (g_SystemIni.ShowFps != 0) ShowFpsText(g_SystemIni.ShowFps);
  PresentFrame(ClockFps(m_nFps), m_nFps > 60 ? 1 : 0);
  return 1;
}

void SetSceneConstructor(int32_t kind, SceneConstructor make) {
  if (ValidKind(kind)) g_Constructors[kind] = make;
}

void SetGameSceneHook(GameSceneHook hook) { g_GameHook = hook; }

void ResetSceneManager() {
  g_SceneManager.DeleteScenes();
  g_SceneManager.m_nKind = 0;
  g_SceneManager.m_nNextKind = 0;
  g_SceneManager.m_nEntryMode = 0;
  g_SceneManager.m_nTitleItem = kTitleNewGame;
  g_SceneManager.m_nGameMode = kModeStory;
  g_SceneManager.m_nChallengeRow = 0;
  g_SceneManager.m_nChallengeTop = 0;
  g_SceneManager.m_bRankingOn = 0;
  g_SceneManager.m_nFps = 60;
  g_SceneManager.m_nFadeSpeed = 10;
  g_SceneManager.m_nBgmPlaying = 0;
  g_nFrameCount = 0;
  g_nFps = 0;
  g_nFrameMs = 0;
  for (uint32_t& ms : g_nFrameMsRing) ms = 0;
  g_nFrameMsRingPos = 0;
  g_nFrameMsAverage = 0;
  for (SceneConstructor& make : g_Constructors) make = nullptr;
  g_GameHook = nullptr;
}
