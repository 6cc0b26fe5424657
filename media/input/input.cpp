#include "media/input/input.h"

#include <algorithm>
#include <climits>

std::vector<cInput> g_Input(1);

cInput& PlayerInput() {
  if (g_Input.empty()) g_Input.emplace_back();
  return g_Input.front();
}

namespace {

constexpr uint16_t kHorizontal = 1 | 2;
constexpr uint16_t kVertical = 4 | 8;

// The exact direction words of direction-state lists 0 to 8.
constexpr uint16_t kDirStateWords[9] = {0, 1, 2, 4, 8, 5, 9, 6, 10};

int32_t RingIndex(int32_t pos) {
  return ((pos % cInput::kRingSize) + cInput::kRingSize) % cInput::kRingSize;
}

void Record(std::array<INPUTHIST, cInput::kRingSize>& ring, int32_t& pos, int16_t word) {
  pos = RingIndex(pos);
  INPUTHIST& newest = ring[static_cast<size_t>(pos)];
  if (newest.wValue == word) {
    if (newest.nFrames < INT32_MAX) ++newest.nFrames;
    return;
  }
  pos = (pos + 1) % cInput::kRingSize;
  ring[static_cast<size_t>(pos)] = INPUTHIST{word, 1};
}

// One more frame of a repeat counter.  At the top of its range it steps
// back one interval, keeping its place in the beat, rather than wrapping
// to a negative count that would hold the direction back for years.
int32_t NextRepeatCount(int32_t count, int32_t delay, int32_t interval) {
  if (count < INT32_MAX) return count + 1;
  const int64_t back = static_cast<int64_t>(INT32_MAX) + 1 - interval;
  return back >= delay ? static_cast<int32_t>(back) : INT32_MAX;
}

}  // namespace

cInput::cInput() {
  ClearHistory();
  ResetEvents();
}

void cInput::InitButtonMasks() {
  for (size_t i = 0; i < m_wJoyMask.size(); ++i) m_wJoyMask[i] = static_cast<uint16_t>(1u << i);
}

void cInput::SetRepeat(int32_t delay, int32_t interval) {
  m_nRepeatDelay = delay;
  m_nRepeatInterval = interval;
}

int32_t cInput::GetDirNum(uint16_t word) {
  int32_t n = (word & 1) != 0 ? 4 : (word & 2) != 0 ? 6 : 5;
  if ((word & 4) != 0) {
    n -= 3;
  } else if ((word & 8) != 0) {
    n += 3;
  }
  return n;
}

void cInput::ClearDir() {
  m_wDir = 0;
  m_nDirNum = 5;
}

void cInput::ClearButtons() { m_wButton = 0; }

void cInput::ClearHistory() {
  m_DirRing.fill(INPUTHIST{});
  m_ButtonRing.fill(INPUTHIST{});
  m_nRingPos.fill(0);
}

void cInput::RecordHistory() {
  Record(m_DirRing, m_nRingPos[0], m_wDir);
  Record(m_ButtonRing, m_nRingPos[1], m_wButton);
}

int16_t cInput::GetHistory(int32_t ring, int32_t framesBack) const {
  if (ring != 0 && ring != 1) return 0;
  const std::array<INPUTHIST, kRingSize>& r = ring == 0 ? m_DirRing : m_ButtonRing;
  int32_t i = RingIndex(m_nRingPos[static_cast<size_t>(ring)]);
  int64_t remainder = static_cast<int64_t>(framesBack) + 1;
  for (int32_t step = 0; step < kRingSize; ++step) {
    const int64_t frames = r[static_cast<size_t>(i)].nFrames;
    if (remainder > frames) {
      remainder -= frames;
      i = (i + kRingSize - 1) % kRingSize;
    }
  }
  return r[static_cast<size_t>(i)].wValue;
}

void cInput::ResetEvents() {
  m_DirRuns.assign(kDirStates, std::vector<INPUTRUN>(kRunCount));
  m_ButtonRuns.assign(kButtonStates, std::vector<INPUTRUN>(kRunCount));
}

void cInput::PushEvent(std::vector<INPUTRUN>& list, uint16_t word, uint16_t value, bool matchAny) {
  const int32_t on = (matchAny ? (word & value) != 0 : word == value) ? 1 : 0;
  if (list.empty() || list.front().bOn != on) {
    list.insert(list.begin(), INPUTRUN{on, 1});
    if (list.size() > static_cast<size_t>(kRunCount)) list.pop_back();
  } else if (list.front().nFrames < INT32_MAX) {
    ++list.front().nFrames;
  }
}

void cInput::UpdateEvents() {
  const uint16_t dir = static_cast<uint16_t>(m_wDir);
  const uint16_t button = static_cast<uint16_t>(m_wButton);
  const size_t dirLists = std::min<size_t>(m_DirRuns.size(), kDirStates);
  for (size_t i = 0; i < dirLists; ++i) {
    if (i < 9) {
      PushEvent(m_DirRuns[i], dir, kDirStateWords[i], false);
    } else {
      PushEvent(m_DirRuns[i], dir, 15, true);
    }
  }
  const size_t buttonLists = std::min<size_t>(m_ButtonRuns.size(), kButtonStates);
  for (size_t i = 0; i < buttonLists; ++i) {
    if (i == 0) {
      PushEvent(m_ButtonRuns[i], button, 0, false);
    } else {
      PushEvent(m_ButtonRuns[i], button, static_cast<uint16_t>(1u << (i - 1)), true);
    }
  }
}

void cInput::ApplyRepeat() {
  // The trail keeps four bits per frame: only direction bits go in.
  const uint16_t now = static_cast<uint16_t>(m_wDir) & 15;
  m_wDirTrail = static_cast<uint16_t>((m_wDirTrail << 4) | now);
  const uint16_t before = (m_wDirTrail >> 4) & 15;
  // An interval below 1 (never set) repeats every frame after the delay.
  const int32_t interval = std::max(m_nRepeatInterval, 1);
  uint16_t word = static_cast<uint16_t>(m_wDir);
  const auto filter = [&](uint16_t bits, int32_t& counter) {
    if (((before ^ now) & bits) != 0) {
      counter = 0;
      return;
    }
    counter = NextRepeatCount(counter, m_nRepeatDelay, interval);
    if (counter < m_nRepeatDelay || counter % interval != 0) word &= static_cast<uint16_t>(~bits);
  };
  filter(kHorizontal, m_nRepeatH);
  filter(kVertical, m_nRepeatV);
  m_wDir = static_cast<int16_t>(word);
}

void cInput::LatchButtons(uint16_t mask) {
  const uint16_t m = mask == 0 ? 0xFF : mask;
  const bool held = (static_cast<uint16_t>(m_wButton) & m) != 0;
  if (m_bLatch == 0) {
    if (held) m_bLatch = 1;
    return;
  }
  m_wButton = static_cast<int16_t>(static_cast<uint16_t>(m_wButton) & static_cast<uint16_t>(~m));
  if (!held) m_bLatch = 0;
}
