#pragma once
// Whether two flow lists hold the same definitions, member by member down
// to their commands' own records and flows: characters placed from like
// definitions may then share one unrolled list.
#include <cstdint>
#include <memory>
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
// definitions must stay as they are while this lives).
class cLikeFlows {
 public:
  std::shared_ptr<std::vector<cEdFlow>> For(const cEdChara& def);

 private:
  struct cEntry {
    const cEdChara* lpFrom = nullptr;
    uint64_t nKey = 0;  // FlowListKey of its flows
    std::shared_ptr<std::vector<cEdFlow>> lpList;
  };
  static constexpr size_t kKept = 8;
  std::vector<cEntry> m_Entries;  // the one used last first
};
