#include "engine/objects/object.h"

#include <cmath>

#include "content/ed_stage.h"
#include "core/angles.h"
#include "core/numeric.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {
int32_t Trunc(double v) { return DoubleToInt32(v); }
}  // namespace

int32_t FrameScale() { return g_Stage.m_nFrameScale; }
double GravityStep() { return g_Stage.m_dGravityStep; }
double FallLimitStep() { return g_Stage.m_dSpeedLimitStep; }
double ToFrameSpeed(double p) { return p / g_Stage.m_dFrameScale / 60.0; }

void cObject::CopyBase(const cObject& from) { cObject::operator=(from); }

void cObject::SetScale(int32_t scale, int32_t old) {
  if (scale == old) return;
  m_nDrawW = m_nBaseDrawW * scale;
  m_nDrawH = m_nBaseDrawH * scale;
  m_nWidth = m_nBaseWidth * scale;
  m_nHeight = m_nBaseHeight * scale;
  m_nDrawOfsX = m_nBaseDrawOfsX * scale;
  m_nDrawOfsY = m_nBaseDrawOfsY * scale;
  RecentreForScale(scale, old);
  OnScaleChanged(scale);
}

void cObject::Setup(int32_t key, int32_t operation, int32_t player, int32_t collisionKind,
                    int32_t graphic, const std::vector<std::vector<cAnimStep>>* anime,
                    int32_t firstAnime, int32_t drawOfsX, int32_t drawOfsY, int32_t width,
                    int32_t height, int32_t drawW, int32_t drawH, int32_t dir, int32_t flyType,
                    int16_t clone) {
  m_nKey = key;
  m_nOperation = operation;
  m_nPlayer = player;
  m_nCollisionKind = collisionKind;
  m_nGraphic = graphic;
  m_nLife = 2147483647;
  if (anime != nullptr) {
    m_Anime.SetTable(anime);
    m_Anime.Start(firstAnime, 1);
  }
  m_nDrawOfsX = m_nBaseDrawOfsX = drawOfsX;
  m_nDrawOfsY = m_nBaseDrawOfsY = drawOfsY;
  m_nWidth = m_nBaseWidth = width;
  m_nHeight = m_nBaseHeight = height;
  m_nDrawW = m_nBaseDrawW = drawW;
  m_nDrawH = m_nBaseDrawH = drawH;
  m_nDir = dir;
  m_sClone = clone;
  m_dVx = m_dVy = m_dMoveVx = m_dMoveVy = 0;
  m_bActive = m_bOnScreen = 0;
  SetFlyType(flyType);
}

void cObject::SetFlyType(int32_t type) {
  switch (type) {
    case 0:
      m_bFlying = 0;
      m_cFlyMode = 1;
      break;
    case 1:
      m_bFlying = 1;
      m_cFlyMode = 0;
      break;
    case 2:
      m_bFlying = 1;
      m_cFlyMode = 1;
      break;
    case 3:
      m_bFlying = 1;
      m_cFlyMode = 2;
      break;
    default:
      break;
  }
}

void cObject::RecentreForScale(int32_t scale, int32_t old) {
  if (scale != old) {
    m_dX -= static_cast<double>(int64_t{scale} - old) * (m_nWidth / 2);
    LimitX(2);
  }
  AdjustForScale(scale, old);
}

void cObject::UpdateRect() {
  const cScrollAxis& sx = g_lpSceneGame->m_ScrollX;
  const cScrollAxis& sy = g_lpSceneGame->m_ScrollY;
  int32_t left;
  int32_t top;
  if (!m_bFlying) {
    left = Trunc(m_dX - m_nDrawOfsX - Trunc(sx.m_dPos));
    top = Trunc(m_dY - m_nDrawOfsY - Trunc(sy.m_dPos));
  } else {
    if (sx.IsAutoMoving()) {
      left = m_bRideScroll ? Trunc(m_dX - sx.m_dPos) - m_nDrawOfsX
                           : Trunc(m_dX - m_nDrawOfsX - Trunc(sx.m_dPos));
    } else {
      left = Trunc(m_dX) - Trunc(sx.m_dPos) - m_nDrawOfsX;
    }
    if (sy.IsAutoMoving()) {
      top = Trunc(m_dY - sy.m_dPos) - m_nDrawOfsY + 1;
    } else {
      top = Trunc(m_dY) - Trunc(sy.m_dPos) - m_nDrawOfsY;
    }
  }
  m_rcDraw.left = left;
  m_rcDraw.top = top;
  m_rcDraw.right = left + m_nDrawW - 1;
  m_rcDraw.bottom = top + m_nDrawH - 1;
}

int32_t cObject::LimitX(int32_t mode) {
  const cScrollAxis& a = g_lpSceneGame->m_ScrollX;
  const double w = m_nWidth;
  double& x = m_dX;
  int32_t code = 0;
  const auto beyond = [&](double lo, double hi) { return x < lo || x + w - 1 >= hi; };
  if (mode == 0) {
    if (x < a.m_nMin)
      x = a.m_nMin;
    else if (x + w - 1 >= a.m_nMax)
      x = a.m_nMax - w;
  } else if (mode == 1) {
    if (x < a.m_nBaseMin)
      x = a.m_nBaseMin;
    else if (x + w - 1 >= a.m_nBaseMax)
      x = a.m_nBaseMax - w;
    else
      code = beyond(a.m_nMin, a.m_nMax) ? 1 : 0;
  } else if (mode == 2) {
    if (x < 0) {
      x = 0;
      code = 3;
    } else if (x + w - 1 >= a.m_nExtent) {
      x = a.m_nExtent - w;
      code = 3;
    } else if (beyond(a.m_nBaseMin, a.m_nBaseMax)) {
      code = 2;
    } else if (beyond(a.m_nMin, a.m_nMax)) {
      code = 1;
    }
  }
  m_dRight = x + w - 1;
  UpdateRectX();
  m_nTileL = Trunc(x) >> 5;
  m_nTileR = Trunc(m_dRight) >> 5;
  return code;
}

int32_t cObject::LimitY(int32_t mode) {
  const cScrollAxis& a = g_lpSceneGame->m_ScrollY;
  const double h = m_nHeight;
  double& y = m_dY;
  int32_t code = 0;
  if (mode == 0) {
    if (y < a.m_nMin)
      y = a.m_nMin;
    else if (y + h - 1 >= a.m_nMax)
      y = a.m_nMax - h;
  } else if (mode == 1) {
    if (y < a.m_nBaseMin)
      y = a.m_nBaseMin;
    else if (y + h - 1 >= a.m_nBaseMax)
      y = a.m_nBaseMax - h;
    else if (y < a.m_nMin)
      code = 1;
    else if (y + h - 1 >= a.m_nMax)
      code = 4;
  } else if (mode == 2) {
    const bool small = h < int64_t{a.m_nMargin} * 32;
    if (y < 0) {
      if (small) {
        y = 0;
        code = 3;
      }
    } else if (y + h - 1 >= a.m_nExtent) {
      if (small) {
        y = a.m_nExtent - h;
        code = 6;
      }
    } else if (y < a.m_nBaseMin) {
      code = 2;
    } else if (y + h - 1 >= a.m_nBaseMax) {
      code = 5;
    } else if (y < a.m_nMin) {
      code = 1;
    } else if (y + h - 1 >= a.m_nMax) {
      code = 4;
    }
  }
  m_dBottom = y + h - 1;
  UpdateRectY();
  m_nTileT = Trunc(y) >> 5;
  m_nTileB = Trunc(m_dBottom) >> 5;
  return code;
}

int32_t cObject::IsOnScreen() const { return IsOnScreenAxes(0, 0); }

int32_t cObject::IsOnScreenAxes(int32_t skipX, int32_t skipY) const {
  const double sx = g_lpSceneGame->m_ScrollX.m_dPos;
  const double sy = g_lpSceneGame->m_ScrollY.m_dPos;
  if (skipX != 1 && !(m_dRight >= sx && sx + 640 > m_dX)) return 0;
  if (skipY != 1 && !(m_dBottom >= sy && sy + 480 > m_dY)) return 0;
  return 1;
}

int32_t cObject::IsInArea(int32_t whole) const {
  const cScrollAxis& ax = g_lpSceneGame->m_ScrollX;
  const cScrollAxis& ay = g_lpSceneGame->m_ScrollY;
  if (whole == 1)
    return m_dX >= 0 && m_dRight < ax.m_nExtent && m_dY >= 0 && m_dBottom < ay.m_nExtent;
  return ax.m_nBaseMin <= m_dX && m_dRight < ax.m_nBaseMax && m_dY >= ay.m_nBaseMin &&
         m_dBottom < ay.m_nBaseMax;
}

int32_t cObject::MoveX(int32_t mode) {
  const double limit = FallLimitStep();
  if (m_dVx > limit) m_dVx = limit;
  if (m_dVx < -limit) m_dVx = -limit;
  m_dX += m_dVx;
  const int32_t code = LimitX(mode);
  return code >= 1 && code <= 3 ? code : 0;
}

int32_t cObject::MoveY(int32_t mode) {
  const double limit = FallLimitStep();
  if (m_dVy > limit) m_dVy = limit;
  if (m_dVy < -limit) m_dVy = -limit;
  m_dY += m_dVy;
  const int32_t code = LimitY(mode);
  return code >= 1 && code <= 6 ? code : 0;
}

void cObject::ApplyGravity() {
  if (!m_bFlying) m_dVy += GravityStep();
}

void cObject::Decelerate(double& speed, int32_t on) const {
  if (!on) return;
  if (speed > 0) {
    speed = speed - m_dDecel < 0 ? 0 : speed - m_dDecel;
  } else if (speed < 0) {
    speed = speed + m_dDecel > 0 ? 0 : speed + m_dDecel;
  }
}

int32_t cObject::OverlapsBox(double left, double top, double right, double bottom) const {
  return m_dX <= right && m_dRight >= left && m_dY <= bottom && m_dBottom >= top;
}

int32_t cObject::CornerOnTile() const {
  const int32_t shift = g_lpSceneGame->m_ScrollX.m_nRowShift;
  const int32_t cols[4] = {m_nTileL, m_nTileL, m_nTileR, m_nTileR};
  const int32_t rows[4] = {m_nTileT, m_nTileB, m_nTileT, m_nTileB};
  for (int i = 0; i < 4; ++i) {
    const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(cols[i]) +
                                               (static_cast<uint32_t>(rows[i]) << shift));
    if (TileHitKind(index, m_nCollisionKind) != 0) return 1;
  }
  return 0;
}

int32_t cObject::CornerHitsBlock() const {
  // The map collision has one block test of a tile, its hit kind for the
  // object's faction: the test of CornerOnTile.
  return CornerOnTile();
}

int32_t cObject::CheckLeaveArea(const cEdStageParam& area) const {
  if (m_bOnScreen) return 0;
  const double sx = g_lpSceneGame->m_ScrollX.m_dPos;
  const double sy = g_lpSceneGame->m_ScrollY.m_dPos;
  if (area.m_bLeft && Trunc(sx - area.m_nLeft * 32.0) >= m_dRight) return 1;
  if (area.m_bRight && !(Trunc(sx + area.m_nRight * 32.0 + 640) > m_dX)) return 1;
  if (area.m_bBottom && !(Trunc(area.m_nBottom * 32.0 + sy + 480) > m_dY)) return 1;
  if (area.m_bTop && Trunc(sy - area.m_nTop * 32.0) >= m_dBottom) return 1;
  const int32_t mapW = g_lpSceneGame->m_ScrollX.m_nExtent;
  const int32_t mapH = g_lpSceneGame->m_ScrollY.m_nExtent;
  if (m_dX <= 0 || m_dRight >= mapW - 1 || m_dY <= 0 || m_dBottom >= mapH - 1) return 1;
  return 0;
}

double WaveStep(double amplitude, double frequency, double offset, double& phase, double step) {
  const double n = g_Stage.m_dFrameScale;
  const double p0 = phase;
  phase = p0 + step;
  if (phase >= 360 * n) phase -= 360 * n;
  const double k = frequency * kPi / 180;
  return k * std::cos(k * (p0 / n + offset)) * amplitude / n;
}

double WaveStep2(double amplitude, double frequency, double offset, double& phase, double step) {
  const double n = g_Stage.m_dFrameScale;
  const double p0 = phase;
  phase = p0 + step;
  if (phase >= 360 * n) phase -= 360 * n;
  const double k = frequency * kPi / 180;
  return -(k * std::sin(k * (p0 / n + offset)) * (k / n) * amplitude) / n;
}
