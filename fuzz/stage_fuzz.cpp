// Fuzz target: a stage file loaded as the game loads it, over the rich
// project (its databases and common palette), and normalised.  The input
// is the stage file, optionally followed by the part separator and a
// common palette read as start-up reads it in place of the rich one.  A
// stage that loads is saved again, and what was saved must load: a fault
// otherwise, as is a bad index met while the file is read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/palette.h"
#include "content/stage_file.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "fuzz/support/round_trip.h"
#include "project/file_paths.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

constexpr const char* kStage = "data\\stg4\\fuzz.stg4_809";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  const auto parts = fuzz::SplitParts(data, size, 2);
  bStripCR = 1;
  if (parts.size() > 1) {
    fuzz::WriteGameFile("data/CommonPalette.cplt4", parts[1]);
    LoadCommonPalette(g_FilePathTable[kPathCommonPalette]);
  }
  fuzz::WriteGameFile("data/stg4/fuzz.stg4_809", parts[0]);
  int32_t loaded = 0;
  {
    const fuzz::BadIndexIsAFault fault("stage");
    loaded = LoadStageFile(kStage, 0, &g_Stage2);
  }
  if (loaded) {
    g_Stage.Normalise();
    bStripCR = 0;
    fuzz::SavedLoadsBack(
        "stage", "a stage the program saved does not load",
        [] { return g_Stage.SaveToFile("data\\stg4\\saved.stg4_809"); },
        [] { return LoadStageFile("data\\stg4\\saved.stg4_809", 0, &g_Stage2) != 0; });
  }
  bStripCR = 0;
  State().Restore();
  return 0;
}
