#include "play/stage_setup.h"

#include <cmath>

#include "content/ed_stage.h"
#include "content/replay_input.h"
#include "core/random.h"
#include "play/stage_seed.h"
#include "project/save_data.h"

void RestoreStageSettings(cEdStage& live, cEdStage& kept) {
  if (&live == &kept) return;
  live.CopyFrom(kept);
  live.m_BgLayers = kept.m_BgLayers;
  live.m_Names = kept.m_Names;
  live.m_Areas = kept.m_Areas;
  live.m_RankingSwitches = kept.m_RankingSwitches;
}

std::vector<int32_t> MakeAttackSteps(int32_t checks, int32_t subSteps) {
  if (subSteps <= 0) return {};
  const size_t n = static_cast<size_t>(subSteps);
  if (checks <= 0) return std::vector<int32_t>(n, 1);
  std::vector<int32_t> steps(n, 0);
  const double step = static_cast<double>(subSteps) / checks;
  double p = 0.0;
  int32_t set = 0;
  do {
    steps[static_cast<size_t>(std::trunc(p))] = 1;
    ++set;
    p += step;
  } while (std::trunc(p) < subSteps);
  if (set < checks) steps[n - 1] = 1;
  return steps;
}

int32_t ChooseStageMusic(int32_t bgm, int32_t keep, int32_t current, int32_t restart) {
  if (!restart) return bgm != current ? bgm : -1;
  if (keep == 0 || bgm != current) return bgm;
  return bgm == 0 ? 0 : -1;
}

void ChooseStageSeed(int32_t mode, uint32_t& seed) {
  if (mode == kSeedPlayback) {
    seed = static_cast<uint32_t>(g_ReplayStream.nSeed);
  } else if (mode == kSeedRecord) {
    TakeSaveDataSnapshots(0);
    g_ReplayStream2 = g_ReplayStream;
    g_ReplayStream.Clear();
    seed = StageClock();
    g_ReplayStream.nSeed = static_cast<int32_t>(seed);
  }
  SeedRandom(seed);
}
