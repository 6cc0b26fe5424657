#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace instance {

namespace {

void SleepOneMillisecond() {
  timespec t{0, 1000000};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// The id goes into the locked file itself, in place: the lock belongs to
// the file as it is, so the file may not be replaced, and what it says only
// counts while its writer holds the lock.
void WritePid(int fd) {
  char text[24];
  const int length = std::snprintf(text, sizeof text, "%d\n", static_cast<int>(getpid()));
  if (ftruncate(fd, 0) != 0) return;
  if (pwrite(fd, text, static_cast<size_t>(length), 0) != length) return;
}

// What stands in the lock file's place and is not a file of its own (a
// link, a file with other names, a pipe, a device) is removed, so that a
// lock file is made there: the lock is never taken through it, and the game
// is not left without one.  A folder stays.
void RemoveForeignEntry(const std::string& hostPath) {
  struct stat st {};
  if (lstat(hostPath.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  if (S_ISREG(st.st_mode) && st.st_nlink == 1) return;
  unlink(hostPath.c_str());
}

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

TakeResult InstanceLock::TryTake(const std::string& hostPath) {
  if (fd_ >= 0) return TakeResult::kTaken;
  RemoveForeignEntry(hostPath);
  // Opened without waiting (here and below), so that a pipe put in the
  // file's place cannot hold the start.
  const int fd =
      open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return TakeResult::kNoFile;
  // The id is written into the file: never into one that has other names
  // (hard links), nor into anything but a file, should one have taken the
  // place since.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
    close(fd);
    return TakeResult::kNoFile;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? TakeResult::kHeld : TakeResult::kNoFile;
  }
  WritePid(fd);
  fd_ = fd;
  return TakeResult::kTaken;
}

bool InstanceLock::Take(const std::string& hostPath, uint32_t timeoutMs) {
  for (uint32_t waited = 0;; ++waited) {
    if (TryTake(hostPath) == TakeResult::kTaken) return true;
    if (waited >= timeoutMs) return false;
    SleepOneMillisecond();
  }
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the only descriptor lets go of the lock
  fd_ = -1;
}

int32_t ReadLockPid(const std::string& hostPath) {
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return 0;
  char text[16] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  close(fd);
  if (n <= 0) return 0;
  int64_t pid = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    pid = pid * 10 + (text[i] - '0');
    if (pid > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(pid);
}

int32_t CurrentProcessId() { return static_cast<int32_t>(getpid()); }

bool ProcessRunsThisProgram(int32_t pid) {
  if (pid <= 0) return false;
  char path[40];
  std::snprintf(path, sizeof path, "/proc/%d/exe", static_cast<int>(pid));
  struct stat self {};
  struct stat other {};
  if (stat("/proc/self/exe", &self) != 0 || stat(path, &other) != 0) return false;
  return self.st_dev == other.st_dev && self.st_ino == other.st_ino;
}

SignalResult SendSignal(int32_t pid, Signal signal) {
  if (pid <= 0) return SignalResult::kGone;
  const int number = signal == Signal::kKill ? SIGKILL : SIGTERM;
  if (kill(static_cast<pid_t>(pid), number) == 0) return SignalResult::kSent;
  return errno == EPERM ? SignalResult::kRefused : SignalResult::kGone;
}

}  // namespace instance
