// The vanish rules' view of a shot: alive until its erase flag is set, and
// erased through the shot list (only flagged while the list is busy).
#include "engine/objects/shot_erase.h"

#include "engine/shots/shot.h"
#include "engine/state/game_state.h"

int32_t IsShotAlive(const cShot& shot) { return shot.m_bErased ? 0 : 1; }

void EraseShot(cShot& shot) {
  std::list<cShot>& list = g_lpSceneGame->m_ShotList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (&*it != &shot) continue;
    RemoveShot(list, it);
    return;
  }
}
