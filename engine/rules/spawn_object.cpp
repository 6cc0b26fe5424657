#include "engine/rules/spawn_object.h"

#include "content/ed_cmd.h"
#include "engine/objects/chara.h"
#include "engine/rules/spawn_summon.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

enum : uint8_t { kMoveAimTarget = 3, kMoveHomeTarget = 6 };

// A shot: set up, stored with its faction, counted, and entered with the
// target it follows (only the movement types that follow one keep it) and
// with its owner.
void SpawnShot(std::list<cShot>& list, const SHOTSPAWN& spawn, cChara& firer, cEdShot& def) {
  cGameState& game = *g_lpSceneGame;
  cShot temp;
  temp.Init(game.m_nShotSerial, &firer, kCmdShot, def, spawn);
  cShot& shot = AddShot(list, temp);
  ++game.m_nShotSerial;
  const int32_t move = shot.m_Def.m_nMoveType;
  if ((move == kMoveAimTarget || move == kMoveHomeTarget) && shot.m_lpTarget != nullptr)
    shot.LinkTarget();
  else
    shot.m_lpTarget = nullptr;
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
