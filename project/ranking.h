#pragma once
// Rankings: per-stage high-score tables in small record files under
// user_data\, one file per stage and game mode.  A file holds one list per
// ranking kind (0 score, 1 remaining time, 2 clear time in 1/100 s, 3
// remaining HP, 4 remaining SP), normally 20 entries each.  g_Ranking holds
// the ranking of the stage in focus.
//
// The ranking table and the stage-result panel are drawn in the scenes'
// layer (scene/ranking_draw.h), which reads these lists.
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"
#include "project/interface_texts.h"  // kRankingKindCount

constexpr int32_t kRankEntryCount = 20;
constexpr int32_t kRankingClearTimeKind = 2;
// Files of this version and older kept fewer kinds; reading one brings it
// to five lists, HP and SP ranking larger values first.
constexpr int32_t kRankingFewerKindsUpTo = 180;

class cRankEntry : public cRecord {
 public:
  int32_t bUse = 0;      // 1 when the entry holds a result
  int32_t nValue = 0;
  std::string strName;   // the player's registered name

  // bUse and the value, then the name.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

class cRankList : public cRecord {
 public:
  std::vector<cRankEntry> vEntry;
  int32_t bLargerFirst = 0;  // 1: a larger value ranks higher; 0: a smaller one

  // The order flag only; the entries follow the base block as a list.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Reads as many entries as the file holds.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;

  // Order flag 0 and exactly kRankEntryCount empty entries.
  void SetDefaults();
  // The place `value` would take: the first empty entry, or the first
  // entry it beats; an equal value never takes an older result's place.
  // -1 when there is none.
  int32_t FindRank(int32_t value) const;
  // Puts a used entry at the value's place and drops the last entry, so
  // the list keeps its length; a value without a place changes nothing.
  void Insert(const std::string& name, int32_t value);
};

class cRanking : public cRecord {
 public:
  std::vector<cRankList> vList;  // indexed by ranking kind

  // The default state: see SetDefaults.
  cRanking();
  // Nothing in the base block; the lists follow it.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Reads the lists as the file holds them.  A file of an old version is
  // brought to exactly five lists; at any version a missing kind is added
  // as that kind's default list, so every kind can be looked up.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;

  // Five empty lists; all but the clear time rank larger values first.
  void SetDefaults();
};

// A default list of ranking kind `kind`.
cRankList MakeDefaultRankList(int32_t kind);

// The ranking file of a stage: the game mode's user folder, the stage's
// name (`stagePath`, the reduced path the save data keeps, such as
// data\stg4\c01.; in story mode with the key of the three key values added)
// without its folder, and "rkg".  0 for a mode without rankings (a replay)
// and for a path longer than a program path may be; `out` is then empty.
int32_t MakeRankingPath(std::string& out, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2);
// 1 when the stage's ranking file was read whole into `ranking`; otherwise
// (no path, no file, a newer, damaged or too large one) `ranking` is reset
// to its default state and 0 returned; a file that is there but not read
// gets a line of the run report, once in the run.
int32_t LoadRankingFile(cRanking& ranking, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2);
// 1 when written; 0 when there is no path or the file cannot be written
// (the old file is then untouched).
int32_t SaveRankingFile(cRanking& ranking, int32_t gameMode, const std::string& stagePath,
                        int32_t keyFlag, int32_t key1, int32_t key2);

extern cRanking g_Ranking;
