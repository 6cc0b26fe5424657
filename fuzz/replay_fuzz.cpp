// Fuzz target: a replay file loaded as the replay chooser loads it, over
// the rich project, and its input played back frame by frame (at most
// kMaxFrames frames) through the direction mapping the game uses.  A bad
// index met while the file is read is a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/replay_input.h"
#include "content/stage_file.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "project/replay_file.h"
#include "project/save_data.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

// A replay may hold runs of any length; the target plays this many frames
// at most.
constexpr int32_t kMaxFrames = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  fuzz::WriteGameFile("user_data/rpl4/fuzz.rpl4_809", data, size);
  bStripCR = 1;
  int32_t loaded = 0;
  {
    const fuzz::BadIndexIsAFault fault("replay");
    loaded = LoadReplayFile(g_ReplayStream, "user_data\\rpl4\\fuzz.rpl4_809", g_Stage, g_Stage2,
                            g_SaveData);
  }
  bStripCR = 0;
  if (loaded) {
    cReplayInput replay = g_ReplayStream;
    replay.ResetCursors();
    cReplayInput recorded;
    volatile int32_t sink = 0;
    int16_t words[2] = {0, 0};
    for (int32_t frame = 0; frame < kMaxFrames && replay.PlayFrame(words) == 0; ++frame) {
      recorded.RecordFrame(words);
      for (int32_t state = 0; state < 10; ++state)
        sink = sink + MapInputDirection(state, words[1] & 1, words[0] & 1, replay.nFileVersion);
    }
    (void)sink;
    g_ReplayStream2 = recorded;
  }
  State().Restore();
  return 0;
}
