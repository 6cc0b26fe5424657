#pragma once
// One running game per game folder: a lock file in the folder of the
// player's own data, locked (flock) by the running game for its whole life
// and holding its process id (where its user may write it).  A lock dies
// with its process, so a file left behind by a crash never stands in the
// way; two games in two folders run side by side.
#include <cstdint>
#include <string>

namespace instance {

enum class TakeResult : int32_t {
  kTaken,   // this process holds the lock
  kHeld,    // another process holds it
  kNoFile,  // the lock file cannot be opened or made (a folder stands in
            // its place, say): nothing is written
};

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Locks the lock file (a host path) without waiting.  A lock another
  // process holds on what stands there, the file itself or the file a link
  // leads to, gives kHeld.  Otherwise the file is made when missing, and
  // made anew in place of a link, a file with other names, a pipe or a
  // device; when this process takes it (or held it already), its process
  // id is written into the file.  A lock file this user may only read is
  // locked all the same (a lock needs no more than reading): it keeps what
  // it held, and no id is written.  What changes at the name meanwhile
  // (the file gone, a link in its place) is looked at again.
  TakeResult TryTake(const std::string& hostPath);
  // TryTake, again every millisecond for up to `timeoutMs`.
  bool Take(const std::string& hostPath, uint32_t timeoutMs);
  bool Held() const { return fd_ >= 0; }
  // Why the last TryTake gave kNoFile (an errno: EISDIR for a folder in the
  // file's place, EACCES for a folder that cannot be written, ...); 0
  // after any other result.
  int NoFileError() const { return error_; }
  // Lets go of the lock (the file stays).
  void Release();

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Called in TryTake between its look at what stands at the name and its
// opening of the file found there (tests change the name meanwhile); null
// for nothing.
void SetBetweenStepsForTest(void (*hook)());

// The process id a lock file holds (through a link, when one leads to a
// file); 0 when it holds none.
int32_t ReadLockPid(const std::string& hostPath);
int32_t CurrentProcessId();
// The process runs the same program file as this one.
bool ProcessRunsThisProgram(int32_t pid);
// The process has the file at `hostPath` (or the file a link there leads
// to) open; false where that cannot be told (a process of another user).
bool ProcessHoldsFileOpen(int32_t pid, const std::string& hostPath);

enum class Signal : int32_t {
  kTerminate,  // asks the process to close (it saves and ends in order)
  kKill,       // ends it at once
};
enum class SignalResult : int32_t {
  kSent,
  kGone,     // no such process
  kRefused,  // not permitted
};
SignalResult SendSignal(int32_t pid, Signal signal);

}  // namespace instance
