#include "engine/commands/move_ops.h"

#include <cmath>
#include <numbers>

#include "content/ed_move.h"
#include "content/replay_input.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/flow/key_match.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/state/game_state.h"
#include "media/input/input.h"

namespace {

constexpr double kDiag = 0.70710678118654752440;  // 1 / sqrt 2

bool PlacedFacingRight(const cChara& c) { return c.m_Def.m_nFacing == 1; }

int32_t FaceFor(int32_t code) {
  switch (code) {
    case kDirLeft:
    case kDirUpLeft:
    case kDirDownLeft:
      return 1;
    case kDirRight:
    case kDirUpRight:
    case kDirDownRight:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

int32_t MoveAngle(const cChara& c, const cEdMove& mv) {
  return mv.GetAngle(c.m_sClone, PlacedFacingRight(c) ? 1 : 0);
}

void MoveTargetOffset(const cChara& c, const cEdMove& mv, int32_t& x, int32_t& y) {
  const int32_t m = PlacedFacingRight(c) ? 1 : 0;
  x = mv.GetTargetX(m);
  y = mv.GetTargetY(m);
}

int32_t ResolveDirection(int32_t code, int32_t live, int32_t keyIndex, int32_t facing,
                         int32_t flying, int32_t reduce) {
  const bool right = facing == 1;
  switch (code) {
    case kDirFront:
      return right ? kDirRight : kDirLeft;
    case kDirBack:
      return right ? kDirLeft : kDirRight;
    case kDirFrontY:
      return right ? kDirDown : kDirUp;
    case kDirBackY:
      return right ? kDirUp : kDirDown;
    case kDirInput: {
      const int32_t state = live ? FirstHeldDirection(CheckedAt(g_Input, 0)) : keyIndex;
      int32_t d = MapInputDirection(state, 0, facing, g_lpSceneGame->m_nReplayVersion);
      if (!flying && reduce) {
        if (d == kDirUpLeft || d == kDirDownLeft) d = kDirLeft;
        if (d == kDirUpRight || d == kDirDownRight) d = kDirRight;
      }
      return d;
    }
    default:
      return code;
  }
}

void DirectionVector(int32_t d, double s, double& vx, double& vy) {
  cMoveSpeed v;
  switch (d) {
    case kDirLeft:
      v.vx = -s;
      break;
    case kDirRight:
      v.vx = s;
      break;
    case kDirUp:
      v.vy = -s;
      break;
    case kDirDown:
      v.vy = s;
      break;
    case kDirUpLeft:
      v.vx = -s * kDiag;
      v.vy = -s * kDiag;
      break;
    case kDirDownLeft:
      v.vx = -s * kDiag;
      v.vy = s * kDiag;
      break;
    case kDirUpRight:
      v.vx = s * kDiag;
      v.vy = -s * kDiag;
      break;
    case kDirDownRight:
      v.vx = s * kDiag;
      v.vy = s * kDiag;
      break;
    default:
      break;
  }
  vx = v.vx;
  vy = v.vy;
}

cMoveSpeed DirectionSpeed(const cChara& c, double s, int32_t code, int32_t keyIndex) {
  const int32_t d = ResolveDirection(code, 0, keyIndex, c.m_nDir, c.m_bFlying);
  cMoveSpeed v;
  DirectionVector(d, s, v.vx, v.vy);
  if (!c.m_bFlying) v.vy = 0;
  if (!DefFacingLock(c.m_Def)) v.face = FaceFor(d);
  return v;
}

cMoveSpeed DirectionAngleSpeed(const cChara& c, double s, int32_t code, int32_t keyIndex,
                               int32_t angle) {
  const int32_t d = ResolveDirection(code, 0, keyIndex, c.m_nDir, c.m_bFlying);
  int32_t base = 0;
  switch (d) {
    case kDirRight:
      base = 180;
      break;
    case kDirUp:
      base = 90;
      break;
    case kDirDown:
      base = 270;
      break;
    case kDirUpLeft:
      base = 45;
      break;
    case kDirDownLeft:
      base = 315;
      break;
    case kDirUpRight:
      base = 135;
      break;
    case kDirDownRight:
      base = 225;
      break;
    default:
      break;
  }
  const double theta = (base + static_cast<double>(angle)) * std::numbers::pi / 180;
  cMoveSpeed v;
  v.vx = -s * std::cos(theta);
  if (c.m_bFlying) v.vy = -s * std::sin(theta);
  if (!DefFacingLock(c.m_Def)) v.face = FaceFor(d);
  return v;
}

cMoveSpeed TargetSpeed(const cChara& c, cRunCmd& run, const cEdMove& mv, double s) {
  const cGameState& game = *g_lpSceneGame;
  const double cx = c.CentreX() + std::trunc(game.m_ScrollX.m_dPos);
  const double cy = c.CentreY() + std::trunc(game.m_ScrollY.m_dPos);
  double dx = 0;
  double dy = 0;
  switch (mv.m_nCoord) {
    case 0:
      dx = c.m_nPlace[0] + static_cast<double>(run.m_nOfsX) - cx;
      dy = c.m_nPlace[1] + static_cast<double>(run.m_nOfsY) - cy;
      break;
    case 1:
      dx = run.m_nOfsX;
      dy = run.m_nOfsY;
      break;
    case 2:
      dx = game.m_ScrollX.m_nMargin * 32.0 + run.m_nOfsX + 16 - cx;
      dy = game.m_ScrollY.m_nMargin * 32.0 + run.m_nOfsY + 16 - cy;
      break;
    default:
      dx = game.m_ScrollX.m_dPos + run.m_nOfsX + 16 - cx;
      dy = game.m_ScrollY.m_dPos + run.m_nOfsY + 16 - cy;
      break;
  }
  if (!mv.m_bUseTargetX) dx = 0;
  if (!mv.m_bUseTargetY) dy = 0;
  const double d = std::sqrt(dx * dx + dy * dy);
  cMoveSpeed v;
  if (d != 0) {
    if (!mv.m_bNoMoveX) v.vx = dx / d * s;
    if (!mv.m_bNoMoveY) v.vy = dy / d * s;
  }
  if (!DefFacingLock(c.m_Def)) v.face = v.vx < -1e-8 ? 1 : (v.vx > 1e-8 ? 2 : 0);
  if (mv.m_bEndAtTarget && s != 0) {
    run.m_nRemain = DoubleToInt32(d / std::fabs(s));
    if (run.m_nRemain < 1 && mv.m_bStopAtTarget) {
      if (mv.m_bUseTargetX && !mv.m_bNoMoveX) {
        v.vx = 0;
        v.face = 0;
      }
      if (mv.m_bUseTargetY && !mv.m_bNoMoveY) v.vy = 0;
    }
  }
  return v;
}

void ApplyMoveSpeed(cChara& c, const cEdMove& mv, const cRunCmd& run, cMoveSpeed v, int32_t live) {
  if (!mv.m_bKeepFacing && (live || !DefFacingLock(c.m_Def))) {
    if (v.face == 1) c.m_nDir = 0;
    if (v.face == 2) c.m_nDir = 1;
  }
  if (!mv.m_bAccel) {
    c.m_dVx += v.vx;
    c.m_dVy += v.vy;
  } else {
    const auto axis = [&](double& inert, int32_t& rev, double speed) {
      double add = ToFrameSpeed(speed);
      if ((inert < 0 && speed > 0) || (inert > 0 && speed < 0)) {
        rev = 1;
        add *= mv.m_dTurnFactor;
      } else {
        rev = 0;
      }
      inert += add;
      const double top = run.m_dSpeed2;
      if (inert > top) inert = top;
      if (inert < -top) inert = -top;
    };
    axis(c.m_dMoveVx, c.m_bInertRevX, v.vx);
    axis(c.m_dMoveVy, c.m_bInertRevY, v.vy);
  }
  if (!mv.m_bRunAnime) {
    c.m_bMoved = 1;
    c.m_Anime.Change(c.m_bFlying ? 3 : 1, 0);
  }
}
