// A character's death: its death flows, the score, the item it carried,
// and the links to and from it taken down.
#include <algorithm>

#include "core/checked.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/rules/damage.h"
#include "engine/shots/shot.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"
#include "project/save_data.h"

int32_t cChara::Die() {
  RunTrigger(kTriggerDied);
  RunFlows(1);
  const int64_t score = int64_t{g_SaveData.nStageScore} + m_Def.m_nScore;
  g_SaveData.nStageScore = static_cast<int32_t>(std::clamp(score, int64_t{0}, kMaxScore));
  int32_t r = 0;
  cHero* hero = TheHero();
  if (cItem* item = GetDropItem(); item != nullptr && hero != nullptr) {
    item->m_bActive = 1;  // the carried item is applied as a live one
    r = EngineHooks().applyItem(*item, *hero);
  }
  if (g_lpSceneGame->m_nEndRequest == 1 || r == 1) return 1;
  UnlinkAll();
  m_bDead = 1;
  EngineHooks().startCharaEffect(*this, m_Def.m_sCharaEffect2, m_Def.m_nCharaEffect2Type, 0);
  return 0;
}

void cChara::UnlinkAll() {
  for (const cCharaLink& link : m_vLinkFrom) {
    if (link.lpChara == nullptr) continue;
    if (link.nSlot == 4)
      link.lpChara->m_lpParent = nullptr;
    else if (link.nSlot >= 0 && link.nSlot < 4)
      CheckedAt(link.lpChara->m_vTarget, link.nSlot) = nullptr;
  }
  m_vLinkFrom.clear();
  const auto drop = [this](cChara* from, int32_t slot) {
    const cCharaLink self{this, slot};
    std::erase_if(from->m_vLinkFrom, [&](const cCharaLink& l) { return LinkEqual(l, self); });
  };
  for (int32_t slot = 0; slot < 4 && static_cast<size_t>(slot) < m_vTarget.size(); ++slot) {
    cChara*& target = CheckedAt(m_vTarget, slot);
    if (target == nullptr) continue;
    drop(target, slot);
    target = nullptr;
  }
  if (m_lpParent != nullptr) {
    drop(m_lpParent, 4);
    m_lpParent = nullptr;
  }
  UnlinkShotRefs(*this);
}
