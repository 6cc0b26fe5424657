// The test switch PLAYER_FAIL_MAKE of the player run as a program
// (host_faults.h).
#include <cstdlib>
#include <string>

#include "platform/host_faults.h"
#include "platform/message_box.h"

namespace host {

bool MakingFailsForTest(const std::string& what) {
  static const std::string kSwitch = [] {
    const char* env = std::getenv("PLAYER_FAIL_MAKE");
    return env != nullptr && msgbox::TestMode() ? std::string(env) : std::string();
  }();
  return !what.empty() && kSwitch == what;
}

}  // namespace host
