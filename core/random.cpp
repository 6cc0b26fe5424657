#include "core/random.h"

#include "core/winmsg.h"

void SeedRandom(uint32_t seed) { CurrentContext().nRandState = seed; }

int32_t NextRandom() {
  uint32_t& s = CurrentContext().nRandState;
  s = s * 214013u + 2531011u;
  return static_cast<int32_t>((s >> 16) & 32767u);
}

int32_t RandomRange(int32_t a, int32_t b) {
  if (b < a) {
    int32_t t = a;
    a = b;
    b = t;
  }
  const int32_t r = NextRandom();
  const int32_t span = b - a + 1;  // wraps as a 32-bit int would
  if (span == 0) return a + r;
  return a + r % span;
}
