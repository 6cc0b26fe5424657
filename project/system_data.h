#pragma once
// System.dat: the settings of a whole project that are neither stage
// content nor databases.  Read once at start-up into g_SystemData and never
// written by the player; the game reads its members directly.
//
// The file is the record's base block (the fields below, each from the
// version that added it, then strTitle) followed by fifteen counted lists.
// Every list takes the count its file gives; files of older versions are
// then carried forward step by step (system_data_upgrade.cpp), which brings
// most lists of such files back to their expected lengths.  The game
// addresses the lists by fixed indexes, so a list still shorter than a new
// project's is padded in memory with the new project's entries (a padded
// menu entry hidden); a longer list is kept as it is.
//
// Start-up (and every tool that reads a project as the player does) loads it
// with LoadSystemDataFile below.
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"
#include "project/interface_texts.h"
#include "project/system_data_items.h"

class cSystemData : public cRecord {
 public:
  std::string strTitle;                // window and start-up dialog caption
  std::vector<uint8_t> vCarryOver;     // per player parameter: carried to the next stage
  std::vector<uint8_t> vCarryReset;    // per player parameter: dropped when the carry is cleared
  int32_t bExtraLife = 0;              // extra lives awarded by score
  int32_t nExtraLifeScore = 0;         // score step of the extra lives
  int32_t bPauseHidesStage = 0;        // pause shows only the backgrounds and tone
  int32_t bFontIcons = 0;              // icon flag of the 16-pixel system font
  int32_t nFontIndex = 0;              // face of the system fonts in g_FontNameList
  int32_t bFontCentre = 0;             // centre flag of the 16-pixel system font
  int32_t bReplaySave = 0;             // record the input for replays
  int32_t bKeepTestFlows = 0;          // keep flows flagged for test play
  std::vector<cStatusItem> vStatusItems;
  int32_t bTitleMenuBitmap = 0;        // title menu drawn from its bitmap
  std::vector<cNamedValue> vTitleMenu;
  std::vector<cNamedValue> vMapMenu;
  std::vector<cNamedValue> vOptionMenu;
  std::vector<std::string> vRankingModeTexts;
  int32_t bCarryLives = 0;             // story: stages from the map start with the lives held
  int32_t bMissMenu = 0;               // story: the miss menu after the hero's death
  int32_t bMapLives = 0;               // world map shows the lives
  int32_t nChallengeStages = 0;
  int32_t bChallengeAllOpen = 0;
  std::vector<int32_t> vStartLives;    // per game mode
  std::vector<int32_t> vInfiniteLives;  // per game mode
  std::vector<cMenuFlags> vRankings;   // per game mode
  int32_t bMapOption = 0;
  int32_t bMapMenuTotal = 0;
  int32_t bRestoreVarsStory = 0;
  int32_t bStoryRetry = 0;
  int32_t bStoryBackToMap = 0;
  int32_t bChallengeHighScore = 0;
  int32_t bChallengeTotal = 0;
  int32_t bRestoreVarsChallenge = 0;
  int32_t bChallengeRetry = 0;
  int32_t bRestoreVarsFree = 0;
  int32_t bRestoreVarsDirect = 0;
  int32_t nColourMode = 0;             // 0 palette of 256 colours, 1 24-bit colour
  uint8_t rgbTransparent[3] = {};      // red, green, blue
  std::vector<std::string> vSystemSounds;  // file names of system sounds 0 to 16
  std::vector<int32_t> vSceneBgm;      // Bgm database index per scene slot, 0 none
  std::vector<uint8_t> vSceneBgmLoop;
  std::vector<std::string> vTexts;     // the interface texts (interface_texts.h)
  std::vector<cStartOption> vStartOptions;

  // Options and switches that keep the behaviour of older projects.  A new
  // project has them off; a file older than the version in the name gets 1.
  int32_t nCompat214 = 0;
  int32_t nCompat261 = 0;
  int32_t bOption272 = 0;
  int32_t bOption287 = 0;
  int32_t nPaletteAnimStep = 0;
  int32_t bPaletteAnim = 0;
  int32_t nCompat525 = 0;
  int32_t nCompat555 = 0;
  int32_t nCompat637 = 0;
  int32_t nCompat669 = 0;
  int32_t nCompat677 = 0;
  int32_t nCompat695 = 0;
  int32_t nCompat696 = 0;
  int32_t nCompat697 = 0;
  int32_t nCompat721 = 0;
  int32_t nCompat728 = 0;
  int32_t nCompat733 = 0;
  int32_t nCompat744 = 0;
  int32_t nCompat749 = 0;
  int32_t nCompat752 = 0;
  int32_t nCompat763a = 0;
  int32_t nCompat763b = 0;
  int32_t nCompat768 = 0;
  int32_t nCompat773 = 0;
  int32_t nCompat781 = 0;
  int32_t nCompat782 = 0;
  int32_t nCompat783 = 0;
  int32_t nCompat793 = 0;
  int32_t nCompat805 = 0;
  int32_t nCompat808 = 0;
  int32_t nD3DDepth = 0;  // full screen under the texture back end: 0 32 bits, 1 16 bits
  int32_t nDDDepth = 0;   // under the surface back end: 0 32, 1 16, 2 8 bits

  // Registers at the current version and sets the defaults.
  cSystemData();

  // Clear, then the defaults of a new project.
  void SetDefaults();
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The base block, the fifteen lists (those the file's version has), the
  // upgrade of older files, PadShortLists, then Normalize.  Stops at the
  // first damage.
  void Load(cRecordFile& file) override;
  // Normalize, the base block, then all fifteen lists.
  void Save(cRecordFile& file) override;
  // Scene music that names no entry of the Bgm database becomes 0 (none).
  void Normalize() override;
  // Carries a file of `fileVersion` forward to the current layout.
  void Upgrade(int32_t fileVersion);
  // Every list, and the ranking kinds of the game modes, made at least as
  // long as a new project's by appending the new project's entries; a
  // menu entry appended so is hidden (nValue 0).
  void PadShortLists();

  // 0 when rankings are off in `mode`; otherwise the number of ranking
  // kinds kept in it.
  int32_t CountEnabledItems(int32_t mode) const;
  // Whether a gauge value is at the item's warning threshold: the value
  // itself, or with bPercent the value as a percentage of `maximum`.
  int32_t IsStatusAtThreshold(int32_t item, int32_t value, int32_t maximum) const;
};

extern cSystemData g_SystemData;

// Reads System.dat at `path` (a program path) into g_SystemData, in full
// or not at all (LoadRecordFile, core/record.h; a file above
// kMaxGameDataFileBytes, core/game_files.h, is not read), and copies its
// bKeepTestFlows into g_bKeepTestFlows (content/editor_switches.h), which
// the definitions read afterwards follow.  Call it before any stage,
// palette or replay is read.  0, with both unchanged, when the file cannot
// be opened, is newer than this program or is damaged.
int32_t LoadSystemDataFile(const std::string& path);

// Entry `mode` (0 story, 1 challenge, 2 free play, 3 replay) of one of the
// settings' per-mode lists; 0 when the list has no such entry.
int32_t ModeSetting(const std::vector<int32_t>& list, int32_t mode);

// Interface text `index` of g_SystemData (vTexts); an empty text for an
// index the list does not hold.
const std::string& SystemText(int32_t index);
// Whether game mode `mode` keeps rankings (bUse of its vRankings entry); 0
// for a mode the list does not hold.
int32_t RankingsKept(int32_t mode);

// IsStatusAtThreshold of g_SystemData.
int32_t IsStatusAtThreshold(int32_t item, int32_t value, int32_t maximum);
