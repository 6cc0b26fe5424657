#pragma once
// The replay save keys of play and of the waiting loops: F1 saves the
// replay of the current attempt, F2 that of the attempt before it.
#include <cstdint>

// Nothing during a replay's playback or when the project keeps no replays.
// F1 wins when both keys are held.  A stream with no input yet only beeps
// (sound 3), at most once in 60 calls; otherwise sound 1 and the window is
// asked to save the stream (the file dialog, then the file).  Non-zero when
// a save was asked for this frame (the caller then ends its frame),
// whatever the dialog and the file came to.
int32_t PollReplaySaveKeys();

// The calls left before an empty stream beeps again (0 at start).
extern int32_t g_nReplayKeyCooldown;
