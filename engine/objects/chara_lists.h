#pragma once
// The characters of the running stage: the hero apart, every computer
// character by value in placement and summoning order.
#include <cstdint>
#include <list>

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
// Empties the lists, the map grid and the search switch (tests and a
// stage that starts again).
void ClearEngineObjects();
