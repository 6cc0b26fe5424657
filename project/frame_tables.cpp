#include "project/frame_tables.h"

#include "project/database.h"

std::vector<ANIMSTEPLIST> g_AnimeFrameTables;
std::vector<ANIMSTEPLIST> g_EffectFrameTables;

namespace {

// Frames are timed in tenths of a second.
constexpr int32_t kFramesPerTenth = 6;

// Fills `steps` from the frames of entry `index`; `Locks` tells whether a
// frame sets the running lock.
template <class Frame, class Locks>
void BuildSteps(ANIMSTEPLIST& steps, std::vector<Frame>& frames, int32_t index, Locks locks) {
  const int32_t count = static_cast<int32_t>(frames.size());
  steps.assign(frames.size() + 1, ANIMSTEP{});
  bool locked = false;
  for (int32_t k = 0; k < count; ++k) {
    const Frame& frame = CheckedAt(frames, k);
    ANIMSTEP& step = CheckedAt(steps, k);
    step.nPicture = frame.m_nPicture;
    if (index == 0) {
      step.nDuration = 0;
      step.bLock = 1;
    } else {
      step.nDuration = frame.m_nDuration * kFramesPerTenth;
      if (locks(frame)) locked = true;
      step.bLock = locked ? 1 : 0;
    }
  }
  CheckedAt(steps, count) =
      index == 0 ? ANIMSTEP{kAnimStepLoop, 0, 1} : ANIMSTEP{kAnimStepEnd, 0, 0};
}

template <class Entry, class Locks>
void BuildTables(std::vector<ANIMSTEPLIST>& tables, std::vector<Entry>& entries, Locks locks) {
  tables.clear();
  tables.resize(entries.size());
  const int32_t count = static_cast<int32_t>(entries.size());
  for (int32_t i = 0; i < count; ++i)
    BuildSteps(CheckedAt(tables, i), CheckedAt(entries, i).m_Frames, i, locks);
}

}  // namespace

void BuildAnimeFrameTables(std::vector<ANIMSTEPLIST>& tables) {
  BuildTables(tables, g_Database.m_Anime, [](const cDbAnimeFrame& f) { return f.m_bLock != 0; });
}

void BuildEffectFrameTables(std::vector<ANIMSTEPLIST>& tables) {
  BuildTables(tables, g_Database.m_Effect, [](const cDbEffectFrame&) { return false; });
}
