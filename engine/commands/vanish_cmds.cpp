// The vanish command: characters of a side, shots of a side, or a
// character's children with or without their shots.
#include <list>
#include <vector>

#include "content/ed_cmd.h"
#include "core/checked.h"
#include "engine/commands/target_cmds.h"
#include "engine/objects/chara.h"
#include "engine/shots/shot.h"
#include "engine/objects/shot_erase.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kChildLink = 4;
constexpr int32_t kMaxGenerations = 1000;

// A side the lists do not have (a damaged file's or arranged parameter)
// has nobody on it.
bool HasSide(size_t sides, int32_t side) { return side >= 0 && static_cast<size_t>(side) < sides; }

void VanishSide(const cChara& self, int32_t side, int32_t everywhere) {
  if (!HasSide(g_lpSceneGame->m_CharaFaction.size(), side)) return;
  // Killing only sets flags, so the list stays as it is.
  for (cChara* c : CheckedAt(g_lpSceneGame->m_CharaFaction, side))
    if (c != nullptr && !c->m_bDead && (everywhere || c->m_bOnScreen)) KillChara(*c, self);
}

void EraseSideShots(int32_t side, int32_t everywhere) {
  if (!HasSide(g_lpSceneGame->m_ShotFaction.size(), side)) return;
  // Erasing takes shots out of the list being read: walk a copy.
  const std::list<cShot*>& list = CheckedAt(g_lpSceneGame->m_ShotFaction, side);
  const std::vector<cShot*> shots(list.begin(), list.end());
  for (cShot* s : shots)
    if (s != nullptr && IsShotAlive(*s) && (everywhere || s->m_bOnScreen)) EraseShot(*s);
}

}  // namespace

void RemoveChildShots(cChara& c) {
  const int32_t busy = g_lpSceneGame != nullptr && g_lpSceneGame->m_bShotListBusy;
  auto& links = c.m_vLinkFrom2;
  for (size_t i = 0; i < links.size();) {
    cShot* s = links[i].first;
    if (links[i].second != kShotRefOwner || s == nullptr || !IsShotAlive(*s)) {
      ++i;
      continue;
    }
    if (busy) {
      EraseShot(*s);  // only flagged
      ++i;
      continue;
    }
    links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
    EraseShot(*s);
  }
}

void VanishChildren(const cChara& self, cChara& c, int32_t depth, int32_t shots) {
  if (depth > kMaxGenerations) return;
  // Killing leaves the links alone; an index still guards against a list
  // that changes under the walk.
  for (size_t i = 0; i < c.m_vLinkFrom.size(); ++i) {
    const cCharaLink link = c.m_vLinkFrom[i];
    if (link.nSlot != kChildLink || link.lpChara == nullptr || link.lpChara->m_bDead) continue;
    cChara& child = *link.lpChara;
    if (shots) RemoveChildShots(child);
    VanishChildren(self, child, depth + 1, shots);
    KillChara(child, self);
  }
}

int32_t CmdVanish(cChara& c, const cEdCmd& cmd) {
  if (g_lpSceneGame == nullptr) return 0;
  const int32_t side = cmd.ParamOrZero(1);
  const int32_t everywhere = cmd.ParamOrZero(2) == 1;
  switch (cmd.ParamOrZero(0)) {
    case 0:
      VanishSide(c, side, everywhere);
      break;
    case 1:
      EraseSideShots(side, everywhere);
      break;
    case 2:
      VanishChildren(c, c, 0, 0);
      break;
    case 3:
      RemoveChildShots(c);
      break;
    case 4:
      RemoveChildShots(c);
      VanishChildren(c, c, 0, 1);
      break;
    case 5:
      VanishChildren(c, c, 0, 1);
      break;
    default:
      break;
  }
  return 0;
}
