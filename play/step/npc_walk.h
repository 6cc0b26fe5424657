#pragma once
// A walk over the computer characters in list order that survives the
// list changing under it: a visit may run flows, deaths and rules that
// erase any character (the one being visited too) or append new ones.
// Each character still in the list is visited once, appended ones at the
// end; an erased one is never touched again.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "engine/objects/npc.h"

// Where the character stands in the list, found by its address and key;
// end() once it has gone.
std::list<cNpc>::iterator FindNpc(std::list<cNpc>& list, const cNpc* npc, int32_t key);

class cNpcWalk {
 public:
  explicit cNpcWalk(std::list<cNpc>& list) : m_List(list) {}
  // The next character to visit, or null at the end.
  cNpc* Next();
  // Whether the character last returned by Next is still in the list.
  bool Holds() const;

 private:
  bool Seen(const cNpc& npc) const;

  std::list<cNpc>& m_List;
  bool m_bDone = false;
  cNpc* m_lpLast = nullptr;
  int32_t m_nLastKey = 0;
  // Everyone visited so far, by address and key.
  std::vector<std::pair<const cNpc*, int32_t>> m_Seen;
};
