#pragma once
// Step lists for the animation sequencer, built once at start-up from the
// Anime and Effect databases: one list per database entry, same index.
#include <cstdint>
#include <vector>

#include "core/checked.h"

// One step: the picture to show (or a special value), how many frames
// (1/60 s) the step lasts, and whether another animation may not start
// while it is current unless forced.
struct ANIMSTEP {
  int32_t nPicture = 0;
  int32_t nDuration = 0;
  int32_t bLock = 0;
};

// Special pictures of a step.
enum : int32_t {
  kAnimStepBack = -1,  // one step back and stay
  kAnimStepLoop = -2,  // back to step 0
  kAnimStepJump = -3,  // start the animation numbered by the step's duration
  kAnimStepEnd = -4,   // the animation is over: its owner drops it
};

using ANIMSTEPLIST = std::vector<ANIMSTEP>;

template <>
struct OriginalSizeOf<ANIMSTEPLIST, void> {
  static constexpr int32_t value = 16;
};

extern std::vector<ANIMSTEPLIST> g_AnimeFrameTables;
extern std::vector<ANIMSTEPLIST> g_EffectFrameTables;

// One step per frame of each animation (duration x 6 frames), then the end.
// Every step from the first frame with its lock flag set is locked.  Entry 0
// (none) instead runs through its frames without pausing, locked, and loops.
void BuildAnimeFrameTables(std::vector<ANIMSTEPLIST>& tables);
// The same over the effects, whose frames have no lock flag.
void BuildEffectFrameTables(std::vector<ANIMSTEPLIST>& tables);
