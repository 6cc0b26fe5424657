#include "engine/objects/chara_lists.h"

#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"

std::list<cHero> HeroList;
std::list<cNpc> NpcList;
std::list<cItem> ItemList;
int32_t g_bSearchOnScreen = 0;

cHero* TheHero() { return HeroList.empty() ? nullptr : &HeroList.front(); }

cChara* FindCharaByKey(int32_t key) {
  for (cHero& h : HeroList)
    if (h.m_nKey == key) return &h;
  for (cNpc& n : NpcList)
    if (n.m_nKey == key) return &n;
  return nullptr;
}

void ClearEngineObjects() {
  // Shots that outlive the characters must not point at them.
  for (cHero& h : HeroList) UnlinkShotRefs(h);
  for (cNpc& n : NpcList) UnlinkShotRefs(n);
  ItemList.clear();
  NpcList.clear();
  HeroList.clear();
  g_MapTiles.clear();
  g_bSearchOnScreen = 0;
}
