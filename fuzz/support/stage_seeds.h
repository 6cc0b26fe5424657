#pragma once
// Seeds of the stage play target, written by the program's own writers:
// the demo's two stages, and small stages that run one command of each
// action kind (a computer character's flow) and of each item kind (an
// item beside the hero), each with and without a part of keys
// (fuzz/support/play_keys.h).
#include <string>

#include "fuzz/support/seed_files.h"

namespace fuzz {

// `richStage` (the rich project's stage file) is among them too.  Empty,
// naming the stage on stderr, when one cannot be written.
NamedFiles StagePlaySeeds(const std::string& richStage);

}  // namespace fuzz
