#pragma once
// A fresh temporary folder per test, removed afterwards.
#include <cstdint>
#include <string>

namespace testing_support {

class TempDir {
 public:
  // In the system's temporary folder, or in `parent` when it is a folder.
  explicit TempDir(const std::string& parent = std::string());
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Host path of a name inside the folder (UTF-8 or raw bytes as given).
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Writes a file with the given bytes (host path relative to the folder).
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  // Writes `head`, then a hole up to `size` bytes (no room on the disk),
  // ending with `tail`: a huge file that is quick to make.
  void WriteSparseFile(const std::string& name, const std::string& head, uint64_t size,
                       const std::string& tail = std::string()) const;
  void MakeDir(const std::string& name) const;

 private:
  std::string path_;
};

// Makes the temp folder the game root and working directory for the
// lifetime of the object, restoring both afterwards.
class GameRootScope {
 public:
  explicit GameRootScope(const std::string& dir);
  ~GameRootScope();

 private:
  std::string oldRoot_;
  std::string oldCwd_;
};

}  // namespace testing_support
