#include "play/stage_runner.h"

#include <memory>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/report.h"
#include "core/thread.h"
#include "core/winmsg.h"
#include "engine/state/program_flags.h"
#include "engine/state/state_line.h"
#include "media/fx/fx_palette.h"
#include "media/input/input.h"
#include "media/input/input_script.h"
#include "play/play_install.h"
#include "play/replay_start.h"
#include "play/scene_game.h"
#include "play/stage_seed.h"
#include "play/start_free_stage.h"
#include "play/wait_loop.h"
#include "project/replay_file.h"
#include "project/save_data.h"
#include "scene/scene_manager.h"

namespace {

constexpr int32_t kPlayStep = 2;

// Starts the ordered stage as the command line starts one.
bool StartStage(const StageRunOrder& order, std::string& error) {
  if (order.stage != nullptr && !order.stage->SaveToFile(order.stageFile)) {
    error = "the stage cannot be written to " + order.stageFile;
    return false;
  }
  g_bDirectStart = 1;
  if (!StartFreeStage(order.stageFile, 1)) {
    error = "the stage " + order.stageFile + " cannot be loaded";
    return false;
  }
  cSceneManager& m = g_SceneManager;
  m.m_nGameMode = kModeFreePlay;
  m.m_bRankingOn = 1;
  m.m_nTitleItem = kTitleFreePlay;
  m.m_nKind = kSceneGame;
  m.m_nEntryMode = kSceneTitle;
  return true;
}

// The frames a run may still show, nested loops' frames included.  When
// a nested loop uses the last one, it is ended as the window's close ends
// it: the game marks itself closing and the loop's thread quits.
int64_t g_nFramesLeft = 0;

void NestedFrameShown() {
  if (--g_nFramesLeft > 0) return;
  if (cSceneGame* game = TheSceneGame()) game->m_bClosing = 1;
  for (cThread* thread : {&thPause, &thRanking})
    if (thread->IsRunning()) PostThreadMessageA(thread->m_dwThreadId, WM_QUIT, 0, 0);
}

// The game asked the main window to close (the player would end here).
bool CloseRequested() {
  for (const MSG& m : WindowContext().queue)
    if (m.hwnd == g_hMainWindow && m.message == WM_CLOSE) return true;
  return false;
}

std::string FrameLine(const cScene& scene) {
  std::string line = Format("step=%d state=%d ", scene.m_nStep, scene.m_nStepState);
  if (g_lpSceneGame != nullptr) line += StateLineWithHash(*g_lpSceneGame);
  return line;
}

}  // namespace

StageRunResult RunStage(const StageRunOrder& order) {
  StageRunResult result;
  InputScript steps;
  if (!ParseInputScript(order.script, steps, &result.error)) {
    result.error = "input script: " + result.error;
    return result;
  }
  InstallGameScene();
  g_SceneManager.DeleteScenes();
  g_ReplayStream.Clear();
  g_ReplayStream2.Clear();
  const bool replay = !order.replayFile.empty();
  SetStageClock(order.seed);
  DDResetFades();
  const bool started =
      replay ? StartReplay(order.replayFile) != 0 : StartStage(order, result.error);
  if (!started) {
    if (replay) result.error = "the replay " + order.replayFile + " cannot be read";
    ClearStageClock();
    return result;
  }
  {
    // The nested loops read the keys also while a replay plays.
    ScriptedInput input(steps);
    const int32_t wasActive = g_bAppActive;
    g_bAppActive = 1;
    g_nFramesLeft = order.frames;
    SetNestedFrameHook(&NestedFrameShown);
    g_SceneManager.SetScene(kSceneGame);
    while (g_nFramesLeft > 0) {
      cScene* scene = g_SceneManager.SceneOfKind(kSceneGame);
      if (scene == nullptr || g_SceneManager.m_nKind != kSceneGame) break;
      --g_nFramesLeft;
      g_SceneManager.PollInput(g_Input);
      scene->Frame();
      if (order.bLines) result.lines.push_back(FrameLine(*scene));
      if (CloseRequested()) {
        result.bClosed = true;
        break;
      }
    }
    SetNestedFrameHook(nullptr);
    g_bAppActive = wasActive;
  }
  result.ok = true;
  if (!order.saveReplayFile.empty() && !SaveReplayFile(g_ReplayStream, order.saveReplayFile,
                                                       g_Stage, g_Stage2, g_SaveDataSnapshot)) {
    result.ok = false;
    result.error = "the replay cannot be written to " + order.saveReplayFile;
  }
  g_SceneManager.DeleteScenes();
  ClearStageClock();
  return result;
}

std::vector<std::string> PlayFrameLines(const std::vector<std::string>& lines) {
  const std::string prefix = Format("step=%d ", kPlayStep);
  std::vector<std::string> play;
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) != 0) continue;
    const size_t state = line.find(' ', prefix.size());
    if (state != std::string::npos) play.push_back(line.substr(state + 1));
  }
  return play;
}
