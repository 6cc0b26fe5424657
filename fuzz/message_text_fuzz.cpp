// Fuzz target: the text of a message as a stage's message command carries
// it, with its '#' codes expanded against common and stage variables of
// extreme values, then measured in the message font.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/state/game_state.h"
#include "fuzz/support/fuzz_game.h"
#include "play/show/message.h"
#include "project/save_data.h"

namespace {

class cFuzzGame : public cGameState {};

}  // namespace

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
