#pragma once
// The stage record: one stage's name and settings, its five area records,
// its five ranking switches, its own stage palette, the blocks, characters
// and items placed on its map, its background layers and its table of
// names.  The stage file (content/stage_file.h) is the image of it.
//
// Two stages exist: g_Stage, the stage being played, which the stage file
// is loaded into, and g_Stage2, the copy of the settings part (settings,
// area records, ranking switches, layers, names) kept from the moment the
// stage was loaded, from which play restores the stage when it sets it up
// again and replays take the settings part.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "content/ed_stage_parts.h"
#include "content/palette.h"
#include "core/record.h"

constexpr int32_t kStageHitBoxValues = 49;
constexpr int32_t kStageAreaRecords = 5;
constexpr int32_t kStageRankingSwitches = 5;
constexpr int32_t kStageNameEntries = 1000;

// A box's size taken from the stage's hit-box values: width, height and
// the alignment at the feet (0 where the box has none).
struct cBoxSize {
  int32_t w, h, align;
};

// Hit-check levels (`g_HitLevelLabels`): 1 to 10 run that many sub-steps
// per frame, 11 to 19 run level - 10 sub-steps at the full speed limit.
// Level 20, past the list, runs 20 sub-steps as the levels below 11 do;
// a damaged file's level beyond it is kept at 20, below 1 at 1.
constexpr int32_t kMinHitLevel = 1;
constexpr int32_t kMaxListedHitLevel = 19;
constexpr int32_t kMaxHitLevel = 20;

// The ranges the loader keeps a damaged file's settings in (the editor's
// own values lie inside them):
// - a scroll range's tiles from -20 (what normalising lowers an empty
//   stage's start tile to) up;
// - the auto-scroll speeds within the speeds the scroll status takes, in
//   tenths of a pixel per frame;
// - a hit-box size from 1 to two tiles, so that a box of the largest scale
//   still fits the smallest map with its margins;
// - a background layer's factors within a screen width per frame.
constexpr int32_t kMinScrollTile = -20;
constexpr int32_t kMaxAutoScrollSpeed = 480;
constexpr int32_t kMaxHitBoxSize = 64;
constexpr double kMaxLayerFactor = 640.0;
constexpr double kDefaultGravity = 0.4;
constexpr double kDefaultLayerFactor = 0.1;

class cEdStage : public cRecord {
 public:
  std::string m_strName;
  // The settings, in file order.
  int32_t m_nWidth = 0;  // in 32-pixel tiles
  int32_t m_nSetting184 = 0;  // stored and copied; the player does not read them
  int32_t m_nSetting188 = 0;
  int32_t m_nHeight = 0;
  // Non-zero: the scroll range starts at the start tile / ends after the
  // end tile; 0: it runs to the stage's edge.
  int32_t m_bXStartLimit = 0;
  int32_t m_bXEndLimit = 0;
  int32_t m_bYStartLimit = 0;
  int32_t m_bYEndLimit = 0;
  int32_t m_nXStartTile = 0;
  int32_t m_nXEndTile = 0;
  int32_t m_nYStartTile = 0;
  int32_t m_nYEndTile = 0;
  int32_t m_nFrameRate = 0;     // frames per second during play
  int32_t m_bTimeLimit = 0;
  int32_t m_nTimeLimit = 0;     // seconds
  int32_t m_nTimeWarning = 0;   // remaining seconds below which the time warns
  int32_t m_nXAutoScroll = 0;   // 0 follow the hero, 1 automatic (`g_StageScrollLabels`)
  int32_t m_nYAutoScroll = 0;
  int32_t m_nXAutoSpeed = 0;    // tenths of a pixel per frame
  int32_t m_nYAutoSpeed = 0;
  double m_dGravity = 0;        // pixels per frame per frame
  int32_t m_nHitLevel = 0;      // 1 to 20 (`g_HitLevelLabels` names 1 to 19)
  int32_t m_nAttackChecks = 0;  // 0 one per sub-step, 1 to 5 fixed (`g_AttackCheckLabels`)
  int32_t m_nBgm = 0;           // Bgm entry played in the stage
  int32_t m_nBgmLoop = 0;       // the loop argument the music is played with (from 166)
  int32_t m_bKeepBgm = 0;       // a stage set up again keeps its playing music (from 199)
  int32_t m_bDrawLayers = 0;    // non-zero: eight drawing layers ordered by Z
  int32_t m_bCarryIn = 0;       // the hero takes the parameters the previous stage stored
  int32_t m_bCarryOut = 0;      // finishing stores the hero's parameters for the next stage
  int32_t m_bShowHud = 0;          // the status bar is shown (from 183)  // setting 308
  // The result step ends by itself, without pause or ranking entry (from
  // 184, registered after m_bShowHud).
  int32_t m_bAutoEndResult = 0;    // setting 304
  int32_t m_bStageCaption = 0;  // the ready step shows the stage-number caption
  int32_t m_bStartCaption = 0;  // the ready step shows the start caption (from 225)
  int32_t m_bClearCaption = 0;     // the result step shows the clear caption  // setting 320
  int32_t m_bGameOverCaption = 0;  // the game-over step shows its caption  // setting 324
  // Hit-box sizes and offsets in pixels, value n at [n - 1]: 1 to 24 for
  // the hero, 25 to 38 for computer-operated characters, 39 and 40 an
  // item's hit box, 41, 42, 45 and 46 for characters and shots.
  int32_t m_HitBox[kStageHitBoxValues] = {};
  int32_t m_nExtentX = 0;  // pixels added to 640 in the scroll set-up
  int32_t m_nExtentY = 0;
  // Derived from the hit-check level (SetHitLevel).
  int32_t m_nFrameScale = 0;     // hit-check sub-steps per frame
  double m_dFrameScale = 0;
  double m_dFrameScale2 = 0;     // sub-steps squared
  double m_dSpeedLimit = 0;      // tenths of the level's speed limit
  double m_dGravityStep = 0;     // gravity per sub-step
  double m_dSpeedLimitStep = 0;  // speed limit per sub-step
  int32_t m_nAirFrames = 0;      // 8 x sub-steps
  int32_t m_nSetting972 = 0;
  int32_t m_nRepeatGuardCom = 0;  // frames the same attacker cannot hit a computer character again
  int32_t m_nInvincibleCom = 0;   // invincible frames of a computer character after damage
  int32_t m_nRepeatGuardPlayer = 0;
  int32_t m_nInvinciblePlayer = 0;
  int32_t m_nTenthTicks = 0;  // 6 x sub-steps; in memory only

  // Switch i non-zero lets the stage's result enter ranking i.
  std::vector<int32_t> m_RankingSwitches;
  std::array<cEdStageParam, kStageAreaRecords> m_Areas;
  cEdPalette m_Palette;  // the stage palette
  std::vector<cEdBlock> m_PlacedBlocks;  // at their tile positions
  std::vector<cEdChara> m_PlacedCharas;
  std::vector<cEdItem> m_PlacedItems;
  std::vector<cEdBgLayer> m_BgLayers;
  std::vector<cEdNameEntry> m_Names;  // one per stage variable 0 to 999

  // Not stored: the stage last requested, the search flag it was requested
  // with, and whether the loading thread loaded it.
  std::string m_strPath;
  int32_t m_bSearch = 0;
  int32_t m_bLoaded = 0;
  // Not stored: while this stage is loaded from its file, a stage whose
  // placed objects the load may reuse as storage once it has succeeded
  // (which leaves that stage's placed lists shorter); null none.
  cEdStage* m_pRecycle = nullptr;

  // Every member built, then Clear; the name table empty.
  cEdStage();

  // The name, then the settings with their version gates.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The settings cleared and given their defaults, the placed lists
  // emptied, one default entry per stage palette list, one background
  // layer (a plain fill), five ranking switches of 1, the five area
  // records; the name table is left as it is.
  void Clear();
  // Hit-box values 1 to 48 to their defaults.
  void SetDefaultSizes();
  // The scroll ranges lowered into the stage, the settings kept in their
  // ranges (KeepSettingsInRange), the hit-check level applied, a music
  // entry outside the Bgm database dropped, each stage palette list filled
  // up to 2 entries, every palette entry and placed object validated.
  void Normalise();
  // The settings that play looks a table up with or moves by, each taken
  // to the nearest end of its range (only a damaged file holds one
  // outside): the scroll tiles and speeds, a gravity that is no number
  // (the default), the attack checks among their labels, the hit-box
  // sizes, display modes and colours, the layers' factors and offsets.
  void KeepSettingsInRange();
  // Stores the level and the values derived from it.  A level outside 1 to
  // 19 (only a damaged file holds one) is taken as the nearest of them.
  void SetHitLevel(int32_t level);
  // Index of the first placed character with a picture operated by the
  // player, else -1.
  int32_t FindHero() const;
  bool HasHero() const { return FindHero() != -1; }
  // Hit-box value n, 1 to 49.
  int32_t& HitBox(int32_t n) { return m_HitBox[n - 1]; }
  int32_t HitBox(int32_t n) const { return m_HitBox[n - 1]; }
  // The box of width value `w`, height value w + 1 and feet alignment
  // value `align` (none for 0).
  cBoxSize HitBoxSize(int32_t w, int32_t align = 0) const {
    return {HitBox(w), HitBox(w + 1), align != 0 ? HitBox(align) : 0};
  }

  // The stage file (content/stage_file.cpp).  Load reads the file's layout
  // in order, then upgrades older files and normalises; a map larger than
  // any stage can have marks the file damaged.
  void Load(cRecordFile& file) override;
  // Normalise, then the whole stage and the trailer.
  void Save(cRecordFile& file) override;
  // Normalise on this stage; the settings part from `settings`, the
  // palette and placed lists from this stage (the replay's stage).
  void SaveMixed(cRecordFile& file, cEdStage& settings);

  // `keep` takes the settings part of this stage (the base block's fields
  // and name, the layers, the names, the area records, the ranking
  // switches); its palette and placed lists are emptied.
  void CopySettingsTo(cEdStage& keep);

 private:
  // Normalise; with `placedValidated` every placed character and item has
  // been validated by its Load and has not changed since: validating one
  // again changes only its inherit reference (the databases are as they
  // were, and the rest of a validation leaves what it kept as it is), so
  // only that is checked again.
  void NormaliseWith(bool placedValidated);
  void Upgrade(int32_t fileVersion);
  void SaveSettingsHead(cRecordFile& file);
  void SaveSettingsTail(cRecordFile& file);
  void SaveObjects(cRecordFile& file);
};

// The stage being played, and the settings part kept at load time.
extern cEdStage g_Stage;
extern cEdStage g_Stage2;

// Play lays the map out with a margin of 10 tiles on every side, in rows of
// a power-of-two pitch above width + 19 tiles.  A map whose grid would hold
// more than 2^24 tiles is far beyond what the 32-bit program could ever
// allocate, so only a damaged file holds one; a negative size likewise.
constexpr int64_t kMaxStageGridTiles = int64_t{1} << 24;
bool IsPlayableMapSize(int32_t width, int32_t height);
