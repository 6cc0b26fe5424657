#pragma once
// The durable writer of the host file service: how every file the player
// keeps (options, save slots, rankings, replays, settings, the first-run
// copy of the default data) reaches the disk.  A file is either all there
// with its new bytes or as it was, whatever fails and whenever the process
// or the system stops.
//
// The bytes go to a temporary file in the target's folder; each write is
// checked, the file is synced to the disk and closed, renamed over the old
// file, and the folder is synced.  When any step fails, the temporary is
// removed, the old file (or its absence) stays, and the writer reports the
// failure with the errno of the first failed step.  A file replaced keeps
// the permissions of the old one; a file that already holds exactly the
// new bytes (up to a megabyte) is left as it is, with nothing synced.  A
// link in the file's place (symbolic, or a file with other names) is
// replaced by the new file, never written through: the temporary is a new
// name (O_EXCL, O_NOFOLLOW) and the rename replaces the entry itself, so
// what the link leads to stays as it was.
//
// Temporaries are named ".~wr<process id>.<number>.tmp" (and ".old" for the
// old file's second name held while the folder is synced); a crash leaves
// them behind, and RemoveStaleTemporaries removes them at the next start.
#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// DurableWriter::Error() of a path the service refused (a drive name, a
// path leading outside the game folder...): its own report line says why.
constexpr int kPathRefused = -1;

class DurableWriter {
 public:
  DurableWriter() = default;
  // Without a successful Commit the temporary goes and the old file stays.
  ~DurableWriter();
  DurableWriter(const DurableWriter&) = delete;
  DurableWriter& operator=(const DurableWriter&) = delete;

  // Starts writing the file at program path `path`: its folder must exist
  // and it must not be a folder.  False (Error() set) when the temporary
  // cannot be made.
  bool Open(const std::string& path);
  // Appends bytes; false once any write failed.
  bool Write(const void* data, size_t size);
  // Puts the file in place.  False when it was not (the old file stays).
  bool Commit();
  // Drops what was written; the old file stays.
  void Abandon();

  // errno of the first failure, or kPathRefused; 0 while none.
  int Error() const { return error_; }

 private:
  bool Fail();

  int fd_ = -1;
  int error_ = 0;
  std::string path_;    // program path of the file
  std::string temp_;    // host path of the temporary
  std::string target_;  // host path of the file
  std::string folder_;  // host path of the folder holding both
};

// Writes a whole file durably; false on failure, with its errno in `error`
// when given.
bool WriteFileDurably(const std::string& path, const void* data, size_t size, int* error = nullptr);
inline bool WriteFileDurably(const std::string& path, const std::string& bytes,
                             int* error = nullptr) {
  return WriteFileDurably(path, bytes.data(), bytes.size(), error);
}

// Why a file could not be written, told by the errno of its failure, in
// words for a report line: "is a folder", "no space left on the disk",
// "permission denied", ...  (the system's own words for the rare ones).
std::string WriteErrorText(int error);

// A path as a report line shows it: each control byte as '?', so that none
// starts a line of its own.
std::string OneLinePath(std::string path);

// Removes the temporaries that a writer stopped by a crash left in the
// folder at program path `folder` (not below it).  A temporary of a process
// that still runs, or of a write of this process still open, stays.
// Returns how many were removed.
int32_t RemoveStaleTemporaries(const std::string& folder);

// True for a name the durable writer gives its temporaries.
bool IsTemporaryName(const std::string& name);

}  // namespace host
