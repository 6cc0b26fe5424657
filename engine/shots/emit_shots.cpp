// The shot command's emitter, direction codes and aiming at the target.
#include "engine/shots/emit_shots.h"

#include <cmath>

#include "content/cmd_kinds.h"
#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "core/angles.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "core/random.h"
#include "engine/commands/move_ops.h"
#include "engine/objects/chara.h"
#include "engine/shots/shot.h"
#include "engine/shots/shot_layouts.h"
#include "engine/state/game_state.h"

const double DirAngleTable[kDirAngleCount] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225, 0, 0};
const int32_t DirAngleTableInt[kDirAngleCount] = {0,   0,  0,   180, 0,   0, 90,
                                                  270, 45, 315, 135, 225, 0, 0};

namespace {

// A target slot's character, or null (a slot number outside the four
// counts as empty here; the aim reports it).
cChara* SlotChara(const cChara& c, int32_t slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= c.m_vTarget.size()) return nullptr;
  return c.m_vTarget[static_cast<size_t>(slot)];
}

void RefreshComputerChara(cChara* c) {
  if (c != nullptr && c->m_nOperation == 1) c->UpdateRect();
}

// The angle of clone row i: base + step x i, mirrored for a firer facing
// right, then jittered by the spread (no draw without a spread).
int32_t RowAngle(const cEdShot& def, int32_t i, int32_t facing) {
  int32_t angle = def.m_sAngle + def.m_sAngleStep * i;
  if (def.m_bMirrorAngle && facing == 1) angle = 360 - angle;
  const int32_t spread = def.m_sSpread;
  if (spread != 0) angle += RandomRange(-spread, spread);
  return angle;
}

}  // namespace

// 1 / sqrt 2 rounded to the nearer double (above 1.0 / std::sqrt(2.0) by
// one unit in the last place).
const double DiagonalFactor = 0.7071067811865476;

double DirAngle(int32_t dir) { return dir >= 0 && dir < kDirAngleCount ? DirAngleTable[dir] : 0; }

int32_t DirAngleInt(int32_t dir) {
  return dir >= 0 && dir < kDirAngleCount ? DirAngleTableInt[dir] : 0;
}

int32_t ResolveShotDirection(const cChara& firer, int32_t code) {
  const cRunFlow* flow = g_lpSceneGame->m_lpCurFlow;
  // Shots keep the diagonals of the input whether the firer flies or not.
  return ResolveDirection(code, 0, flow != nullptr ? flow->m_nKeyIndex : 0, firer.m_nDir, 1, 0);
}

double AimShotAtTarget(int32_t x, int32_t y, cChara& firer, cEdShot& def, SHOTSPAWN& spawn) {
  cChara* target = CheckedAt(firer.m_vTarget, static_cast<int8_t>(def.m_nAimSlot));
  if (target == nullptr) return firer.m_nDir == 1 ? 180 : 0;
  const cGameState& game = *g_lpSceneGame;
  const double sx = game.m_ScrollX.m_dPos;
  const double sy = game.m_ScrollY.m_dPos;
  const int32_t tsx = DoubleToInt32(sx);
  const int32_t tsy = DoubleToInt32(sy);
  const cShotFrame t = FrameOf(*target);
  // Field 31 of the definition: the shot rides the scroll.
  const bool plain = (!game.m_ScrollX.IsAutoMoving() && !game.m_ScrollY.IsAutoMoving()) ||
                     def.m_bHoming != 0 || target->m_bRideScroll == 0;
  if (plain) {
    const int32_t dx = tsx + Half(t.W) + t.L - x;
    const int32_t dy = tsy + Half(t.H) + t.T - y;
    return DoubleToInt32(std::atan2(dy, dx) * kDegreesPerRadian + 180 + 0.5);
  }
  // Lead: a shot of this row set up as if fired, not riding the scroll
  // (setting it up gives a definition of scale 0 the scale 1); its speed
  // per sub-step from the start to the target's centre in screen pixels,
  // meeting the target on the moving screen.
  {
    cShot probe;
    probe.Init(0, &firer, kCmdShot, def, spawn);
    probe.m_bRideScroll = 0;
  }
  const double n = g_Stage.m_dFrameScale;
  const double s = (def.m_sSpeed + def.m_sSpeedStep * spawn.level) * 0.1 / n;
  double vx = 0;
  double vy = 0;
  int32_t dir = 0;
  cObject::AimAt(vx, vy, dir, target, x - tsx, y - tsy, t.L + Half(t.W), t.T + Half(t.H), s, 0, 1,
                 0);
  spawn.speed = std::sqrt(vx * vx + vy * vy) * n;
  return std::atan2(vy, vx) * kDegreesPerRadian + 180;
}

void EmitShots(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def) {
  const int32_t facing = firer.m_nDir;
  SHOTSPAWN spawn;
  spawn.w = spawn.h = def.m_cSize * 16;
  spawn.dir = ResolveShotDirection(firer, static_cast<int8_t>(def.m_nDirection));
  if (firer.m_nOperation == 1) firer.UpdateRect();
  cChara* aimed = SlotChara(firer, static_cast<int8_t>(def.m_nAimSlot));
  cChara* targeted = SlotChara(firer, static_cast<int8_t>(def.m_nTargetSlot2));
  RefreshComputerChara(aimed);
  if (targeted != aimed) RefreshComputerChara(targeted);

  spawn.angle = RowAngle(def, 0, facing);
  spawn.speed = def.m_sSpeed * 0.1;
  const double speedStep = def.m_sSpeedStep * 0.1;
  spawn.range = def.m_sRange;
  spawn.life = def.m_sLife;
  const int32_t clones = static_cast<int8_t>(def.m_nCloneCount);
  for (int32_t i = 0; i <= clones; ++i) {
    spawn.level = i;
    spawn.offX = DoubleToInt32(def.GetOffsetX(i, facing));
    spawn.offY = DoubleToInt32(def.GetOffsetY(i, facing));
    RunFormation(list, firer, run, def, spawn);
    spawn.speed += speedStep;
    spawn.angle = RowAngle(def, i + 1, facing);
    spawn.range += def.m_sRangeStep;
    spawn.life += def.m_sLifeStep;
  }
}
