// Fuzz target: a stage's ranking file, read as the world map and the game
// read it, then used as the game uses it: every kind's place of a few
// values, insertions, the texts of the values, and the file saved and read
// back.  A read ranking always has every kind, and an insertion never
// changes a list's length.
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/round_trip.h"
#include "project/interface_texts.h"
#include "project/ranking.h"
#include "project/ranking_text.h"

namespace {

constexpr const char* kFuzzRankingStage = "data\\stg4\\s.";

void UseRanking(cRanking& ranking) {
  volatile size_t sink = 0;
  for (int32_t kind = 0; kind < kRankingKindCount; ++kind) {
    cRankList& list = ranking.vList[static_cast<size_t>(kind)];
    const size_t length = list.vEntry.size();
    for (int32_t value : {0, 1, -1, 6125, INT_MAX, INT_MIN}) {
      sink = sink + static_cast<size_t>(list.FindRank(value) + 1);
      list.Insert("abc", value);
      if (list.vEntry.size() != length) __builtin_trap();
    }
    for (const cRankEntry& entry : list.vEntry) {
      std::string text;
      FormatTime(text, entry.nValue);
      sink = sink + text.size();
      FormatNumber(text, entry.nValue, CountDigits(entry.nValue), 0, 1);
      sink = sink + text.size() + entry.strName.size();
    }
  }
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  fuzz::WriteGameFile("user_data/free/s.rkg", data, size);
  cRanking ranking;
  LoadRankingFile(ranking, kModeFreePlay, kFuzzRankingStage, 0, 0, 0);
  if (ranking.vList.size() < static_cast<size_t>(kRankingKindCount)) __builtin_trap();
  UseRanking(ranking);
  fuzz::SavedLoadsBack(
      "ranking", "a ranking the program saved does not load",
      [&] { return SaveRankingFile(ranking, kModeFreePlay, kFuzzRankingStage, 0, 0, 0) != 0; },
      [&] { return LoadRankingFile(ranking, kModeFreePlay, kFuzzRankingStage, 0, 0, 0) != 0; });
  return 0;
}
