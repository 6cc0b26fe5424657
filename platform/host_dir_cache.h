#pragma once
// Inside the host file service: the cache of folder listings.  A listing is
// read once and kept until the service itself changes the folder (the
// service invalidates it) or the folder's identity or modification time on
// disk differs from what was recorded when it was read.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host::detail {

struct DiskName {
  std::string cp932;         // program spelling
  std::string host;          // bytes of the name on disk
  bool isDirectory = false;  // a folder, or a link to one
  bool isLink = false;       // a symbolic link
  bool nameable = true;      // false: a UTF-8 name CP932 cannot spell
};

class Listing {
 public:
  // Names sorted by CP932 bytes, then by disk bytes.
  const std::vector<DiskName>& names() const { return names_; }

  // The name a program component refers to: the exact CP932 spelling when
  // it is on disk, otherwise the first (in the order above) whose folded
  // spelling is equal; nullptr when there is none.
  const DiskName* Find(const std::string& component) const;

  void Assign(std::vector<DiskName> names);

 private:
  std::vector<DiskName> names_;
  std::map<std::string, std::vector<uint32_t>> byFold_;  // folded -> indices
};

class DirCache {
 public:
  // Listing of a host folder, read again when it changed; nullptr when the
  // path is not a readable folder.  The pointer is valid until the next
  // call on the cache.
  const Listing* Get(const std::string& hostDir);
  // The cached listing as it is, without looking at the disk; nullptr when
  // there is none (or it must be read again).
  const Listing* Peek(const std::string& hostDir) const;

  void Invalidate(const std::string& hostDir);
  // The folder and every folder below it.
  void InvalidateTree(const std::string& hostDir);
  void Clear() { entries_.clear(); }

  uint64_t scans() const { return scans_; }

 private:
  struct Entry {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t mtimeSec = 0;
    int64_t mtimeNsec = 0;
    // The folder changed so close to the reading that a later change could
    // carry the same time stamp: read it again at the next use.
    bool racy = false;
    Listing listing;
  };

  std::map<std::string, Entry> entries_;
  uint64_t scans_ = 0;
};

}  // namespace host::detail
