// Held keys and key sequences.  A sequence is matched from its last
// condition back in time: each cursor is an age in frames back from now;
// a step back by k adds k, a step forward subtracts 1 and stops at now.
#include "engine/flow/key_match.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/ed_flow.h"
#include "core/checked.h"
#include "engine/objects/chara.h"
#include "engine/objects/chara_lists.h"
#include "engine/state/game_state.h"
#include "media/input/input.h"

int32_t KeyStateAt(const cEdKeyCond& keys, int32_t i) {
  if (keys.m_KeyStates.empty()) {
    checked_detail::ReportBadIndex('V', i, 0, 1);
    return 0;
  }
  return CheckedAt(keys.m_KeyStates, i);
}

namespace {

const std::vector<INPUTRUN>* RunList(const cInput& input, int32_t entry) {
  const std::vector<std::vector<INPUTRUN>>& lists =
      entry < cInput::kDirStates ? input.m_DirRuns : input.m_ButtonRuns;
  const int32_t i = entry < cInput::kDirStates ? entry : entry - cInput::kDirStates;
  if (i < 0 || static_cast<size_t>(i) >= lists.size()) return nullptr;
  return &lists[static_cast<size_t>(i)];
}

// Left and right exchanged, with the diagonals that contain them.
int32_t Mirror(int32_t entry) {
  switch (entry) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 5:
      return 7;
    case 7:
      return 5;
    case 6:
      return 8;
    case 8:
      return 6;
    default:
      return entry;
  }
}

struct cKeyEval {
  bool holds = false;
  int64_t consumed = 0;
};

// One key condition at `age`: the count of fulfilled entries and the mode
// decide; the time consumed is the smallest (mode 0), largest (mode 1) or
// only (mode 2) remaining time of the fulfilled entries.
cKeyEval EvalKeyCond(const cInput& input, const cEdKeyCond& keys, int64_t age, bool mirror) {
  int32_t needed = 0;
  int32_t fulfilled = 0;
  int64_t least = -1;
  int64_t most = 0;
  for (int32_t i = 0; i < kKeyStates; ++i) {
    const int32_t want = KeyStateAt(keys, i);
    if (want == 0) continue;
    ++needed;
    const int32_t entry = mirror && i < cInput::kDirStates ? Mirror(i) : i;
    bool on = false;
    int64_t remain = 0;
    if (!KeyRunAt(input, entry, age, on, remain)) continue;
    bool ok;
    if (want == 1) {
      ok = on &&
           (keys.m_bAnyHold ? remain >= 1 : remain >= keys.m_wMinHold && remain <= keys.m_wMaxHold);
    } else if (want == 2) {
      ok = !on && remain >= 1;
    } else {
      ok = false;
    }
    if (!ok) continue;
    ++fulfilled;
    if (least < 0 || remain < least) least = remain;
    if (remain > most) most = remain;
  }
  cKeyEval r;
  switch (keys.m_nMode) {
    case 0:
      r.holds = fulfilled == needed;
      r.consumed = least < 0 ? 0 : least;
      break;
    case 1:
      r.holds = fulfilled >= 1;
      r.consumed = most;
      break;
    case 2:
      r.holds = fulfilled == 1;
      r.consumed = most;
      break;
    default:
      break;
  }
  return r;
}

const cInput& HeroInput() {
  const cHero* hero = TheHero();
  return CheckedAt(g_Input, hero != nullptr ? hero->m_nPlayer : 0);
}

}  // namespace

bool KeyRunAt(const cInput& input, int32_t entry, int64_t age, bool& on, int64_t& remain) {
  const std::vector<INPUTRUN>* runs = RunList(input, entry);
  if (runs == nullptr || age < 0) return false;
  int64_t start = 0;
  const size_t count = std::min<size_t>(runs->size(), cInput::kRunCount);
  for (size_t j = 0; j < count; ++j) {
    const INPUTRUN& run = (*runs)[j];
    const int64_t len = run.nFrames;
    if (age < start + len) {
      on = run.bOn != 0;
      remain = len - (age - start);
      return true;
    }
    start += len;
  }
  return false;
}

int32_t FirstHeldDirection(const cInput& input) {
  for (int32_t i = 0; i < cInput::kDirStates; ++i) {
    bool on = false;
    int64_t remain = 0;
    if (KeyRunAt(input, i, 0, on, remain) && on) return i;
  }
  return 0;
}

int32_t cChara::CheckHeldKeys(const cInput& input, const cEdKeyCond& keys) {
  int32_t needed = 0;
  int32_t fulfilled = 0;
  for (int32_t i = 0; i < kKeyStates; ++i) {
    const int32_t want = KeyStateAt(keys, i);
    if (want == 0) continue;
    ++needed;
    bool on = false;
    int64_t remain = 0;
    const bool known = KeyRunAt(input, i, 0, on, remain);
    const bool ok = known && ((want == 1 && on) || (want == 2 && !on));
    if (ok) {
      ++fulfilled;
      if (keys.m_nMode == 1) return 1;
    }
  }
  switch (keys.m_nMode) {
    case 0:
      return fulfilled == needed;
    case 1:
      return 0;
    case 2:
      return fulfilled == 1;
    default:
      return 0;
  }
}

int32_t cChara::MatchKeys(cRunFlow& flow, const std::vector<const cEdKeyCond*>& keys,
                          int32_t interval) {
  if (keys.empty()) return 1;
  const cInput& input = HeroInput();
  const bool facingLeft = m_nDir == 0;
  const auto eval = [&](const cEdKeyCond* k, int64_t age) {
    if (k == nullptr) return cKeyEval{};
    return EvalKeyCond(input, *k, age, k->m_bMirror && facingLeft);
  };
  // Every entry's cursor moves together; one age serves them all.
  int64_t age = 0;
  const int32_t last = static_cast<int32_t>(keys.size()) - 1;
  const cKeyEval now = eval(keys[static_cast<size_t>(last)], 0);
  if (!now.holds) return 0;
  const bool repeat = flow.m_lpFlow != nullptr && flow.m_lpFlow->m_bKeyHold;
  if (repeat && flow.m_bKeyHeldLast) return 1;
  age += now.consumed;
  for (int32_t i = last - 1; i >= 0; --i) {
    const cEdKeyCond* k = keys[static_cast<size_t>(i)];
    const int64_t start = age;
    cKeyEval found = eval(k, start);
    int64_t at = start;
    if (!found.holds) {
      if (interval <= 0) return 0;
      for (int32_t back = 1; back <= interval && !found.holds; ++back) {
        at = start + back;
        found = eval(k, at);
      }
      if (!found.holds) {
        at = start > 0 ? start - 1 : 0;
        found = eval(k, at);
        if (found.holds && !g_lpSceneGame->m_Rules.bRelaxKeys &&
            eval(keys[static_cast<size_t>(i + 1)], at).holds)
          found.holds = false;
      }
    }
    if (!found.holds) return 0;
    age = at + found.consumed;
  }
  return 1;
}
