#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/host_names.h"
#include "platform/host_service.h"
#include "platform/message_box.h"

namespace host::detail {

bool SyncFailsForTest(const std::string& path) {
  static const struct Switch {
    uint32_t nth = 0;  // 0: off
    std::string path;  // folded; "*" for every file
  } kSwitch = [] {
    Switch s;
    const char* env = std::getenv("PLAYER_FAIL_SYNC");
    if (env == nullptr || !msgbox::TestMode()) return s;
    char* rest = nullptr;
    const unsigned long n = std::strtoul(env, &rest, 10);
    if (n == 0 || n > UINT32_MAX || rest == nullptr || *rest != ' ') return s;
    s.nth = static_cast<uint32_t>(n);
    s.path = FoldName(rest + 1);
    return s;
  }();
  if (kSwitch.nth == 0) return false;
  const std::string folded = FoldName(path);
  if (kSwitch.path != "*" && folded != kSwitch.path) return false;
  static std::mutex mutex;
  static std::map<std::string, uint32_t> synced;  // each file's count
  std::lock_guard<std::mutex> lock(mutex);
  return ++synced[folded] == kSwitch.nth;
}

}  // namespace host::detail
