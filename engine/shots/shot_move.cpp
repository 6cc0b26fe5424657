#include "engine/shots/shot_move.h"

#include <cmath>

#include "content/ed_shot.h"
#include "content/ed_stage.h"
#include "core/angles.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/shot.h"
#include "engine/state/game_state.h"

namespace {

constexpr double kFullTurn = 6.283185307179586;

int32_t M(const cShot& shot, int32_t i) { return shot.m_Def.m_sMoveTypeValue[i]; }

// The shot's speed for aiming and homing, pixels per sub-step.
double AimSpeed(const cShot& shot) {
  const cEdShot& def = shot.m_Def;
  return (def.m_sSpeed + def.m_sSpeedStep * shot.m_sClone) * 0.1 / g_Stage.m_dFrameScale;
}

// Sub-steps to fly `hbl` half blocks at speed v; 0 when v is 0.
int32_t StepsFor(int32_t hbl, double v) { return v == 0 ? 0 : DoubleToInt32(hbl * 16 / v); }

// The first call of a counting type: the speed is fixed and the step at
// which the turn comes (and, for homing, ends) is worked out.
void FirstCall(cShot& shot, bool withEnd) {
  const double v = AimSpeed(shot);
  shot.m_dMoveSpeed = v;
  if (M(shot, 0) != 0) shot.m_nTurnStep = StepsFor(M(shot, 0), v);
  if (withEnd && M(shot, 1) != 0) shot.m_nTurnEnd = StepsFor(M(shot, 1), v);
}

cChara* LiveTarget(const cShot& shot) {
  cChara* t = shot.m_lpTarget;
  return t != nullptr && !t->m_bDead ? t : nullptr;
}

cChara* NearestOfFaction(const cShot& shot, int32_t faction) {
  return shot.FindNearestToSelf(CheckedAt(g_lpSceneGame->m_CharaFaction, faction));
}

// Types 1 to 3: once, at the turn step, the shot turns toward the
// character `find` gives.
template <cChara* (*Find)(const cShot&)>
void AimOnce(cShot& shot) {
  if (shot.m_bTurnDone) return;
  if (shot.m_nMoveCount == 0) FirstCall(shot, false);
  if (shot.m_nMoveCount == shot.m_nTurnStep) {
    if (cChara* c = Find(shot)) {
      shot.UpdateRect();
      int32_t dir = 0;
      cObject::AimAt(shot.m_dShotVx, shot.m_dShotVy, dir, c, shot.CentreX(), shot.CentreY(),
                     c->CentreX(), c->CentreY(), shot.m_dMoveSpeed, shot.m_bRideScroll, 1, 0);
      if (shot.m_bAccel)
        shot.SetAccel(shot.m_dMoveVx, shot.m_dMoveVy, shot.m_dShotVx, shot.m_dShotVy);
    }
    shot.m_bTurnDone = 1;
  }
  shot.m_nMoveCount += 1;
}

// Types 4 to 7: between the start and end steps the shot homes on the
// character `find` gives each sub-step.
template <cChara* (*Find)(const cShot&)>
void Home(cShot& shot) {
  if (shot.m_bTurnDone) return;
  if (shot.m_nMoveCount == 0) FirstCall(shot, true);
  if (shot.m_nMoveCount >= shot.m_nTurnEnd) {
    shot.m_bTurnDone = 1;
  } else if (shot.m_nMoveCount >= shot.m_nTurnStep) {
    shot.UpdateRect();
    if (cChara* c = Find(shot)) shot.HomeStep(*c);
  }
  shot.m_nMoveCount += 1;
}

cChara* Hero(const cShot&) { return TheHero(); }
cChara* NearestForAim(const cShot& shot) { return NearestOfFaction(shot, M(shot, 1)); }
cChara* NearestForHoming(const cShot& shot) { return NearestOfFaction(shot, M(shot, 2)); }

}  // namespace

void ShotMoveStraight(cShot&) {}
void ShotMoveAimHero(cShot& shot) { AimOnce<Hero>(shot); }
void ShotMoveAimNearest(cShot& shot) { AimOnce<NearestForAim>(shot); }
void ShotMoveAimTarget(cShot& shot) { AimOnce<LiveTarget>(shot); }
void ShotMoveHomeHero(cShot& shot) { Home<Hero>(shot); }
void ShotMoveHomeNearest(cShot& shot) { Home<NearestForHoming>(shot); }
void ShotMoveHomeTarget(cShot& shot) { Home<LiveTarget>(shot); }

void ShotMoveWave(cShot& shot) {
  cEdShot& def = shot.m_Def;
  const int32_t freq = def.m_sMoveTypeValue[1];
  double k;
  if (shot.m_nMoveCount == 0) {
    shot.m_dMoveSpeed = AimSpeed(shot);
    def.m_sMoveTypeValue[0] = static_cast<int16_t>(def.m_sMoveTypeValue[0] * 16);
    // A wave of speed 0 has no phase and does not swing: the shot flies
    // straight.
    const int32_t start = def.m_sMoveTypeValue[2] + (shot.m_nDir == 0 ? 180 : 0);
    shot.m_dWavePhase = freq == 0 ? 0 : static_cast<double>(start) / freq * g_Stage.m_dFrameScale;
    k = WaveStep(def.m_sMoveTypeValue[0], freq, 0, shot.m_dWavePhase, 1.0);
    double a = std::atan2(shot.m_dShotVy, shot.m_dShotVx);
    if (a < 0) a += kFullTurn;
    const double t = (a * kShotDegreesPerRadian - 90) * kPi / 180;
    shot.m_dWaveCos = std::cos(t);
    shot.m_dWaveSin = std::sin(t);
    shot.m_dShotVx += k * shot.m_dWaveCos;
    shot.m_dShotVy += k * shot.m_dWaveSin;
    shot.m_nMoveCount = 1;
  } else {
    k = WaveStep2(def.m_sMoveTypeValue[0], freq, 0, shot.m_dWavePhase, 1.0);
    const double oldVx = shot.m_dShotVx;
    const double oldVy = shot.m_dShotVy;
    shot.m_dShotVx += k * shot.m_dWaveCos;
    shot.m_dShotVy += k * shot.m_dWaveSin;
    if ((oldVx < 0 && shot.m_dShotVx > 0) || (oldVx > 0 && shot.m_dShotVx < 0)) shot.m_dShotVx = 0;
    if ((oldVy < 0 && shot.m_dShotVy > 0) || (oldVy > 0 && shot.m_dShotVy < 0)) shot.m_dShotVy = 0;
  }
  if (shot.m_bAccel) shot.SetAccel(shot.m_dMoveVx, shot.m_dMoveVy, shot.m_dShotVx, shot.m_dShotVy);
}

void ShotMoveFall(cShot& shot) {
  if (shot.m_bTurnDone) return;
  if (shot.m_nMoveCount == 0) FirstCall(shot, false);
  if (shot.m_nMoveCount >= shot.m_nTurnStep) {
    // Gravity takes the shot from here; its vertical speed is its own.
    shot.m_dVy = shot.m_dShotVy;
    shot.m_bFlying = 0;
    shot.m_bTurnDone = 1;
  }
  shot.m_nMoveCount += 1;
}

const ShotMoveFunc ShotMoveTable[kShotMoveTypes] = {
    ShotMoveStraight, ShotMoveAimHero,     ShotMoveAimNearest, ShotMoveAimTarget,
    ShotMoveHomeHero, ShotMoveHomeNearest, ShotMoveHomeTarget, ShotMoveHomeNearest,
    ShotMoveWave,     ShotMoveFall,
};
