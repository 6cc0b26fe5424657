#include "project/tree_copy.h"

#include <cstdio>
#include <vector>

#include "core/paths.h"
#include "platform/host_files.h"
#include "platform/host_write.h"

namespace {

int32_t g_failAfterFiles = -1;  // negative: never fail on purpose
int32_t g_filesCopied = 0;

std::string Child(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

// A name listed on disk that a program path cannot spell (a separator
// inside it, or nothing at all) would copy something else.
bool IsSingleComponent(const std::string& name) {
  const std::vector<std::string> parts = SplitPath(name);
  return parts.size() == 1 && parts[0] == name;
}

bool CopyFileBytes(const std::string& from, const std::string& to, std::vector<char>& buffer) {
  if (g_failAfterFiles >= 0 && g_filesCopied >= g_failAfterFiles) return false;
  std::FILE* in = host::OpenFile(from, "rb");
  if (in == nullptr) return false;
  host::DurableWriter out;
  bool ok = out.Open(to);
  while (ok) {
    const size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
    if (n > 0 && !out.Write(buffer.data(), n)) ok = false;
    if (n < buffer.size()) {
      ok = ok && std::ferror(in) == 0;
      break;
    }
  }
  std::fclose(in);
  ok = ok && out.Commit();
  if (ok && g_failAfterFiles >= 0) ++g_filesCopied;
  return ok;
}

bool CopyContents(const std::string& from, const std::string& to, std::vector<char>& buffer) {
  std::vector<host::DirEntry> entries;
  if (!host::ListDirectory(from, entries)) return false;
  for (const host::DirEntry& e : entries) {
    if (host::IsTemporaryName(e.name)) continue;  // left by a crash
    if (!IsSingleComponent(e.name)) return false;
    const std::string source = Child(from, e.name);
    const std::string target = Child(to, e.name);
    if (e.isDirectory) {
      if (!host::CreateDirectory(target) || !CopyContents(source, target, buffer)) return false;
    } else if (!CopyFileBytes(source, target, buffer)) {
      return false;
    }
  }
  // The names made in the folder outlast a crash of the system.
  return host::SyncFolder(to);
}

}  // namespace

bool CopyTree(const std::string& from, const std::string& to) {
  std::vector<char> buffer(64 * 1024);
  return CopyContents(from, to, buffer);
}

bool RemoveTree(const std::string& path) {
  // A link goes as a link: what it points at is not ours.
  if (host::IsSymbolicLink(path)) return host::DeleteFile(path);
  if (!host::Exists(path)) return true;
  if (!host::IsDirectory(path)) return host::DeleteFile(path);
  std::vector<host::DirEntry> entries;
  if (!host::ListDirectory(path, entries)) return false;
  bool ok = true;
  for (const host::DirEntry& e : entries) {
    if (!IsSingleComponent(e.name) || !RemoveTree(Child(path, e.name))) ok = false;
  }
  return host::RemoveDirectory(path) && ok;
}

void SetCopyTreeFailAfterFiles(int32_t files) {
  g_failAfterFiles = files;
  g_filesCopied = 0;
}
