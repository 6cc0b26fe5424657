// The hero's motion in each hit-check sub-step, the camera that follows
// it, and its flow pass.
#include "content/ed_block.h"
#include "content/ed_stage.h"
#include "core/screen_size.h"
#include "engine/objects/hero.h"
#include "engine/objects/item_cmds.h"
#include "engine/state/game_state.h"

namespace {
// The camera on one axis: the hero at the middle of the view, held in the
// axis's limits (the lower limit first, so that a stage narrower than the
// view shows its far end once the hero is past the near one).
void Follow(cScrollAxis& axis, double pos, int32_t size, int32_t view) {
  if (axis.m_bAuto) return;
  axis.m_dPos = pos - (view / 2 - size / 2);
  if (axis.m_dPos < axis.m_nMin)
    axis.m_dPos = axis.m_nMin;
  else if (!(axis.m_nMax > axis.m_dPos + view))
    axis.m_dPos = static_cast<double>(axis.m_nMax) - view;
}

double AutoSpeed(const cScrollAxis& axis) { return axis.m_bClamped ? 0 : axis.m_dAutoSpeed; }
}  // namespace

void cHero::FollowCameraX() {
  Follow(g_lpSceneGame->m_ScrollX, m_dX, m_nWidth, kScreenWidth);
  LimitX(m_bFlying ? 0 : 1);
  m_dRight = m_dX + m_nWidth - 1;
}

void cHero::FollowCameraY() {
  Follow(g_lpSceneGame->m_ScrollY, m_dY, m_nHeight, kScreenHeight);
  LimitY(m_bFlying ? 0 : 1);
}

int32_t cHero::MoveX() {
  if (m_dImpactVx != 0) {
    m_dVx = m_dImpactVx;
  } else if (m_dMoveVx != 0) {
    Decelerate(m_dMoveVx, m_bDecelX);
    if (m_nBlockEffectCount != 0 && m_nBlockEffect == kFootSpeed && m_dMoveVx != 0) {
      // The speed factor: a factor below 1 slows the walk down to a stop,
      // never into the other direction.
      const double grow = (m_dBlockEffect - 1) * ToFrameSpeed(m_dBaseSpeed);
      const double v = m_dMoveVx > 0 ? m_dMoveVx + grow : m_dMoveVx - grow;
      m_dMoveVx = (v > 0) == (m_dMoveVx > 0) && v != 0 ? v : 0;
    }
    m_dVx += m_dMoveVx;
  }
  const double limit = FallLimitStep();
  if (m_dVx > limit) m_dVx = limit;
  if (m_dVx < -limit) m_dVx = -limit;
  m_dX += m_dVx;
  FollowCameraX();
  UpdateRectX();
  return 0;
}

int32_t cHero::MoveY() {
  ApplyImpactY();
  if (m_dImpactVy == 0 && m_bFlying && m_dMoveVy != 0) {
    Decelerate(m_dMoveVy, m_bDecelY);
    m_dVy += m_dMoveVy;
  }
  const int32_t code = cObject::MoveY(m_bFlying ? 0 : 2);
  FollowCameraY();
  OnMovedY();
  if (!m_bFlying && (code == 5 || code == 6)) return 7;
  return code;
}

void cHero::SetPassSpeeds() {
  const cGameState& game = *g_lpSceneGame;
  const double ax = AutoSpeed(game.m_ScrollX);
  const double ay = AutoSpeed(game.m_ScrollY);
  if (game.m_Rules.bHeroRidesScroll) {
    if (m_bFlying) {
      m_dVx = ax;
      m_dVy = ay;
    } else {
      m_dVx = 0;
    }
  } else if (m_bRideScroll) {
    m_dVx = ax;
    if (m_bFlying) m_dVy = ay;
  } else {
    m_dVx = 0;
    if (m_bFlying) m_dVy = 0;
  }
}

int32_t cHero::RunFlows(int32_t dying) {
  m_bJumpDone = 0;
  return RunFlowPass(dying);
}

void cHero::AfterFlowPass() {
  RunPendingFlowChanges(*this);
  ++m_nFrameCount;
  if (!m_bJumpDone) {
    m_nJumpHold = 0;
    m_bJumpReady = 1;
  }
}
