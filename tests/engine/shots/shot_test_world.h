#pragma once
// A stage for the shot tests: a firer (the hero, so that nothing refreshes
// its drawn rectangle) with a fixed drawn rectangle, fixed scroll
// positions, and the emissions of the formations recorded instead of made.
#include <vector>

#include "content/ed_shot.h"
#include "engine/objects/chara_lists.h"
#include "engine/shots/emit_shots.h"
#include "engine/state/engine_hooks.h"
#include "tests/engine/engine_world.h"

struct ShotTestWorld {
  EngineWorld world{std::vector<std::string>(40, std::string(60, '.')), 1, 0, 1};
  cHero& firer = world.AddHero(MakeCharaDef(0, 10, 1), 5, 5);
  cRunCmd run;
  std::vector<SHOTSPAWN> shots;

  explicit ShotTestWorld(double sx = 320, double sy = 320) {
    SetFrame(firer, 100, 200, 32, 32);
    world.Game().m_ScrollX.m_dPos = sx;
    world.Game().m_ScrollY.m_dPos = sy;
    EngineHooks().spawnTap = [this](const SHOTSPAWN& s) {
      shots.push_back(s);
      return true;
    };
  }
  static void SetFrame(cChara& c, int32_t l, int32_t t, int32_t w, int32_t h) {
    c.m_rcDraw = {l, t, l + w - 1, t + h - 1};
    c.m_nDrawW = w;
    c.m_nDrawH = h;
  }
  std::vector<SHOTSPAWN>& Fire(cEdShot& def) {
    shots.clear();
    EmitShots(&world.Game().m_ShotList, firer, run, def);
    return shots;
  }
};

// A shot record: count, formation, direction, speed in tenths and the
// first formation value; no mirroring of the angle.
inline cEdShot ShotDef(int32_t count, int32_t formation, int32_t direction, int32_t speed,
                       int32_t f1) {
  cEdShot def;
  def.m_nCount = static_cast<uint8_t>(count);
  def.m_nFormation = static_cast<uint8_t>(formation);
  def.m_nDirection = static_cast<uint8_t>(direction);
  def.m_sSpeed = static_cast<int16_t>(speed);
  def.m_sFormationValue[0] = static_cast<int16_t>(f1);
  def.m_bMirrorAngle = 0;
  return def;
}
