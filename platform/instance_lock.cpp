#include "platform/instance_lock.h"

#include <dirent.h>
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

void (*g_betweenSteps)() = nullptr;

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

// The regular file standing at the lock file's name, or the one a symbolic
// link there leads to, opened for reading only (enough for a lock) and
// without waiting; -1 for anything else: nothing, a folder, a pipe, a
// device, a link that leads nowhere or round in a loop.  Nothing but a
// regular file is opened, so that opening has no effect of its own.
int OpenStandingFile(const std::string& hostPath) {
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Locks `fd` without waiting: kTaken (the lock kept on `fd`), else `fd`
// closed and kHeld by another process, or kNoFile with its errno in
// `error`.
TakeResult LockWithoutWaiting(int fd, int& error) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return TakeResult::kTaken;
  const int failure = errno;
  close(fd);
  if (failure == EWOULDBLOCK) return TakeResult::kHeld;
  error = failure;
  return TakeResult::kNoFile;
}

}  // namespace

void SetBetweenStepsForTest(void (*hook)()) { g_betweenSteps = hook; }

InstanceLock::~InstanceLock() { Release(); }

// The lock belongs to whatever stands at its name, and a lock another game
// holds there is honoured, through whatever name it is reached: a file that
// got a second name (a copy of the game folder made of hard links, say) is
// the running game's own lock file still.  What is free there and is not a
// file of its own (a link of any kind, a file with other names, a pipe, a
// device) is replaced by a lock file of this process; what a link led to
// stays as it was, for the id is never written through one.
TakeResult InstanceLock::TryTake(const std::string& hostPath) {
  if (fd_ >= 0) return TakeResult::kTaken;
  error_ = 0;
  // A few times over, should another start change the entry meanwhile.
  for (int attempt = 0; attempt < 4; ++attempt) {
    struct stat st {};
    const bool standing = lstat(hostPath.c_str(), &st) == 0;
    if (standing && S_ISDIR(st.st_mode)) {
      error_ = EISDIR;
      return TakeResult::kNoFile;
    }
    int fd = -1;
    bool writable = true;
    if (standing && S_ISREG(st.st_mode) && st.st_nlink == 1) {
      // A lock file of its own: opened without waiting (here and below),
      // so that a pipe put in its place meanwhile cannot hold the start.
      if (g_betweenSteps != nullptr) g_betweenSteps();
      fd = open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
      if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // One this user may only read is locked all the same: a lock needs
        // no more than reading, only the id cannot be written into it.
        writable = false;
        fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
      }
      if (fd < 0) {
        // Gone, or something else in its place, since it was looked at:
        // looked at again.
        if (errno == ENOENT || errno == ELOOP || errno == EISDIR || errno == ENXIO) continue;
        error_ = errno;
        return TakeResult::kNoFile;
      }
    } else {
      // Anything else is tried first as it stands, and its lock (a lock
      // on a file it leads to) kept until a file of this process is in its
      // place, so that no other start takes what stood there meanwhile.
      int standingFd = OpenStandingFile(hostPath);
      if (standingFd >= 0) {
        const TakeResult r = LockWithoutWaiting(standingFd, error_);
        if (r != TakeResult::kTaken) return r;
      }
      if (standing && unlink(hostPath.c_str()) != 0 && errno != ENOENT) {
        error_ = errno;
        if (standingFd >= 0) close(standingFd);
        return TakeResult::kNoFile;
      }
      fd = open(hostPath.c_str(),
                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
      const int openError = errno;
      if (standingFd >= 0) close(standingFd);
      if (fd < 0 && openError == EEXIST) continue;  // another start made it
      if (fd < 0) {
        error_ = openError;
        return TakeResult::kNoFile;
      }
    }
    // The id is written into the file: never into one that has other names
    // (hard links), nor into anything but a file, should one have taken
    // the place since.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
      close(fd);
      continue;
    }
    const TakeResult r = LockWithoutWaiting(fd, error_);
    if (r != TakeResult::kTaken) return r;
    if (writable) WritePid(fd);
    fd_ = fd;
    return TakeResult::kTaken;
  }
  error_ = EBUSY;
  return TakeResult::kNoFile;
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
  const int fd = OpenStandingFile(hostPath);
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

bool ProcessHoldsFileOpen(int32_t pid, const std::string& hostPath) {
  struct stat file {};
  if (pid <= 0 || stat(hostPath.c_str(), &file) != 0) return false;
  char path[40];
  std::snprintf(path, sizeof path, "/proc/%d/fd", static_cast<int>(pid));
  DIR* fds = opendir(path);
  if (fds == nullptr) return false;
  bool holds = false;
  while (const dirent* entry = readdir(fds)) {
    struct stat st {};
    if (entry->d_name[0] != '.' && fstatat(dirfd(fds), entry->d_name, &st, 0) == 0 &&
        st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
      holds = true;
      break;
    }
  }
  closedir(fds);
  return holds;
}

SignalResult SendSignal(int32_t pid, Signal signal) {
  if (pid <= 0) return SignalResult::kGone;
  const int number = signal == Signal::kKill ? SIGKILL : SIGTERM;
  if (kill(static_cast<pid_t>(pid), number) == 0) return SignalResult::kSent;
  return errno == EPERM ? SignalResult::kRefused : SignalResult::kGone;
}

}  // namespace instance
