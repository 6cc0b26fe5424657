#pragma once
// What the database records share.
#include <cstdint>

#include "core/record_file.h"

// Several entries carry an extra value that nothing reads.  Files before
// version 153 held something else at its place, which is dropped once the
// entry has been read.
inline void ResetOldExtraValue(int32_t& extra) {
  if (nFileVersion < 153) extra = 0;
}
