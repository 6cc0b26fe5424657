#include "engine/rules/spawn_object.h"

#include "content/ed_cmd.h"
#include "engine/objects/chara.h"
#include "engine/rules/spawn_summon.h"
#include "engine/state/engine_hooks.h"

void SpawnObject(std::list<cShot>* list, SHOTSPAWN& spawn, cChara& firer, cRunCmd& run,
                 cEdShot& def) {
  const auto& tap = EngineHooks().spawnTap;
  if (tap && tap(spawn)) return;
  if (run.m_lpCmd == nullptr) return;
  switch (run.m_lpCmd->m_nKind) {
    case kCmdShot:
      (void)list, (void)firer, (void)def;
      break;
    default:
      SpawnSummoned(run.m_lpCmd->m_nKind, spawn.x, spawn.y, firer, def);
      break;
  }
}
