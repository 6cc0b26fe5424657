#include "tools/data_dump/project_load.h"

#include <cstdio>
#include <vector>

#include "content/palette.h"
#include "content/palette_scope.h"
#include "core/record_file.h"
#include "platform/host_files.h"
#include "platform/text_codec.h"
#include "project/database.h"
#include "project/database_files.h"
#include "project/file_paths.h"
#include "project/system_data.h"
#include "project/world_map.h"

namespace {

bool g_bProjectLoaded = false;

bool Fail(const std::string& path, const FileNotRead& why = FileNotRead()) {
  std::fprintf(stderr, "data_dump: the project's %s cannot be loaded%s\n",
               text::Cp932ToUtf8(path).c_str(), why.bNewer ? " (newer version)" : "");
  return false;
}

template <class T>
bool LoadList(std::vector<T>& list, int32_t entry,
              int32_t (*reader)(std::vector<T>&, const std::string&, FileNotRead*)) {
  FileNotRead why;
  return reader(list, g_FilePathTable[entry], &why) != 0 || Fail(g_FilePathTable[entry], why);
}

// The databases in the order and way cDatabase::Load reads them, with the
// failure told on the terminal instead of in a message box.
bool LoadDatabases() {
  cDatabase& d = g_Database;
  const bool read =
      LoadList(d.m_AnimeSet, 15, LoadAnimeSetFile) && LoadList(d.m_Anime, 17, LoadAnimeFile) &&
      LoadList(d.m_BmpCharaExc, 19, LoadBmpCharaExcFile) &&
      LoadList(d.m_SwordType, 21, LoadSwordTypeFile) && LoadList(d.m_Effect, 23, LoadEffectFile) &&
      LoadList(d.m_CharaEffect, 25, LoadCharaEffectFile) &&
      LoadList(d.m_ScrEffect, 27, LoadScrEffectFile) &&
      LoadList(d.m_Picture, 29, LoadPictureFile) && LoadList(d.m_Sound, 31, LoadSoundFile) &&
      LoadList(d.m_Bgm, 33, LoadBgmFile);
  if (!read) return false;
  d.AfterLoad();
  d.MakeWorkingCopies();
  return true;
}

}  // namespace

bool LoadProject(const std::string& folder) {
  std::string path;
  if (!host::TrustHostPath(folder, path) || !host::IsDirectory(path)) {
    std::fprintf(stderr, "data_dump: %s is not a folder\n", folder.c_str());
    return false;
  }
  host::SetGameRoot(folder);
  if (!LoadDatabases()) return false;
  if (!LoadSystemDataFile(g_FilePathTable[kPathSystem])) return Fail(g_FilePathTable[kPathSystem]);
  FileNotRead why;
  if (!LoadRecordFile(g_WorldMapData, g_FilePathTable[kPathWorldMap], kNoFileSizeLimit, &why))
    return Fail(g_FilePathTable[kPathWorldMap], why);
  SetPaletteLookup(&GamePalettes());
  if (!LoadPaletteFile(g_CommonPalette, g_FilePathTable[kPathCommonPalette]))
    return Fail(g_FilePathTable[kPathCommonPalette]);
  g_bProjectLoaded = true;
  return true;
}

bool ProjectLoaded() { return g_bProjectLoaded; }
