// Fuzz target: save data in the story slots and in Challenge.dat, with the
// game's operations on it, over the rich project.  The input is up to three
// files joined by the part separator: story slot 1, story slot 2 and
// Challenge.dat.  The slot list is scanned and laid out, each file is
// loaded as the game loads it, and the progress goes through what a run
// does with it: lives rules, stage starts and restarts, carry-over, flags
// and variables, stage and challenge records, ranking selection, and
// saving to a slot and loading it back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/ed_chara.h"
#include "core/record_file.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/project_state.h"
#include "project/interface_texts.h"
#include "project/save_data.h"
#include "project/save_data_slots.h"

namespace {

fuzz::ProjectState& State() {
  static fuzz::ProjectState state;
  return state;
}

void FixedTime(SYSTEMTIME& time) { time = SYSTEMTIME{2024, 2, 4, 29, 23, 59, 58, 999}; }

// What a run does with loaded progress.
void Operate(cSaveData& save) {
  volatile int64_t sink = 0;
  for (int32_t mode = 0; mode < kGameModeCount; ++mode) save.ApplyLivesRule(mode);
  save.ApplyStageVariable();
  save.RecalcTotal();
  sink = sink + save.GetStageScore(save.strStageKey) + save.GetStageTotal();
  for (int32_t flag = -1; flag <= kSaveStageFlagCount; flag += 97)
    sink = sink + save.IsFlagSet(flag);
  for (int32_t n = -1; n <= kSaveCommonVarCount; n += 101) sink = sink + save.GetVariable(n);
  save.SetFlag(save.nStageFlag, 1);
  save.SetVariable(save.nSetVar, save.nSetValue);
  save.BackupVariables();
  save.ClearCounters();
  for (int32_t mode = 0; mode < kGameModeCount; ++mode) {
    save.RestoreVariables(0, mode, 0);
    save.RestoreVariables(0, mode, 1);
  }
  save.RestoreVariables(1, kModeStory, 0);
  for (int32_t list = 0; list < kGameModeCount; ++list)
    for (int32_t n = -2; n <= 2; ++n) save.StepSelection(list, n);

  // Carry-over through every carried character.
  for (int32_t entry = 0; entry < static_cast<int32_t>(save.vChara.size()); ++entry) {
    cEdChara chara;
    save.ApplyCarryOver(entry, chara);
    int32_t value11 = 0;
    int32_t value12 = 0;
    save.GetCarriedPair(entry, value11, value12);
    for (int32_t kind = 0; kind < kSaveCarryKindCount; ++kind) {
      int32_t value = 0;
      sink = sink + save.GetCarriedValue(entry, kind, value) + value;
    }
    save.StoreCarryOver(entry, chara, value11, value12, 1, 0, 0, 100, 3, 0);
  }
  save.ClearCarryFlags();

  save.RecordStageScore(save.strStagePath, save.strStageKey, save.bSetVar, save.nSetVar,
                        save.nSetValue, save.nScoreTotal);
  sink = sink + save.StoreStoryClear();
  sink = sink + save.StoreChallengeClear();
  save.SetStage(save.strStagePath, save.bSetVar, save.nSetVar, save.nSetValue);
  save.StartNewRun();
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetLocalTimeSource(&FixedTime);
  if (!fuzz::LoadRichProject()) std::abort();
  State().Take();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  State().Restore();
  const auto parts = fuzz::SplitParts(data, size, 3);
  fuzz::WriteGameFile("user_data/story/Story01.dat", parts[0]);
  if (parts.size() > 1) fuzz::WriteGameFile("user_data/story/Story02.dat", parts[1]);
  if (parts.size() > 2) fuzz::WriteGameFile("user_data/challenge/Challenge.dat", parts[2]);

  bStripCR = 1;
  ScanSaveSlots(g_SaveSlotList);
  volatile size_t sink = 0;
  const SaveSlotListLayout layout = LayOutSaveSlotList(8, 8, g_SaveSlotList, 0, kSaveSlotCount);
  for (const SaveSlotRow& row : layout.rows)
    sink = sink + row.strDate.size() + row.strNumber.size();
  (void)sink;

  for (int32_t slot = 0; slot < 2; ++slot) {
    cSaveData save;
    if (!save.LoadFromSlot(slot)) continue;
    Operate(save);
    if (save.SaveToSlot(10 + slot)) save.LoadFromSlot(10 + slot);
  }
  cSaveData challenge;
  if (challenge.LoadChallenge()) Operate(challenge);
  bStripCR = 0;
  State().Restore();
  return 0;
}
