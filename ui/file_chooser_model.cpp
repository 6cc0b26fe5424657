#include "ui/file_chooser.h"

#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "ui/file_patterns.h"
#include "ui/save_name.h"
#include "ui/ui_text.h"

namespace ui {
namespace {

// The longest program path the dialogs hand back, in bytes.
constexpr size_t kSavePathLimit = 259;

// The file `path` names is one in the folder `folder` on the disk, too: no
// link in its place, and no other folder the service maps it to.
bool StaysInFolder(const std::string& folder, const std::string& path) {
  std::string hostFolder, hostFile;
  if (!host::ResolveExisting(folder, hostFolder) || !host::ResolveForCreate(path, hostFile) ||
      host::IsSymbolicLink(path))
    return false;
  while (hostFolder.size() > 1 && hostFolder.back() == '/') hostFolder.pop_back();
  const size_t at = hostFolder.size() + 1;
  return hostFile.size() > at && hostFile.compare(0, hostFolder.size(), hostFolder) == 0 &&
         hostFile[at - 1] == '/' && hostFile.find('/', at) == std::string::npos;
}

}  // namespace

std::vector<std::string> SplitPath(const std::string& path, bool& absolute) {
  std::vector<std::string> parts;
  std::string part;
  absolute = false;
  for (size_t i = 0; i < path.size();) {
    const int32_t n = CharBytes(path, i);
    if (n == 1 && (path[i] == '\\' || path[i] == '/')) {
      if (i == 0) absolute = true;
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += path.substr(i, static_cast<size_t>(n));
    }
    i += static_cast<size_t>(n);
  }
  if (!part.empty()) parts.push_back(part);
  if (!parts.empty() && parts[0].size() >= 2 && parts[0][1] == ':') absolute = true;
  return parts;
}

ChooserModel::ChooserModel(const std::string& folder, std::vector<std::string> patterns, bool save,
                           std::string defaultExtension)
    : patterns_(std::move(patterns)), save_(save), defaultExtension_(std::move(defaultExtension)) {
  bool absolute = false;
  for (const std::string& part : SplitPath(folder, absolute)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!folder_.empty()) folder_.pop_back();
      continue;
    }
    folder_.push_back(part);
  }
  if (absolute) folder_.clear();
  while (!save_ && !folder_.empty() && !host::IsDirectory(FolderPath())) folder_.pop_back();
  Refresh();
}

std::string ChooserModel::Join(const std::vector<std::string>& parts) const {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += '\\';
    out += p;
  }
  return out;
}

std::string ChooserModel::FolderPath() const { return Join(folder_); }

std::string ChooserModel::FolderShown() const {
  std::string hostPath;
  if (host::MappedHostPath(FolderPath(), hostPath)) return text::Utf8ToCp932(hostPath);
  return folder_.empty() ? "." : FolderPath();
}

void ChooserModel::Refresh() {
  entries_.clear();
  if (!save_ && !folder_.empty()) entries_.push_back({ChooserEntry::Kind::kUp, ".."});
  std::vector<host::DirEntry> listing;
  if (!host::ListDirectory(FolderPath(), listing)) return;
  for (const host::DirEntry& e : listing)
    if (!save_ && e.isDirectory) entries_.push_back({ChooserEntry::Kind::kFolder, e.name});
  for (const host::DirEntry& e : listing)
    if (!e.isDirectory && MatchAny(patterns_, e.name))
      entries_.push_back({ChooserEntry::Kind::kFile, e.name});
}

bool ChooserModel::Open(const ChooserEntry& entry) {
  if (save_ || entry.kind == ChooserEntry::Kind::kFile) return false;
  if (entry.kind == ChooserEntry::Kind::kUp) {
    if (!folder_.empty()) folder_.pop_back();
  } else {
    folder_.push_back(entry.name);
  }
  Refresh();
  return true;
}

ChooserModel::Outcome ChooserModel::Resolve(const std::string& typed, std::string& path) {
  path.clear();
  // Saving, a wildcard is a character no file name holds: refused as one.
  if (save_) return ResolveSaveName(typed, path);
  if (typed.empty()) return Outcome::kNothing;
  if (HasWildcard(typed)) {
    patterns_ = SplitPatterns(typed);
    Refresh();
    return Outcome::kNewPatterns;
  }
  bool absolute = false;
  std::vector<std::string> parts = SplitPath(typed, absolute);
  if (absolute) return Outcome::kOutside;
  std::vector<std::string> at = folder_;
  // Every part but the last names a folder on the way.
  std::string last = parts.empty() ? "." : parts.back();
  if (!parts.empty()) parts.pop_back();
  for (const std::string& p : parts) {
    if (p == ".") continue;
    if (p == "..") {
      if (at.empty()) return Outcome::kOutside;
      at.pop_back();
      continue;
    }
    at.push_back(p);
    if (!host::IsDirectory(Join(at))) return Outcome::kNoFolder;
  }
  if (last == "." || last == "..") {
    if (last == "..") {
      if (at.empty()) return Outcome::kOutside;
      at.pop_back();
    }
    folder_ = at;
    Refresh();
    return Outcome::kEnteredFolder;
  }
  std::vector<std::string> full = at;
  full.push_back(last);
  if (host::IsDirectory(Join(full))) {
    folder_ = full;
    Refresh();
    return Outcome::kEnteredFolder;
  }
  path = Join(full);
  return host::IsFile(path) ? Outcome::kChosen : Outcome::kMissing;
}

ChooserModel::Outcome ChooserModel::ResolveSaveName(const std::string& typed, std::string& path) {
  std::string name;
  if (!MakeSaveFileName(typed, defaultExtension_, name)) return Outcome::kBadName;
  const std::string folder = FolderPath();
  if (!folder.empty() && !host::IsDirectory(folder)) return Outcome::kNoFolder;
  std::vector<std::string> full = folder_;
  full.push_back(name);
  const std::string chosen = Join(full);
  if (chosen.size() > kSavePathLimit || host::IsDirectory(chosen) || !StaysInFolder(folder, chosen))
    return Outcome::kBadName;
  path = chosen;
  return host::Exists(path) ? Outcome::kAskOverwrite : Outcome::kChosen;
}

}  // namespace ui
