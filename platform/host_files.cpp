#include "platform/host_files.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/host_names.h"
#include "platform/host_service.h"
#include "platform/host_sys.h"
#include "platform/host_write.h"

namespace host {
namespace {

using detail::Access;
using detail::CallScope;
using detail::Locate;
using detail::Target;

// Public functions make their CallScope first, so that refusals are
// reported after the lock is released.
std::mutex& Mutex() { return detail::ServiceMutex(); }
detail::DirCache& Cache() { return detail::ServiceCache(); }

bool ResolveLocked(const std::string& path, Access access, std::string& hostPath) {
  Target t;
  if (!Locate(path, access, t) || !t.exists) return false;
  hostPath = t.host;
  return true;
}

bool StatExisting(const std::string& path, struct stat& st) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  std::string hostPath;
  return ResolveLocked(path, Access::kRead, hostPath) && stat(hostPath.c_str(), &st) == 0;
}

}  // namespace

bool ResolveExisting(const std::string& path, std::string& hostPath) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  return ResolveLocked(path, Access::kRead, hostPath);
}

bool ResolveForCreate(const std::string& path, std::string& hostPath) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  // What the caller creates there goes through a last link, if any.
  if (!Locate(path, Access::kFollow, t) || t.parent.empty()) return false;
  hostPath = t.host;
  return true;
}

bool ResolveEntry(const std::string& path, std::string& hostPath, int* error) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  int why = 0;
  if (!Locate(path, Access::kEntry, t))
    why = detail::RefusalPending() ? kPathRefused : errno;
  else if (t.parent.empty())
    why = EISDIR;
  if (error != nullptr) *error = why;
  if (why != 0) return false;
  hostPath = t.host;
  return true;
}

bool OpenFileSize(std::FILE* file, uint64_t& bytes) {
  struct stat st {};
  if (file == nullptr || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0)
    return false;
  bytes = static_cast<uint64_t>(st.st_size);
  return true;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  std::string m;
  for (const char* c = mode; *c != '\0'; ++c) {
    if (*c != 't') m.push_back(*c);
  }
  const bool creates = m.find_first_of("wa") != std::string::npos;
  const bool writes = creates || m.find('+') != std::string::npos;

  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  // A write acts on the entry: a link there is replaced, never gone through.
  if (!Locate(path, writes ? Access::kEntry : Access::kRead, t)) return nullptr;
  // For a write, the entry itself tells whether it is a folder or a link.
  if (t.parent.empty() || (t.isDirectory && !writes)) {
    errno = EISDIR;
    return nullptr;
  }
  if (!t.exists && !creates) {
    errno = ENOENT;
    return nullptr;
  }
  if (!writes) {
    if (const int error = detail::OpeningFailsForTest(path)) {
      errno = error;
      return nullptr;
    }
  }
  if (!writes) return detail::SysFopen(t.host.c_str(), m.c_str());
  bool replaced = false;
  std::FILE* f = detail::SysFopenNoFollow(t.host.c_str(), m.c_str(), replaced);
  if (replaced || (f != nullptr && !t.exists)) Cache().Invalidate(t.parent);
  return f;
}

bool Exists(const std::string& path) {
  std::string hostPath;
  return ResolveExisting(path, hostPath);
}

const char* WhyRefused(const std::string& path) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  if (Locate(path, Access::kRead, t)) return nullptr;
  // A refused path fails with EACCES, and its reason is the last noted.
  return errno == EACCES ? detail::LastRefusal() : nullptr;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return StatExisting(path, st) && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat st;
  return StatExisting(path, st) && S_ISREG(st.st_mode);
}

bool FileIdentity::operator<(const FileIdentity& o) const {
  if (device != o.device) return device < o.device;
  if (inode != o.inode) return inode < o.inode;
  if (size != o.size) return size < o.size;
  return modified < o.modified;
}

bool FileIdentity::operator==(const FileIdentity& o) const {
  return device == o.device && inode == o.inode && size == o.size && modified == o.modified;
}

bool IdentifyFile(const std::string& path, FileIdentity& identity) {
  struct stat st {};
  if (!StatExisting(path, st) || !S_ISREG(st.st_mode)) return false;
  identity.device = static_cast<uint64_t>(st.st_dev);
  identity.inode = static_cast<uint64_t>(st.st_ino);
  identity.size = static_cast<int64_t>(st.st_size);
  identity.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

bool CreateDirectory(const std::string& path) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  if (!Locate(path, Access::kEntry, t) || t.parent.empty()) return false;
  if (t.exists) {
    errno = EEXIST;
    return false;
  }
  if (detail::SysMkdir(t.host.c_str(), 0777) != 0) return false;
  Cache().Invalidate(t.parent);
  return true;
}

bool DeleteFile(const std::string& path) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  if (!Locate(path, Access::kEntry, t) || t.parent.empty() || !t.exists) return false;
  // A link is removed itself, whatever it points at.
  struct stat st;
  if (lstat(t.host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (unlink(t.host.c_str()) != 0) return false;
  Cache().Invalidate(t.parent);
  return true;
}

bool IsSymbolicLink(const std::string& path) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  struct stat st;
  return Locate(path, Access::kEntry, t) && t.exists && lstat(t.host.c_str(), &st) == 0 &&
         S_ISLNK(st.st_mode);
}

bool RemoveDirectory(const std::string& path) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  if (!Locate(path, Access::kEntry, t) || t.parent.empty() || !t.exists) return false;
  if (rmdir(t.host.c_str()) != 0) return false;
  Cache().Invalidate(t.parent);
  Cache().InvalidateTree(t.host);
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target a, b;
  if (!Locate(from, Access::kEntry, a) || a.parent.empty() || !a.exists) return false;
  if (!Locate(to, Access::kEntry, b) || b.parent.empty()) return false;
  std::string dest = b.host;
  if (b.host == a.host) {
    // The same name in another case: take the new spelling.
    dest = detail::Join(b.parent, detail::Cp932ToDiskName(b.component));
    if (dest == a.host) return true;
  }
  if (detail::SysRename(a.host.c_str(), dest.c_str()) != 0) return false;
  Cache().Invalidate(a.parent);
  Cache().Invalidate(b.parent);
  Cache().InvalidateTree(a.host);
  return true;
}

bool ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  CallScope call;
  std::lock_guard<std::mutex> lock(Mutex());
  Target t;
  if (!Locate(path, Access::kRead, t) || !t.exists) return false;
  const detail::Listing* listing = Cache().Get(t.host);
  if (listing == nullptr) return false;
  entries.clear();
  entries.reserve(listing->names().size());
  for (const detail::DiskName& n : listing->names())
    entries.push_back(DirEntry{n.cp932, n.isDirectory});
  return true;
}

bool DiskFreeBytes(const std::string& path, uint64_t& bytes) {
  std::string hostPath;
  if (!ResolveExisting(path, hostPath)) return false;
  struct statvfs vfs;
  if (statvfs(hostPath.c_str(), &vfs) != 0) return false;
  bytes = static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
  return true;
}

bool SyncFolder(const std::string& path) {
  CallScope call;
  std::string hostPath;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    Target t;
    if (!Locate(path, Access::kRead, t) || !t.exists || !t.isDirectory) return false;
    hostPath = t.host;
  }
  return detail::SysSyncFolder(hostPath.c_str());
}

void InvalidateCache() {
  std::lock_guard<std::mutex> lock(Mutex());
  Cache().Clear();
}

const Stats& GetStats() {
  // Copied here rather than kept up to date on every scan.
  static Stats stats;
  std::lock_guard<std::mutex> lock(Mutex());
  stats.directoryScans = Cache().scans();
  return stats;
}

}  // namespace host
