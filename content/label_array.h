#pragma once
// Label arrays: the words that name the values of an enumerated field.
// Value i has label i; the entry after the last value is the empty string.
#include <cstddef>
#include <cstdint>

// True when every entry before the last is a non-empty text and the last is
// the empty string.  `emptyFirst` allows a list whose value 0 has no label.
// Used in static_asserts, so that a missing or extra label is a build error
// rather than a misplaced end.  A null entry is one too: reading through it
// is not a constant expression.  (The pointers are not compared with null:
// under the sanitizers the compiler cannot tell at compile time that the
// arrays behind "..."_sj texts do not sit at address 0.)
template <size_t N>
consteval bool IsLabelList(const char* const (&labels)[N], bool emptyFirst = false) {
  for (size_t i = 0; i + 1 < N; ++i) {
    if (labels[i][0] == '\0' && !(emptyFirst && i == 0)) return false;
  }
  return labels[N - 1][0] == '\0';
}

// The number of values of a label array (its length less the end).
template <size_t N>
constexpr int32_t LabelCount(const char* const (&)[N]) {
  return static_cast<int32_t>(N) - 1;
}
