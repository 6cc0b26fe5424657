#include "engine/objects/chara_lists.h"

#include <cstddef>
#include <utility>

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

std::list<cNpc> g_SpareNpcs;
std::list<cItem> g_SpareItems;

// Whether `T` has no data members of its own beside those of `Parts`, a
// class made of the same bases in the same order and nothing else.  Each is
// followed by 1 up to its alignment bytes in turn: with the count that ends
// `Parts` exactly on its alignment, any own member of T shows as a larger
// size, whatever padding it could have hidden in.
template <class Base, size_t N>
struct cWithTail : Base {
  char tail[N];
};
template <class T, class Parts, size_t... N>
constexpr bool SameTails(std::index_sequence<N...>) {
  return ((sizeof(cWithTail<T, N + 1>) == sizeof(cWithTail<Parts, N + 1>)) && ...);
}
template <class T, class Parts>
constexpr bool HasOnlyParts = SameTails<T, Parts>(std::make_index_sequence<alignof(Parts)>());

struct cCharaParts : cObject, cCharaPlay, cCharaBuilt {};
struct cNpcParts : cChara, cNpcPlay {};
struct cItemParts : cObject, cItemBuilt, cItemPlay {};
static_assert(HasOnlyParts<cChara, cCharaParts>,
              "a member of cChara goes in cCharaPlay, or in cCharaBuilt when Init sets it");
static_assert(HasOnlyParts<cNpc, cNpcParts>, "a member of cNpc goes in cNpcPlay");
static_assert(HasOnlyParts<cItem, cItemParts>,
              "a member of cItem goes in cItemPlay, or in cItemBuilt when SetDefinition sets it");

// A kept slot made as `blank` is, but for what the set-up builds anew
// before anything reads it (cCharaBuilt, cItemBuilt), whose lists and
// strings it then overwrites in place.
void ResetSlot(cItem& item, const cItem& blank) {
  static_cast<cObject&>(item) = blank;
  static_cast<cItemPlay&>(item) = blank;
}
void ResetSlot(cNpc& npc, const cNpc& blank) {
  static_cast<cObject&>(npc) = blank;
  static_cast<cCharaPlay&>(npc) = blank;
  static_cast<cNpcPlay&>(npc) = blank;
}

// The kept object at the front of `spare` reset (ResetSlot) and moved to
// the end of `list`; a new one when none is kept.
template <class T>
T& NewSlot(std::list<T>& list, std::list<T>& spare) {
  if (spare.empty()) return list.emplace_back();
  static const T blank;
  T& object = spare.front();
  ResetSlot(object, blank);
  list.splice(list.end(), spare, spare.begin());
  return object;
}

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
  DropStageSlots();
  g_MapTiles.clear();
  g_bSearchOnScreen = 0;
}

void KeepStageSlots() {
  g_SpareNpcs.splice(g_SpareNpcs.end(), NpcList);
  g_SpareItems.splice(g_SpareItems.end(), ItemList);
}

cNpc& NewNpcSlot(std::list<cNpc>& list) { return NewSlot(list, g_SpareNpcs); }
cItem& NewItemSlot(std::list<cItem>& list) { return NewSlot(list, g_SpareItems); }

void DropStageSlots() {
  g_SpareNpcs.clear();
  g_SpareItems.clear();
}
