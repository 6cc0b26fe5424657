#include "project/database.h"

#include <string>

#include "core/checked.h"
#include "core/load_stop.h"
#include "core/version.h"
#include "platform/cp932_literal.h"
#include "project/database_files.h"
#include "project/file_paths.h"

cDatabase g_Database;

cDatabase::cDatabase() {
  RegisterNoFields(kCurrentDataVersion);
  SetDefaults();
}

void cDatabase::RegisterFields(int32_t version) { RegisterNoFields(version); }

void cDatabase::SetDefaults() {
  Clear();
  m_AnimeSet.assign(1, cDbAnimeSet());
  m_Anime.assign(2, cDbAnime());
  CheckedAt(m_Anime, 0).m_strName = "なし"_sj;
  CheckedAt(m_Anime, 1).m_strName = "アクションA"_sj;
  m_BmpCharaExc.assign(2, cDbBmpCharaExc());
  m_SwordType.assign(1, cDbSwordType());
  m_Effect.assign(2, cDbEffect());
  m_CharaEffect.assign(2, cDbCharaEffect());
  m_ScrEffect.assign(2, cDbScrEffect());
  m_Picture.assign(2, cDbPicture());
  m_Sound.assign(2, cDbSound());
  m_Bgm.assign(2, cDbBgm());
}

namespace {

template <class T>
bool LoadOne(std::vector<T>& list, int32_t pathEntry,
             int32_t (*reader)(std::vector<T>&, const std::string&, FileNotRead*)) {
  const std::string path = g_FilePathTable[pathEntry];
  FileNotRead why;
  if (reader(list, path, &why)) return true;
  // A file a close stopped is no file not read (core/load_stop.h).
  if (!LoadStoppedForClose()) ShowLoadError(path, why);
  return false;
}

}  // namespace

int32_t cDatabase::Load() {
  if (!LoadOne(m_AnimeSet, kPathAnimeSet, LoadAnimeSetFile)) return 0;
  if (!LoadOne(m_Anime, kPathAnime, LoadAnimeFile)) return 0;
  if (!LoadOne(m_BmpCharaExc, kPathBmpCharaExc, LoadBmpCharaExcFile)) return 0;
  if (!LoadOne(m_SwordType, kPathSwordType, LoadSwordTypeFile)) return 0;
  if (!LoadOne(m_Effect, kPathEffect, LoadEffectFile)) return 0;
  if (!LoadOne(m_CharaEffect, kPathCharaEffect, LoadCharaEffectFile)) return 0;
  if (!LoadOne(m_ScrEffect, kPathScrEffect, LoadScrEffectFile)) return 0;
  if (!LoadOne(m_Picture, kPathPicture, LoadPictureFile)) return 0;
  if (!LoadOne(m_Sound, kPathSound, LoadSoundFile)) return 0;
  if (!LoadOne(m_Bgm, kPathBgm, LoadBgmFile)) return 0;
  AfterLoad();
  return 1;
}

void cDatabase::AfterLoad() {
  CheckedAt(m_CharaEffect, 0).m_nKind = 0;
  CheckedAt(m_ScrEffect, 0).m_nKind = 0;
}

namespace {

template <class T>
void CopyInto(std::vector<T>& work, std::vector<T>& source) {
  T templ;
  templ.Clear();
  templ.m_nKind = 1;
  work.resize(source.size(), templ);
  const int32_t count = static_cast<int32_t>(source.size());
  for (int32_t i = 0; i < count; ++i) CheckedAt(work, i) = CheckedAt(source, i);
}

}  // namespace

void cDatabase::MakeWorkingCopies() {
  CopyInto(m_CharaEffectWork, m_CharaEffect);
  CopyInto(m_ScrEffectWork, m_ScrEffect);
}
