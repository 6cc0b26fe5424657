#pragma once
// Icons of the world map and their entries (inside data\WorldMap.dat).
//
// An icon stands on one cell of the map and holds an ordered list of
// entries; at any moment the first entry whose conditions hold (the active
// entry, world_icon_rules.h) makes the icon a stage, a road or a wall and
// picks its picture.
//
// Layout of one icon: its base block (int32 2, nX, nY, int32 1, strName),
// an int32 entry count, then each entry's base block (int32 field count,
// the fields, int32 2, strCaption, strStageFile).
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"

// What an entry makes of its icon.
enum : int32_t { kWorldEntryStage = 0, kWorldEntryRoad = 1, kWorldEntryWall = 2 };
// What clearing an entry's stage does besides recording it.
enum : int32_t { kAfterClearNothing = 0, kAfterClearSecondRound = 1, kAfterClearTitle = 2 };

constexpr int32_t kWorldEntryKindLabelCount = 3;
constexpr int32_t kWorldAfterClearLabelCount = 3;
// "ワールド", "道", "壁", then the empty end (the editor's words).
extern const char* const g_WorldEntryKindLabels[kWorldEntryKindLabelCount + 1];
// "しない", "2周目へ突入", "タイトルへ戻る", then the empty end.
extern const char* const g_WorldAfterClearLabels[kWorldAfterClearLabelCount + 1];

// One entry of an icon.  The default entry holds nSetVar 1 and every other
// number 0.
class cWorldEntry : public cRecord {
 public:
  int32_t nKind = kWorldEntryStage;
  int32_t nGraphic = 0;      // row in the event bitmap; column 1 once cleared
  int32_t nClearFlag = 0;    // progress flag set when the stage is cleared
  int32_t bPassThrough = 0;  // the walker may pass before the stage is cleared
  int32_t bReplay = 0;       // the decide key opens a cleared stage again
  int32_t nAfterClear = kAfterClearNothing;
  int32_t nNeedFlag = 0;     // progress flag needed to be active; 0 or below none
  int32_t nCondVar = 0;      // common variable tested; 0 no test
  int32_t nCondValue = 0;
  int32_t nCondOp = 0;       // world_icon_rules.h
  int32_t nNeedTotal = 0;    // lowest stage total to be active (from 209)
  // Starting the stage sets common variable nSetVar to nSetValue (from 758).
  int32_t bSetVar = 0;
  int32_t nSetVar = 1;
  int32_t nSetValue = 0;
  std::string strCaption;    // drawn on the map while the walker stands here
  std::string strStageFile;

  // Ten fields, nNeedTotal from version 209, the set-variable triple from
  // 758, then the two strings.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  // Files of version 208 or lower had no stage total: it becomes 0.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override { SaveNormalized(file); }
};

// Reads an int32 count and that many entries, each starting as a default
// entry; false when the file is damaged.
bool LoadEntryList(std::vector<cWorldEntry>& list, cRecordFile& file);

class cWorldIcon : public cRecord {
 public:
  int32_t nX = 0;  // column of the cell the icon stands on
  int32_t nY = 0;  // row
  std::string strName;
  std::vector<cWorldEntry> vEntry;  // tried in order

  // Cleared, with one default entry.
  cWorldIcon();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared; the entries cut or filled to exactly one (a first entry that
  // is there is kept).
  void SetDefaults();
  // An icon written with no entries is read with none.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
  void NormalizeEntries();
};

// Reads an int32 count and that many icons, each starting as a default
// icon; false when the file is damaged.
bool LoadIconList(std::vector<cWorldIcon>& list, cRecordFile& file);
