// Finding characters: by filters, through back-references, and the nearest
// to a point.
#include <cstdlib>

#include "core/checked.h"
#include "engine/flow/compare.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_def.h"

bool PassesFilter(cChara& c, const cCharaFilter& f) {
  if (c.m_bDead) return false;
  if (f.bCharaId && c.m_Def.m_nCharaId != f.nCharaId) return false;
  if (f.bExcludeKey && c.m_nKey == f.nExcludeKey) return false;
  if (f.bNotInvincible1 && DefInvincible(c.m_Def) == 1) return false;
  if (f.bNotInvincible2 && DefInvincible(c.m_Def) == 2) return false;
  if (f.bNotBlockChara && c.IsBlockChara()) return false;
  if (f.bVar && !CompareValues(CheckedAt(c.m_vVar, f.nVarIndex), f.nVarValue, f.nVarOperator))
    return false;
  return true;
}

cChara* FindCharaByVar(std::list<cChara*>& list, const cCharaFilter& filter) {
  for (cChara* c : list)
    if (c != nullptr && PassesFilter(*c, filter)) return c;
  return nullptr;
}

cChara* FindLinkedChara(std::vector<cCharaLink>& links, int32_t slot, const cCharaFilter& filter) {
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    cChara* c = it->lpChara;
    if (c == nullptr || it->nSlot != slot || !PassesFilter(*c, filter)) continue;
    if (filter.bCollisionKind && c->m_nCollisionKind != filter.nCollisionKind) continue;
    return c;
  }
  return nullptr;
}

cChara* FindNearestChara(int32_t x, int32_t y, std::list<cChara*>& list, int32_t mode,
                         const cCharaFilter& filter) {
  const auto nearest = [&](bool needScreen, bool screenValue) -> cChara* {
    cChara* best = nullptr;
    int64_t bestDist = 0;
    for (cChara* c : list) {
      if (c == nullptr || !c->m_bActive || !PassesFilter(*c, filter)) continue;
      if (needScreen && (c->m_bOnScreen != 0) != screenValue) continue;
      const int64_t d =
          std::llabs(int64_t{c->CentreX()} - x) + std::llabs(int64_t{c->CentreY()} - y);
      if (best == nullptr || d < bestDist) {
        best = c;
        bestDist = d;
      }
    }
    return best;
  };
  switch (mode) {
    case 0: {
      cChara* c = nearest(true, true);
      return c != nullptr ? c : nearest(true, false);
    }
    case 1:
      return nearest(false, false);
    case 2:
      return nearest(true, true);
    default:
      return nullptr;
  }
}

cChara* FindNearestCharaAt(int32_t x, int32_t y, std::list<cChara*>& list) {
  cCharaFilter filter;
  filter.bNotInvincible2 = 1;
  return FindNearestChara(x, y, list, g_bSearchOnScreen ? 2 : 0, filter);
}

cChara* cObject::FindNearestToSelf(std::list<cChara*>& list) const {
  return FindNearestCharaAt(CentreX(), CentreY(), list);
}
