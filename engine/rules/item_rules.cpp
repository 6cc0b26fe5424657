// The hero's pick-up pass over the items on the stage, and applying one
// item to the hero.
#include "engine/rules/item_rules.h"

#include <list>

#include "content/ed_item.h"
#include "engine/objects/chara_lists.h"
#include "engine/objects/hero.h"
#include "engine/objects/item.h"
#include "engine/state/engine_hooks.h"
#include "engine/state/game_state.h"

namespace {

constexpr int32_t kTriggerTouchedItem = 8;

}  // namespace

int32_t ApplyItem(cItem* item, cHero& hero) {
  if (item == nullptr || item->m_nGraphic == 0) return 0;
  cEdItem& def = item->m_Def;
  if (def.m_nTakeMode == kItemTakeNever || !item->m_bActive) return 0;
  if (def.m_bPickupDisplay) hero.AddItemGain(def.m_nGraphicKind, def.m_sGraphic, def.m_sPattern);
  EngineUserSound(def.m_sSound);
  return hero.RunItemCmds(def.m_Cmds);
}

int32_t cGameState::CheckItems(cHero& hero) {
  const double* box = hero.m_ItemBoxEdge;
  for (auto it = ItemList.begin(); it != ItemList.end();) {
    cItem& item = *it;
    const uint8_t mode = item.m_Def.m_nTakeMode;
    if (!item.m_bActive || item.m_bCarried || mode == kItemTakeNever) {
      ++it;
      continue;
    }
    if (!item.OverlapsBox(box[0], box[1], box[2], box[3])) {
      // Left behind: an any-number item can be taken again.
      if (mode == kItemTakeAlways) hero.RemoveTouching(item.m_nKey);
      ++it;
      continue;
    }
    hero.RunTrigger(kTriggerTouchedItem);
    int32_t r = 0;
    if (mode != kItemTakeAlways) {
      r = EngineHooks().applyItem(item, hero);
    } else if (hero.IsNotTouching(item.m_nKey)) {
      hero.m_Touching.push_back(item.m_nKey);
      r = EngineHooks().applyItem(item, hero);
    }
    it = mode == kItemTakeOnce ? ItemList.erase(it) : std::next(it);
    if (r != 0) return r;
  }
  return 0;
}
