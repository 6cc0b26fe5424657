#include "project/database_files.h"

#include <memory>
#include <utility>

#include "core/checked.h"
#include "core/game_files.h"
#include "core/report.h"
#include "platform/cp932_literal.h"

namespace {

// Every element takes at least its field count and its string count.
constexpr size_t kMinElementBytes = 8;

template <class T>
bool ReadList(std::vector<T>& list, cRecordFile& file, const T& templ, const T& none) {
  int32_t count = 0;
  if (!file.ReadCount(count, kMinElementBytes)) return false;
  std::vector<T> fresh(list);
  if (fresh.size() > static_cast<size_t>(count)) fresh.resize(static_cast<size_t>(count), templ);
  // Places are added as they are read, so a file claiming more elements than
  // it holds costs no more memory than the elements it does hold.
  for (int32_t i = 0; i < count; ++i) {
    if (static_cast<size_t>(i) == fresh.size()) fresh.push_back(templ);
    CheckedAt(fresh, i).Load(file);
    if (file.Damaged()) return false;
  }
  if (fresh.empty()) fresh.push_back(none);
  list = std::move(fresh);
  return true;
}

template <class T>
int32_t ReadFile(std::vector<T>& list, const std::string& path,
                 bool (*reader)(std::vector<T>&, cRecordFile&), FileNotRead* why) {
  std::unique_ptr<cRecordFile> file = RecordFileOpenRead(path, kMaxGameDataFileBytes, why);
  if (!file) return 0;
  std::vector<T> fresh;
  bool read = false;
  LoadOrMarkDamaged(
      *file,
      [&] {
        fresh = list;
        read = reader(fresh, *file);
      },
      why);
  if (!RecordFileClose(file) || !read) return 0;
  if (bStripCR != 0)
    for (T& element : fresh) element.RemoveCR();
  list = std::move(fresh);
  return 1;
}

// Character and screen effects read into a cleared entry of kind 1.
template <class T>
T KindOneEffect() {
  T effect;
  effect.Clear();
  effect.m_nKind = 1;
  return effect;
}

cDbAnime NoAnime() {
  cDbAnime anime;
  anime.m_strName = "なし"_sj;
  return anime;
}

}  // namespace

bool LoadAnimeSetList(std::vector<cDbAnimeSet>& list, cRecordFile& file) {
  return ReadList(list, file, cDbAnimeSet(), cDbAnimeSet());
}
bool LoadAnimeList(std::vector<cDbAnime>& list, cRecordFile& file) {
  return ReadList(list, file, cDbAnime(), NoAnime());
}
bool LoadBmpCharaExcList(std::vector<cDbBmpCharaExc>& list, cRecordFile& file) {
  return ReadList(list, file, cDbBmpCharaExc(), cDbBmpCharaExc());
}
bool LoadSwordTypeList(std::vector<cDbSwordType>& list, cRecordFile& file) {
  return ReadList(list, file, cDbSwordType(), cDbSwordType());
}
bool LoadEffectList(std::vector<cDbEffect>& list, cRecordFile& file) {
  return ReadList(list, file, cDbEffect(), cDbEffect());
}
bool LoadCharaEffectList(std::vector<cDbCharaEffect>& list, cRecordFile& file) {
  return ReadList(list, file, KindOneEffect<cDbCharaEffect>(), cDbCharaEffect());
}
bool LoadScrEffectList(std::vector<cDbScrEffect>& list, cRecordFile& file) {
  return ReadList(list, file, KindOneEffect<cDbScrEffect>(), cDbScrEffect());
}
bool LoadPictureList(std::vector<cDbPicture>& list, cRecordFile& file) {
  return ReadList(list, file, cDbPicture(), cDbPicture());
}
bool LoadSoundList(std::vector<cDbSound>& list, cRecordFile& file) {
  return ReadList(list, file, cDbSound(), cDbSound());
}
bool LoadBgmList(std::vector<cDbBgm>& list, cRecordFile& file) {
  return ReadList(list, file, cDbBgm(), cDbBgm());
}

int32_t LoadAnimeSetFile(std::vector<cDbAnimeSet>& list, const std::string& path,
                         FileNotRead* why) {
  return ReadFile(list, path, LoadAnimeSetList, why);
}
int32_t LoadAnimeFile(std::vector<cDbAnime>& list, const std::string& path, FileNotRead* why) {
  return ReadFile(list, path, LoadAnimeList, why);
}
int32_t LoadBmpCharaExcFile(std::vector<cDbBmpCharaExc>& list, const std::string& path,
                            FileNotRead* why) {
  return ReadFile(list, path, LoadBmpCharaExcList, why);
}
int32_t LoadSwordTypeFile(std::vector<cDbSwordType>& list, const std::string& path,
                          FileNotRead* why) {
  return ReadFile(list, path, LoadSwordTypeList, why);
}
int32_t LoadEffectFile(std::vector<cDbEffect>& list, const std::string& path, FileNotRead* why) {
  return ReadFile(list, path, LoadEffectList, why);
}
int32_t LoadCharaEffectFile(std::vector<cDbCharaEffect>& list, const std::string& path,
                            FileNotRead* why) {
  return ReadFile(list, path, LoadCharaEffectList, why);
}
int32_t LoadScrEffectFile(std::vector<cDbScrEffect>& list, const std::string& path,
                          FileNotRead* why) {
  return ReadFile(list, path, LoadScrEffectList, why);
}
int32_t LoadPictureFile(std::vector<cDbPicture>& list, const std::string& path, FileNotRead* why) {
  return ReadFile(list, path, LoadPictureList, why);
}
int32_t LoadSoundFile(std::vector<cDbSound>& list, const std::string& path, FileNotRead* why) {
  return ReadFile(list, path, LoadSoundList, why);
}
int32_t LoadBgmFile(std::vector<cDbBgm>& list, const std::string& path, FileNotRead* why) {
  return ReadFile(list, path, LoadBgmList, why);
}

void ShowLoadError(const std::string& path, const FileNotRead& why) {
  if (why.bNewer)
    ReportPrintfBox(
        "%s%s", path.c_str(),
        " の読み込みに失敗しました！\nソフトより上位のバージョンのファイルは使用できません。"_sj);
  else
    ReportPrintfBox("%s%s", path.c_str(), " の読み込みに失敗しました！"_sj);
}
