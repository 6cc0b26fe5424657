// Fuzz target: an input script (the player's scripted input), read from
// its file and played through the input polls (at most kMaxPolls polls)
// under the default key configuration in input mode 0 and in input mode 1.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "media/input/input.h"
#include "media/input/input_script.h"
#include "media/input/key_config.h"

namespace {

// A script may hold steps of any length; the target polls this many times
// at most.
constexpr int64_t kMaxPolls = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  const KEYCONFIG savedConfig = g_KeyConfig;
  const std::vector<cInput> savedInput = g_Input;
  fuzz::WriteGameFile("input.txt", data, size);
  InputScript script;
  std::string error;
  if (LoadInputScript("input.txt", script, &error)) {
    const int64_t polls = std::min<int64_t>(script.TotalPolls() + 2, kMaxPolls);
    for (int32_t mode = 0; mode < 2; ++mode) {
      SetDefaultKeyConfig(g_KeyConfig);
      g_KeyConfig.nInputMode = mode;
      g_KeyConfig.nJoyCount = 8;
      fuzz::PollScript(script, polls);
    }
  }
  g_KeyConfig = savedConfig;
  g_Input = savedInput;
  return 0;
}
