#pragma once
// Inside the host file service: how program paths split into components and
// how names compare.  Pure byte work, no disk access.
#include <string>
#include <vector>

namespace host::detail {

// Splits a program path into components, applying "." and ".." as it goes.
// Separators are '/' and 0x5C bytes that are not the trail byte of a
// double-byte character; empty components are skipped.  `absolute` tells
// whether the path began with a separator.  Returns false when ".." would
// climb above the start of a relative path (above "/" an absolute path
// simply stays at "/").  Everything from a NUL byte on is ignored, as a C
// string would end there.
bool SplitProgramPath(const std::string& path, std::vector<std::string>& components,
                      bool& absolute);

// Forms of program path that never name a file of the game, whatever the
// disk holds: a drive name ("C:" first), a network name (two separators
// first, "\\host\share") and control bytes (below 0x20; never part of a
// double-byte character).  Returns what is wrong, or nullptr for a path of
// none of these forms.  Only the part before a NUL byte counts.
const char* RefusedPathForm(const std::string& path);

// Folds a CP932 name for comparison without regard to case: ASCII A-Z and
// full-width Ａ-Ｚ (0x8260-0x8279) become their small forms.  Trail bytes of
// double-byte characters are left alone.
std::string FoldName(const std::string& cp932);

// Program spelling of a name found on disk.  A name that is well-formed
// UTF-8 is converted; any other name is taken as raw CP932 bytes.  Returns
// false when a UTF-8 name has characters CP932 lacks (the spelling then has
// '?' for them and cannot be asked for by a program path).
bool DiskNameToCp932(const std::string& diskName, std::string& cp932);

// Disk spelling of a new name: UTF-8 when the CP932 bytes convert exactly,
// otherwise the raw bytes (so the name still reads back as the same CP932).
std::string Cp932ToDiskName(const std::string& cp932);

}  // namespace host::detail
