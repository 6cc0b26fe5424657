#include "platform/host_dir_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/host_names.h"

namespace host::detail {
namespace {

// More folders than a game has; beyond it the cache starts afresh rather
// than grow without bound.
constexpr size_t kMaxFolders = 4096;

bool IsDirectoryEntry(DIR* dir, const dirent* e) {
  if (e->d_type == DT_DIR) return true;
  if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
  struct stat st;
  return fstatat(dirfd(dir), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

bool IsLinkEntry(DIR* dir, const dirent* e) {
  if (e->d_type != DT_UNKNOWN) return e->d_type == DT_LNK;
  struct stat st;
  return fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

bool ReadFolder(const std::string& hostDir, std::vector<DiskName>& names) {
  DIR* dir = opendir(hostDir.c_str());
  if (dir == nullptr) return false;
  while (const dirent* e = readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    DiskName n;
    n.host = e->d_name;
    n.nameable = DiskNameToCp932(n.host, n.cp932);
    n.isDirectory = IsDirectoryEntry(dir, e);
    n.isLink = IsLinkEntry(dir, e);
    names.push_back(std::move(n));
  }
  closedir(dir);
  return true;
}

// A change made after `now` gets a time stamp of at least `now`.  A folder
// whose time stamp is not older than that could change again unseen.  A
// stamp with no nanoseconds comes from a file system that keeps whole (or
// even double) seconds.
bool IsRacy(const struct stat& st, const timespec& now) {
  if (st.st_mtim.tv_nsec == 0) return st.st_mtim.tv_sec + 2 > now.tv_sec;
  if (st.st_mtim.tv_sec != now.tv_sec) return st.st_mtim.tv_sec > now.tv_sec;
  return st.st_mtim.tv_nsec >= now.tv_nsec;
}

}  // namespace

const DiskName* Listing::Find(const std::string& component) const {
  const auto it = byFold_.find(FoldName(component));
  if (it == byFold_.end()) return nullptr;
  for (uint32_t i : it->second) {
    if (names_[i].cp932 == component) return &names_[i];
  }
  return &names_[it->second.front()];
}

void Listing::Assign(std::vector<DiskName> names) {
  std::sort(names.begin(), names.end(), [](const DiskName& a, const DiskName& b) {
    return a.cp932 != b.cp932 ? a.cp932 < b.cp932 : a.host < b.host;
  });
  names_ = std::move(names);
  byFold_.clear();
  for (uint32_t i = 0; i < names_.size(); ++i) {
    if (names_[i].nameable) byFold_[FoldName(names_[i].cp932)].push_back(i);
  }
}

const Listing* DirCache::Get(const std::string& hostDir) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  struct stat st;
  if (stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    entries_.erase(hostDir);
    return nullptr;
  }
  auto it = entries_.find(hostDir);
  if (it != entries_.end()) {
    const Entry& e = it->second;
    if (!e.racy && e.device == st.st_dev && e.inode == st.st_ino &&
        e.mtimeSec == st.st_mtim.tv_sec && e.mtimeNsec == st.st_mtim.tv_nsec) {
      return &e.listing;
    }
  }

  std::vector<DiskName> names;
  ++scans_;
  if (!ReadFolder(hostDir, names)) {
    entries_.erase(hostDir);
    return nullptr;
  }
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxFolders) entries_.clear();
    it = entries_.emplace(hostDir, Entry{}).first;
  }
  Entry& e = it->second;
  e.device = st.st_dev;
  e.inode = st.st_ino;
  e.mtimeSec = st.st_mtim.tv_sec;
  e.mtimeNsec = st.st_mtim.tv_nsec;
  e.racy = IsRacy(st, now);
  e.listing.Assign(std::move(names));
  return &e.listing;
}

const Listing* DirCache::Peek(const std::string& hostDir) const {
  const auto it = entries_.find(hostDir);
  return it == entries_.end() || it->second.racy ? nullptr : &it->second.listing;
}

void DirCache::Invalidate(const std::string& hostDir) { entries_.erase(hostDir); }

void DirCache::InvalidateTree(const std::string& hostDir) {
  entries_.erase(hostDir);
  const std::string prefix = hostDir == "/" ? hostDir : hostDir + "/";
  auto it = entries_.lower_bound(prefix);
  while (it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0) {
    it = entries_.erase(it);
  }
}

}  // namespace host::detail
