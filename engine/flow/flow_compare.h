#pragma once
// Whether two flow lists hold the same definitions, member by member down
// to their commands' own records and flows: characters placed from like
// definitions may then share one unrolled list.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "content/ed_chara.h"
#include "content/ed_flow.h"

bool SameFlowLists(const std::vector<cEdFlow>& a, const std::vector<cEdFlow>& b);
// A key of a flow list, made of members SameFlowLists compares: lists it
// finds the same have the same key, and unlike lists nearly always
// different keys (a like key is no proof; only the comparison is).
uint64_t FlowListKey(const std::vector<cEdFlow>& flows);

// The unrolled flows of the last few definitions of different flows
// placed, given again to a later definition whose flows are the same (the
// definitions must stay as they are during a placing, from BeginPlacing
// on).  The list each definition took is kept after the placing: the next
// placing gives it again to the same definition when its flows are still
// the same as the list (a list of repeats, unrolled, never is), or, for a
// definition elsewhere (a stage loaded again), to the definition placed in
// the same turn when its flows are the same as the list.  A kept list is
// shared, so a character that changes its flows copies them first.
class cLikeFlows {
 public:
  void BeginPlacing();
  std::shared_ptr<std::vector<cEdFlow>> For(const cEdChara& def);
  // Lets go of the lists of the last placing that were not taken again.
  void EndPlacing();

 private:
  struct cEntry {
    const cEdChara* lpFrom = nullptr;
    uint64_t nKey = 0;  // FlowListKey of its flows
    std::shared_ptr<std::vector<cEdFlow>> lpList;
  };
  using cTaken = std::pair<const cEdChara*, std::shared_ptr<std::vector<cEdFlow>>>;
  std::shared_ptr<std::vector<cEdFlow>> Made(const cEdChara& def);

  static constexpr size_t kKept = 8;
  std::vector<cEntry> m_Entries;  // the one used last first
  std::vector<cTaken> m_Taken;    // this placing's, in the order taken
  std::vector<cTaken> m_Last;     // the last placing's, by definition address
  bool m_bLastInTurn = false;     // m_Last is also in the order taken
};
