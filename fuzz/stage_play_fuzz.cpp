// Fuzz target: a stage file started as the command line starts one, over
// the rich project, and played headless (play/stage_runner.h) for 600
// frames, the game scene's and its nested loops', under keys from the
// input.  The input is the stage file, optionally followed by the part
// separator and the keys (fuzz/support/play_keys.h).  A bad index of the
// running game, its fatal data error, is a fault of this target.
//
// Under libFuzzer the inputs are mutated inside the stage's records
// (fuzz/support/stage_mutator.h), the keys as bytes; an input that is no
// stage the reader takes is mutated as bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/checked.h"
#include "core/record_file.h"
#include "core/thread.h"
#include "core/version.h"
#include "engine/flow/param_ranges.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/play_keys.h"
#include "fuzz/support/project_state.h"
#include "fuzz/support/stage_mutator.h"
#include "media/input/input.h"
#include "play/stage_runner.h"
#include "scene/scene_manager.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

constexpr int32_t kPlayFrames = 600;
constexpr uint32_t kPlaySeed = 1;
// The highest number a stage file takes: every start of the stage looks
// for its newest numbered variant from there down.
constexpr const char* kPlayStageFile = "data/stg4/fuzz.stg4_999";
constexpr const char* kPlayStage = "data\\stg4\\fuzz.stg4_999";

// Set while the stage runs (not while the mutator reads stages).
bool g_bStagePlaying = false;

// A bad index of the running game is a fault (one while a stage file is
// read is the stage target's matter).
void BadIndexIsAFault(const std::string& line) {
  if (!g_bStagePlaying || thLoadStage.IsRunning()) return;
  std::fprintf(stderr, "stage play fuzz: a bad index while the stage played: %s\n", line.c_str());
  std::abort();
}

// The scene manager and the input as start-up leaves them.
void ResetPlay() {
  ResetSceneManager();
  for (cInput& input : g_Input) input.SetRepeat(18, 6);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  nDataVersion = kCurrentDataVersion;
  InitCmdParamRanges();
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  SetBadIndexHook(&BadIndexIsAFault);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  ResetPlay();
  const auto parts = fuzz::SplitParts(data, size, 2);
  fuzz::WriteGameFile(kPlayStageFile, parts[0]);
  StageRunOrder order;
  order.stageFile = kPlayStage;
  order.seed = kPlaySeed;
  order.frames = kPlayFrames;
  order.bLines = false;
  order.script = fuzz::PlayKeysScript(parts.size() > 1 ? parts[1] : std::string_view());
  bStripCR = 1;
  g_bStagePlaying = true;
  const StageRunResult result = RunStage(order);
  g_bStagePlaying = false;
  if (!result.error.empty() && result.error.find("cannot be loaded") == std::string::npos) {
    std::fprintf(stderr, "stage play fuzz: %s\n", result.error.c_str());
    std::abort();
  }
  bStripCR = 0;
  ResetPlay();
  State().Restore();
  return 0;
}

#if defined(PLAYER_LIBFUZZER)

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  const auto parts = fuzz::SplitParts(data, size, 2);
  const std::string stage(parts[0]);
  std::string keys(parts.size() > 1 ? parts[1] : std::string_view());
  auto put = [&](const std::string& s, const std::string& k) -> size_t {
    const std::string out = k.empty() ? s : fuzz::JoinParts({s, k});
    if (out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
  };
  const uint32_t choice = random() % 8;
  if (choice == 0) {
    // The keys as bytes, up to 256 steps.
    constexpr size_t kMaxKeyBytes = 512;
    std::string bytes = keys;
    bytes.resize(kMaxKeyBytes);
    const size_t n =
        LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), keys.size(), kMaxKeyBytes);
    bytes.resize(n);
    if (const size_t out = put(stage, bytes)) return out;
  } else {
    for (int32_t tries = 0; tries < 3; ++tries) {
      std::string mutated = stage;
      if (!fuzz::MutateStage(mutated, random)) break;
      if (const size_t out = put(mutated, keys)) return out;
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

#endif  // PLAYER_LIBFUZZER
