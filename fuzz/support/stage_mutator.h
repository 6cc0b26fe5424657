#pragma once
// A mutator of stage files that works inside the stage's records: the
// stage is read with the program's reader, one to four of its decoded
// values are changed (a number of a record, a command's parameter or kind,
// an entry of a value list, a list's length or order, a variable number of
// a condition or a command's parameter set to a number just outside the
// lists the program names by number) and the stage is
// written again with the program's writer.  The stage loader refuses most
// blind byte changes of a stage file; these reach the engine.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

// Mutates the stage file `stage` in place; false (and `stage` as it was)
// when it is not a stage the reader takes or the writer cannot write it
// again.  Uses the process's game folder for the files it reads and
// writes, and leaves it as it found it.
bool MutateStage(std::string& stage, std::minstd_rand& random);

}  // namespace fuzz
