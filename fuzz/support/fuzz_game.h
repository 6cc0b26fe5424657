#pragma once
// What every fuzz target shares: a game folder of its own, the start of a
// run that puts back the state a run may have changed, and the inputs made
// of several files.
//
// A target runs one input at a time.  BeginRun empties the game folder and
// resets the program's process-wide state that every reader touches: the
// host file service's caches, message boxes (test mode, answered at once),
// the run report (none) and the debug log (off), the main window's queue and
// the record files' version flags.  A target puts
// back its own data globals after that (fuzz/support/project_state.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The game folder of this process (a host path): a fresh temporary folder
// under TMPDIR, made the game root (not the working directory) at the first
// call, and removed when the process exits.
const std::string& GameDir();

// Starts a run as described above.
void BeginRun();

// Writes a file of the game folder (a host path relative to it, '/'
// separators), making its folders.
void WriteGameFile(const std::string& relative, std::string_view bytes);
void WriteGameFile(const std::string& relative, const uint8_t* data, size_t size);
// Reads one; empty when it is not there.
std::string ReadGameFile(const std::string& relative);

// An input made of several files: the parts between separators.  At most
// `maxParts` parts; the last takes the rest of the input.
constexpr std::string_view kPartSeparator = "\n--part--\n";
std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t maxParts);
std::string JoinParts(const std::vector<std::string>& parts);

// While one lives, a bad index reported (core/checked.h) is a fault: the
// run aborts, naming `target`.  The readers refuse a damaged file (a
// surplus field or string, a count beyond the file) as not loaded; none
// meets a bad index, whose fatal error would close the game.
class BadIndexIsAFault {
 public:
  explicit BadIndexIsAFault(const char* target);
  ~BadIndexIsAFault();
  BadIndexIsAFault(const BadIndexIsAFault&) = delete;
  BadIndexIsAFault& operator=(const BadIndexIsAFault&) = delete;
};

// A digest of every file in the game folder (names and bytes), for the
// regression driver's check that a run does not depend on the runs before.
uint64_t GameFolderDigest();

// The bytes of a program path written by the program's own writer into
// the game folder; empty when it is not there.
std::string ReadProgramFile(const std::string& path);

}  // namespace fuzz
