#pragma once
// Inside the host file service: its shared state and how a program path
// finds its place on the disk.
//
// A path is confined (it must stay inside the game folder) unless it is at
// or below one marked trusted: an absolute path, or a relative one that
// climbs out of the game folder to it.  A confined path is refused
// when its form can name nothing of the game (host_names.h), when it climbs
// out with "..", when it is absolute and does not lie below the game folder,
// and when a symbolic link on its way leads out of the game folder or is a
// link loop (one that never ends, or leads back to a folder above it).  Links
// are checked on the way down for every folder; the last component is
// checked when the operation goes through it (reading or writing what it
// points at), never when it acts on the entry itself (delete, rename,
// replace).  Operations that change the disk check the folder they change
// once more against its real path, so that no cached listing can lead them
// outside.
#include <mutex>
#include <string>

#include "platform/host_dir_cache.h"

namespace host::detail {

// The service is called from the game's one OS thread; the lock keeps it
// sound should anything else ever call it.  Public functions take it once;
// the helpers here expect it held.
std::mutex& ServiceMutex();
DirCache& ServiceCache();

// Where a program path lands on the host.
struct Target {
  std::string host;       // host path (existing name, or the spelling to create)
  std::string parent;     // host folder holding it; empty for a path with no components
  std::string component;  // last component as the program spelt it (CP932)
  bool exists = false;
  bool isDirectory = false;  // a folder, or a link to one
  bool confined = true;      // inside the game folder (false: a trusted host path)
};

enum class Access {
  kRead,    // looks at or reads what the path names, through a last link
  kFollow,  // writes what the path names, through a last link
  kEntry,   // changes the entry itself (create, delete, rename, replace)
};

// Resolves every folder of the path and looks the last component up.  False
// (errno set) when the path is refused, climbs out of the game folder, or a
// folder on the way is missing.
bool Locate(const std::string& path, Access access, Target& t);

std::string Join(const std::string& dir, const std::string& name);

// The test switch PLAYER_FAIL_SYNC of the player run as a program
// (host_faults.h), read from the environment in test mode only: true when
// this durable write of program path `path` is the N-th of that path to
// reach its sync, for the path the switch names or, with "*", any path.
bool SyncFailsForTest(const std::string& path);
// The test switches PLAYER_FAIL_OPEN, PLAYER_FAIL_READ and
// PLAYER_FAIL_READ_MEMORY, each read as PLAYER_FAIL_SYNC is: the errno this
// opening of `path` for reading fails with (ENOENT, EIO, ENOMEM) when it
// is the N-th of that path for one of them; 0 when it goes on.
int OpeningFailsForTest(const std::string& path);

// Refusals met while the lock is held are reported once the outermost public
// call has let go of it (the reporter may well call the service itself).  Every
// public function that locates paths makes one of these before it locks.
// True while a refusal met in the current public call waits to be
// reported (that is, the call's own path, or a path on its way, was refused).
bool RefusalPending();
// Why the last refusal met in the current public call was made ("a link
// loop", ...); null when there was none.
const char* LastRefusal();

class CallScope {
 public:
  CallScope();
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
};

}  // namespace host::detail
