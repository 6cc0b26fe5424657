#include "play/replay_keys.h"

int32_t PollReplaySaveKeys() { return 0; }
