#include "engine/objects/anim_seq.h"

#include <cstddef>

void cAnimSeq::SetTable(const std::vector<std::vector<cAnimStep>>* list) {
  if (list == nullptr) return;
  m_Table.clear();
  for (const std::vector<cAnimStep>& steps : *list) {
    std::vector<cAnimStep> anime;
    for (const cAnimStep& step : steps) {
      anime.push_back(step);
      if (step.nFrame < 0) break;
    }
    m_Table.push_back(std::move(anime));
  }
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
