// The movement commands that follow a target, keep on screen or warp.
#include <cmath>
#include <numbers>

#include "content/ed_cmd.h"
#include "core/checked.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/move_ops.h"
#include "engine/objects/chara.h"
#include "engine/state/game_state.h"

namespace {

const cEdMove* MoveOf(const cRunCmd& run) {
  return run.m_lpCmd != nullptr ? run.m_lpCmd->m_pMove.get() : nullptr;
}

cChara* MoveTarget(cChara& c, const cEdMove& mv) {
  cChara* t = CheckedAt(c.m_vTarget, mv.m_nTargetSlot);
  return t != nullptr && !t->m_bDead ? t : nullptr;
}

// Chasing the point on the axes the record leaves enabled; a walker only
// horizontally.
void HomingStep(cChara& c, cRunCmd& run, const cEdMove& mv, const cChara* target, int32_t x,
                int32_t y) {
  int32_t dir = 0;
  const int32_t stop = mv.m_bStopAtTarget;
  if (c.m_bFlying && !mv.m_bNoMoveX && !mv.m_bNoMoveY)
    c.ChaseRect(run.m_dVx, run.m_dVy, dir, target, x, y, run.m_dSpeed, stop, 1, run.m_nHit);
  else if (!mv.m_bNoMoveX)
    c.ChaseRectX(run.m_dVx, run.m_dVy, dir, target, x, run.m_dSpeed, stop, 1, run.m_nHit);
  else if (c.m_bFlying && !mv.m_bNoMoveY)
    c.ChaseRectY(run.m_dVx, run.m_dVy, dir, target, y, run.m_dSpeed, stop, 1, run.m_nHit);
  if (!c.m_bFlying) run.m_dVy = 0;
  run.m_nFaceReq = run.m_dVx < 0 ? 1 : (run.m_dVx > 0 ? 2 : 0);
}

}  // namespace

int32_t CmdRushMove(cChara& c, cRunCmd& run) {
  c.m_bScreenAnchorX = c.m_bScreenAnchorY = 0;
  const cEdMove* mvp = MoveOf(run);
  if (mvp == nullptr) return 0;
  const cEdMove& mv = *mvp;
  if (!run.m_bStarted) {
    run.m_bStarted = 1;
    run.m_nAngle = MoveAngle(c, mv);
    MoveTargetOffset(c, mv, run.m_nOfsX, run.m_nOfsY);
    run.m_dVx = run.m_dVy = 0;
    cChara* t = MoveTarget(c, mv);
    if (t != nullptr) {
      int32_t x = c.CentreX();
      int32_t y = c.CentreY();
      t->CenterOffset(x, y, run.m_nOfsX, run.m_nOfsY, 1, 1);
      if (c.m_bFlying) {
        HomingStep(c, run, mv, t, x, y);
      } else if (!mv.m_bNoMoveX) {
        int32_t dir = 0;
        cObject::AimAtX(run.m_dVx, dir, run.m_dVy, t, c.CentreX(), x, run.m_dSpeed, 0, 0);
      }
      if (run.m_nAngle != 0 && (run.m_dVx != 0 || run.m_dVy != 0)) {
        // The aim turned by the angle, at the full speed.
        const double a = std::atan2(run.m_dVy, run.m_dVx) + run.m_nAngle * std::numbers::pi / 180;
        run.m_dVx = run.m_dSpeed * std::cos(a);
        run.m_dVy = run.m_dSpeed * std::sin(a);
      }
      run.m_nFaceReq = run.m_dVx < 0 ? 1 : (run.m_dVx > 0 ? 2 : 0);
    }
  }
  if (!c.m_bFlying) run.m_dVy = 0;
  ApplyMoveSpeed(c, mv, run, cMoveSpeed{run.m_dVx, run.m_dVy, run.m_nFaceReq}, 0);
  return 0;
}

int32_t CmdHomingMove(cChara& c, cRunCmd& run) {
  c.m_bScreenAnchorX = c.m_bScreenAnchorY = 0;
  const cEdMove* mvp = MoveOf(run);
  if (mvp == nullptr) return 0;
  const cEdMove& mv = *mvp;
  cChara* t = MoveTarget(c, mv);
  if (t == nullptr) return 0;
  if (!c.m_bFlying && mv.m_bNoMoveX) return 0;
  if (!run.m_bStarted) {
    run.m_bStarted = 1;
    MoveTargetOffset(c, mv, run.m_nOfsX, run.m_nOfsY);
  }
  int32_t x = c.CentreX();
  int32_t y = c.CentreY();
  t->CenterOffset(x, y, run.m_nOfsX, run.m_nOfsY, 1, 1);
  const int32_t n = run.m_nRange;
  if (run.m_nTicks == 0 || n <= 0) {
    if (run.m_nTicks == 0) run.m_Points.push_back({x, y});
    HomingStep(c, run, mv, t, x, y);
  } else if (run.m_nTicks % n == 0) {
    const auto oldest =
        run.m_Points.empty() ? std::pair<int32_t, int32_t>{x, y} : run.m_Points.front();
    run.m_Points.push_back({x, y});
    run.m_Points.erase(run.m_Points.begin());
    HomingStep(c, run, mv, t, oldest.first, oldest.second);
  }
  ApplyMoveSpeed(c, mv, run, cMoveSpeed{run.m_dVx, run.m_dVy, run.m_nFaceReq}, 0);
  ++run.m_nTicks;
  return 0;
}

int32_t CmdEvadeMove(cChara& c, cRunCmd& run) {
  c.m_bScreenAnchorX = c.m_bScreenAnchorY = 0;
  const cEdMove* mvp = MoveOf(run);
  if (mvp == nullptr) return 0;
  const cGameState& game = *g_lpSceneGame;
  const cRunFlow* flow = game.m_lpCurFlow;
  const int32_t d = ResolveDirection(run.m_cMoveKind, 0, flow != nullptr ? flow->m_nKeyIndex : 0,
                                     c.m_nDir, c.m_bFlying);
  const bool left = d == 2 || d == 8 || d == 9;
  const bool right = d == 3 || d == 10 || d == 11;
  const bool up = d == 6 || d == 8 || d == 10;
  const bool down = d == 7 || d == 9 || d == 11;
  const double s = run.m_dSpeed;
  const cScrollAxis& ax = game.m_ScrollX;
  const cScrollAxis& ay = game.m_ScrollY;
  cMoveSpeed v;
  if (ax.m_dAutoSpeed == 0 || ax.m_bClamped) {
    if (left && c.m_rcDraw.left > 608)
      v.vx = -s;
    else if (right && c.m_rcDraw.right < 32)
      v.vx = s;
    if (up && c.m_rcDraw.top > 448)
      v.vy = -s;
    else if (down && c.m_rcDraw.bottom < 32)
      v.vy = s;
  } else {
    const auto push = [s](const cScrollAxis& a, bool lo, bool hi, int32_t nearEdge, int32_t farEdge,
                          int32_t edge, double& out) {
      const double sp = a.m_dAutoSpeed;
      const double dd = std::fabs(sp + 1);
      const double lim = static_cast<double>(a.m_nExtent) - a.m_nView;
      if (lo && farEdge > edge - dd && a.m_dPos > 0 && !(a.m_dPos + sp > lim))
        out = sp - s;
      else if (hi && nearEdge < dd + 32 && a.m_dPos + sp > 0 && a.m_dPos < lim)
        out = sp + s;
    };
    push(ax, left, right, c.m_rcDraw.right, c.m_rcDraw.left, 608, v.vx);
    push(ay, up, down, c.m_rcDraw.bottom, c.m_rcDraw.top, 448, v.vy);
  }
  if (!c.m_bFlying) v.vy = 0;
  ApplyMoveSpeed(c, *mvp, run, v, 0);
  return 0;
}

int32_t CmdWarp(cChara& c, const cEdCmd& cmd) {
  if (!cmd.m_pMove) return 0;
  const cEdMove& mv = *cmd.m_pMove;
  const cGameState& game = *g_lpSceneGame;
  const double savedX = c.m_dX;
  const double savedY = c.m_dY;
  const cDrawRect savedRect = c.m_rcDraw;
  const double dist =
      (static_cast<double>(mv.m_sDistance) + static_cast<double>(mv.m_sDistanceStep) * c.m_sClone) *
      16;
  const int32_t keyIndex = game.m_lpCurFlow != nullptr ? game.m_lpCurFlow->m_nKeyIndex : 0;
  if (mv.m_nGivenBy == 0) {
    const int32_t d = ResolveDirection(mv.m_nDirection, 1, keyIndex, c.m_nDir, c.m_bFlying,
                                       game.m_Rules.bWarpDiagonalWalk);
    double dx = 0;
    double dy = 0;
    DirectionVector(d, dist, dx, dy);
    if (dx != 0) {
      c.m_dX += dx;
      c.OnMovedX();
    }
    if (dy != 0) {
      c.m_dY += dy;
      c.OnMovedY();
    }
  } else if (mv.m_nGivenBy <= 4) {
    cChara* t = CheckedAt(c.m_vTarget, mv.m_nGivenBy - 1);
    if (t == nullptr) return 0;
    const int32_t d = ResolveDirection(mv.m_nDirection, 1, keyIndex, t->m_nDir, t->m_bFlying,
                                       game.m_Rules.bWarpDiagonalWalk);
    double dx = 0;
    double dy = 0;
    DirectionVector(d, dist, dx, dy);
    t->UpdateRect();
    c.UpdateRect();
    c.SetCenter(static_cast<int32_t>(t->CentreX() + dx), static_cast<int32_t>(t->CentreY() + dy));
  } else {
    const bool right = c.m_nDir == 1;
    double ox = mv.m_sTargetBlockX * 32.0 + mv.m_sTargetDotX;
    double oy = mv.m_sTargetBlockY * 32.0 + mv.m_sTargetDotY;
    if (right && mv.m_bMirrorTargetX) ox = -ox;
    if (right && mv.m_bMirrorTargetY) oy = -oy;
    switch (mv.m_nCoord) {
      case 0:
        c.m_dX += ox;
        c.OnMovedX();
        c.m_dY += oy;
        c.OnMovedY();
        break;
      case 1:
        c.SetTilePos(mv.m_sTargetBlockX, mv.m_sTargetBlockY);
        c.m_dX += mv.m_sTargetDotX;
        c.OnMovedX();
        c.m_dY += mv.m_sTargetDotY;
        c.OnMovedY();
        break;
      default:
        c.m_dX = game.m_ScrollX.m_dPos + ox;
        c.OnMovedX();
        c.m_dY = game.m_ScrollY.m_dPos + oy;
        c.OnMovedY();
        break;
    }
  }
  c.UpdateRect();
  if (!c.IsInArea(0) || c.CornerHitsBlock()) {
    c.m_dX = savedX;
    c.m_dY = savedY;
    c.m_rcDraw = savedRect;
    c.OnMovedY();
    c.OnMovedX();
  } else if (!c.m_bFlying) {
    c.m_dVy = 0;
  }
  if (mv.m_nGivenBy == 5 && mv.m_nCoord == 2) {
    c.m_nScreenX = c.m_rcDraw.left;
    c.m_nScreenY = c.m_rcDraw.top;
    c.m_bScreenAnchorX = c.m_bScreenAnchorY = 1;
  }
  return 0;
}
