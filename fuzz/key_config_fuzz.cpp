// Fuzz target: the key configuration (user_data\KeyConfig.dat), read over
// the defaults as start-up reads it, then used by the input polls for a
// script that holds keys and moves every joystick.
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "media/input/input.h"
#include "media/input/key_config.h"

namespace {

// Every joystick there in turn, pushed to each side with buttons held, and
// the keys of the defaults and a few more.
InputScript Script() {
  const char* const text =
      "2 left z joy=0,0,0x3\n"
      "2 right x joy1=65535,65535,0xFF joy7=32768,0\n"
      "2 up c v a s d f joy2=100,60000,0x80000000 joy3\n"
      "2 down shift ctrl joy4=65535,0,0xFFFFFFFF joy5=0,65535,0x5 joy6=32768,32768,1\n"
      "3 vk=1 vk=255 joy=32768,32768,0xFFFF\n"
      "1\n";
  InputScript script;
  ParseInputScript(text, script, nullptr);
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  const KEYCONFIG savedConfig = g_KeyConfig;
  const std::vector<cInput> savedInput = g_Input;
  fuzz::WriteGameFile("user_data/KeyConfig.dat", data, size);
  SetDefaultKeyConfig(g_KeyConfig);
  if (LoadKeyConfig("user_data\\KeyConfig.dat", g_KeyConfig)) {
    volatile int32_t sink = KeyCountOf(g_KeyConfig) + JoyCountOf(g_KeyConfig);
    (void)sink;
    static const InputScript script = Script();
    fuzz::PollScript(script, script.TotalPolls() + 2);
  }
  g_KeyConfig = savedConfig;
  g_Input = savedInput;
  return 0;
}
