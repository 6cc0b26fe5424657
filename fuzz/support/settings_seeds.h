#pragma once
// Seeds of the settings texts: System.ini files of every form the reader
// meets (CR LF lines, comments, long keys and values, NUL, Exit), alone or
// after a list of renamed start-up options.
#include "fuzz/support/seed_files.h"

namespace fuzz {

NamedFiles SystemIniSeeds();

}  // namespace fuzz
