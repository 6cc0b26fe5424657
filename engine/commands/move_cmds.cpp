// The movement commands: linear, ground turn-back, circle, rush, homing,
// keeping on screen, stopping and turning.
#include <cmath>
#include <numbers>

#include "content/ed_cmd.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/commands/cmd_table.h"
#include "engine/commands/move_ops.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "engine/state/map_tiles.h"

namespace {

const cEdMove* MoveParamsOf(const cRunCmd& run) {
  return run.m_lpCmd != nullptr ? run.m_lpCmd->m_pMove.get() : nullptr;
}

void ClearAnchors(cChara& c) { c.m_bScreenAnchorX = c.m_bScreenAnchorY = 0; }

int32_t KeyIndexOfCurrentFlow() {
  const cRunFlow* f = g_lpSceneGame->m_lpCurFlow;
  return f != nullptr ? f->m_nKeyIndex : 0;
}

}  // namespace

int32_t CmdLinearMove(cChara& c, cRunCmd& run) {
  ClearAnchors(c);
  const cEdMove* mvp = MoveParamsOf(run);
  if (mvp == nullptr) return 0;
  const cEdMove& mv = *mvp;
  const cGameState& game = *g_lpSceneGame;
  if (!run.m_bStarted) {
    run.m_bStarted = 1;
    run.m_nAngle = MoveAngle(c, mv);
    cMoveSpeed v;
    if (mv.m_nGivenBy == 1) {
      MoveTargetOffset(c, mv, run.m_nOfsX, run.m_nOfsY);
      v = TargetSpeed(c, run, mv, run.m_dSpeed);
    } else if (run.m_nAngle == 0) {
      v = DirectionSpeed(c, run.m_dSpeed, run.m_cMoveKind, KeyIndexOfCurrentFlow());
    } else {
      v = DirectionAngleSpeed(c, run.m_dSpeed, run.m_cMoveKind, KeyIndexOfCurrentFlow(),
                              run.m_nAngle);
    }
    run.m_dVx = v.vx;
    run.m_dVy = v.vy;
    run.m_nFaceReq = v.face;
  } else if (mv.m_bTurnWithChara && c.m_Def.m_nFacing == 1 && c.m_nDir != run.m_nPrevDir &&
             (game.m_Rules.bOldMirrorMove || mv.m_nGivenBy == 0)) {
    run.m_dVx = -run.m_dVx;
    run.m_dVy = -run.m_dVy;
  }
  if (!c.m_bFlying) run.m_dVy = 0;
  if (!game.m_Rules.bKeepDisabledAxes) {
    if (mv.m_bNoMoveX) run.m_dVx = 0;
    if (mv.m_bNoMoveY) run.m_dVy = 0;
  }
  ApplyMoveSpeed(c, mv, run, cMoveSpeed{run.m_dVx, run.m_dVy, run.m_nFaceReq}, 0);
  run.m_nPrevDir = c.m_nDir;
  return 0;
}

int32_t CmdGroundTurnMove(cChara& c, cRunCmd& run) {
  ClearAnchors(c);
  const cEdMove* mvp = MoveParamsOf(run);
  if (mvp == nullptr || c.m_bFlying) return 0;
  const double s = run.m_dSpeed;
  cMoveSpeed v;
  v.vx = c.m_nDir == 1 ? s : -s;
  if (c.m_dImpactVx == 0 && c.m_dImpactVy == 0) {
    if (c.m_bSideHit) {
      v.face = c.m_nDir == 0 ? 2 : 1;
      v.vx = -v.vx;
      // Set back by the overhang past the block it stands on.
      if (c.m_nSupportTile >= 0) {
        const cScrollAxis& ax = g_lpSceneGame->m_ScrollX;
        const int32_t pitch =
            ax.m_nRowShift >= 0 && ax.m_nRowShift < 31 ? (1 << ax.m_nRowShift) : 1;
        const int32_t col = c.m_nSupportTile & (pitch - 1);
        const double left = col * 32.0;
        const double right = left + 31;
        if (c.m_dX < left) v.vx += left - c.m_dX;
        if (c.m_dRight > right) v.vx -= c.m_dRight - right;
      }
      c.m_bSideHit = 0;
    } else {
      const int32_t row = DoubleToInt32(c.m_dBottom + 1.1) >> 5;
      const cScrollAxis& ay = g_lpSceneGame->m_ScrollY;
      if (row >= 0 && row < ay.m_nTiles) {
        const int32_t shift = g_lpSceneGame->m_ScrollX.m_nRowShift;
        const auto solid = [&](double x) {
          const int32_t col = DoubleToInt32(x) >> 5;
          const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(col) +
                                                     (static_cast<uint32_t>(row) << shift));
          return TileHitKind(index, c.m_nCollisionKind) != 0;
        };
        const bool l = solid(c.m_dX);
        const bool r = solid(c.m_dRight);
        if (l != r) {
          const int32_t toward = l ? 0 : 1;
          if (toward != c.m_nDir) {
            v.face = toward == 0 ? 1 : 2;
            v.vx = -v.vx;
          }
        }
      }
    }
  }
  ApplyMoveSpeed(c, *mvp, run, v, 1);
  return 0;
}

void StartCircleMove(cRunCmd& run, cChara& c) {
  const cEdMove* mvp = MoveParamsOf(run);
  if (mvp == nullptr) return;
  const cEdMove& mv = *mvp;
  const int64_t n = FrameScale();
  int32_t sense = mv.m_nDirection;
  int32_t add = 0;
  if (c.m_Def.m_nFacing == 1) {
    if (mv.m_bMirrorTargetX) {
      if (sense == 0 || sense == 1) sense ^= 1;
      add = 180;
    }
    if (mv.m_bMirrorTargetY && (sense == 0 || sense == 1)) sense ^= 1;
  }
  run.m_nSense = sense;
  run.m_dRadius = static_cast<double>(mv.GetCircleRadius(c.m_sClone)) * 16 * n;
  const int64_t a0 = int64_t{add} + mv.m_sAngle + int64_t{mv.m_sAngleStep} * c.m_sClone;
  const int64_t a1 = int64_t{add} + mv.m_sDistance + int64_t{mv.m_sDistanceStep} * c.m_sClone;
  run.m_dStartAngle = static_cast<double>(a0 * n);
  run.m_dEndAngle = static_cast<double>(a1 * n);
  const double diff = run.m_dEndAngle - run.m_dStartAngle;
  if (mv.m_nTiming == 0) {
    if (run.m_nUseTime != 0) run.m_dSpeed = diff / run.m_nUseTime / static_cast<double>(n);
  } else if (mv.m_nTiming == 1) {
    if (run.m_dSpeed != 0) {
      const int32_t t = DoubleToInt32(diff / run.m_dSpeed / static_cast<double>(n));
      run.m_nUseTime = t < 0 && t != INT32_MIN ? -t : t;
    }
  }
}

int32_t CmdCircleMove(cChara& c, cRunCmd& run) {
  const cEdMove* mvp = MoveParamsOf(run);
  if (mvp == nullptr || run.m_dRadius == 0) return 0;
  const cEdMove& mv = *mvp;
  ClearAnchors(c);
  if (!run.m_bStarted) {
    run.m_bStarted = 1;
    run.m_dPhaseX = run.m_dPhaseY = run.m_dStartAngle;
  }
  int32_t sense = run.m_nSense;
  if (sense == 2)
    sense = c.m_nDir == 1 ? 1 : 0;
  else if (sense == 3)
    sense = c.m_nDir == 1 ? 0 : 1;
  const double s = run.m_dSpeed;
  const double w = FrameScale() * s;
  cMoveSpeed v;
  if (!mv.m_bNoMoveX) v.vx = -WaveStep(run.m_dRadius, 1, 0, run.m_dPhaseX, w) * s;
  if (c.m_bFlying && !mv.m_bNoMoveY)
    v.vy = -WaveStep(run.m_dRadius, 1, sense == 1 ? 90 : 270, run.m_dPhaseY, w) * s;
  ApplyMoveSpeed(c, mv, run, v, 0);
  return 0;
}

int32_t CmdStopMove(cChara& c, cRunCmd& /*run*/) {
  c.m_dVx = c.m_dVy = 0;
  c.m_dMoveVx = c.m_dMoveVy = 0;
  c.m_dImpactVx = c.m_dImpactVy = 0;
  ClearAnchors(c);
  c.m_bHold = 1;
  return 0;
}

int32_t CmdTurn(cChara& c, cRunCmd& run) {
  if (!DefFacingLock(c.m_Def) || run.m_nTicks != 0 || run.m_lpCmd == nullptr) {
    if (DefFacingLock(c.m_Def) && run.m_nTicks != 0 && ++run.m_nTicks >= 6 * FrameScale())
      run.m_nTicks = 0;
    return 0;
  }
  const int32_t p0 = run.m_lpCmd->Param(0);
  int32_t dir = c.m_nDir;
  if (p0 >= 2 && p0 <= 9) {
    const cChara* t = CheckedAt(c.m_vTarget, (p0 - 2) / 2);
    if (t == nullptr) return 0;
    const bool right = t->CentreX() > c.CentreX();
    dir = ((p0 & 1) == 0) == right ? 1 : 0;
  }
  EngineUserSound(run.m_lpCmd->m_wSound);
  if (p0 == 0) dir = 0;
  if (p0 == 1) dir = 1;
  if (p0 == 10 && (c.m_nLastHitSide == 0 || c.m_nLastHitSide == 1)) dir = c.m_nLastHitSide;
  if (p0 == 11 && (c.m_nLastHitSide == 0 || c.m_nLastHitSide == 1)) dir = 1 - c.m_nLastHitSide;
  c.m_nDir = dir;
  if (++run.m_nTicks >= 6 * FrameScale()) run.m_nTicks = 0;
  return 0;
}
