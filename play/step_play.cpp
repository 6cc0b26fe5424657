// One frame of play: the close and pause checks, the input, the clocks,
// the per-frame clears, the hit-check sub-steps and the stage picture.
#include "core/winmsg.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "media/input/input_devices.h"
#include "platform/virtual_keys.h"
#include "play/replay_keys.h"
#include "play/scene_game.h"
#include "play/step/step_parts.h"
#include "scene/menu.h"

namespace {

// The clears made once a frame, before the sub-steps: the flow flags, and
// the moved and not-drawn flags the commands set.
void ClearFrameFlags() {
  cHero* hero = TheHero();
  if (hero != nullptr) hero->ClearFlowFlags();
  for (cNpc& npc : NpcList) {
    if (!npc.m_bDead) npc.ClearFlowFlags();
    npc.m_bMoved = npc.m_bNotDrawn = 0;
  }
  if (hero != nullptr) hero->m_bMoved = hero->m_bNotDrawn = 0;
}

}  // namespace

void cSceneGame::StepPlay() {
  if (m_bClosing) {
    PostCloseRequest(RunEnd::kCloseGoesOn);
    return;
  }
  if (CheckPauseKey()) {
    SetStep(kStepPause);
    return;
  }
  if (PollReplaySaveKeys()) return;
  ++m_nFrame;
  if (!playstep::ReadInput(*this)) return;
  CountPlayTime();
  if (TickTimeLimit(-1)) {
    // Time is up: the hero dies unless it already has.
    const cHero* hero = TheHero();
    if (hero != nullptr && !hero->m_bDead) {
      playstep::HeroDies(*this);
      return;
    }
  }
  ClearFrameFlags();
  const int32_t subSteps = FrameScale();
  for (int32_t s = 1; s <= subSteps; ++s)
    if (playstep::RunSubStep(*this, s) == playstep::Next::kEndFrame) return;
  DrawLiveStage();
}

int32_t cSceneGame::CheckPauseKey() {
  if ((GetAsyncKeyState(VK_SPACE) & 0x8000) == 0) return 0;
  EngineHooks().requestSound(kSoundMenuOpen);
  m_nPausedStep = m_nStep;
  m_nPausedStepState = m_nStepState;
  return 1;
}
