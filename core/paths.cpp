#include "core/paths.h"

#include <cstdio>

#include "platform/host_files.h"
#include "platform/text_codec.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Calls fn(index) for every real separator, walking double-byte characters.
template <class Fn>
void ForEachSeparator(const std::string& path, Fn fn) {
  for (size_t i = 0; i < path.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if (text::IsLeadByte(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (IsSeparator(path[i])) fn(i);
  }
}

// Position of the dot that starts the extension, or npos.
size_t FindExtensionDot(const std::string& path) {
  const size_t sep = FindLastSeparator(path);
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return dot;
  if (sep != std::string::npos && dot < sep) return std::string::npos;
  return dot;
}

std::string FoldAscii(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string JoinComponents(const std::vector<std::string>& parts, size_t from) {
  std::string out;
  for (size_t i = from; i < parts.size(); ++i) {
    if (!out.empty()) out += '\\';
    out += parts[i];
  }
  return out;
}

}  // namespace

size_t FindLastSeparator(const std::string& path) {
  size_t last = std::string::npos;
  ForEachSeparator(path, [&](size_t i) { last = i; });
  return last;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t begin = 0;
  auto take = [&](size_t end) {
    if (end > begin) parts.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  };
  ForEachSeparator(path, take);
  take(path.size());
  return parts;
}

bool IsAbsolutePath(const std::string& path) { return !path.empty() && IsSeparator(path[0]); }

int32_t MakeFullPath(std::string& path) {
  if (IsAbsolutePath(path)) return 1;
  std::string root;
  if (!host::GameRootProgramPath(root)) return 0;
  std::vector<std::string> parts = SplitPath(root);
  for (const std::string& c : SplitPath(path)) {
    if (c == ".") continue;
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(c);
  }
  std::string full = "\\" + JoinComponents(parts, 0);
  if (full.size() > kMaxPathBytes) return 0;
  path = full;
  return 1;
}

int32_t MakeRelativePath(std::string& path) {
  if (!IsAbsolutePath(path)) return 1;
  std::string root;
  if (!host::GameRootProgramPath(root)) return 0;
  const std::vector<std::string> from = SplitPath(root);
  const std::vector<std::string> to = SplitPath(path);
  size_t common = 0;
  while (common < from.size() && common < to.size() &&
         FoldAscii(from[common]) == FoldAscii(to[common]))
    ++common;
  std::string rel;
  for (size_t i = common; i < from.size(); ++i) rel += "..\\";
  if (rel.empty()) rel = ".\\";
  rel += JoinComponents(to, common);
  if (rel.size() > kMaxPathBytes) return 0;
  path = rel;
  return 1;
}

void StripDirectory(std::string& path) {
  const size_t sep = FindLastSeparator(path);
  if (sep != std::string::npos) path.erase(0, sep + 1);
}

int32_t ChangeExtension(std::string& destination, const std::string& source, const char* extension) {
  destination = source;
  const size_t dot = FindExtensionDot(destination);
  if (dot == std::string::npos) return 0;
  if (extension != nullptr)
    destination.replace(dot + 1, std::string::npos, extension);
  else
    destination.erase(dot);
  return 1;
}

int32_t DropExtension(std::string& path) {
  const size_t dot = FindExtensionDot(path);
  if (dot == std::string::npos) return 0;
  path.erase(dot);
  return 1;
}

int32_t GetExtension(std::string& destination, const std::string& path) {
  const size_t dot = FindExtensionDot(path);
  if (dot == std::string::npos) return 0;
  destination = path.substr(dot + 1);
  return 1;
}

int32_t MakeNumberedName(std::string& destination, const std::string& source, int32_t number) {
  std::string extension;
  if (!GetExtension(extension, source)) return 0;
  if (extension.size() > 31) extension.resize(31);
  std::string name = source;
  DropExtension(name);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  destination = name + " (" + digits + ")." + extension;
  return 1;
}

int32_t FindNewestNumbered(std::string& destination, const std::string& base, const char* extension) {
  std::string name;
  ChangeExtension(name, base, extension);
  for (int n = 999; n >= 0; --n) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%d%d%d", n / 100, n / 10 % 10, n % 10);
    const std::string candidate = name + suffix;
    if (host::Exists(candidate)) {
      destination = candidate;
      return 1;
    }
  }
  return 0;
}
