#include "engine/objects/chara_lists.h"

#include <algorithm>
#include <iterator>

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

// A member added to these classes must be added to the resets below.  The
// sizes are those of the 64-bit build; other builds skip the check.
constexpr bool kSizesChecked = sizeof(void*) == 8;
static_assert(!kSizesChecked || sizeof(cChara) == 1416, "reset the new member in ResetSlot");
static_assert(!kSizesChecked || sizeof(cNpc) == 1944, "reset the new member in ResetSlot");
static_assert(!kSizesChecked || sizeof(cItem) == 480, "reset the new member in ResetSlot");

// A kept item made as `blank` is, but for its definition, which
// SetDefinition copies over whole before anything reads it (the copy then
// keeps the lists and strings already there).
void ResetSlot(cItem& item, const cItem& blank) {
  static_cast<cObject&>(item) = blank;
  item.m_bCarried = blank.m_bCarried;
  item.m_bAlive = blank.m_bAlive;
  item.m_bCondPassed = blank.m_bCondPassed;
}

// A kept character made as `blank` is, but for what cNpc::Create sets
// before anything reads it: the definition and the members cChara::Init
// sets whatever the definition, and the flow lists and their running
// records, which the installing of its flows makes anew.
void ResetSlot(cNpc& npc, const cNpc& blank) {
  static_cast<cObject&>(npc) = blank;
  // cChara's members, in their order, less those Init and the flow
  // installing set.
  npc.m_bNoUnlink = blank.m_bNoUnlink;
  npc.m_nFlowSerial = blank.m_nFlowSerial;
  npc.m_bIdEnded = blank.m_bIdEnded;
  npc.m_bDeleteFlows = blank.m_bDeleteFlows;
  npc.m_bDead = blank.m_bDead;
  std::copy(std::begin(blank.m_CharaBoxEdge), std::end(blank.m_CharaBoxEdge),
            std::begin(npc.m_CharaBoxEdge));
  std::copy(std::begin(blank.m_CharaBox), std::end(blank.m_CharaBox), std::begin(npc.m_CharaBox));
  std::copy(std::begin(blank.m_ShotBoxEdge), std::end(blank.m_ShotBoxEdge),
            std::begin(npc.m_ShotBoxEdge));
  std::copy(std::begin(blank.m_ShotBox), std::end(blank.m_ShotBox), std::begin(npc.m_ShotBox));
  npc.m_nSupportTile = blank.m_nSupportTile;
  npc.m_bCondPassed = blank.m_bCondPassed;
  npc.m_nFlyChange = blank.m_nFlyChange;
  npc.m_bScreenAnchorX = blank.m_bScreenAnchorX;
  npc.m_bScreenAnchorY = blank.m_bScreenAnchorY;
  npc.m_nScreenX = blank.m_nScreenX;
  npc.m_nScreenY = blank.m_nScreenY;
  npc.m_bInertRevX = blank.m_bInertRevX;
  npc.m_bInertRevY = blank.m_bInertRevY;
  npc.m_bHold = blank.m_bHold;
  npc.m_nLastHitSide = blank.m_nLastHitSide;
  npc.m_bSideHit = blank.m_bSideHit;
  npc.m_bCreditOwner = blank.m_bCreditOwner;
  npc.m_nAirFrames = blank.m_nAirFrames;
  npc.m_nFrameSupport = blank.m_nFrameSupport;
  npc.m_nRideKey = blank.m_nRideKey;
  std::copy(std::begin(blank.m_RideBox), std::end(blank.m_RideBox), std::begin(npc.m_RideBox));
  // cNpc's own, all of them.
  npc.m_bAppeared = blank.m_bAppeared;
  npc.m_bActiveNow = blank.m_bActiveNow;
  npc.m_bBadgeIcon = blank.m_bBadgeIcon;
  npc.m_nBadgeBlink = blank.m_nBadgeBlink;
  npc.m_bAppearSkipX = blank.m_bAppearSkipX;
  npc.m_bAppearSkipY = blank.m_bAppearSkipY;
  npc.m_bActivated = blank.m_bActivated;
  npc.m_nActivatedAfter = blank.m_nActivatedAfter;
  npc.m_bVanish = blank.m_bVanish;
  npc.m_bEmbedded = blank.m_bEmbedded;
  npc.m_Item = blank.m_Item;
  npc.m_Presence = blank.m_Presence;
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
