#pragma once
// Input records polled as the game polls them, for the key configuration
// and input script targets.
#include <cstdint>

#include "media/input/input_script.h"

namespace fuzz {

// Polls input record 0 of a fresh g_Input `polls` times from `script` as
// the frame loop does (PollInput, then the history, the run lists, the
// menu repeat and the one-shot buttons), and the fixed and configured polls
// of another record directly.  g_Input and g_KeyConfig are the caller's to
// put back.
void PollScript(const InputScript& script, int64_t polls);

}  // namespace fuzz
