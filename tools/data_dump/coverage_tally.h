#pragma once
// The coverage report: for each vocabulary of the game data (the command
// kinds, the flow triggers, the draw modes, ...) how often a project's
// flows and stages use each of its values, and where first.  The
// vocabularies are one table (coverage_tally.cpp); the walk over a
// project's records (coverage_walk.h) notes every use.
#include <cstdint>
#include <string>
#include <vector>

enum class Vocab : int32_t {
  kCommand,         // action command kinds
  kItemCommand,     // item command kinds
  kTrigger,         // flow triggers
  kCondition,       // condition kinds
  kFormation,       // shot formations
  kShotMove,        // shot movement types
  kDrawMode,        // character-effect kinds
  kScreenEffect,    // screen-effect kinds
  kMessagePos,      // message position modes
  kMessageDisplay,  // message display modes
  kMessageOption,   // the message's stop flag and its by-ID forms
  kPicture,         // the four forms of the picture command
  kMusic,           // music files by their form
  kSound,           // entries of the Sound database
  kSystemSound,     // the built-in sounds the project settings name
  kTitleMusic,      // the title's music from the Bgm database
  kCount
};

struct CoverageValue {
  int32_t value = 0;
  std::string label;     // CP932, as the program's tables hold it
  int32_t count = 0;
  std::string firstUse;  // where the walk met it first
};

struct CoverageVocabulary {
  const char* name = "";
  std::vector<CoverageValue> values;
};

class CoverageTally {
 public:
  // Every vocabulary with its values; the draw modes, screen effects, music
  // and sounds against the databases loaded (g_Database), the system sounds
  // and the title music against the project settings (g_SystemData).
  CoverageTally();

  // One use of `value` at `where`; a value outside the vocabulary is
  // counted apart (OutsideCount), as the walk meets damaged references.
  void Note(Vocab vocab, int32_t value, const std::string& where);

  const std::vector<CoverageVocabulary>& Vocabularies() const { return vocabularies_; }
  const CoverageValue* Find(Vocab vocab, int32_t value) const;
  int32_t UnusedCount() const;
  int32_t OutsideCount() const { return outside_; }

 private:
  std::vector<CoverageVocabulary> vocabularies_;
  int32_t outside_ = 0;
};

// The report, one block per vocabulary: "name: U of N used", then each
// value with its count and first use, or "UNUSED"; then the unused total.
std::string CoverageReport(const CoverageTally& tally);
