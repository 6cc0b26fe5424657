#pragma once
// A character's flow definitions.  Characters placed from like definitions
// hold one list together; a character that changes its list, or a command
// in it, first takes a copy of its own (Own), and its running records are
// then linked to that copy.
#include <cstddef>
#include <memory>
#include <vector>

#include "content/ed_flow.h"

class cCharaFlows {
 public:
  using List = std::vector<cEdFlow>;

  const List& Get() const { return m_lpList ? *m_lpList : Empty(); }
  size_t size() const { return Get().size(); }
  bool empty() const { return Get().empty(); }
  const cEdFlow& operator[](size_t i) const { return Get()[i]; }
  List::const_iterator begin() const { return Get().begin(); }
  List::const_iterator end() const { return Get().end(); }

  // Whether another holder shares the list.
  bool IsShared() const { return m_lpList != nullptr && m_lpList.use_count() > 1; }
  // The list to change: this holder's alone, copied first when shared.
  List& Own() {
    if (m_lpList == nullptr)
      m_lpList = std::make_shared<List>();
    else if (m_lpList.use_count() > 1)
      m_lpList = std::make_shared<List>(*m_lpList);
    return *m_lpList;
  }
  void Share(std::shared_ptr<List> list) { m_lpList = std::move(list); }
  void Set(List list) { m_lpList = std::make_shared<List>(std::move(list)); }
  void clear() { m_lpList.reset(); }

 private:
  static const List& Empty() {
    static const List kEmpty;
    return kEmpty;
  }
  std::shared_ptr<List> m_lpList;
};
