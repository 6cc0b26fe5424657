#include "engine/objects/chara_lists.h"

#include "engine/state/map_tiles.h"

std::list<cHero> HeroList;
std::list<cNpc> NpcList;
std::list<cItem> ItemList;
int32_t g_bSearchOnScreen = 0;

cHero* TheHero() { return HeroList.empty() ? nullptr : &HeroList.front(); }

void ClearEngineObjects() {
  ItemList.clear();
  NpcList.clear();
  HeroList.clear();
  g_MapTiles.clear();
  g_bSearchOnScreen = 0;
}
