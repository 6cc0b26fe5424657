#pragma once
// The ten database files under data\database\.  Each is a record file that
// holds one counted list: the int32 version word, an int32 count N, then N
// elements, each as its class's Save writes it.
//
// A list is read into a copy and put in place only when the whole list was
// read: a count below zero or larger than the rest of the file can hold, or
// a file that ends early, leaves the list as it was.  Entries already in the
// list keep their places and are read over; new places start as the list's
// template.  A file that holds no element leaves the list with its default
// entry 0, since index 0 is the none entry that the program reads.
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"
#include "project/db_anime.h"
#include "project/db_effect.h"
#include "project/db_media.h"
#include "project/db_sword.h"

// List readers, on a file opened for reading; false when it is damaged.
bool LoadAnimeSetList(std::vector<cDbAnimeSet>& list, cRecordFile& file);
bool LoadAnimeList(std::vector<cDbAnime>& list, cRecordFile& file);
bool LoadBmpCharaExcList(std::vector<cDbBmpCharaExc>& list, cRecordFile& file);
bool LoadSwordTypeList(std::vector<cDbSwordType>& list, cRecordFile& file);
bool LoadEffectList(std::vector<cDbEffect>& list, cRecordFile& file);
bool LoadCharaEffectList(std::vector<cDbCharaEffect>& list, cRecordFile& file);
bool LoadScrEffectList(std::vector<cDbScrEffect>& list, cRecordFile& file);
bool LoadPictureList(std::vector<cDbPicture>& list, cRecordFile& file);
bool LoadSoundList(std::vector<cDbSound>& list, cRecordFile& file);
bool LoadBgmList(std::vector<cDbBgm>& list, cRecordFile& file);

// File readers: open, read the list, drop carriage returns from the
// entries' strings when bStripCR is set, close.  1 when the list was read;
// 0 when the file is missing, newer than this program (`why->bNewer`; `why`
// may be null) or damaged, and the list is then unchanged.  A file above
// kMaxGameDataFileBytes (core/game_files.h) is not read.
int32_t LoadAnimeSetFile(std::vector<cDbAnimeSet>& list, const std::string& path,
                         FileNotRead* why = nullptr);
int32_t LoadAnimeFile(std::vector<cDbAnime>& list, const std::string& path,
                      FileNotRead* why = nullptr);
int32_t LoadBmpCharaExcFile(std::vector<cDbBmpCharaExc>& list, const std::string& path,
                            FileNotRead* why = nullptr);
int32_t LoadSwordTypeFile(std::vector<cDbSwordType>& list, const std::string& path,
                          FileNotRead* why = nullptr);
int32_t LoadEffectFile(std::vector<cDbEffect>& list, const std::string& path,
                       FileNotRead* why = nullptr);
int32_t LoadCharaEffectFile(std::vector<cDbCharaEffect>& list, const std::string& path,
                            FileNotRead* why = nullptr);
int32_t LoadScrEffectFile(std::vector<cDbScrEffect>& list, const std::string& path,
                          FileNotRead* why = nullptr);
int32_t LoadPictureFile(std::vector<cDbPicture>& list, const std::string& path,
                        FileNotRead* why = nullptr);
int32_t LoadSoundFile(std::vector<cDbSound>& list, const std::string& path,
                      FileNotRead* why = nullptr);
int32_t LoadBgmFile(std::vector<cDbBgm>& list, const std::string& path, FileNotRead* why = nullptr);

// Writes a database file at the current version (the player never writes
// them; the tools and the fixtures do).  0 when it cannot be written.
template <class T>
int32_t SaveDatabaseFile(std::vector<T>& list, const std::string& path) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenWrite(path);
  if (!file) return 0;
  SaveRecordList(*file, list);
  return RecordFileClose(file) ? 1 : 0;
}

// Writes "<path> の読み込みに失敗しました！" to the run report and shows it in
// an error box, with the sentence on newer files when `why` says the file
// was refused for its version.
void ShowLoadError(const std::string& path, const FileNotRead& why);
