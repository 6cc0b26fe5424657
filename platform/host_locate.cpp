// The game folder, trusted host paths, refusals and the walk from a program
// path to the disk.
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "platform/host_files.h"
#include "platform/host_names.h"
#include "platform/host_write.h"
#include "platform/host_service.h"
#include "platform/text_codec.h"

namespace host {
namespace detail {
namespace {

constexpr const char* kOutside = "outside the game folder";
constexpr const char* kLinkOutside = "a link leading outside the game folder";
constexpr const char* kLinkLoop = "a link loop";
// More refusals than a damaged game needs to show what is wrong with it.
constexpr size_t kMaxReportedRefusals = 100;

std::mutex gMutex;
DirCache gCache;

struct Root {
  bool set = false;
  std::string host;                 // absolute, lexically normal, no trailing '/'
  std::string real;                 // with every link resolved
  bool spellable = false;           // CP932 can spell `host`
  std::string program;              // as an absolute program path
  std::vector<std::string> folded;  // its components, CP932, folded
};
Root gRoot;
std::vector<std::vector<std::string>> gTrusted;  // folded components
// Top folders of the game kept elsewhere: the folded name, the host folder.
std::vector<std::pair<std::string, std::string>> gMapped;

// The host folder the top folder `folded` is kept in; null when it is the
// game's own.  Called under gMutex.
const std::string* MappedFolder(const std::string& folded) {
  for (const auto& [name, host] : gMapped)
    if (name == folded) return &host;
  return nullptr;
}

// Refusals: noted under the lock, reported after it.
RefusalReporter gReporter = nullptr;
std::mutex gReportMutex;
std::set<std::string> gReported;
bool gReportedTooMany = false;
thread_local int tScopeDepth = 0;
thread_local bool tReporting = false;
thread_local std::vector<std::pair<std::string, const char*>> tPending;

std::string NormalizeHostPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path.empty() ? "." : path, ec);
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s.empty() ? "/" : s;
}

std::string RealPath(const std::string& hostPath) {
  char* real = realpath(hostPath.c_str(), nullptr);
  if (real == nullptr) return std::string();
  std::string s = real;
  std::free(real);
  return s;
}

std::vector<std::string> FoldAll(std::vector<std::string> parts) {
  for (std::string& p : parts) p = FoldName(p);
  return parts;
}

// Components of an absolute host path as a program spells them.
bool ProgramComponents(const std::string& hostPath, std::vector<std::string>& parts) {
  std::string cp932;
  if (hostPath.find('\\') != std::string::npos || !text::Utf8ToCp932Exact(hostPath, cp932))
    return false;
  bool absolute = false;
  return SplitProgramPath(cp932, parts, absolute);
}

void AssignRoot(const std::string& hostDir) {
  gRoot = Root{};
  gRoot.set = true;
  gRoot.host = NormalizeHostPath(hostDir);
  gRoot.real = RealPath(gRoot.host);
  if (gRoot.real.empty()) gRoot.real = gRoot.host;
  std::vector<std::string> parts;
  gRoot.spellable = ProgramComponents(gRoot.host, parts);
  for (const std::string& p : parts) gRoot.program += "\\" + p;
  gRoot.folded = FoldAll(std::move(parts));
}

const Root& RootInfo() {
  if (!gRoot.set) AssignRoot(".");
  return gRoot;
}

bool StartsWith(const std::vector<std::string>& folded, const std::vector<std::string>& prefix) {
  if (prefix.size() > folded.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (folded[i] != prefix[i]) return false;
  }
  return true;
}

// True when the real path `path` is `top` or lies below it.
bool AtOrBelow(const std::string& path, const std::string& top) {
  if (path.empty() || top.empty()) return false;
  if (top == "/") return true;
  return path.compare(0, top.size(), top) == 0 &&
         (path.size() == top.size() || path[top.size()] == '/');
}

bool InsideRoot(const std::string& realPath) { return AtOrBelow(realPath, RootInfo().real); }

bool Refuse(const std::string& path, const char* why) {
  tPending.emplace_back(path.substr(0, path.find('\0')), why);
  errno = EACCES;
  return false;
}

void ReportPending() {
  std::vector<std::pair<std::string, const char*>> pending;
  pending.swap(tPending);
  if (tReporting) return;  // a refusal met by the reporter itself
  for (const auto& [path, reason] : pending) {
    RefusalReporter reporter = nullptr;
    std::string shown = OneLinePath(path);
    const char* why = reason;
    {
      std::lock_guard<std::mutex> lock(gReportMutex);
      if (gReporter == nullptr || gReportedTooMany || gReported.count(shown) != 0) continue;
      reporter = gReporter;
      if (gReported.size() >= kMaxReportedRefusals) {
        gReportedTooMany = true;
        shown = "...";
        why = "more refused paths are not reported";
      } else {
        gReported.insert(shown);
      }
    }
    tReporting = true;
    reporter(shown, why);
    tReporting = false;
  }
}

enum class WalkResult { kFound, kMissing, kOutside, kLoop };

bool LinkStaysInside(const std::string& hostPath) { return InsideRoot(RealPath(hostPath)); }

// A link met on the way (or as the last component, when the operation goes
// through it) must resolve inside the game folder, and not in a loop: one
// that never ends (the system gives up after 40 links), or one leading back
// to the folder `dir` that holds it or a folder above it, which a walk down
// the tree would follow for ever.
WalkResult CheckLink(const std::string& dir, const std::string& hostPath) {
  errno = 0;
  const std::string real = RealPath(hostPath);
  if (real.empty()) return errno == ELOOP ? WalkResult::kLoop : WalkResult::kOutside;
  if (!InsideRoot(real)) return WalkResult::kOutside;
  return AtOrBelow(RealPath(dir), real) ? WalkResult::kLoop : WalkResult::kFound;
}

// Walks the components from `dir`.  The folder holding the last component
// is always checked against the disk.  With `checkEveryFolder` false the
// folders above it are taken from the cache as they are: the check of the
// last folder's full path shows they still lead there, and any failure on
// the way makes the caller walk again checking each folder.
WalkResult Walk(const std::vector<std::string>& parts, std::string dir, bool checkEveryFolder,
                Access access, Target& t) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const Listing* listing = checkEveryFolder || last ? nullptr : gCache.Peek(dir);
    if (listing == nullptr) listing = gCache.Get(dir);
    if (listing == nullptr) return WalkResult::kMissing;
    const DiskName* found = listing->Find(parts[i]);
    if (found != nullptr && found->isLink && t.confined && (!last || access != Access::kEntry)) {
      const WalkResult link = CheckLink(dir, Join(dir, found->host));
      if (link != WalkResult::kFound) return link;
    }
    if (!last) {
      if (found == nullptr || !found->isDirectory) return WalkResult::kMissing;
      dir = Join(dir, found->host);
      continue;
    }
    t.parent = dir;
    t.exists = found != nullptr;
    t.isDirectory = found != nullptr && found->isDirectory;
    t.component = parts[i];
    t.host = Join(dir, found != nullptr ? found->host : Cp932ToDiskName(parts[i]));
  }
  return WalkResult::kFound;
}

}  // namespace

std::mutex& ServiceMutex() { return gMutex; }
DirCache& ServiceCache() { return gCache; }

std::string Join(const std::string& dir, const std::string& name) {
  return dir == "/" ? dir + name : dir + "/" + name;
}

bool RefusalPending() { return !tPending.empty(); }

const char* LastRefusal() { return tPending.empty() ? nullptr : tPending.back().second; }

CallScope::CallScope() { ++tScopeDepth; }

CallScope::~CallScope() {
  if (--tScopeDepth == 0 && !tPending.empty()) ReportPending();
}

bool Locate(const std::string& path, Access access, Target& t) {
  t = Target{};
  if (const char* why = RefusedPathForm(path)) return Refuse(path, why);
  std::vector<std::string> parts;
  bool absolute = false;
  const Root& root = RootInfo();
  bool climbs = false;
  if (!SplitProgramPath(path, parts, absolute)) {
    // A relative path that climbs out (as MakeRelativePath makes them) may
    // still lead to a trusted path.
    climbs = true;
    if (absolute || !root.spellable ||
        !SplitProgramPath(root.program + "\\" + path, parts, absolute))
      return Refuse(path, kOutside);
  }
  std::string start = root.host;
  if (!absolute && !climbs && !parts.empty()) {
    if (const std::string* host = MappedFolder(FoldName(parts.front()))) {
      parts.erase(parts.begin());
      start = *host;
      t.confined = false;
    }
  }
  if (absolute) {
    const std::vector<std::string> folded = FoldAll(parts);
    if (!climbs && root.spellable && StartsWith(folded, root.folded)) {
      parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(root.folded.size()));
    } else {
      bool trusted = false;
      for (const auto& prefix : gTrusted) trusted = trusted || StartsWith(folded, prefix);
      if (!trusted) return Refuse(path, kOutside);
      start = "/";
      t.confined = false;
    }
  }
  if (parts.empty()) {
    struct stat st;
    t.host = start;
    t.exists = stat(start.c_str(), &st) == 0;
    t.isDirectory = t.exists && S_ISDIR(st.st_mode);
    return true;
  }
  WalkResult r = Walk(parts, start, false, access, t);
  if (r != WalkResult::kFound) r = Walk(parts, start, true, access, t);
  if (r == WalkResult::kOutside) return Refuse(path, kLinkOutside);
  if (r == WalkResult::kLoop) return Refuse(path, kLinkLoop);
  if (r == WalkResult::kMissing) {
    errno = ENOENT;
    return false;
  }
  // What changes the disk checks its folder's real place once more.
  if (t.confined && access != Access::kRead && !LinkStaysInside(t.parent))
    return Refuse(path, kLinkOutside);
  return true;
}

}  // namespace detail

void SetGameRoot(const std::string& hostDir) {
  std::lock_guard<std::mutex> lock(detail::gMutex);
  detail::AssignRoot(hostDir);
  detail::gCache.Clear();
}

const std::string& GameRoot() {
  std::lock_guard<std::mutex> lock(detail::gMutex);
  return detail::RootInfo().host;
}

bool GameRootProgramPath(std::string& path) {
  std::lock_guard<std::mutex> lock(detail::gMutex);
  const std::string& root = detail::RootInfo().host;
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

bool TrustHostPath(const std::string& hostPath, std::string& programPath) {
  const std::string normal = detail::NormalizeHostPath(hostPath);
  std::vector<std::string> parts;
  if (!detail::ProgramComponents(normal, parts)) return false;
  std::string path;
  for (const std::string& p : parts) path += "\\" + p;
  if (path.empty()) path = "\\";
  std::lock_guard<std::mutex> lock(detail::gMutex);
  std::vector<std::string> folded = detail::FoldAll(std::move(parts));
  bool known = false;
  for (const auto& t : detail::gTrusted) known = known || t == folded;
  if (!known) detail::gTrusted.push_back(std::move(folded));
  programPath = path;
  return true;
}

namespace {

// The folded name of a top folder given as one relative component, or
// false when `name` is not such a name.
bool TopFolderKey(const std::string& name, std::string& folded) {
  std::vector<std::string> parts;
  bool absolute = false;
  if (!detail::SplitProgramPath(name, parts, absolute) || absolute || parts.size() != 1)
    return false;
  folded = detail::FoldName(parts.front());
  return true;
}

}  // namespace

bool MapTopFolder(const std::string& name, const std::string& hostDir) {
  std::string folded;
  if (!TopFolderKey(name, folded)) return false;
  std::lock_guard<std::mutex> lock(detail::gMutex);
  const std::string host = detail::NormalizeHostPath(hostDir);
  for (auto& m : detail::gMapped) {
    if (m.first == folded) {
      m.second = host;
      detail::gCache.Clear();
      return true;
    }
  }
  detail::gMapped.emplace_back(folded, host);
  detail::gCache.Clear();
  return true;
}

bool IsTopFolderMapped(const std::string& name) {
  std::string folded;
  if (!TopFolderKey(name, folded)) return false;
  std::lock_guard<std::mutex> lock(detail::gMutex);
  return detail::MappedFolder(folded) != nullptr;
}

bool MappedHostPath(const std::string& path, std::string& hostPath) {
  std::vector<std::string> parts;
  bool absolute = false;
  if (detail::RefusedPathForm(path) != nullptr ||
      !detail::SplitProgramPath(path, parts, absolute) || absolute || parts.empty())
    return false;
  std::string place;
  {
    std::lock_guard<std::mutex> lock(detail::gMutex);
    const std::string* host = detail::MappedFolder(detail::FoldName(parts.front()));
    if (host == nullptr) return false;
    place = *host;
  }
  if (ResolveExisting(path, hostPath)) return true;
  hostPath = place;
  for (size_t i = 1; i < parts.size(); ++i)
    hostPath = detail::Join(hostPath, detail::Cp932ToDiskName(parts[i]));
  return true;
}

void ForgetMappedFolders() {
  std::lock_guard<std::mutex> lock(detail::gMutex);
  detail::gMapped.clear();
  detail::gCache.Clear();
}

void ForgetTrustedPaths() {
  std::lock_guard<std::mutex> lock(detail::gMutex);
  detail::gTrusted.clear();
}

void SetRefusalReporter(RefusalReporter reporter) {
  std::lock_guard<std::mutex> lock(detail::gReportMutex);
  detail::gReporter = reporter;
  detail::gReported.clear();
  detail::gReportedTooMany = false;
}

}  // namespace host
