#include "platform/host_sys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/host_faults.h"

namespace host {
namespace {

struct Switch {
  std::atomic<uint32_t> calls{0};
  std::atomic<uint32_t> failAt{0};  // 0: off
  std::atomic<int> error{0};
  std::atomic<bool> fired{false};
};

Switch gSwitches[kFaultOpCount];
std::atomic<bool> gBoxesFail{false};

Switch& Of(FaultOp op) { return gSwitches[static_cast<int>(op)]; }

// Counts the call; true (errno set) when this is the one to fail.
bool Fails(FaultOp op) {
  Switch& s = Of(op);
  const uint32_t n = s.calls.fetch_add(1) + 1;
  const uint32_t at = s.failAt.load();
  if (at == 0 || n != at) return false;
  s.fired = true;
  errno = s.error.load();
  return true;
}

}  // namespace

void FailNthCall(FaultOp op, uint32_t k, int error) {
  Switch& s = Of(op);
  s.calls = 0;
  s.error = error;
  s.fired = false;
  s.failAt = k;
}

void ClearFaults() {
  for (Switch& s : gSwitches) {
    s.failAt = 0;
    s.calls = 0;
    s.fired = false;
  }
  gBoxesFail = false;
}

void FailMessageBoxes(bool on) { gBoxesFail = on; }

bool MessageBoxesFail() { return gBoxesFail.load(); }

uint32_t FaultCallCount(FaultOp op) { return Of(op).calls.load(); }

bool FaultFired(FaultOp op) { return Of(op).fired.load(); }

namespace detail {

namespace {

int OpenRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The open flags and the fdopen mode of an fopen `mode`; false (errno
// EINVAL) for none.  `truncate`: "w" cuts the file as it opens it.
bool FlagsOfMode(const char* mode, bool truncate, int& flags, std::string& fdMode) {
  switch (mode[0]) {
    case 'r': flags = O_RDONLY; break;
    case 'w': flags = O_WRONLY | O_CREAT | (truncate ? O_TRUNC : 0); break;
    case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: errno = EINVAL; return false;
  }
  for (const char* c = mode; *c != '\0'; ++c) {
    if (*c == '+') flags = (flags & ~O_ACCMODE) | O_RDWR;
    if (*c == 'x') flags |= O_EXCL;
    if (*c != 'x' && *c != 'e') fdMode.push_back(*c);
  }
  return true;
}

}  // namespace

int SysOpen(const char* path, int flags, mode_t mode) {
  if (Fails(FaultOp::kOpen)) return -1;
  return OpenRetrying(path, flags, mode);
}

std::FILE* SysFopen(const char* path, const char* mode) {
  if (Fails(FaultOp::kOpen)) return nullptr;
  int flags = 0;
  std::string fdMode;
  if (!FlagsOfMode(mode, true, flags, fdMode)) return nullptr;
  // Looked at before it is opened: a device, pipe or socket is never
  // opened (opening some of them does something).  A name that is not
  // there yet goes on to the open, which creates it or says why not.
  struct stat st {};
  if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
    return nullptr;
  }
  // Opened without waiting, so that a pipe put in its place meanwhile never
  // holds the program in open(); whatever it is, only a regular file is
  // kept.
  const int fd = OpenRetrying(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  st = {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
    close(fd);
    errno = error;
    return nullptr;
  }
  std::FILE* f = fdopen(fd, fdMode.c_str());
  if (f == nullptr) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return f;
}

bool SysWriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    if (Fails(FaultOp::kWrite)) {
      // A short write: half the bytes reach the file, then the failure.
      const int injected = errno;
      if (size / 2 > 0 && write(fd, p, size / 2) < 0) {
        // the failure stays the injected one
      }
      errno = injected;
      return false;
    }
    const ssize_t n = write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

int SysFsync(int fd) {
  if (Fails(FaultOp::kSync)) return -1;
  return fsync(fd);
}

int SysRename(const char* from, const char* to) {
  if (Fails(FaultOp::kRename)) return -1;
  return rename(from, to);
}

int SysMkdir(const char* path, mode_t mode) {
  if (Fails(FaultOp::kMkdir)) return -1;
  return mkdir(path, mode);
}

bool SysSyncFolder(const char* path) {
  const int fd = SysOpen(path, O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) return false;
  const bool ok = SysFsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return ok;
}

namespace {

// A write through this entry would change another file: a symbolic link,
// or a file that has other names.
bool IsLinked(const struct stat& st) {
  return S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1);
}

}  // namespace

std::FILE* SysFopenNoFollow(const char* path, const char* mode, bool& replaced) {
  replaced = false;
  if (Fails(FaultOp::kOpen)) return nullptr;
  // "w" cuts the file after the open, once it is known to be a file of
  // its own.
  int flags = 0;
  std::string fdMode;
  if (!FlagsOfMode(mode, false, flags, fdMode)) return nullptr;
  const bool creates = mode[0] != 'r';
  struct stat st {};
  if (lstat(path, &st) == 0) {
    if (IsLinked(st)) {
      if (!creates) {
        errno = ELOOP;
        return nullptr;
      }
      if (unlink(path) != 0) return nullptr;
      replaced = true;
      // Whatever takes the name in the meantime is not opened either.
      flags |= O_EXCL;
    } else if (!S_ISREG(st.st_mode)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
      return nullptr;
    }
  } else if (errno != ENOENT) {
    return nullptr;
  }
  const int fd = OpenRetrying(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  int error = 0;
  if (fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode) || IsLinked(st)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? ELOOP : ENOENT;
  } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
             (mode[0] == 'w' && ftruncate(fd, 0) != 0)) {
    error = errno;
  }
  std::FILE* f = error == 0 ? fdopen(fd, fdMode.c_str()) : nullptr;
  if (f == nullptr) {
    if (error == 0) error = errno;
    close(fd);
    errno = error;
  }
  return f;
}

}  // namespace detail
}  // namespace host
