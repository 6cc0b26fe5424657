#include "play/step/npc_walk.h"

#include <algorithm>

std::list<cNpc>::iterator FindNpc(std::list<cNpc>& list, const cNpc* npc, int32_t key) {
  return std::find_if(list.begin(), list.end(),
                      [&](const cNpc& n) { return &n == npc && n.m_nKey == key; });
}

bool cNpcWalk::Seen(const cNpc& npc) const {
  const std::pair<const cNpc*, int32_t> id{&npc, npc.m_nKey};
  return std::find(m_Seen.begin(), m_Seen.end(), id) != m_Seen.end();
}

cNpc* cNpcWalk::Next() {
  if (m_bDone) return nullptr;
  auto it = m_List.begin();
  if (m_lpLast != nullptr) {
    // Characters are only appended, so everything after the last one
    // visited is new to the walk; when it has gone, the first one not yet
    // seen follows.
    it = FindNpc(m_List, m_lpLast, m_nLastKey);
    if (it != m_List.end()) {
      ++it;
    } else {
      it = std::find_if(m_List.begin(), m_List.end(), [this](const cNpc& n) { return !Seen(n); });
    }
  }
  if (it == m_List.end()) {
    m_bDone = true;
    m_lpLast = nullptr;
    return nullptr;
  }
  m_lpLast = &*it;
  m_nLastKey = it->m_nKey;
  m_Seen.emplace_back(m_lpLast, m_nLastKey);
  return m_lpLast;
}

bool cNpcWalk::Holds() const {
  return m_lpLast != nullptr && FindNpc(m_List, m_lpLast, m_nLastKey) != m_List.end();
}
