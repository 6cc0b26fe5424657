#pragma once
// The clock a stage's random seed is taken from: the millisecond clock, or
// the start-up seed given to the program, which then stands for it (runs
// that must repeat: the same seed gives the same stages).
#include <cstdint>

// From now on StageClock returns `seed`.
void SetStageClock(uint32_t seed);
// StageClock reads the millisecond clock again.
void ClearStageClock();
uint32_t StageClock();
