// Gravity, the fall limit, knock-back and its decay, landing, ceilings and
// the jump's speed, apex and duration.
#include <cmath>

#include "content/ed_stage.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {
constexpr double kTiny = 1e-8;
bool Opposite(double a, double b) {
  return std::fabs(a) > kTiny && std::fabs(b) > kTiny && (a < 0) != (b < 0);
}
}  // namespace

double cChara::JumpSpeed(double height) const {
  const double g = GravityStep();
  double v = (-g - std::sqrt(g * (g + 8 * height))) / 2;
  if (m_nOperation == 0) v *= 0.99 - g_Stage.m_dGravity * 0.025;
  return v;
}

double cChara::JumpSpeedHbl(int8_t c) const { return JumpSpeed(c * 16.0); }

int32_t cChara::JumpApexTime(double v) const {
  return DoubleToInt32(g_Stage.m_dFrameScale - v / GravityStep());
}

int32_t cChara::JumpDuration(int8_t c) const {
  const int32_t t = JumpApexTime(JumpSpeedHbl(c));
  return DivInt32(DivInt32(t, FrameScale()), 6) + 1;
}

void cChara::ApplyGravity() {
  if (m_bFlying || m_bOnBlockChara || m_bGravityOff || m_dImpactVy < 0) return;
  m_dVy += GravityStep();
}

int32_t cChara::IsStanding() const {
  if (m_bOnBlockChara) return 1;
  return m_nSupportTile >= 0 && TileHitKind(m_nSupportTile, m_nCollisionKind) != 0 ? 1 : 0;
}

void cChara::Land() {
  m_dVy = m_dMoveVy = 0;
  m_bLanded = 1;
  m_bInAir = m_bJump = m_bJump2 = m_bImpact = m_bContact = 0;
  m_nAirFrames = 0;
  if (m_nOperation != 0) m_bJumpRequest = 0;
  m_dY -= ModInt32(DoubleToInt32(m_dBottom), 32) + 1;
  OnMovedY();
  RunTrigger(9);
  RunTrigger(13);
  RunTrigger(15);
}

void cChara::HitCeiling() {
  m_bJump = m_bJump2 = m_bHitCeiling = m_bJumpRequest = 1;
  m_dVy = m_dMoveVy = 0;
  if (!g_lpSceneGame->m_Rules.bKeepImpactAtCeiling) m_dImpactVy = 0;
  m_dY += 32 - ModInt32(DoubleToInt32(m_dY), 32);
  OnMovedY();
  RunTrigger(9);
  RunTrigger(13);
  RunTrigger(14);
}

void cChara::EndRide(int32_t landed) {
  m_bOnBlockChara = 0;
  if (m_dImpactVy == 0) m_dVy = 0;
  if (landed) m_bLandedByJumpEnd = 1;
}

void cChara::ClearHitFlags() { m_bHitL = m_bHitR = m_bHitT = m_bHitB = 0; }

void cChara::SetImpact(int8_t strength, double dx, double dy) {
  if (strength == 0) return;
  const int32_t r = DefImpactResist(m_Def);
  int32_t s;
  if (strength > 0) {
    s = strength - r;
    s = s < 0 ? 0 : (s > 20 ? 20 : s);
  } else {
    s = strength + r;
    s = s > 0 ? 0 : (s < -20 ? -20 : s);
  }
  const double k = std::fabs(dx) + std::fabs(dy);
  if (s == 0 || k == 0) return;
  const double n = g_Stage.m_dFrameScale;
  const auto speed = [n](double si) {
    if (si == 0) return 0.0;
    const double v = (std::sqrt(1 + 128 * std::fabs(si) * n) - 1) / (2 * n);
    return si < 0 ? -v : v;
  };
  m_dImpactVx = speed(dx * s / k);
  m_dImpactVy = speed(dy * s / k);
  if (Opposite(m_dImpactVx, m_dMoveVx)) m_dMoveVx = 0;
  if (Opposite(m_dImpactVy, m_dMoveVy)) m_dMoveVy = 0;
  if (Opposite(m_dImpactVy, m_dVy)) m_dVy = 0;
  m_bImpact = 1;
}

namespace {
void Decay(double& v) {
  if (v == 0) return;
  const double step = 1 / g_Stage.m_dFrameScale;
  if (v > 0)
    v = v - step < 0 ? 0 : v - step;
  else
    v = v + step > 0 ? 0 : v + step;
}
}  // namespace

void cChara::DecayImpactX() { Decay(m_dImpactVx); }
void cChara::DecayImpactY() { Decay(m_dImpactVy); }

void cChara::ApplyImpactY() {
  if (m_dImpactVy != 0) {
    if (m_bFlying) {
      m_dVy += m_dImpactVy;
    } else if (m_dImpactVy > 0 && IsStanding()) {
      m_dImpactVy = 0;
    } else {
      m_dVy = m_dVy - m_dPrevImpactVy + m_dImpactVy;
    }
  }
  m_dPrevImpactVy = m_dImpactVy;
}

int32_t cChara::StepMotionX() {
  if (m_dImpactVx != 0) {
    m_dVx = m_dImpactVx;
  } else if (m_dMoveVx != 0) {
    Decelerate(m_dMoveVx, m_bDecelX);
    m_dVx += m_dMoveVx;
  }
  const int32_t code = cObject::MoveX(2);
  OnMovedX();
  return code == 3 ? 4 : code;
}

int32_t cChara::StepMotionY() {
  ApplyImpactY();
  if (m_dImpactVy == 0 && m_bFlying && m_dMoveVy != 0) {
    Decelerate(m_dMoveVy, m_bDecelY);
    m_dVy += m_dMoveVy;
  }
  const int32_t code = cObject::MoveY(2);
  OnMovedY();
  if (m_bFlying) return code == 3 || code == 6 ? 8 : code;
  return code == 5 || code == 6 ? 7 : code;
}
