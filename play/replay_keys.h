#pragma once
// The replay save keys of play and of the waiting loops.
#include <cstdint>

// Non-zero when the keys made the window save a replay this frame (the
// caller then ends its frame).  Saving from the keys comes with the menus;
// until then no key asks for it.
int32_t PollReplaySaveKeys();
