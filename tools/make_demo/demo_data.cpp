// The project's data files: the program's defaults, titled "Demo", with
// the system sounds and the title's music named, a walking animation, a
// jump sound, every title item, the story's lives, two challenge stages
// and the world map.
#include "content/palette.h"
#include "content/palette_scope.h"
#include "platform/cp932_literal.h"
#include "project/database.h"
#include "project/database_files.h"
#include "project/file_paths.h"
#include "project/interface_texts.h"
#include "project/system_data.h"
#include "project/world_map.h"
#include "tools/make_demo/demo_files.h"
#include "tools/make_demo/demo_gallery.h"
#include "tools/make_demo/demo_project.h"
#include "tools/make_demo/demo_show.h"
#include "tools/make_demo/demo_sounds.h"
#include "tools/make_demo/demo_world.h"

namespace demo {
namespace {

// The path of a data file: its data\ entry of the path table, or the
// default\ entry that follows it.
std::string DataPath(int32_t dataEntry, bool bDefaultFolder) {
  return g_FilePathTable[dataEntry + (bDefaultFolder ? 1 : 0)];
}

// The characters' animation set: standing shows pattern 0 of the
// character's column, walking (on the ground or flying) steps through
// patterns 0 to 3, a tenth of a second each.
void SetWalkCycle(cDbAnimeSet& set) {
  for (int32_t posture : {1, 3}) {
    cDbAnime& walk = set.m_Postures[static_cast<size_t>(posture)];
    walk.SetFrameCount(4);
    for (int32_t i = 0; i < 4; ++i) walk.m_Frames[static_cast<size_t>(i)].m_nPicture = i;
  }
}

// Sound 1, which the hero's jump plays (the program's default sound list
// has two entries, the first meaning none).
constexpr const char* kJumpSoundFile = "wave\\Bounce.wav";

// Writes the databases, then makes them the program's: the records
// written after them (the stages, their commands and characters) keep
// only the database numbers the lists hold, so they are checked against
// the demo's own lists, as the player reads them, not the defaults.
bool WriteDatabases(bool bDefaultFolder) {
  cDatabase d;
  SetWalkCycle(d.m_AnimeSet[0]);
  d.m_Sound[1].m_strName = "Jump";
  d.m_Sound[1].m_strFile = kJumpSoundFile;
  AddShowEntries(d);
  AddGalleryEntries(d);
  d.m_Bgm.at(kTitleBgm).m_strName = "Title";
  d.m_Bgm.at(kTitleBgm).m_strFile = kTitleMusicFile;
  auto save = [&](auto& list, int32_t entry) {
    const std::string path = DataPath(entry, bDefaultFolder);
    return Saved(SaveDatabaseFile(list, path), path);
  };
  const bool saved = save(d.m_AnimeSet, kPathAnimeSet) && save(d.m_Anime, kPathAnime) &&
                     save(d.m_BmpCharaExc, kPathBmpCharaExc) &&
                     save(d.m_SwordType, kPathSwordType) && save(d.m_Effect, kPathEffect) &&
                     save(d.m_CharaEffect, kPathCharaEffect) &&
                     save(d.m_ScrEffect, kPathScrEffect) && save(d.m_Picture, kPathPicture) &&
                     save(d.m_Sound, kPathSound) && save(d.m_Bgm, kPathBgm);
  if (saved) g_Database = d;
  return saved;
}

// The texts under the stage in a direct start (27) and a start from the
// editor (26).
constexpr size_t kCaptionTexts[] = {26, 27};

// Game modes in the per-mode lists.

// The option page's first row, the palette of 8-bit screens, which has no
// label by default: the page shows the label of each row it lists.
constexpr size_t kPaletteOption = 0;
constexpr const char* kPaletteOptionLabel = "パレット"_sj;

bool WriteSystemData(bool bDefaultFolder, bool bNoCaptions) {
  cSystemData system;
  system.strTitle = kDemoTitle;
  // Every item of the title: new game, continue, challenge, free play,
  // replay, option and quit.
  for (cNamedValue& item : system.vTitleMenu) item.nValue = 1;
  // A story run starts with a few lives, carried from stage to stage and
  // shown on the map; the challenge lists its stages, all open.
  system.vStartLives.at(kModeStory) = kDemoStoryLives;
  system.vInfiniteLives.at(kModeStory) = 0;
  system.bCarryLives = 1;
  system.bMapLives = 1;
  system.nChallengeStages = kDemoChallengeStages;
  system.bChallengeAllOpen = 1;
  system.vOptionMenu.at(kPaletteOption).strText = kPaletteOptionLabel;
  if (bNoCaptions)
    for (size_t t : kCaptionTexts)
      if (t < system.vTexts.size()) system.vTexts[t].clear();
  for (int32_t n = 0; n < kSystemSoundCount; ++n) system.vSystemSounds[n] = kSystemSoundFiles[n];
  system.vSceneBgm.at(0) = kTitleBgm;  // the title's music
  const std::string path = DataPath(kPathSystem, bDefaultFolder);
  return Saved(system.SaveToFile(path), path);
}

bool WriteWorldMap(bool bDefaultFolder) {
  cWorldMapData map;
  BuildDemoWorldMap(map);
  const std::string path = DataPath(kPathWorldMap, bDefaultFolder);
  return Saved(map.SaveToFile(path), path);
}

bool WriteCommonPalette(bool bDefaultFolder) {
  cEdPalette palette;
  const cPaletteScope scope(kPaletteRefCommon, palette);
  const std::string path = DataPath(kPathCommonPalette, bDefaultFolder);
  return Saved(palette.SaveToFile(path), path);
}

}  // namespace

bool WriteDemoData(bool bDefaultFolder, bool bNoCaptions) {
  const bool folders = bDefaultFolder ? MakeFolders({"default", "default\\database"})
                                      : MakeFolders({"data", "data\\database"});
  return folders && WriteDatabases(bDefaultFolder) && WriteSystemData(bDefaultFolder, bNoCaptions) &&
         WriteWorldMap(bDefaultFolder) && WriteCommonPalette(bDefaultFolder);
}

}  // namespace demo
