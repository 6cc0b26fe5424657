#include "project/database_view.h"

#include "project/database.h"

namespace {

class cProjectDatabaseView final : public cDatabaseView {
 public:
  int32_t Count(eDatabaseList list) const override {
    const cDatabase& d = g_Database;
    switch (list) {
      case kDbAnimeSet:
        return Size(d.m_AnimeSet);
      case kDbAnime:
        return Size(d.m_Anime);
      case kDbBmpCharaExc:
        return Size(d.m_BmpCharaExc);
      case kDbSwordType:
        return Size(d.m_SwordType);
      case kDbEffect:
        return Size(d.m_Effect);
      case kDbCharaEffect:
        return Size(d.m_CharaEffect);
      case kDbScrEffect:
        return Size(d.m_ScrEffect);
      case kDbPicture:
        return Size(d.m_Picture);
      case kDbSound:
        return Size(d.m_Sound);
      case kDbBgm:
        return Size(d.m_Bgm);
      case kDbListCount:
        break;
    }
    return 0;
  }

  std::vector<int32_t> SwordFrameTimes(int32_t index) const override {
    std::vector<int32_t> times;
    const std::vector<cDbSwordType>& types = g_Database.m_SwordType;
    if (index < 0 || static_cast<size_t>(index) >= types.size()) return times;
    for (const cDbSwordFrame& frame : types[static_cast<size_t>(index)].m_Frames)
      times.push_back(frame.m_nTime);
    return times;
  }

 private:
  template <class T>
  static int32_t Size(const std::vector<T>& list) {
    return static_cast<int32_t>(list.size());
  }
};

const cProjectDatabaseView g_ProjectDatabaseView;

}  // namespace

const cDatabaseView& ProjectDatabaseView() { return g_ProjectDatabaseView; }

void InstallProjectDatabaseView() { SetDatabaseView(&g_ProjectDatabaseView); }
