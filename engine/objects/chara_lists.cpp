#include "engine/objects/chara_lists.h"

#include "engine/shots/shot.h"
#include "engine/state/map_tiles.h"

std::list<cHero> HeroList;
std::list<cNpc> NpcList;
std::list<cItem> ItemList;
int32_t g_bSearchOnScreen = 0;

namespace {

struct BlockCharaIndex {
  const std::list<cNpc>* list = nullptr;
  uint64_t generation = 0;
  std::vector<cNpc*> blocks;
};
BlockCharaIndex g_BlockCharas;
uint64_t g_nNpcGeneration = 1;

}  // namespace

void NoteNpcsChanged() { ++g_nNpcGeneration; }
uint64_t NpcListGeneration() { return g_nNpcGeneration; }

const std::vector<cNpc*>& BlockCharasOf(std::list<cNpc>& list) {
  BlockCharaIndex& index = g_BlockCharas;
  if (index.list != &list || index.generation != g_nNpcGeneration) {
    index.blocks.clear();
    for (cNpc& npc : list)
      if (npc.IsBlockChara()) index.blocks.push_back(&npc);
    index.list = &list;
    index.generation = g_nNpcGeneration;
  }
  return index.blocks;
}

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
