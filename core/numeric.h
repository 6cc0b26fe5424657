#pragma once
// Arithmetic as the 32-bit x86 program did it, without undefined behaviour.
#include <cstdint>

// A double to int32 as the x86 conversion does it: toward zero; NaN or a
// value out of range gives INT32_MIN.
inline int32_t DoubleToInt32(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Whether a 64-bit value can be held in an int32.
inline bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Division and remainder that never trap: INT32_MIN / -1 wraps to INT32_MIN
// and INT32_MIN % -1 is 0; a division by zero gives 0.
inline int32_t DivInt32(int32_t a, int32_t b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
  return a / b;
}
inline int32_t ModInt32(int32_t a, int32_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

// Takes a stored value to the nearest end of [lo, hi] (a loader keeping a
// damaged file's value in its range).
template <class T>
void KeepValueIn(T& value, int32_t lo, int32_t hi) {
  const int64_t v = value;
  value = static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}
