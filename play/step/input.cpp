// Player 0's input for a frame of play: replayed from the stream during
// playback, otherwise the polled keys with the hero's input switches and
// the key latch applied, and recorded when the project keeps replays.
#include "content/replay_input.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/program_flags.h"
#include "media/input/input.h"
#include "play/scene_game.h"
#include "play/step/step_parts.h"
#include "project/save_data.h"
#include "project/system_data.h"
#include "scene/scene_manager.h"

namespace {

// The next frame of the replay; false at its end, where the variables go
// back to the stage's start and the stage starts again.
bool ReplayFrame(cSceneGame& game, cInput& input) {
  input.ClearDir();
  input.ClearButtons();
  int16_t words[2] = {0, 0};
  if (g_ReplayStream.PlayFrame(words) != 0) {
    g_SaveData.RestoreVariables(1, g_SceneManager.m_nGameMode, g_bDirectStart);
    game.SetStage(1, 1);
    game.SetStep(kStepReady);
    return false;
  }
  input.m_wDir = words[0];
  input.m_wButton = words[1];
  input.m_nDirNum = cInput::GetDirNum(static_cast<uint16_t>(input.m_wDir));
  input.RecordHistory();
  input.UpdateEvents();
  return true;
}

void LiveFrame(cSceneGame& game, cInput& input) {
  if (const cHero* hero = TheHero(); hero != nullptr) {
    if (hero->m_bDirInputOff) input.ClearDir();
    if (hero->m_bButtonInputOff) input.ClearButtons();
  }
  // A button that closed a menu or a wait reaches no one: every button
  // stays off until all are released.
  if (input.m_wButton == 0)
    game.m_bKeyLatch = 0;
  else if (game.m_bKeyLatch)
    input.m_wButton = 0;
  input.RecordHistory();
  input.UpdateEvents();
  if (g_SystemData.bReplaySave) {
    const int16_t words[2] = {input.m_wDir, input.m_wButton};
    g_ReplayStream.RecordFrame(words);
  }
}

}  // namespace

namespace playstep {

bool ReadInput(cSceneGame& game) {
  cInput& input = PlayerInput();
  if (game.IsReplayPlayback()) return ReplayFrame(game, input);
  LiveFrame(game, input);
  return true;
}

}  // namespace playstep
