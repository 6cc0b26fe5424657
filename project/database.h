#pragma once
// The project's ten databases, loaded once at start-up and read-only
// afterwards.  Other data refers to their entries by index; entry 0 of a
// list is its none entry wherever index 0 means something of its own.
#include <cstdint>
#include <vector>

#include "core/record.h"
#include "project/db_anime.h"
#include "project/db_effect.h"
#include "project/db_media.h"
#include "project/db_sword.h"

class cDatabase : public cRecord {
 public:
  // The ten databases in file order, then the working copies of the
  // character-effect and screen-effect lists from which the reversed
  // parameter sets are built.
  std::vector<cDbAnimeSet> m_AnimeSet;
  std::vector<cDbAnime> m_Anime;
  std::vector<cDbBmpCharaExc> m_BmpCharaExc;
  std::vector<cDbSwordType> m_SwordType;
  std::vector<cDbEffect> m_Effect;
  std::vector<cDbCharaEffect> m_CharaEffect;
  std::vector<cDbScrEffect> m_ScrEffect;
  std::vector<cDbPicture> m_Picture;
  std::vector<cDbSound> m_Sound;
  std::vector<cDbBgm> m_Bgm;
  std::vector<cDbCharaEffect> m_CharaEffectWork;
  std::vector<cDbScrEffect> m_ScrEffectWork;

  cDatabase();

  // The container is never a file of its own: it registers nothing.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Each of the ten lists made its default length of default entries; the
  // first two animations are named "なし" and "アクションA".  The working
  // copies are left as they are.
  void SetDefaults();

  using cRecord::Load;
  // Reads the ten files in order.  At the first that cannot be opened, is
  // newer than this program or is damaged: ShowLoadError with its path and
  // 0; the lists read before keep what they read, that list and the later
  // ones keep their contents, and no later file is opened.  After the tenth:
  // AfterLoad and 1.
  int32_t Load();
  // Entry 0 of the character-effect and screen-effect lists is no effect.
  void AfterLoad();
  // Fills the working copies from m_CharaEffect and m_ScrEffect (start-up,
  // after Load succeeded, before the parameter sets are built).
  void MakeWorkingCopies();
};

extern cDatabase g_Database;
