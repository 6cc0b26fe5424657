#pragma once
// The progress of one run of the game: where the hero stands on the world
// map, lives and scores, the 1000 stage flags and the common variables that
// flows read and write, the player parameters carried from stage to stage,
// the best result of every stage, challenge progress, the player's name and
// the time the run was saved.
//
// It is kept in the story save slots (save_data_slots.h), in
// user_data\challenge\Challenge.dat and inside replay files.  File after
// the version word: the base block (35 int32 fields at the current version,
// each from the version that added it; the stage path, the stage key from
// 724 and the name), then the save time (eight uint16), the stored flags of
// the carry-over kinds (an int32 count and int32 values; only in files
// above version 500), the carried characters, the per-stage records, the
// challenge records (each an int32 count and the records), the stage flags
// and the common variables (each an int32 count and int32 values).
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_chara.h"
#include "core/record.h"
#include "project/world_icon.h"
#include "project/world_icon_rules.h"

constexpr int32_t kSaveStageFlagCount = 1000;
// Common variables are numbered 1 to 1000; element 0 is never read.
constexpr int32_t kSaveCommonVarCount = 1001;
constexpr int32_t kSaveCarryKindCount = 25;
constexpr int32_t kUnlimitedLives = 999999;
// The most challenge records a record keeps, whatever the project asks.
constexpr int32_t kMaxChallengeStages = 9999;

// The save time as the clock gives it.
struct SYSTEMTIME {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
};

// Carry-over kinds: indexes into the stored flags and into vCarryOver and
// vCarryReset of the project settings.
enum : int32_t {
  kCarryGraphic = 0,  // graphic index, graphic kind, pattern
  kCarryAnimeSet = 1,
  kCarryZ = 2,
  kCarryTransparent = 3,
  kCarryCharaEffect = 4,  // character effect 1 with its play mode and loop flag
  kCarryFacingLock = 5,
  kCarryFlying = 6,
  kCarryInvincible = 7,
  kCarryScale = 8,
  kCarryScrollSync = 9,
  kCarryView = 10,     // view limit and view range
  kCarryValue11 = 11,  // the first per-hero counter of the stage end (HP)
  kCarryValue12 = 12,  // the second (SP)
  kCarryMaxHp = 13,
  kCarryMaxSp = 14,
  kCarryHitBox = 15,
  kCarryRamPower = 16,
  kCarryRamImpact = 17,
  kCarryDefence = 18,
  kCarryImpactResist = 19,
  kCarryStopEase = 20,
  kCarryFlows = 21,
  kCarryTime = 22,  // the stage's remaining time
  kCarryLives = 23,
  kCarryBgm = 24,  // the stage music number
};

// One carried character: five carried values, then a whole character
// definition holding the carried members.
class cSaveChara : public cRecord {
 public:
  int32_t nValue11 = 0;
  int32_t nValue12 = 0;
  int32_t nTime = 0;
  int32_t nLives = 0;
  int32_t nBgm = 0;
  cEdChara m_Chara;

  // The five values; no strings.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The base block, then the character definition.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
};

// The best result of one stage, under its stage key.
class cSaveStageRec : public cRecord {
 public:
  int32_t bSetVar = 0;  // the set-variable triple the stage was played with
  int32_t nSetVar = 0;
  int32_t nSetValue = 0;
  int32_t nBest = 0;
  std::string strPath;
  std::string strKey;

  // The triple from 759, the best value; the path, the key from 759.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Files before 759 held no key: it becomes the path.
  void Load(cRecordFile& file) override;
};

// One challenge stage's record.
class cSavePair : public cRecord {
 public:
  int32_t bCleared = 0;
  int32_t nBest = 0;  // the best score total it was cleared with

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

class cSaveData : public cRecord, public cWorldProgress {
 public:
  int32_t nReserved = 0;  // not read by the game
  int32_t nMapX = 0;      // world-map cell of the hero
  int32_t nMapY = 0;
  int32_t nWorldEntry = 0;  // kept as stored; the entry itself is pWorldEntry
  int32_t nRunCount = 0;    // 0 for a new game, + 1 at each new run
  int32_t bSetVar = 0;      // the current stage's set-variable triple (from 758)
  int32_t nSetVar = 0;
  int32_t nSetValue = 0;
  // Clear number of the current stage: the stage flag a story stage sets,
  // the challenge stage counted from 1, 1 in free play.
  int32_t nStageFlag = 0;
  int32_t nChainStage = 0;  // number of the stage within its chain
  int32_t nStartLives = 0;  // lives the game scene starts with
  int32_t nLives = 0;       // kUnlimitedLives: unlimited
  int32_t nStageScore = 0;
  int32_t nScoreTotal = 0;    // the stages' scores since the game scene was entered
  int32_t nStageTotal = 0;    // best values of the stage records (challenge: records)
  int32_t nSumTime = 0;       // remaining time of the stages  // sum 16
  int32_t nSumPlayTime = 0;   // the game scene's play time of the stages  // sum 17
  int32_t nSumHp = 0;         // the hero's HP at the stages' ends (from 182)  // sum 18
  int32_t nSumSp = 0;         // the hero's SP at the stages' ends (from 182)  // sum 19
  int32_t bSubStage = 0;      // the stage path held "-1"
  int32_t nStageBgm = 0;      // stage music last requested; 0 none
  int32_t bStageBgmLoop = 0;  // its loop flag (from 166)
  int32_t nWalkerState = 0;   // the world map's walker (from 194)
  int32_t bReturnToMap = 0;   // back to the map from a menu (from 190)
  int32_t nReturnX = 0;       // the cell to go back to (from 191)
  int32_t nReturnY = 0;
  int32_t nChallengeProgress = 1;  // highest challenge stage reached
  int32_t nSlot = -1;              // story slot of this run, 0 to 98; -1 none
  int32_t bAutoSave = 0;           // (from 169)
  int32_t bShowRanking = 0;        // display switch of the challenge and map scenes
  int32_t nRankingSel = 0;         // ranking kind shown, 0 to 4
  int32_t bNextStart = 0;          // the next stage starts at the cell below (from 678)
  int32_t nNextStartX = 0;         // in 32-pixel tiles
  int32_t nNextStartY = 0;
  int32_t nNextStartFacing = 0;  // (from 679)
  std::string strStagePath;
  std::string strStageKey;  // (from 724)
  std::string strName = "aaa";

  SYSTEMTIME stSaveTime;
  std::vector<int32_t> vCarryStored;  // per carry-over kind: a value is stored
  std::vector<cSaveChara> vChara;
  std::vector<cSaveStageRec> vStageRec;
  std::vector<cSavePair> vChallenge;
  std::vector<int32_t> vStageFlags;
  std::vector<int32_t> vCommonVars;

  // Not stored: a stage's start state, whether values were carried in this
  // session, and the world entry the current stage was started from (a
  // record read from a file has none).
  std::vector<int32_t> vVarBackup = std::vector<int32_t>(kSaveCommonVarCount, 0);
  int32_t nLivesBackup = 0;
  int32_t nScoreTotalBackup = 0;
  int32_t bCarryActive = 0;
  const cWorldEntry* pWorldEntry = nullptr;

  // Registers at the current version and resets.
  cSaveData();

  // Fields 0, strings empty, no world entry; 25 stored flags of 0, one
  // default character, 1000 stage flags with flag 0 set, 1001 common
  // variables, no stage or challenge records; challenge progress 1, slot
  // -1, name "aaa".
  void Reset();
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Starts from the reset values (so what an old file lacks never comes
  // from the run in memory), then the base block, the nested data, the
  // upgrades of older files and Normalize.  Stops at the first damage.
  void Load(cRecordFile& file) override;
  // Normalize, the base block, the nested data.
  void Save(cRecordFile& file) override;
  // A map cell beyond the map goes to the start cell; the challenge records
  // are brought to the project's count and the progress limited by it;
  // there are at least 25 stored flags and one character.
  void Normalize() override;

  // Story slots and Challenge.dat (save_data_slots.cpp).  Saving stamps
  // the local time and updates the slot's summary once the file is
  // written.  Each is 0 for a slot outside 0 to 98 and for a file that
  // cannot be written or read whole; a load or save that fails changes
  // nothing (the save time stays, the old file stays whole).
  int32_t SaveToSlot(int32_t slot);
  int32_t LoadFromSlot(int32_t slot);
  int32_t LoadChallenge();

  // The current stage (save_data_stage.cpp): the path reduced to the
  // stage's name ("-1" and what follows it, or the extension, cut off; the
  // "." kept), the key that name with MakeStageKey's suffix.
  void SetStage(const std::string& path, int32_t setFlag, int32_t setVar, int32_t setValue);
  void SetWorldEntry(const cWorldEntry* entry) { pWorldEntry = entry; }
  // After a record was read for game mode `mode`: both lives fields
  // unlimited when the mode's lives are; otherwise unlimited lives held
  // become the mode's start lives.
  void ApplyLivesRule(int32_t mode);
  // Common variable nSetVar = nSetValue when bSetVar is set.
  void ApplyStageVariable();

  // Per-stage results.
  void RecordStageScore(const std::string& path, const std::string& key, int32_t setFlag,
                        int32_t setVar, int32_t setValue, int32_t score);
  int32_t GetStageScore(const std::string& key) const;
  void RecalcTotal();
  // The end of a story stage chain: its flag, its result, a new run when
  // its world entry says so.  Returns the entry's nAfterClear (0 without one).
  int32_t StoreStoryClear();
  // The end of a challenge stage chain: its record and the progress, then
  // the whole record written to Challenge.dat; the write's result.
  int32_t StoreChallengeClear();
  void StartNewRun();
  // A new run's lives in game mode `mode`: both counters unlimited when the
  // project gives the mode unlimited lives (or bUnlimited is set); else the
  // mode's start lives, the first stage's life already taken.
  void GiveStartLives(int32_t mode, int32_t bUnlimited = 0);

  // A stage's start state (save_data_play.cpp).
  void ClearCounters();
  void BackupVariables();
  // With `always` the variables, the lives and the score total go back to
  // the backup.  Otherwise the score total does, and the variables when the
  // restart setting of a direct start (`directStart`) or else of
  // `gameMode` is on (a mode without one counts as on).
  void RestoreVariables(int32_t always, int32_t gameMode, int32_t directStart);
  // Moves the ranking selection over the kinds enabled in entry `list` of
  // the project's ranking settings.
  void StepSelection(int32_t list, int32_t n);

  // Carry-over (save_data_carry.cpp).  `effect`, `effectMode` and
  // `effectLoop` come from the character's running effect state.
  void StoreCarryOver(int32_t entry, const cEdChara& chara, int32_t value11, int32_t value12,
                      int32_t effect, int32_t effectMode, int32_t effectLoop, int32_t time,
                      int32_t lives, int32_t bgm);
  void ApplyCarryOver(int32_t entry, cEdChara& chara) const;
  void GetCarriedPair(int32_t entry, int32_t& value11, int32_t& value12) const;
  // One of the carried values 11, 12, 22, 23, 24 when its kind is enabled
  // and stored; 0 and `value` untouched otherwise.
  int32_t GetCarriedValue(int32_t entry, int32_t kind, int32_t& value) const;
  void ClearCarryFlags();

  // Stage flags and common variables; a number outside the lists reads as
  // not set / 0 and is not written.
  bool IsFlagSet(int32_t flag) const override;
  void SetFlag(int32_t flag, int32_t value);
  int32_t GetVariable(int32_t number) const override;
  void SetVariable(int32_t number, int32_t value);
  int32_t GetStageTotal() const override { return nStageTotal; }

 private:
  bool LoadNested(cRecordFile& file);
  void SaveNested(cRecordFile& file);
  void Upgrade(int32_t fileVersion);
};

// Takes off a final ".", adds "_c", the variable as three digits, "_" and
// the value, and puts the "." back; nothing when `setFlag` is 0.
void MakeStageKey(std::string& key, int32_t setFlag, int32_t setVar, int32_t setValue);

// The number of challenge records a record keeps: the project's
// nChallengeStages, within 0 to kMaxChallengeStages.
int32_t ChallengeStageCount();

// The live progress, its copy at this stage start and at the one before.
extern cSaveData g_SaveData;
extern cSaveData g_SaveDataSnapshot;
extern cSaveData g_SaveDataSnapshot2;

// At a stage start outside replay playback, while the project records
// replays: the second snapshot takes the first, the first the progress.
void TakeSaveDataSnapshots(int32_t replayPlayback);
