// Fuzz target: program paths as data files hold them, through the lookups
// of the host file service.  Whatever the bytes, a path resolves inside the
// game folder or not at all, and nothing is read through the link that
// leads out of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_files.h"

namespace {

namespace fs = std::filesystem;

// A game folder with a few names, beside a folder it must never reach.
std::string MakeGame() {
  std::string top = (fs::temp_directory_path() / "host-paths-fuzz-XXXXXX").string();
  if (mkdtemp(top.data()) == nullptr) std::abort();
  fs::create_directories(top + "/game/data/stg4");
  fs::create_directories(top + "/game/bmp");
  fs::create_directories(top + "/outside");
  fs::create_symlink(top + "/outside", top + "/game/out");
  fs::create_symlink(top + "/game/data", top + "/game/in");
  host::SetGameRoot(top + "/game");
  return fs::canonical(top + "/game").string();
}

bool Inside(const std::string& root, const std::string& hostPath) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(hostPath, ec);
  const std::string s = ec ? hostPath : real.string();
  return s.compare(0, root.size(), root) == 0 && (s.size() == root.size() || s[root.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = MakeGame();
  const std::string path(reinterpret_cast<const char*>(data), size);
  std::string hostPath;
  if (host::ResolveExisting(path, hostPath) && !Inside(root, hostPath)) std::abort();
  if (host::ResolveForCreate(path, hostPath) && !Inside(root, hostPath)) std::abort();
  std::vector<host::DirEntry> entries;
  if (host::ListDirectory(path, entries) && !host::IsDirectory(path)) std::abort();
  host::IsFile(path);
  return 0;
}
