// Fuzz target: program paths as data files hold them, through the lookups
// of the host file service.  Whatever the bytes, a path resolves inside the
// game folder or not at all, and nothing is reached through the link that
// leads out of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_game.h"
#include "platform/host_files.h"

namespace {

namespace fs = std::filesystem;

// A folder beside the game folder, which no path may reach.
const std::string& Outside() {
  static const std::string outside = [] {
    std::string dir = fuzz::GameDir() + "-outside";
    fs::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fuzz::GameDir() + "-outside", ec);
    });
    return dir;
  }();
  return outside;
}

// A few names, a link out of the game folder and one inside it.
void MakeGame() {
  fuzz::WriteGameFile("data/stg4/stage01.stg4_809", "s");
  fuzz::WriteGameFile("bmp/back/Back.bmp", "b");
  std::error_code ec;
  fs::create_symlink(Outside(), fuzz::GameDir() + "/out", ec);
  fs::create_symlink(fuzz::GameDir() + "/data", fuzz::GameDir() + "/in", ec);
}

bool Inside(const std::string& root, const std::string& hostPath) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(hostPath, ec);
  const std::string s = ec ? hostPath : real.string();
  return s.compare(0, root.size(), root) == 0 && (s.size() == root.size() || s[root.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  MakeGame();
  const std::string root = fs::canonical(fuzz::GameDir()).string();
  const std::string path(reinterpret_cast<const char*>(data), size);
  std::string hostPath;
  if (host::ResolveExisting(path, hostPath) && !Inside(root, hostPath)) std::abort();
  if (host::ResolveForCreate(path, hostPath) && !Inside(root, hostPath)) std::abort();
  std::vector<host::DirEntry> entries;
  if (host::ListDirectory(path, entries) && !host::IsDirectory(path)) std::abort();
  host::IsFile(path);
  return 0;
}
