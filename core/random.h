#pragma once
// The runtime library's random generator, one state per logical thread:
// s = s * 214013 + 2531011, result (s >> 16) & 32767.  A context starts at
// state 1; seeding sets the calling context's state only.
#include <cstdint>

void SeedRandom(uint32_t seed);
int32_t NextRandom();

// An integer in [a, b] (bounds swapped when reversed): a + r mod (b - a + 1),
// with the span computed in 32-bit wrapping arithmetic as the game always
// has, so ranges wider than 32768 values reach only their lowest 32768
// values.  The full 32-bit range, whose span wraps to 0, gives a + r.
int32_t RandomRange(int32_t a, int32_t b);
