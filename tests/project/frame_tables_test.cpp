#include "project/frame_tables.h"

#include "tests/project/database_fixture.h"

namespace {

using FrameTables = DatabaseFixture;

struct Step {
  int32_t picture, duration, lock;
  bool operator==(const Step&) const = default;
};

std::vector<Step> Steps(const ANIMSTEPLIST& list) {
  std::vector<Step> out;
  for (const ANIMSTEP& s : list) out.push_back({s.nPicture, s.nDuration, s.bLock});
  return out;
}

void PrintTo(const Step& s, std::ostream* os) {
  *os << "{" << s.picture << ", " << s.duration << ", " << s.lock << "}";
}

cDbAnimeFrame AnimeFrame(int32_t picture, int32_t duration, int32_t lock) {
  cDbAnimeFrame f;
  f.m_nPicture = picture;
  f.m_nDuration = duration;
  f.m_bLock = lock;
  return f;
}

TEST_F(FrameTables, AnimationStepLists) {
  struct Case {
    const char* label;
    int32_t index;
    std::vector<cDbAnimeFrame> frames;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"locked from the second frame on", 1,
       {AnimeFrame(3, 2, 0), AnimeFrame(4, 1, 1), AnimeFrame(5, 3, 0)},
       {{3, 12, 0}, {4, 6, 1}, {5, 18, 1}, {-4, 0, 0}}},
      {"entry 0 loops without pausing", 0, {AnimeFrame(7, 5, 1)}, {{7, 0, 1}, {-2, 0, 1}}},
      {"entry 0 is locked throughout", 0,
       {AnimeFrame(1, 2, 0), AnimeFrame(2, 3, 0)},
       {{1, 0, 1}, {2, 0, 1}, {-2, 0, 1}}},
      {"no frames", 1, {}, {{-4, 0, 0}}},
      {"entry 0 without frames", 0, {}, {{-2, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_Database.m_Anime.assign(3, cDbAnime());
    g_Database.m_Anime[c.index].m_Frames = c.frames;
    BuildAnimeFrameTables(g_AnimeFrameTables);
    ASSERT_EQ(g_AnimeFrameTables.size(), 3u);
    EXPECT_EQ(Steps(g_AnimeFrameTables[c.index]), c.steps);
  }
}

cDbEffectFrame EffectFrame(int32_t picture, int32_t duration) {
  cDbEffectFrame f;
  f.m_nPicture = picture;
  f.m_nDuration = duration;
  return f;
}

TEST_F(FrameTables, EffectStepLists) {
  struct Case {
    const char* label;
    int32_t index;
    std::vector<cDbEffectFrame> frames;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"plays once", 1,
       {EffectFrame(0, 1), EffectFrame(1, 2)},
       {{0, 6, 0}, {1, 12, 0}, {-4, 0, 0}}},
      {"entry 0 loops", 0,
       {EffectFrame(0, 1), EffectFrame(1, 2)},
       {{0, 0, 1}, {1, 0, 1}, {-2, 0, 1}}},
      {"no frames", 1, {}, {{-4, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_Database.m_Effect.assign(2, cDbEffect());
    g_Database.m_Effect[c.index].m_Frames = c.frames;
    BuildEffectFrameTables(g_EffectFrameTables);
    ASSERT_EQ(g_EffectFrameTables.size(), 2u);
    EXPECT_EQ(Steps(g_EffectFrameTables[c.index]), c.steps);
  }
}

TEST_F(FrameTables, ABadIndexReportsTheOriginalElementSize) {
  g_Database.m_Effect.assign(2, cDbEffect());
  BuildEffectFrameTables(g_EffectFrameTables);
  CheckedAt(g_EffectFrameTables, 5);
  EXPECT_EQ(Report(), "err V[5] ( 2 , 16 )\r\n");
  CheckedAt(g_Database.m_Effect, -1);
  EXPECT_EQ(Report(), "err V[5] ( 2 , 16 )\r\nerr V[-1] ( 2 , 100 )\r\n");
}

}  // namespace
