#include "engine/rules/spawn_object.h"

#include "content/ed_cmd.h"
#include "engine/objects/chara.h"
#include "engine/rules/spawn_summon.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kMoveAimTarget = 3;
constexpr int32_t kMoveHomeTarget = 6;

// A shot made, stored and linked: only the two target types keep the
// target; every shot is entered in its owner's list.
void SpawnShot(std::list<cShot>& list, const SHOTSPAWN& spawn, cChara& firer, cEdShot& def) {
  cGameState& game = *g_lpSceneGame;
  cShot made;
  made.Init(game.m_nShotSerial, &firer, kCmdShot, def, spawn);
  cShot& shot = AddShot(list, made);
  game.m_nShotSerial += 1;
  const int32_t type = static_cast<int8_t>(def.m_nMoveType);
  if ((type == kMoveAimTarget || type == kMoveHomeTarget) && shot.m_lpTarget != nullptr) {
    shot.LinkTarget();
  } else {
    shot.ClearTarget();
  }
  if (shot.m_lpParent != nullptr) shot.LinkOwner();
}

}  // namespace

void SpawnObject(std::list<cShot>* list, SHOTSPAWN& spawn, cChara& firer, cRunCmd& run,
                 cEdShot& def) {
  const auto& tap = EngineHooks().spawnTap;
  if (tap && tap(spawn)) return;
  if (run.m_lpCmd == nullptr) return;
  switch (run.m_lpCmd->m_nKind) {
    case kCmdShot:
      if (list != nullptr) SpawnShot(*list, spawn, firer, def);
      break;
    default:
      SpawnSummoned(run.m_lpCmd->m_nKind, spawn.x, spawn.y, firer, def);
      break;
  }
}
