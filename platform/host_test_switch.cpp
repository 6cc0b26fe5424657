#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/host_names.h"
#include "platform/host_service.h"
#include "platform/message_box.h"

namespace host::detail {

namespace {

// A switch "N PATH" read from the environment variable `name`, in test mode
// only; off (nth 0) when unset or malformed.
struct NthSwitch {
  uint32_t nth = 0;
  std::string path;  // folded; "*" for every path
};

NthSwitch ReadNthSwitch(const char* name) {
  NthSwitch s;
  const char* env = std::getenv(name);
  if (env == nullptr || !msgbox::TestMode()) return s;
  char* rest = nullptr;
  const unsigned long n = std::strtoul(env, &rest, 10);
  if (n == 0 || n > UINT32_MAX || rest == nullptr || *rest != ' ') return s;
  s.nth = static_cast<uint32_t>(n);
  s.path = FoldName(rest + 1);
  return s;
}

// True when this call for `path` is the switch's N-th for that path;
// `counts` holds each path's calls.
bool NthHit(const NthSwitch& s, std::map<std::string, uint32_t>& counts, const std::string& path) {
  if (s.nth == 0) return false;
  const std::string folded = FoldName(path);
  if (s.path != "*" && folded != s.path) return false;
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  return ++counts[folded] == s.nth;
}

}  // namespace

bool SyncFailsForTest(const std::string& path) {
  static const NthSwitch kSwitch = ReadNthSwitch("PLAYER_FAIL_SYNC");
  static std::map<std::string, uint32_t> synced;
  return NthHit(kSwitch, synced, path);
}

int OpeningFailsForTest(const std::string& path) {
  static const NthSwitch kMissing = ReadNthSwitch("PLAYER_FAIL_OPEN");
  static const NthSwitch kDisk = ReadNthSwitch("PLAYER_FAIL_READ");
  static const NthSwitch kMemory = ReadNthSwitch("PLAYER_FAIL_READ_MEMORY");
  static std::map<std::string, uint32_t> opened[3];
  // Each counts every opening, whichever fails it.
  const bool missing = NthHit(kMissing, opened[0], path);
  const bool disk = NthHit(kDisk, opened[1], path);
  const bool memory = NthHit(kMemory, opened[2], path);
  return missing ? ENOENT : disk ? EIO : memory ? ENOMEM : 0;
}

}  // namespace host::detail
