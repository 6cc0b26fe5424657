#include "platform/host_files.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "platform/host_dir_cache.h"
#include "platform/host_names.h"
#include "platform/text_codec.h"

namespace host {
namespace {

using detail::DirCache;
using detail::DiskName;
using detail::Listing;

// The service is called from the game's one OS thread; the lock keeps it
// sound should anything else ever call it.  Public functions take it once;
// the helpers here expect it held.
std::mutex gMutex;
std::string gRoot;
bool gRootSet = false;
DirCache gCache;
Stats gStats;

std::string NormalizeHostDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s.empty() ? "/" : s;
}

const std::string& RootLocked() {
  if (!gRootSet) {
    gRoot = NormalizeHostDir(".");
    gRootSet = true;
  }
  return gRoot;
}

std::string Join(const std::string& dir, const std::string& name) {
  return dir == "/" ? dir + name : dir + "/" + name;
}

// Where a program path lands on the host.
struct Target {
  std::string host;     // host path (existing name, or the spelling to create)
  std::string parent;   // host folder holding it; empty for a path with no components
  std::string component;  // last component as the program spelt it (CP932)
  bool exists = false;
  bool isDirectory = false;
};

// Walks the components from `dir`.  The folder holding the last component
// is always checked against the disk.  With `checkEveryFolder` false the
// folders above it are taken from the cache as they are: the check of the
// last folder's full path shows they still lead there, and any failure on
// the way makes the caller walk again checking each folder.
bool Walk(const std::vector<std::string>& parts, std::string dir, bool checkEveryFolder,
          Target& t) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const Listing* listing = checkEveryFolder || last ? nullptr : gCache.Peek(dir);
    if (listing == nullptr) listing = gCache.Get(dir);
    if (listing == nullptr) return false;
    const DiskName* found = listing->Find(parts[i]);
    if (!last) {
      if (found == nullptr || !found->isDirectory) return false;
      dir = Join(dir, found->host);
      continue;
    }
    t.parent = dir;
    t.exists = found != nullptr;
    t.isDirectory = found != nullptr && found->isDirectory;
    t.component = parts[i];
    t.host = Join(dir, found != nullptr ? found->host : detail::Cp932ToDiskName(parts[i]));
  }
  return true;
}

// Resolves every folder of the path and looks the last component up.
// False when the path climbs out of the game folder or a folder on the way
// is missing.
bool Locate(const std::string& path, Target& t) {
  std::vector<std::string> parts;
  bool absolute = false;
  t = Target{};
  if (!detail::SplitProgramPath(path, parts, absolute)) {
    errno = EACCES;
    return false;
  }
  const std::string start = absolute ? std::string("/") : RootLocked();
  if (parts.empty()) {
    struct stat st;
    t.host = start;
    t.exists = stat(start.c_str(), &st) == 0;
    t.isDirectory = t.exists && S_ISDIR(st.st_mode);
    return true;
  }
  if (Walk(parts, start, false, t) || Walk(parts, start, true, t)) return true;
  errno = ENOENT;
  return false;
}

}  // namespace

void SetGameRoot(const std::string& hostDir) {
  std::lock_guard<std::mutex> lock(gMutex);
  gRoot = NormalizeHostDir(hostDir);
  gRootSet = true;
  gCache.Clear();
}

const std::string& GameRoot() {
  std::lock_guard<std::mutex> lock(gMutex);
  return RootLocked();
}

bool ResolveExisting(const std::string& path, std::string& hostPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || !t.exists) return false;
  hostPath = t.host;
  return true;
}

bool ResolveForCreate(const std::string& path, std::string& hostPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || t.parent.empty()) return false;
  hostPath = t.host;
  return true;
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
  std::string m;
  for (const char* c = mode; *c != '\0'; ++c) {
    if (*c != 't') m.push_back(*c);
  }
  const bool creates = m.find_first_of("wa") != std::string::npos;

  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t)) return nullptr;
  if (t.parent.empty() || t.isDirectory) {
    errno = EISDIR;
    return nullptr;
  }
  if (!t.exists && !creates) {
    errno = ENOENT;
    return nullptr;
  }
  std::FILE* f = std::fopen(t.host.c_str(), m.c_str());
  if (f != nullptr && !t.exists) gCache.Invalidate(t.parent);
  return f;
}

bool Exists(const std::string& path) {
  std::string hostPath;
  return ResolveExisting(path, hostPath);
}

bool IsDirectory(const std::string& path) {
  std::string hostPath;
  struct stat st;
  return ResolveExisting(path, hostPath) && stat(hostPath.c_str(), &st) == 0 &&
         S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  std::string hostPath;
  struct stat st;
  return ResolveExisting(path, hostPath) && stat(hostPath.c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

bool CreateDirectory(const std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || t.parent.empty()) return false;
  if (t.exists) {
    errno = EEXIST;
    return false;
  }
  if (mkdir(t.host.c_str(), 0777) != 0) return false;
  gCache.Invalidate(t.parent);
  return true;
}

bool DeleteFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || t.parent.empty() || !t.exists) return false;
  // A link is removed itself, whatever it points at.
  struct stat st;
  if (lstat(t.host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (unlink(t.host.c_str()) != 0) return false;
  gCache.Invalidate(t.parent);
  return true;
}

bool IsSymbolicLink(const std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  struct stat st;
  return Locate(path, t) && t.exists && lstat(t.host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool RemoveDirectory(const std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || t.parent.empty() || !t.exists) return false;
  if (rmdir(t.host.c_str()) != 0) return false;
  gCache.Invalidate(t.parent);
  gCache.InvalidateTree(t.host);
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target a, b;
  if (!Locate(from, a) || a.parent.empty() || !a.exists) return false;
  if (!Locate(to, b) || b.parent.empty()) return false;
  std::string dest = b.host;
  if (b.host == a.host) {
    // The same name in another case: take the new spelling.
    dest = Join(b.parent, detail::Cp932ToDiskName(b.component));
    if (dest == a.host) return true;
  }
  if (std::rename(a.host.c_str(), dest.c_str()) != 0) return false;
  gCache.Invalidate(a.parent);
  gCache.Invalidate(b.parent);
  gCache.InvalidateTree(a.host);
  return true;
}

bool ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  std::lock_guard<std::mutex> lock(gMutex);
  Target t;
  if (!Locate(path, t) || !t.exists) return false;
  const Listing* listing = gCache.Get(t.host);
  if (listing == nullptr) return false;
  entries.clear();
  entries.reserve(listing->names().size());
  for (const DiskName& n : listing->names()) entries.push_back(DirEntry{n.cp932, n.isDirectory});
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

bool GameRootProgramPath(std::string& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  const std::string& root = RootLocked();
  // A backslash inside a host name would read back as a separator.
  if (root.find('\\') != std::string::npos) return false;
  std::string cp932;
  if (!text::Utf8ToCp932Exact(root, cp932)) return false;
  for (char& c : cp932) {
    if (c == '/') c = '\\';  // never a trail byte: those start at 0x40
  }
  path = cp932;
  return true;
}

void InvalidateCache() {
  std::lock_guard<std::mutex> lock(gMutex);
  gCache.Clear();
}

const Stats& GetStats() {
  // Copied here rather than kept up to date on every scan.
  std::lock_guard<std::mutex> lock(gMutex);
  gStats.directoryScans = gCache.scans();
  return gStats;
}

}  // namespace host
