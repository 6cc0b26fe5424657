#include "platform/host_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/host_service.h"
#include "platform/host_sys.h"

namespace host {
namespace {

using detail::Join;

constexpr const char* kPrefix = ".~wr";
constexpr int kNameTries = 100;

std::atomic<uint32_t> gSequence{0};
// Host paths of this process's temporaries still in use.
std::mutex gOpenMutex;
std::set<std::string> gOpen;

void MarkOpen(const std::string& hostPath, bool open) {
  std::lock_guard<std::mutex> lock(gOpenMutex);
  if (open) {
    gOpen.insert(hostPath);
  } else {
    gOpen.erase(hostPath);
  }
}

bool IsOpenHere(const std::string& hostPath) {
  std::lock_guard<std::mutex> lock(gOpenMutex);
  return gOpen.count(hostPath) != 0;
}

std::string TempName(uint32_t sequence, const char* suffix) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%ld.%u%s", kPrefix, static_cast<long>(getpid()), sequence,
                suffix);
  return name;
}

// Reads the digits at name[pos...] up to `end`; false for none or too many.
bool Digits(const std::string& name, size_t& pos, char end, uint64_t& value) {
  const size_t start = pos;
  value = 0;
  while (pos < name.size() && name[pos] >= '0' && name[pos] <= '9' && pos - start < 10) {
    value = value * 10 + static_cast<uint64_t>(name[pos] - '0');
    ++pos;
  }
  return pos > start && pos < name.size() && name[pos] == end;
}

// ".~wr<pid>.<number>.tmp" or ".old"; `pid` gets the process id.
bool ParseTemporary(const std::string& name, uint64_t& pid) {
  if (name.compare(0, 4, kPrefix) != 0) return false;
  size_t pos = 4;
  uint64_t number = 0;
  if (!Digits(name, pos, '.', pid) || !Digits(name, ++pos, '.', number)) return false;
  const std::string suffix = name.substr(pos);
  return suffix == ".tmp" || suffix == ".old";
}

// Files up to this size are compared with what they replace.
constexpr off_t kCompareLimit = 1 << 20;

// True when the file at `a` holds the same bytes as the one at `b` (both
// host paths), both at most kCompareLimit long.  A link at `b` (symbolic,
// or a file with other names) is never the same: it is to be replaced.
bool SameBytes(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || lstat(b.c_str(), &sb) != 0 || sb.st_nlink > 1) return false;
  if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size ||
      sa.st_size > kCompareLimit)
    return false;
  const int fa = open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  const int fb = fa < 0 ? -1 : open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  bool same = fa >= 0 && fb >= 0;
  char ca[8192], cb[8192];
  while (same) {
    const ssize_t na = read(fa, ca, sizeof ca);
    const ssize_t nb = na <= 0 ? na : read(fb, cb, static_cast<size_t>(na));
    if (na == 0 && nb == 0) break;
    same = na > 0 && nb == na && std::memcmp(ca, cb, static_cast<size_t>(na)) == 0;
  }
  if (fa >= 0) close(fa);
  if (fb >= 0) close(fb);
  return same;
}

bool ProcessRuns(uint64_t pid) {
  if (pid == 0 || pid > 0x7FFFFFFF) return false;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

DurableWriter::~DurableWriter() { Abandon(); }

bool DurableWriter::Fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  Abandon();
  errno = error_ == kPathRefused ? EACCES : error_;
  return false;
}

void DurableWriter::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    MarkOpen(temp_, false);
  }
  temp_.clear();
  target_.clear();
  folder_.clear();
}

bool DurableWriter::Open(const std::string& path) {
  Abandon();
  error_ = 0;
  path_ = path;
  detail::CallScope call;
  std::lock_guard<std::mutex> lock(detail::ServiceMutex());
  detail::Target t;
  if (!detail::Locate(path, detail::Access::kEntry, t)) {
    if (detail::RefusalPending()) error_ = kPathRefused;
    return Fail();
  }
  // A link to a folder is replaced as any other link is; a folder is not.
  struct stat st;
  if (t.parent.empty() ||
      (t.isDirectory && (lstat(t.host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)))) {
    errno = EISDIR;
    return Fail();
  }
  for (int tries = 0; tries < kNameTries && fd_ < 0; ++tries) {
    const std::string temp = Join(t.parent, TempName(gSequence++, ".tmp"));
    // A new name of its own: never a link's target, never an existing file.
    fd_ = detail::SysOpen(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd_ >= 0) {
      temp_ = temp;
      MarkOpen(temp_, true);
    } else if (errno != EEXIST) {
      return Fail();
    }
  }
  if (fd_ < 0) return Fail();
  // The new file keeps the old one's permissions (a link's are no file's).
  if (t.exists && lstat(t.host.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    fchmod(fd_, st.st_mode & 0777);
  target_ = t.host;
  folder_ = t.parent;
  detail::ServiceCache().Invalidate(folder_);
  return true;
}

bool DurableWriter::Write(const void* data, size_t size) {
  if (fd_ < 0) {
    if (error_ == 0) error_ = EBADF;
    return false;
  }
  if (!detail::SysWriteAll(fd_, data, size)) return Fail();
  return true;
}

bool DurableWriter::Commit() {
  if (fd_ < 0) {
    if (error_ == 0) error_ = EBADF;
    return false;
  }
  // A file that already holds these bytes stays as it is, unsynced and
  // unrenamed (the window's place saved at every exit, an unchanged
  // setting): the syncs are most of a write's time.
  if (SameBytes(temp_, target_)) {
    Abandon();
    return true;
  }
  if (detail::SyncFailsForTest(path_)) {
    errno = ENOSPC;
    return Fail();
  }
  if (detail::SysFsync(fd_) != 0) return Fail();
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return Fail();

  std::lock_guard<std::mutex> lock(detail::ServiceMutex());
  detail::ServiceCache().Invalidate(folder_);
  // The old file keeps a second name until the folder is synced, so that
  // it can come back should that fail.
  struct stat st;
  const bool hadOld = lstat(target_.c_str(), &st) == 0;
  std::string old;
  if (hadOld) {
    old = Join(folder_, TempName(gSequence++, ".old"));
    MarkOpen(old, true);
    if (link(target_.c_str(), old.c_str()) != 0) {
      MarkOpen(old, false);
      old.clear();
    }
  }
  auto dropOld = [&] {
    if (old.empty()) return;
    unlink(old.c_str());
    MarkOpen(old, false);
  };
  if (detail::SysRename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    dropOld();
    errno = error;
    return Fail();
  }
  MarkOpen(temp_, false);
  temp_.clear();
  if (!detail::SysSyncFolder(folder_.c_str())) {
    error_ = errno != 0 ? errno : EIO;
    if (!old.empty()) {
      rename(old.c_str(), target_.c_str());
      MarkOpen(old, false);
    } else if (!hadOld) {
      unlink(target_.c_str());
    }
    // else: the file system keeps no second names; the new file stays.
    Abandon();
    errno = error_;
    return false;
  }
  dropOld();
  target_.clear();
  folder_.clear();
  return true;
}

bool WriteFileDurably(const std::string& path, const void* data, size_t size, int* error) {
  DurableWriter writer;
  const bool ok = writer.Open(path) && writer.Write(data, size) && writer.Commit();
  if (error != nullptr) *error = writer.Error();
  return ok;
}

bool IsTemporaryName(const std::string& name) {
  uint64_t pid = 0;
  return ParseTemporary(name, pid);
}

int32_t RemoveStaleTemporaries(const std::string& folder) {
  detail::CallScope call;
  std::lock_guard<std::mutex> lock(detail::ServiceMutex());
  detail::Target t;
  if (!detail::Locate(folder, detail::Access::kRead, t) || !t.exists || !t.isDirectory) return 0;
  DIR* dir = opendir(t.host.c_str());
  if (dir == nullptr) return 0;
  const uint64_t self = static_cast<uint64_t>(getpid());
  int32_t removed = 0;
  while (const dirent* e = readdir(dir)) {
    uint64_t pid = 0;
    if (!ParseTemporary(e->d_name, pid)) continue;
    const std::string hostPath = Join(t.host, e->d_name);
    if (pid == self ? IsOpenHere(hostPath) : ProcessRuns(pid)) continue;
    struct stat st;
    if (lstat(hostPath.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (unlinkat(dirfd(dir), e->d_name, 0) == 0) ++removed;
  }
  closedir(dir);
  if (removed > 0) detail::ServiceCache().Invalidate(t.host);
  return removed;
}

}  // namespace host
