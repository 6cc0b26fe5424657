// Fuzz target: the text of a message as a stage's message command carries
// it, with its '#' codes expanded against common and stage variables of
// extreme values, then measured in the message font.  A bad index (the
// running game's fatal data error) is a fault.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/checked.h"
#include "engine/state/game_state.h"
#include "fuzz/support/fuzz_game.h"
#include "play/show/message.h"
#include "project/save_data.h"

namespace {

class cFuzzGame : public cGameState {};

constexpr const char* kTargetName = "message text";

// A bad index is the running game's fatal data error: a fault here.
void BadIndexIsAFault(const std::string& line) {
  std::fprintf(stderr, "%s fuzz: a bad index: %s\n", kTargetName, line.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetBadIndexHook(&BadIndexIsAFault);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  g_SaveData.Reset();
  g_SaveData.SetVariable(1, INT_MIN);
  g_SaveData.SetVariable(2, INT_MAX);
  g_SaveData.SetVariable(1000, -1);
  {
    auto game = std::make_unique<cFuzzGame>();
    game->m_vStageVar.assign(kStageVarCount, 0);
    game->m_vStageVar[1] = INT_MIN;
    game->m_vStageVar[999] = 123456789;
    std::string text(reinterpret_cast<const char*>(data), size);
    cMessage::ExpandText(text);
    int32_t w = 0;
    int32_t h = 0;
    MeasureMessageText(w, h, text);
  }
  g_SaveData.Reset();
  return 0;
}
