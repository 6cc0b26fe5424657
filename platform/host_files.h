#pragma once
// The host file service: the one place where the program's paths (CP932,
// backslash separators, relative to the game folder) meet the disk.
//
// A program path is split on 0x5C bytes that are not the trail byte of a
// double-byte character, and on '/'.  Each component is matched against the
// names on disk without regard to case (ASCII and full-width letters); a
// name on disk may be stored in UTF-8 or as raw CP932 bytes.
//
// Paths stay inside the game folder.  Relative paths are taken against it
// and may not climb above it with ".." (but to a trusted path, below).  An
// absolute path (one beginning
// with a separator, as MakeFullPath makes them) is taken when it lies at or
// below the game folder, and otherwise only when it lies at or below a path
// that the program marked trusted (TrustHostPath): the command line and the
// program's own folders give such paths, data files never.  Drive names
// ("C:"), network names ("\\host\share") and control bytes are refused,
// and so is a symbolic link inside the game folder that leads out of it:
// nothing is read or written through such a link (the link itself may be
// deleted or replaced), nor through a link loop (a link that never ends, or
// one leading back to a folder that holds it).  A refused path fails as a
// missing one does, with errno EACCES, and is reported once through the
// refusal reporter.  Files are written through no link at all (OpenFile,
// the durable writer).
//
// Each folder's listing is cached; every create, delete or rename through
// this service invalidates the folders it touches, and a folder whose
// modification time changed is read again.  A lookup checks the time of the
// folder holding its last component (one stat); the folders above it are
// checked only when that path no longer leads anywhere.  So a name added
// from outside beside an existing one of another case, in a folder above
// the last, is not seen until the cache is dropped.
//
// Files the player keeps are written by the durable writer (host_write.h),
// never by OpenFile.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace host {

// Sets the game folder (a host path, UTF-8).  The default is the working
// directory at the first use of the service.
void SetGameRoot(const std::string& hostDir);
const std::string& GameRoot();

// Marks a host path given by the command line, or naming one of the
// program's own folders, as trusted: from now on the service takes it and
// every path below it.  `hostPath` is UTF-8, relative ones start at the
// working directory; `programPath` gets the absolute program path to use
// for it.  False when CP932 cannot spell the path (nothing is marked).
bool TrustHostPath(const std::string& hostPath, std::string& programPath);
// Keeps a top folder of the game (a CP932 name such as "user_data")
// in the host folder `hostDir` instead: every relative path beginning with
// that folder leads there, and nothing confines it to the game folder.
// False for a name that is not one plain component.
bool MapTopFolder(const std::string& name, const std::string& hostDir);
void ForgetMappedFolders();
// True when MapTopFolder keeps the top folder `name` outside the game.
bool IsTopFolderMapped(const std::string& name);
// Where a relative program path goes when MapTopFolder keeps its top folder
// elsewhere: the host path (UTF-8) of what exists there, else the host
// folder with the rest of the path after it.  False when its top folder
// is the game's own.
bool MappedHostPath(const std::string& path, std::string& hostPath);
// Forgets every trusted path (for tests).
void ForgetTrustedPaths();

// Called for each refused path (control bytes shown as '?') with what is
// wrong with it, once per path; after 100 paths, once more with the path
// "..." and no more.  Installing a reporter starts the count afresh; null
// reports nothing.  The reporter may call the service.
using RefusalReporter = void (*)(const std::string& path, const char* why);
void SetRefusalReporter(RefusalReporter reporter);

// Resolves a program path to the host path of an existing file or folder.
bool ResolveExisting(const std::string& path, std::string& hostPath);
// Resolves a program path for creating it: every folder above it must exist;
// the last component keeps the existing name on disk when there is one, and
// is otherwise spelled in UTF-8 (as raw bytes when the CP932 has no exact
// UTF-8 form, so that it reads back the same).
bool ResolveForCreate(const std::string& path, std::string& hostPath);
// Resolves a program path to the host path of its entry, as ResolveForCreate
// does, but a link in its last component is not followed, wherever it leads
// (outside the game folder, nowhere, round in a loop): the caller acts on
// the entry itself.  False when it cannot be placed, with `error` set to
// the errno, or to kPathRefused (host_write.h) when the path is refused.
bool ResolveEntry(const std::string& path, std::string& hostPath, int* error = nullptr);

// Opens a file with an fopen mode.  Modes with 'w' or 'a' create the file;
// the folder's cache is invalidated.  Writing modes never go through a link,
// wherever it leads: a symbolic link in the file's place, or a file with
// other names (hard links), is replaced by a new file for 'w' and 'a', and
// refused for 'r+', so that what the link leads to stays as it was.  Text
// modes ('t') are binary here: callers that write Windows text files write
// CR LF themselves.  Only a regular file is opened: a folder, pipe, device
// or socket where a file is expected fails as a missing file does, and
// never makes the call wait.
std::FILE* OpenFile(const std::string& path, const char* mode);
// The size in bytes of the regular file `file` is open on; false for
// anything else or when it cannot be told.
bool OpenFileSize(std::FILE* file, uint64_t& bytes);

bool Exists(const std::string& path);
// Why `path` is refused, in the refusal reporter's words ("a link loop",
// "a link leading outside the game folder", ...); null when it is not
// (there, missing, or of any kind).  The refusal is reported as any is.
const char* WhyRefused(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsFile(const std::string& path);
// What tells one file on the disk from every other: every spelling of a
// path that leads to it (another case, "..", ".\\", a link inside the game
// folder, another name of the same file) gives the same identity, and the
// file changed (its size or modification time) gives another.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified = 0;  // nanoseconds
  bool operator<(const FileIdentity& o) const;
  bool operator==(const FileIdentity& o) const;
};
// The identity of the regular file a program path leads to, as OpenFile
// would find it for reading; false when there is none there.
bool IdentifyFile(const std::string& path, FileIdentity& identity);
bool CreateDirectory(const std::string& path);
// Deletes a file, or a symbolic link itself (never what it points at).
bool DeleteFile(const std::string& path);
bool IsSymbolicLink(const std::string& path);
bool RemoveDirectory(const std::string& path);
// Renames or moves, replacing an existing file at `to`.  Renaming a name to
// itself in another case changes its spelling on disk.
bool Rename(const std::string& from, const std::string& to);

struct DirEntry {
  std::string name;  // CP932
  bool isDirectory = false;
};
// Lists a folder, names in CP932, sorted by their bytes; "." and ".." are
// left out.  Returns false when the folder cannot be read.
bool ListDirectory(const std::string& path, std::vector<DirEntry>& entries);

// Free bytes available to the caller on the disk that holds `path`.
bool DiskFreeBytes(const std::string& path, uint64_t& bytes);

// Syncs a folder's entries to the disk (after files or folders were made
// or renamed in it), so that they survive a crash of the system.
bool SyncFolder(const std::string& path);

// Program path of the game folder itself: the game folder as an absolute
// program path ("\home\...\game").  Returns false when the host path has
// characters CP932 cannot hold.
bool GameRootProgramPath(std::string& path);

// Drops every cached folder listing.
void InvalidateCache();

// Statistics for tests and benchmarks.
struct Stats {
  uint64_t directoryScans = 0;
};
const Stats& GetStats();

}  // namespace host
