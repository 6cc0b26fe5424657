#pragma once
// Taking computer characters out of play while their list is being walked.
//
// The play step and the death rules walk the character list and, in the
// middle of a walk, may remove the character in hand or any other one.  A
// walk that must survive that goes through cNpcWalk; RemoveGameObject moves
// every live walk of the list past the element it erases.
#include <cstdint>
#include <list>

#include "engine/objects/npc.h"

// A walk over a character list in list order that survives removals made
// through RemoveGameObject while it runs: a removed element is skipped, the
// walk goes on with the element that followed it, and elements appended
// during the walk are reached too.  Walks nest.
class cNpcWalk {
 public:
  explicit cNpcWalk(std::list<cNpc>& list);
  ~cNpcWalk();
  cNpcWalk(const cNpcWalk&) = delete;
  cNpcWalk& operator=(const cNpcWalk&) = delete;

  // The next character, or null at the end.
  cNpc* Next();
  // 1 when the character Next returned last has been removed since (it
  // must not be touched any more).
  int32_t CurrentGone() const { return m_bGone; }

 private:
  friend std::list<cNpc>::iterator RemoveGameObject(std::list<cNpc>& list,
                                                    std::list<cNpc>::iterator node);
  std::list<cNpc>* m_lpList;
  std::list<cNpc>::iterator m_Cur;
  int32_t m_bStarted = 0;
  int32_t m_bGone = 0;
  cNpcWalk* m_lpOuter = nullptr;
};

// Unlinks a computer character (its target, parent and shot links), takes
// its pointer out of the faction lists, makes every shot forget it had hit
// it, and erases it from `list`; live walks of `list` step past it.
// Returns the element that followed.
std::list<cNpc>::iterator RemoveGameObject(std::list<cNpc>& list, std::list<cNpc>::iterator node);
// The same for the element `npc` of `list` (nothing when it is not there).
void RemoveGameObject(std::list<cNpc>& list, cNpc& npc);
