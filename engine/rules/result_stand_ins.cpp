// Plain forms of the death, pick-up and result rules, enough for the play
// step to run a stage; the full rules replace them.
#include <algorithm>

#include "engine/objects/chara_lists.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "project/system_data.h"

namespace {

void RemoveFromLists(cGameState& g, std::list<cNpc>::iterator it) {
  it->UnlinkAll();
  const int32_t faction = it->Faction();
  if (faction >= 0 && faction < static_cast<int32_t>(g.m_CharaFaction.size()))
    g.m_CharaFaction[static_cast<size_t>(faction)].remove(&*it);
  NpcList.erase(it);
}

}  // namespace

int32_t cGameState::ProcessDeaths() {
  cHero* hero = TheHero();
  if (hero != nullptr && hero->m_nHp <= 0) {
    EngineHooks().requestSound(8);
    if (hero->Die() == 1) {
      BeginResult();
      SetGameStep(4);
    }
    return 1;
  }
  for (auto it = NpcList.begin(); it != NpcList.end();) {
    if (it->m_nHp > 0 || it->m_bDead) {
      ++it;
      continue;
    }
    const int32_t r = KillChara(*it, NpcList);
    if (g_SystemData.bOption272) {
      if (r == 1) {
        RemoveFromLists(*this, it);
        return 1;
      }
      EngineHooks().requestSound(9);
      if (r != 0) return 1;
      ++it;
    } else {
      auto next = std::next(it);
      RemoveFromLists(*this, it);
      if (r != 0) return 1;
      it = next;
    }
  }
  return 0;
}

int32_t cGameState::KillChara(cChara& c, std::list<cNpc>&) {
  const int32_t r = KillCheck(c);
  if (r == 1) {
    BeginResult();
    SetGameStep(4);
  } else if (r == 2) {
    EngineHooks().requestSound(8);
    cHero* hero = TheHero();
    if (hero != nullptr && hero->Die() == 1) {
      BeginResult();
      SetGameStep(4);
    }
  }
  return r;
}

int32_t cGameState::CheckItems(cHero&) { return 0; }

void cGameState::BeginResult() {
  EngineHooks().requestSound(14);
  AddStageTotals();
  m_bRankDone = 0;
  m_bRankIn = 0;
  std::fill(m_vRankPlace.begin(), m_vRankPlace.end(), -1);
}
