// The six formations: rows, a column, a fan, lines from the screen edge, a
// ring outward and a ring closing in on a character.
#include <cmath>

#include "content/ed_shot.h"
#include "core/checked.h"
#include "core/numeric.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/spawn_object.h"
#include "engine/shots/emit_shots.h"
#include "engine/shots/shot_layouts.h"
#include "engine/state/game_state.h"

namespace {

int32_t Count(const cEdShot& def) { return static_cast<int8_t>(def.m_nCount); }

// Emits n from the start, stepping along the row after each.
void EmitRow(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def, SHOTSPAWN& spawn) {
  spawn.x = spawn.startX;
  spawn.y = spawn.startY;
  const int32_t n = Count(def);
  for (int32_t k = 0; k < n; ++k) {
    SpawnObject(list, spawn, firer, run, def);
    spawn.x += spawn.stepX;
    spawn.y += spawn.stepY;
  }
}

// The character the edge lines and the ring refer to: the target in the
// aim slot, the hero or the firer; null when there is none.
cChara* BaseChara(cChara& firer, const cEdShot& def) {
  switch (static_cast<int8_t>(def.m_nAimTarget)) {
    case 0:
      return CheckedAt(firer.m_vTarget, static_cast<int8_t>(def.m_nAimSlot));
    case 1:
      return TheHero();
    case 2:
      return &firer;
    default:
      return nullptr;
  }
}

bool Turned(const cEdShot& def, const SHOTSPAWN& spawn) { return spawn.angle != 0 || def.m_bAim; }

}  // namespace

const ShotFormationFn ShotFormationTable[kShotFormationCount] = {
    FormationStraightA, FormationStraightB, FormationSpread,
    FormationThunder,   FormationBurst,     FormationSurround,
};

void RunFormation(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                  SHOTSPAWN& spawn) {
  const int32_t formation = static_cast<int8_t>(def.m_nFormation);
  if (formation < 0 || formation >= kShotFormationCount) return;
  ShotFormationTable[formation](list, firer, run, def, spawn);
}

void FormationStraightA(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                        SHOTSPAWN& spawn) {
  if (Turned(def, spawn)) {
    LayoutStraightARotated(firer, def, spawn);
  } else {
    LayoutStraightA(firer, def, spawn);
  }
  EmitRow(list, firer, run, def, spawn);
}

void FormationStraightB(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                        SHOTSPAWN& spawn) {
  if (Turned(def, spawn)) {
    LayoutStraightBAimed(firer, def, spawn);
  } else {
    LayoutStraightB(firer, def, spawn);
  }
  EmitRow(list, firer, run, def, spawn);
}

void FormationSpread(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                     SHOTSPAWN& spawn) {
  const int32_t f = def.m_sFormationValue[0];
  if (Turned(def, spawn)) {
    LayoutEdgeRotated(firer, def, spawn);
  } else {
    LayoutEdge(firer, def, spawn);
  }
  spawn.x = spawn.startX;
  spawn.y = spawn.startY;
  const double c =
      def.m_bAim ? DoubleToInt32(AimShotAtTarget(spawn.startX + Half(spawn.w),
                                                 spawn.startY + Half(spawn.h), firer, def, spawn))
                 : DirAngle(spawn.dir);
  const int32_t n = Count(def);
  double a = c + spawn.angle - f * (n % 2 != 0 ? n / 2 : n / 2 - 0.5);
  for (int32_t k = 0; k < n; ++k) {
    VelocityByAngle(spawn, a);
    SpawnObject(list, spawn, firer, run, def);
    a += f;
  }
}

void FormationThunder(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                      SHOTSPAWN& spawn) {
  const cChara* base = BaseChara(firer, def);
  if (base == nullptr) return;
  if (spawn.angle != 0) {
    LayoutThunderAimed(*base, def, spawn);
  } else {
    LayoutThunder(*base, def, spawn);
  }
  spawn.x = spawn.startX;
  spawn.y = spawn.startY;
  const int32_t n = Count(def);
  const int32_t columns = def.m_sFormationValue[1];
  for (int32_t row = 0; row < n; ++row) {
    SHOTSPAWN one = spawn;
    for (int32_t col = 0; col < columns; ++col) {
      SpawnObject(list, one, firer, run, def);
      one.x += one.colStepX;
      one.y += one.colStepY;
    }
    spawn.x += spawn.stepX;
    spawn.y += spawn.stepY;
  }
}

void FormationBurst(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                    SHOTSPAWN& spawn) {
  LayoutCentre(firer, spawn);
  spawn.x = spawn.startX;
  spawn.y = spawn.startY;
  const int32_t n = Count(def);
  double a = DirAngle(spawn.dir) + spawn.angle;
  for (int32_t k = 0; k < n; ++k) {
    VelocityByAngle(spawn, a);
    SpawnObject(list, spawn, firer, run, def);
    a += 360.0 / n;
  }
}

void FormationSurround(std::list<cShot>* list, cChara& firer, cRunCmd& run, cEdShot& def,
                       SHOTSPAWN& spawn) {
  const cChara* base = BaseChara(firer, def);
  if (base == nullptr) return;
  const int32_t r = def.m_sFormationValue[0] * 16;
  LayoutCentre(firer, spawn);
  const cShotFrame b = FrameOf(*base);
  const double sx = g_lpSceneGame->m_ScrollX.m_dPos;
  const double sy = g_lpSceneGame->m_ScrollY.m_dPos;
  spawn.startX = DoubleToInt32(b.L + Half(b.W) + sx - Half(spawn.w) + spawn.offX);
  spawn.startY = DoubleToInt32(b.T + Half(b.H) + sy - Half(spawn.h) + spawn.offY);
  const int32_t n = Count(def);
  double a = DirAngle(spawn.dir) + spawn.angle;
  for (int32_t k = 0; k < n; ++k) {
    const double rad = Radians(a);
    spawn.x = DoubleToInt32(r * std::cos(rad) + 0.5) + spawn.startX;
    spawn.y = DoubleToInt32(r * std::sin(rad) + 0.5) + spawn.startY;
    VelocityByAngle(spawn, a);
    SpawnObject(list, spawn, firer, run, def);
    a += 360.0 / n;
  }
}
