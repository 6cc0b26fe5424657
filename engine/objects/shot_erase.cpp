// The vanish rules' view of a shot: alive until it has its erase flag;
// erased through the game's shot list.
#include "engine/objects/shot_erase.h"

#include "engine/shots/shot.h"
#include "engine/state/game_state.h"

int32_t IsShotAlive(const cShot& shot) { return shot.m_bErased == 0; }

void EraseShot(cShot& shot) {
  if (g_lpSceneGame == nullptr) return;
  std::list<cShot>& list = g_lpSceneGame->m_ShotList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (&*it != &shot) continue;
    RemoveShot(list, it);
    return;
  }
}
