#pragma once
// The characters of the running stage: the hero apart, every computer
// character by value in placement and summoning order.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/hero.h"
#include "engine/objects/item.h"
#include "engine/objects/npc.h"

extern std::list<cHero> HeroList;
extern std::list<cNpc> NpcList;
// The items on the stage, in placement and summoning order.
extern std::list<cItem> ItemList;

// The hero (element 0 of HeroList), or null.
cHero* TheHero();
// The character whose key is `key`: the heroes first, then the computer's
// characters; null when there is none.
cChara* FindCharaByKey(int32_t key);
// The block characters of `list` (cChara::IsBlockChara), in the list's
// order, so that the solid-contact rules look at those few instead of
// every character.  Kept between calls; made again once a computer
// character was made, copied, given a definition or destroyed anywhere.
// The reference lasts until then: a loop whose steps may make characters
// takes it again in every step (what is added comes at the end, as in the
// list).
const std::vector<cNpc*>& BlockCharasOf(std::list<cNpc>& list);
// The computer characters may have changed (cNpc and cChara::Init say so;
// code that changes a live character's definition in place calls it).
void NoteNpcsChanged();
// Grows whenever NoteNpcsChanged is called: an index of the characters
// made at one generation holds while the generation stays the same.
uint64_t NpcListGeneration();
// Empties the lists, the map grid and the search switch (tests and a
// stage that starts again).
void ClearEngineObjects();

// The computer characters and items of a stage being left, kept for the
// next set-up to fill again: an object taken from them keeps the memory of
// its lists and strings instead of being freed and made anew.
// KeepStageSlots moves every object of NpcList and ItemList there (the
// lists are then empty); NewNpcSlot and NewItemSlot append an object to a
// list, taken from the kept ones while there are any, for cNpc::Create and
// cItem::SetDefinition to fill: a new one, or a kept one made blank but for
// what those build anew before reading it (cCharaBuilt, cItemBuilt: the
// definition, and for a character its flows and lists); DropStageSlots
// frees the ones left.
void KeepStageSlots();
cNpc& NewNpcSlot(std::list<cNpc>& list);
cItem& NewItemSlot(std::list<cItem>& list);
void DropStageSlots();
