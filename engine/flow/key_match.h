#pragma once
// Reading key conditions against the input history.
#include <cstdint>

#include "content/ed_flow.h"

class cInput;

constexpr int32_t kKeyStates = 19;  // ten direction entries, then nine button entries
static_assert(static_cast<size_t>(kKeyStates) == kKeyCondStates);

// Required state of entry i (0 ignore, 1 on, 2 off).  A missing entry is
// reported as a bad index and reads as entry 0; an empty list reads 0.
int32_t KeyStateAt(const cEdKeyCond& keys, int32_t i);
// The run of entry i (0 to 18) `age` frames back from now: whether it is
// on, and how many of its frames lie at or before that moment.  False when
// the history does not reach back that far.
bool KeyRunAt(const cInput& input, int32_t entry, int64_t age, bool& on, int64_t& remain);
// The first direction entry 0 to 9 held now, else 0.
int32_t FirstHeldDirection(const cInput& input);
