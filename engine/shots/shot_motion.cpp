// A shot's set-up, its sub-step of motion, its map bounds and its block
// test.
#include <cmath>

#include "content/ed_stage.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara.h"
#include "engine/shots/shot.h"
#include "engine/shots/shot_move.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"
#include "project/db_sword.h"

namespace {

// Every shot's animation table: sequence 0 shows frames 0, 1, 2 for 7
// ticks each and loops by -4; sequence 1 shows frames 0 and 1 for 8 ticks
// each and loops by -2.
const std::vector<std::vector<cAnimStep>> kShotAnime = {
    {{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {-4, 0, 0}},
    {{0, 8, 0}, {1, 8, 0}, {-2, 0, 0}},
};

// The stage's shot hit size: hit-box values 41 and 42 for shots of the
// user's characters, 45 and 46 for the computer's.
void StageShotHitSize(int32_t operation, int32_t& w, int32_t& h) {
  const int32_t base = operation == 0 ? 40 : 44;
  w = g_Stage.m_HitBox[base];
  h = g_Stage.m_HitBox[base + 1];
}

// The auto-scroll speed an axis carries objects by; 0 while it is held at
// a limit.
double CarrySpeed(const cScrollAxis& a) { return a.m_bClamped ? 0.0 : a.m_dAutoSpeed; }
}  // namespace

void cShot::OnScaleChanged(int32_t scale) {
  m_nHitOfsX = scale * m_nBaseHitOfsX;
  m_nHitOfsY = scale * m_nBaseHitOfsY;
  m_nHitW = scale * m_nBaseHitW;
  m_nHitH = scale * m_nBaseHitH;
}

void cShot::AdjustForScale(int32_t scale, int32_t old) {
  if (scale == old) return;
  m_dY -= static_cast<double>((scale - old) * (m_nBaseHeight >> 1));
  cObject::LimitY(2);
}

void cShot::UpdateRectX() {
  const int32_t left = DoubleToInt32(m_dX) + m_nHitOfsX;
  m_dHitL = left;
  m_dHitR = left + m_nHitW - 1;
}

void cShot::UpdateRectY() {
  const int32_t top = DoubleToInt32(m_dY) + m_nHitOfsY;
  m_dHitT = top;
  m_dHitB = top + m_nHitH - 1;
}

void cShot::Init(int32_t key, cChara* firer, int32_t cmdKind, cEdShot& def,
                 const SHOTSPAWN& spawn) {
  if (def.m_cSize == 0) def.m_cSize = 1;
  m_Def = def;
  const int32_t firerDir = firer != nullptr ? firer->m_nDir : 0;
  const int32_t dir = spawn.vx > 0 ? 1 : (spawn.vx == 0 ? firerDir : 0);
  const bool sword = cmdKind == 12;
  int32_t w = 16;
  int32_t h = 16;
  if (sword) {
    const cDbSwordFrame* f = SwordFrame(m_Def.m_nMoveType, 0);
    w = f != nullptr ? f->m_nWidth : 0;
    h = f != nullptr ? f->m_nHeight : 0;
  }
  m_bShot = sword ? 0 : 1;
  const int32_t operation = firer != nullptr ? firer->m_nOperation : 0;
  Setup(key, operation, firer != nullptr ? firer->m_nPlayer : 0, m_Def.m_nSide, m_Def.m_wGraphic,
        &kShotAnime, sword ? 0 : 1, 0, 0, w, h, 16, 16, dir, 1, static_cast<int16_t>(spawn.level));
  if (m_Def.m_bShooterSide && firer != nullptr) {
    const int32_t faction = firer->Faction();
    m_Def.m_nSide = static_cast<uint8_t>(faction);
    m_nCollisionKind = faction;
  }
  if (sword) {
    m_nBaseHitOfsX = m_nBaseHitOfsY = 0;
    m_nBaseHitW = w;
    m_nBaseHitH = h;
  } else {
    int32_t hw = 0;
    int32_t hh = 0;
    StageShotHitSize(operation, hw, hh);
    m_nBaseHitOfsX = 8 - (hw >> 1);
    m_nBaseHitOfsY = 8 - (hh >> 1);
    m_nBaseHitW = hw;
    m_nBaseHitH = hh;
  }
  m_nHitOfsX = m_nBaseHitOfsX;
  m_nHitOfsY = m_nBaseHitOfsY;
  m_nHitW = m_nBaseHitW;
  m_nHitH = m_nBaseHitH;
  SetScale(m_Def.m_cSize, 1);
  m_dX = spawn.x;
  LimitX();
  m_dY = spawn.y;
  cObject::LimitY(2);
  const double n = g_Stage.m_dFrameScale;
  m_dShotVx = spawn.vx / n;
  m_dShotVy = spawn.vy / n;
  if (m_Def.m_bAccel) {
    m_bAccel = 1;
    m_dAccel = (m_Def.m_sAccel + m_Def.m_sAccelStep * spawn.level) * 0.1 / n;
    SetAccel(m_dMoveVx, m_dMoveVy, spawn.vx, spawn.vy);
  } else {
    m_dAccel = 0;
    m_bAccel = 0;
    m_dMoveVx = m_dMoveVy = 0;
  }
  m_dVx = m_dVy = 0;
  m_bRideScroll = m_Def.m_bHoming;  // the definition's ride-scroll byte
  if (m_Def.m_bLifeLimit) m_nLifeLeft = spawn.life * g_Stage.m_nFrameScale * 6;
  if (m_Def.m_bRangeLimit) {
    int32_t r = spawn.range * 16 - m_nWidth;
    if (r < 0) r = 0;
    const double s = std::fabs(spawn.speed / n);
    if (r > 0 && s > 0) {
      m_nRangeLeft = DoubleToInt32(r / s);
    } else {
      m_nRangeLeft = DoubleToInt32(n);
      if (DoubleToInt32(n * s) > m_nWidth) m_nRangeLeft = DoubleToInt32(m_nWidth / s);
    }
    if (m_nRangeLeft < n) {
      // Covered in one frame; a shot without speed keeps its speed of 0.
      const double sum = std::fabs(spawn.vx) + std::fabs(spawn.vy);
      if (sum != 0) {
        m_dShotVx = (r / n) * spawn.vx / sum;
        m_dShotVy = (r / n) * spawn.vy / sum;
      }
      m_nRangeLeft = DoubleToInt32(n);
    }
  }
  m_nMoveCount = m_nSwordFrame = m_nTurnStep = m_nTurnEnd = m_bTurnDone = 0;
  m_lpTarget = nullptr;
  if (firer != nullptr) m_lpTarget = CheckedAt(firer->m_vTarget, m_Def.m_nTargetSlot2);
  m_lpParent = firer;
  m_nOwnerKey = firer != nullptr ? firer->m_nKey : 0;
  m_bErased = 0;
  // The credit flag and its group are the record's two values that go
  // with the firer.
  m_bCreditOwner = m_Def.m_nSummonValue1;
  m_cCreditGroup = m_Def.m_nSummonValue2;
}

void cShot::SetAccel(double& ax, double& ay, double dx, double dy) const {
  ax = ay = 0;
  if (dx != 0 && dy != 0) {
    const double d = std::sqrt(dx * dx + dy * dy);
    ax = ToFrameSpeed(dx / d * m_dAccel);
    ay = ToFrameSpeed(dy / d * m_dAccel);
  } else if (dx != 0) {
    ax = dx > 0 ? ToFrameSpeed(m_dAccel) : -ToFrameSpeed(m_dAccel);
  } else if (dy != 0) {
    ay = dy > 0 ? ToFrameSpeed(m_dAccel) : -ToFrameSpeed(m_dAccel);
  }
}

int32_t cShot::Move() {
  if (!m_bShot) return MoveSword();
  const cScrollAxis& ax = g_lpSceneGame->m_ScrollX;
  const cScrollAxis& ay = g_lpSceneGame->m_ScrollY;
  if (!g_lpSceneGame->m_Rules.bCarryWithScroll && m_bRideScroll) {
    m_dVx = CarrySpeed(ax);
    if (m_bFlying) m_dVy = CarrySpeed(ay);
  } else {
    m_dVx = 0;
    if (m_bFlying) m_dVy = 0;
  }
  const int32_t type = m_Def.m_nMoveType;
  if (type >= 0 && type < kShotMoveTypes) ShotMoveTable[type](*this);
  if (m_bAccel) {
    m_dShotVx += m_dMoveVx;
    if (m_bFlying)
      m_dShotVy += m_dMoveVy;
    else
      m_dVy += m_dMoveVy;
  }
  m_dVx += m_dShotVx;
  if (m_bFlying) m_dVy += m_dShotVy;
  if (m_Def.m_bLifeLimit) {
    if (m_nLifeLeft <= 0) return 1;
    m_nLifeLeft -= 1;
  }
  if (m_dVx != 0) m_nDir = m_dVx > 0 ? 1 : 0;
  if (m_Def.m_bRangeLimit) {
    if (m_nRangeLeft > 0) {
      m_nRangeLeft -= 1;
    } else {
      if (!m_Def.m_bStopAtRange) return 1;
      m_dShotVx = m_dShotVy = 0;
      m_Def.m_nMoveType = 0;
      if (!m_bRideScroll) {
        m_dVx = m_dVy = 0;
      } else {
        if (!ax.m_bClamped) m_dVx = ax.m_dAutoSpeed;
        if (m_bFlying && !ay.m_bClamped) m_dVy = ay.m_dAutoSpeed;
      }
    }
  }
  return 0;
}

int32_t cShot::StepY() {
  if (m_dMoveVy != 0) m_dVy += m_dMoveVy;
  if (m_dVy != 0) {
    MoveY(2);
    cObject::LimitY(2);
  }
  return 0;
}

int32_t cShot::StepX() {
  if (m_dMoveVx != 0) m_dVx += m_dMoveVx;
  if (m_dVx != 0) {
    const double limit = FallLimitStep();
    if (m_dVx > limit) m_dVx = limit;
    if (m_dVx < -limit) m_dVx = -limit;
    m_dX += m_dVx;
    LimitX();
  }
  return 0;
}

int32_t cShot::LimitX() {
  const cScrollAxis& a = g_lpSceneGame->m_ScrollX;
  const int32_t w = m_nWidth;
  const int32_t margin = a.m_nMargin * 32;
  int32_t code = 0;
  if (m_dX < 0 && w < margin) {
    m_dX = 0;
    code = 3;
  } else if (m_dX + w - 1 >= a.m_nExtent && w < margin) {
    m_dX = a.m_nExtent - w;
    code = 3;
  }
  m_dRight = m_dX + w - 1;
  UpdateRectX();
  m_nTileL = DoubleToInt32(m_dX) >> 5;
  m_nTileR = DoubleToInt32(m_dRight) >> 5;
  return code;
}

int32_t cShot::HitBlocks() const {
  if (m_Def.m_nThroughBlocks == 1) return 0;
  const int32_t shift = g_lpSceneGame->m_ScrollX.m_nRowShift;
  const auto hits = [&](int32_t col, int32_t row) {
    return TileHitKind(col + (row << shift), m_nCollisionKind) != 0;
  };
  if (m_nWidth <= 32) {
    return hits(m_nTileL, m_nTileT) || hits(m_nTileL, m_nTileB) || hits(m_nTileR, m_nTileT) ||
                   hits(m_nTileR, m_nTileB)
               ? 1
               : 0;
  }
  const int32_t x0 = DoubleToInt32(m_dX);
  const int32_t y0 = DoubleToInt32(m_dY);
  for (int32_t dy = 0;; dy += 32) {
    const int32_t y = dy < m_nHeight - 1 ? dy : m_nHeight - 1;
    for (int32_t dx = 0;; dx += 32) {
      const int32_t x = dx < m_nWidth - 1 ? dx : m_nWidth - 1;
      if (hits((x0 + x) >> 5, (y0 + y) >> 5)) return 1;
      if (dx >= m_nWidth - 1) break;
    }
    if (dy >= m_nHeight - 1) break;
  }
  return 0;
}

void cShot::HomeStep(const cChara& chara) {
  double vx = 0;
  double vy = 0;
  int32_t dir = 0;
  AimAt(vx, vy, dir, &chara, CentreX(), CentreY(), chara.CentreX(), chara.CentreY(), m_dMoveSpeed,
        m_bRideScroll, 1, 0);
  if (!m_bAccel || m_nMoveCount == m_nTurnStep) {
    m_dShotVx = vx;
    m_dShotVy = vy;
  }
  if (m_bAccel) SetAccel(m_dMoveVx, m_dMoveVy, vx, vy);
}
