#include "tests/support/temp_dir.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/host_files.h"

namespace testing_support {

TempDir::TempDir(const std::string& parent) {
  std::error_code ec;
  const std::filesystem::path top = !parent.empty() && std::filesystem::is_directory(parent, ec)
                                        ? std::filesystem::path(parent)
                                        : std::filesystem::temp_directory_path();
  std::string templ = (top / "player-test-XXXXXX").string();
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

void TempDir::WriteSparseFile(const std::string& name, const std::string& head, uint64_t size,
                              const std::string& tail) const {
  WriteFile(name, head);
  const std::string path = path_ + "/" + name;
  std::filesystem::resize_file(path, size - tail.size());
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string TempDir::ReadFile(const std::string& name) const {
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void TempDir::MakeDir(const std::string& name) const {
  std::filesystem::create_directories(path_ + "/" + name);
}

GameRootScope::GameRootScope(const std::string& dir) : oldRoot_(host::GameRoot()) {
  char buf[4096];
  if (getcwd(buf, sizeof buf) != nullptr) oldCwd_ = buf;
  if (chdir(dir.c_str()) != 0) throw std::runtime_error("chdir failed");
  host::SetGameRoot(dir);
}

GameRootScope::~GameRootScope() {
  if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) std::perror("chdir");
  host::SetGameRoot(oldRoot_);
}

}  // namespace testing_support
