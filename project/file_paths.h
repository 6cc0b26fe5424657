#pragma once
// The project's folders and the fixed table of paths through which every
// project and user file is named.  Paths are program paths relative to the
// game folder; an entry naming a folder ends with a backslash.
#include <cstdint>

constexpr int32_t kFilePathCount = 48;
constexpr int32_t kFileExtCount = 4;
constexpr int32_t kProjectFolderCount = 22;

// Indexed by entry number; other code refers to entries by index, so the
// entries the player never opens keep their places.  Entry 37 is a name
// prefix, not a folder.
extern const char* const g_FilePathTable[kFilePathCount];
// The entries of g_FilePathTable the program opens.  A data file's entry
// names it under data\; the entry after it names the same file under
// default\.
enum FilePathEntry : int32_t {
  kPathDataFolder = 0,
  kPathDefaultFolder = 1,
  kPathCommonPalette = 7,
  kPathWorldMap = 13,
  kPathAnimeSet = 15,
  kPathAnime = 17,
  kPathBmpCharaExc = 19,
  kPathSwordType = 21,
  kPathEffect = 23,
  kPathCharaEffect = 25,
  kPathScrEffect = 27,
  kPathPicture = 29,
  kPathSound = 31,
  kPathBgm = 33,
  kPathSystem = 35,
  kPathChallengeStagePrefix = 37,  // a challenge stage's name before its number
  kPathStoryFolder = 38,           // the challenge and free-play folders follow
  kPathStorySavePrefix = 41,       // a story save slot's name before its number
  kPathChallengeSave = 42,
  kPathOption = 43,
  kPathKeyConfig = 45,
  kPathBoot = 46,
  kPathWindow = 47,
};
// The ten database files, in the order start-up reads them.
inline constexpr int32_t kDatabasePathEntries[10] = {
    kPathAnimeSet,    kPathAnime,     kPathBmpCharaExc, kPathSwordType, kPathEffect,
    kPathCharaEffect, kPathScrEffect, kPathPicture,     kPathSound,     kPathBgm};
// Extensions without their dot: cplt4, stg4, plt4, rkg.
extern const char* const g_FileExtList[kFileExtCount];
// The folders start-up creates, each parent before its children, without
// trailing backslashes; a null entry ends the list.
extern const char* const g_ProjectFolders[kProjectFolderCount + 1];

// Creates every folder of g_ProjectFolders in order.  A folder that exists
// stays as it is; a failure is ignored and the next folder tried.  With
// user_data kept outside the game (host::MapTopFolder), only the folders of
// user_data are made: nothing is written into the game folder.
void CreateProjectFolders();

// Removes what writes cut short by a crash left behind: the durable
// writer's temporaries in the game folder and in the folders below
// user_data and data (the folders the player writes into).  Start-up calls
// it before any file is read.  Returns how many were removed.
int32_t RemoveLeftoverTemporaries();
