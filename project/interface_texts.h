#pragma once
// The default words of the game's own screens and the default start-up
// options, as a new project's System.dat holds them.  The upgrade of older
// System.dat files inserts the same texts at the same places, so the
// readers can address every list by these fixed indexes.
#include <cstdint>

// The game modes (the scene manager's m_nGameMode), each the index of its
// entry in the per-mode lists.
enum : int32_t {
  kModeStory = 0,
  kModeChallenge = 1,
  kModeFreePlay = 2,
  kModeReplay = 3,
  kGameModeCount = 4
};
// The title menu's items (the scene manager's m_nTitleItem), each the
// index of its entry in the title menu list.
enum : int32_t {
  kTitleNewGame = 0,
  kTitleContinue = 1,
  kTitleChallenge = 2,
  kTitleFreePlay = 3,
  kTitleReplay = 4,
  kTitleOption = 5,
  kTitleQuit = 6,
  kTitleMenuCount = 7
};
constexpr int32_t kSystemTextCount = 29;
constexpr int32_t kMapMenuCount = 4;
constexpr int32_t kOptionMenuCount = 6;
constexpr int32_t kRankingModeCount = 4;
constexpr int32_t kRankingKindCount = 5;  // score, time left, clear time, HP left, SP left
constexpr int32_t kStatusItemCount = 5;
constexpr int32_t kSystemSoundCount = 17;
constexpr int32_t kSceneBgmCount = 4;
constexpr int32_t kCarryParamCount = 25;
constexpr int32_t kStartOptionCount = 10;

// The interface texts (vTexts), by index: 0 to 9 labels and ranking kinds,
// 10 to 18 the world-map choices and notices, 19 to 22 the pause menu,
// 23 and 24 the miss menu, 25 to 28 hints.
extern const char* const g_DefaultSystemTexts[kSystemTextCount];

// Labels of the menu entries; an entry's index is the item it stands for.
extern const char* const g_DefaultTitleMenu[kTitleMenuCount];
extern const char* const g_DefaultMapMenu[kMapMenuCount];
extern const char* const g_DefaultOptionMenu[kOptionMenuCount];

// Labels of the ranking registration modes 0 to 3.
extern const char* const g_DefaultRankingModeTexts[kRankingModeCount];

// Labels of the status items: total score, stage score, HP, SP, lives.
extern const char* const g_DefaultStatusNames[kStatusItemCount];

// One start-up option: its System.ini key, whether it is a number (0) or a
// text (1), and its default.
struct START_OPTION_DEFAULT {
  const char* name;
  int32_t kind;
  int32_t value;
  const char* text;
};

// Positions of the start-up options; start-up reads them by position, the
// names are only the keys System.ini is matched against.
enum : int32_t {
  kStartDirect3D = 0,
  kStartWindowMode = 1,
  kStartBpp = 2,
  kStartVSync = 3,
  kStartD3DFontCache = 4,
  kStartDDFontCache = 5,
  kStartDDVideoStretch = 6,
  kStartShowFps = 7,
  kStartFreeStage = 8,
  kStartEnglish = 9,
};

extern const START_OPTION_DEFAULT g_DefaultStartOptions[kStartOptionCount];
