#pragma once
// The pieces of a stage's set-up that stand on their own: restoring the
// stage's settings from the kept copy, the sub-steps that check attacks,
// the music decision and the random seed.
#include <cstdint>
#include <vector>

class cEdStage;

// `live` takes the settings part of `kept`: every registered setting, the
// background layers, the name table, the five area records and the
// ranking switches.  The palette and the placed objects stay.
void RestoreStageSettings(cEdStage& live, cEdStage& kept);

// Per sub-step (N of them) 1 when attacks are checked in it, for A checks
// per frame (0: every sub-step).  The checks are spread evenly from the
// first sub-step; the last one takes a check that the spreading lost.
std::vector<int32_t> MakeAttackSteps(int32_t checks, int32_t subSteps);

// The music to request for a stage's (re)start: its music `bgm`, its
// keep-music flag, the music last requested and whether the music may
// start again; -1 for no request.
int32_t ChooseStageMusic(int32_t bgm, int32_t keep, int32_t current, int32_t restart);

// How the stage's random seed is chosen: playback takes the replay's,
// recording a new one from the clock at each start (keeping the previous
// attempt's input and progress), otherwise the seed stays.
enum : int32_t { kSeedKeep = 0, kSeedPlayback = 1, kSeedRecord = 2 };
// Sets `seed` by `mode` and seeds the game's random generator with it.
void ChooseStageSeed(int32_t mode, uint32_t& seed);
