#include "project/db_anime.h"

#include "core/checked.h"
#include "platform/cp932_literal.h"

const char* const g_AnimePostureNames[kAnimePostureCount] = {"立ち"_sj, "立ち移動"_sj, "飛行"_sj,
                                                              "飛行移動"_sj};

void cDbAnimeFrame::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_nPicture);
  AddField(m_nDuration);
  AddField(m_bLock);
}

cDbAnime::cDbAnime() { SetDefaults(); }

void cDbAnime::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  if (version >= 55) {
    AddField(m_sValue1);
    AddField(m_bValue2);
    AddField(m_sValue3);
  }
}

void cDbAnime::SetDefaults() {
  Clear();
  SetFrameCount(1);
  m_bValue2 = 1;
}

void cDbAnime::SetFrameCount(int32_t n) {
  m_Frames.assign(n > 0 ? static_cast<size_t>(n) : 0, cDbAnimeFrame());
}

bool LoadAnimeFrameList(std::vector<cDbAnimeFrame>& frames, cRecordFile& file) {
  return LoadRecordList(file, frames, cDbAnimeFrame());
}

void cDbAnime::Load(cRecordFile& file) {
  cRecord::Load(file);
  LoadAnimeFrameList(m_Frames, file);
}

void cDbAnime::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveRecordList(file, m_Frames);
}

cDbAnimeSet::cDbAnimeSet() { SetDefaults(); }

void cDbAnimeSet::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  AddField(m_nOffset1);
  AddField(m_nOffset2);
  if (version >= 119) AddField(m_nOffset3);
}

void cDbAnimeSet::ResizePostures(size_t count) { m_Postures.resize(count, cDbAnime()); }

void cDbAnimeSet::SetDefaults() {
  Clear();
  m_nOffset1 = 4;
  m_nOffset2 = 8;
  m_nOffset3 = 0;
  ResizePostures(kAnimePostureCount);
  for (int32_t i = 0; i < kAnimePostureCount; ++i)
    CheckedAt(m_Postures, i).m_strName = g_AnimePostureNames[i];
}

void cDbAnimeSet::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (!LoadRecordList(file, m_Postures, cDbAnime())) return;
  // Sets before version 119 had exactly four postures, and those before 128
  // named the flying ones otherwise.
  if (nFileVersion < 128) {
    ResizePostures(kAnimePostureCount);
    CheckedAt(m_Postures, 2).m_strName = g_AnimePostureNames[2];
    CheckedAt(m_Postures, 3).m_strName = g_AnimePostureNames[3];
  }
  // A newer set may hold more postures but never fewer: the character's
  // drawing takes the four by index.
  if (m_Postures.size() < kAnimePostureCount) ResizePostures(kAnimePostureCount);
}

void cDbAnimeSet::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveRecordList(file, m_Postures);
}
