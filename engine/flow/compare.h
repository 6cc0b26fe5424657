#pragma once
// The comparison that conditions and status operations share, and the
// rounded percentage.
#include <cstdint>

// Operators: 0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <, 6 b = 0 or |a| divisible by
// b, 7 b != 0 and |a| not divisible by b; any other gives 0.  Exact for
// every pair of 32-bit values.
int32_t CompareValues(int32_t a, int32_t b, int32_t op);
// a x b / 100 rounded half away from zero; the product wraps at 32 bits.
int32_t PercentRound(int32_t a, int32_t b);
