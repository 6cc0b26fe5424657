#include "play/step/npc_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace {

std::list<cNpc>::iterator Key(std::list<cNpc>& list, int32_t key) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->m_nKey == key) return it;
  return list.end();
}

void Add(std::list<cNpc>& list, int32_t key) {
  list.emplace_back();
  list.back().m_nKey = key;
}

// Visiting key `at` erases the keys in `erase` and appends those in `add`.
struct Change {
  int32_t at;
  std::vector<int32_t> erase;
  std::vector<int32_t> add;
};

TEST(NpcWalk, VisitsEachCharacterStillThereOnceInListOrder) {
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::vector<int32_t> want;
  };
  const Case cases[] = {
      {"nothing changes", {}, {1, 2, 3, 4}},
      {"the visited one goes", {{2, {2}, {}}}, {1, 2, 3, 4}},
      {"the next one goes", {{2, {3}, {}}}, {1, 2, 4}},
      {"all before and the visited go", {{3, {1, 2, 3}, {}}}, {1, 2, 3, 4}},
      {"the last one goes with the visited", {{3, {3, 4}, {}}}, {1, 2, 3}},
      {"a new one comes", {{1, {}, {5}}}, {1, 2, 3, 4, 5}},
      {"the visited goes and a new one comes", {{4, {4}, {5}}}, {1, 2, 3, 4, 5}},
      {"everything goes", {{1, {1, 2, 3, 4}, {}}}, {1}},
  };
  for (const Case& c : cases) {
    std::list<cNpc> list;
    for (int32_t k = 1; k <= 4; ++k) Add(list, k);
    cNpcWalk walk(list);
    std::vector<int32_t> seen;
    while (cNpc* npc = walk.Next()) {
      const int32_t key = npc->m_nKey;
      seen.push_back(key);
      EXPECT_TRUE(walk.Holds()) << c.what;
      for (const Change& ch : c.changes) {
        if (ch.at != key) continue;
        for (int32_t k : ch.erase) list.erase(Key(list, k));
        for (int32_t k : ch.add) Add(list, k);
        const bool gone = std::find(ch.erase.begin(), ch.erase.end(), key) != ch.erase.end();
        EXPECT_EQ(walk.Holds(), !gone) << c.what;
      }
    }
    EXPECT_EQ(seen, c.want) << c.what;
    EXPECT_EQ(walk.Next(), nullptr) << c.what;
  }
}

}  // namespace
