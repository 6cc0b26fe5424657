// The hero's jump under the jump command: held keys make it higher, an
// early release cuts it, and it starts again only after landing.
#include <cmath>

#include "content/ed_cmd.h"
#include "content/ed_stage.h"
#include "core/checked.h"
#include "engine/objects/hero.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "media/input/input.h"

namespace {

// Mode 2: the height in half blocks follows the walking speed between the
// lower limit p3 (height p4) and the upper limit p1 (height p2); limits in
// tenths of a pixel per frame.
double HeightBySpeed(const cEdCmd& cmd, double speed) {
  const double n = g_Stage.m_dFrameScale > 0 ? g_Stage.m_dFrameScale : 1;
  const double top = cmd.ParamOrZero(1) / (10 * n);
  const double low = cmd.ParamOrZero(3) / (10 * n);
  const double high = cmd.ParamOrZero(2);
  const double least = cmd.ParamOrZero(4);
  const double v = std::fabs(speed);
  if (v >= top) return high;
  if (v > low) return (high - least) * v / top + least;
  return least;
}

}  // namespace

int32_t cHero::JumpMinHold(double speed) const { return JumpApexTime(speed) / 2; }

void cHero::Jump(cRunCmd& run) {
  ++run.m_nTicks;
  if (m_bFlying || m_bJumpDone) return;
  cGameState& game = *g_lpSceneGame;
  const cEdCmd* cmd = run.m_lpCmd;
  const int32_t mode = cmd != nullptr ? cmd->ParamOrZero(0) : 0;
  const cRunFlow* flow = game.m_lpCurFlow;
  const bool keyed = flow != nullptr && !flow->m_vKeyCond.empty();
  bool held = true;
  if (mode != 0) {
    held = keyed && flow->m_vKeyCond.back() != nullptr &&
           CheckHeldKeys(CheckedAt(g_Input, m_nPlayer), *flow->m_vKeyCond.back()) != 0;
  }
  if (mode == 2) run.m_dSpeed = JumpSpeed(HeightBySpeed(*cmd, m_dMoveVx) * 16);
  const int32_t minHold = JumpMinHold(run.m_dSpeed);
  const bool riding = m_bOnBlockChara != 0;
  if (!m_bJumpBlocked) {
    if (held) {
      ++m_nJumpHold;
      if (m_nJumpHold >= minHold && m_bJumpReady && (m_dVy < 0 || riding) &&
          (!m_bJumpAirborne || riding)) {
        // Held long enough: the jump is committed, a release no longer
        // cuts it.
        m_bJumpAirborne = 1;
        m_bJumpReady = 0;
      } else if (m_nJumpHold <= g_Stage.m_nFrameScale && m_bJumpReady &&
                 (!m_bJumpAirborne || riding) && !run.m_bStarted) {
        bool start = true;
        if (riding) {
          // From a character it stands on, only in the frame's last
          // sub-step, a little higher.
          start = game.m_nHitStep == g_Stage.m_nFrameScale;
          if (start) {
            m_dVy = 1.02 * run.m_dSpeed;
            m_bOnBlockChara = 0;
          }
        } else {
          m_dVy = run.m_dSpeed;
        }
        if (start) {
          m_bJumpStarted = 1;
          m_bJump = m_bJump2 = 1;
          run.m_bStarted = 1;
          if (cmd != nullptr && !(cmd->m_bSoundOnScreen && !m_bOnScreen))
            EngineUserSound(cmd->m_wSound);
        }
      }
    } else {
      // An early release cuts a rising jump, unless the jump was already
      // committed (held to the minimum, no longer ready).
      if (m_nJumpHold >= 1 && m_nJumpHold <= minHold && m_bJumpReady) {
        m_bOnBlockChara = 0;
        if (m_dVy < 0) m_dVy *= 0.3;
        m_bJumpAirborne = 1;
      }
      m_nJumpHold = 0;
      m_bJumpReady = 1;
    }
  }
  if (IsStanding() && m_dVy >= 0) {
    m_nJumpHold = 0;
    m_bJumpReady = 1;
    m_bJumpAirborne = m_bJumpStarted = 0;
    if (!keyed) {
      run.m_bStarted = 0;
      return;
    }
    if (!held) run.m_nRemain = 0;
  }
  m_bJumpDone = 1;
}
