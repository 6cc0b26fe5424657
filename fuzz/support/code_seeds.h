#pragma once
// Seeds of the code-line target: a byte choosing the calculation, then a
// line with every kind of operand, operator, call, prefix and error.
#include "fuzz/support/seed_files.h"

namespace fuzz {

NamedFiles CodeTextSeeds();
// Seeds of the message-text target: texts with every kind of '#' code.
NamedFiles MessageTextSeeds();

}  // namespace fuzz
