#include "engine/objects/anim_seq.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace {

// Every table in use, by a hash of its steps; a table no sequencer holds
// any more is forgotten once the pool has grown enough to look.
struct AnimTablePool {
  std::mutex lock;
  std::unordered_map<uint64_t, std::vector<std::weak_ptr<const cAnimSteps>>> tables;
  size_t count = 0;
  size_t sweepAt = 256;
  cAnimSteps scratch;
};

AnimTablePool& TablePool() {
  static AnimTablePool pool;
  return pool;
}

uint64_t HashSteps(const cAnimSteps& steps) {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](int32_t v) {
    h ^= static_cast<uint32_t>(v);
    h *= 1099511628211ull;
  };
  for (const std::vector<cAnimStep>& anime : steps) {
    mix(static_cast<int32_t>(anime.size()));
    for (const cAnimStep& s : anime) {
      mix(s.nFrame);
      mix(s.nTime);
      mix(s.nFlag);
    }
  }
  return h;
}

void SweepTablePool(AnimTablePool& pool) {
  pool.count = 0;
  for (auto it = pool.tables.begin(); it != pool.tables.end();) {
    std::vector<std::weak_ptr<const cAnimSteps>>& same = it->second;
    std::erase_if(same, [](const std::weak_ptr<const cAnimSteps>& w) { return w.expired(); });
    pool.count += same.size();
    it = same.empty() ? pool.tables.erase(it) : std::next(it);
  }
  pool.sweepAt = std::max<size_t>(256, pool.count * 2);
}

}  // namespace

void cAnimSeq::SetTable(const std::vector<std::vector<cAnimStep>>* list) {
  if (list == nullptr) return;
  AnimTablePool& pool = TablePool();
  std::lock_guard<std::mutex> hold(pool.lock);
  cAnimSteps& steps = pool.scratch;
  steps.resize(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const std::vector<cAnimStep>& from = (*list)[i];
    size_t kept = 0;
    while (kept < from.size())
      if (from[kept++].nFrame < 0) break;
    steps[i].assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(kept));
  }
  std::vector<std::weak_ptr<const cAnimSteps>>& same = pool.tables[HashSteps(steps)];
  for (const std::weak_ptr<const cAnimSteps>& w : same) {
    std::shared_ptr<const cAnimSteps> table = w.lock();
    if (table && *table == steps) {
      m_Table.Share(std::move(table));
      return;
    }
  }
  std::shared_ptr<const cAnimSteps> table(new cAnimSteps(steps));
  same.push_back(table);
  m_Table.Share(std::move(table));
  if (++pool.count >= pool.sweepAt) SweepTablePool(pool);
}

const cAnimStep* cAnimSeq::Current() const {
  if (m_nAnime < 0 || static_cast<size_t>(m_nAnime) >= m_Table.size()) return nullptr;
  const std::vector<cAnimStep>& anime = m_Table[static_cast<size_t>(m_nAnime)];
  if (m_nStep < 0 || static_cast<size_t>(m_nStep) >= anime.size()) return nullptr;
  return &anime[static_cast<size_t>(m_nStep)];
}

int32_t cAnimSeq::Start(int32_t n, int32_t force) {
  if (force == 0) {
    const cAnimStep* step = Current();
    if (step != nullptr && step->nFlag != 0) return 0;
  }
  m_nAnime = n;
  m_nStep = 0;
  m_nTick = 0;
  return 1;
}

int32_t cAnimSeq::Change(int32_t n, int32_t force) {
  if (n == m_nAnime) return 1;
  return Start(n, force);
}

int32_t cAnimSeq::Tick() {
  if (m_Table.empty()) return 0;
  const cAnimStep* step = Current();
  if (step == nullptr) return 0;
  ++m_nTick;
  if (m_nTick < step->nTime) return step->nFrame;
  m_nTick = 0;
  const std::vector<cAnimStep>& anime = m_Table[static_cast<size_t>(m_nAnime)];
  if (static_cast<size_t>(m_nStep) + 1 >= anime.size()) return step->nFrame;
  ++m_nStep;
  const cAnimStep& next = anime[static_cast<size_t>(m_nStep)];
  switch (next.nFrame) {
    case kAnimStay:
      if (m_nStep > 0) --m_nStep;
      break;
    case kAnimLoop:
      m_nStep = 0;
      break;
    case kAnimJump:
      if (next.nTime >= 0 && static_cast<size_t>(next.nTime) < m_Table.size() &&
          !m_Table[static_cast<size_t>(next.nTime)].empty())
        Start(next.nTime, 1);
      break;
    default:
      break;
  }
  return GetFrame();
}

int32_t cAnimSeq::GetFrame() const {
  const cAnimStep* step = Current();
  return step != nullptr ? step->nFrame : 0;
}
