#include "project/database_view.h"

#include "project/database.h"
#include "tests/project/database_fixture.h"

namespace {

using DatabaseViewTest = DatabaseFixture;

TEST_F(DatabaseViewTest, ContentSeesTheLiveDatabases) {
  EXPECT_EQ(&DatabaseView(), &ProjectDatabaseView());
  g_Database.m_Sound.resize(7);
  g_Database.m_SwordType.resize(2);
  g_Database.m_SwordType[1].m_Frames.resize(2);
  g_Database.m_SwordType[1].m_Frames[0].m_nTime = 40;
  g_Database.m_SwordType[1].m_Frames[1].m_nTime = -3;
  const struct {
    eDatabaseList list;
    size_t size;
  } cases[] = {
      {kDbAnimeSet, g_Database.m_AnimeSet.size()}, {kDbAnime, g_Database.m_Anime.size()},
      {kDbBmpCharaExc, g_Database.m_BmpCharaExc.size()}, {kDbSwordType, 2},
      {kDbEffect, g_Database.m_Effect.size()}, {kDbCharaEffect, g_Database.m_CharaEffect.size()},
      {kDbScrEffect, g_Database.m_ScrEffect.size()}, {kDbPicture, g_Database.m_Picture.size()},
      {kDbSound, 7}, {kDbBgm, g_Database.m_Bgm.size()}, {kDbListCount, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DatabaseView().Count(c.list), static_cast<int32_t>(c.size)) << c.list;
  EXPECT_EQ(DatabaseView().SwordFrameTimes(0), std::vector<int32_t>{1});
  EXPECT_EQ(DatabaseView().SwordFrameTimes(1), (std::vector<int32_t>{40, -3}));
  EXPECT_TRUE(DatabaseView().SwordFrameTimes(2).empty());
  EXPECT_TRUE(DatabaseView().SwordFrameTimes(-1).empty());
}

}  // namespace
