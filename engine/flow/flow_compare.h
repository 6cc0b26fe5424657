#pragma once
// Whether two flow lists hold the same definitions, member by member down
// to their commands' own records and flows: characters placed from like
// definitions may then share one unrolled list.
#include <memory>
#include <vector>

#include "content/ed_chara.h"
#include "content/ed_flow.h"

bool SameFlowLists(const std::vector<cEdFlow>& a, const std::vector<cEdFlow>& b);

// The unrolled flows of the definition placed last, given again to the
// next definition whose flows are the same.
class cLikeFlows {
 public:
  std::shared_ptr<std::vector<cEdFlow>> For(const cEdChara& def);

 private:
  const cEdChara* m_lpFrom = nullptr;
  std::shared_ptr<std::vector<cEdFlow>> m_lpList;
};
