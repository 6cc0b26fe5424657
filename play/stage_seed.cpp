#include "play/stage_seed.h"

#include "core/timer.h"

namespace {

bool g_bFixed = false;
uint32_t g_nFixed = 0;

}  // namespace

void SetStageClock(uint32_t seed) {
  g_bFixed = true;
  g_nFixed = seed;
}

void ClearStageClock() { g_bFixed = false; }

uint32_t StageClock() { return g_bFixed ? g_nFixed : timeGetTime(); }
