#include "project/effect_params.h"

#include <array>
#include <limits>

#include "core/checked.h"
#include "project/database_tables.h"
#include "project/frame_tables.h"
#include "tests/project/database_fixture.h"

namespace {

using EffectParams = DatabaseFixture;
using Params = std::array<int32_t, 5>;

template <class T>
T Entry(int32_t kind, const Params& p) {
  T e;
  e.m_nKind = kind;
  for (int32_t i = 0; i < 5; ++i) e.m_nParam[i] = p[i];
  return e;
}

template <class T>
Params ParamsOf(const T& e) {
  return {e.m_nParam[0], e.m_nParam[1], e.m_nParam[2], e.m_nParam[3], e.m_nParam[4]};
}

TEST_F(EffectParams, CharacterEffectSets) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* label;
    int32_t kind;
    Params p;
    // set 0, then set 1: start, end, step, duration
    int32_t start0, end0;
    double step0;
    int32_t start1, end1;
    double step1;
    int32_t duration;
  };
  const Case cases[] = {
      {"burst 0 to 100 in 10", 1, {10, 0, 100, 0, 0}, 0, 100, 100.0 / 60, 100, 0, 100.0 / 60, 10},
      {"wave", 4, {5, 0, 32, 2, 2}, 0, 32, 32.0 / 30, 32, 0, 32.0 / 30, 5},
      {"blink counts time", 6, {10, 2, 0, 0, 0}, 0, 10, 1.0 / 6, 0, 10, 1.0 / 6, 10},
      {"translucency counts time", 14, {7, 9999, 0, 0, 0}, 0, 7, 1.0 / 6, 0, 7, 1.0 / 6, 7},
      {"equal start and end", 11, {5, 50, 50, 0, 0}, 50, 50, 1.0 / 6, 50, 50, 1.0 / 6, 5},
      {"duration 0", 15, {0, 1, 8, 0, 0}, 1, 8, inf, 8, 1, inf, 0},
      {"none", 0, {10, 0, 100, 0, 0}, 0, 0, 0.0, 0, 0, 0.0, 0},
      {"unknown kind", 17, {10, 0, 100, 0, 0}, 0, 0, 1.0 / 6, 0, 0, 1.0 / 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_Database.m_CharaEffect = {cDbCharaEffect(), Entry<cDbCharaEffect>(c.kind, c.p)};
    BuildDatabaseTables();
    ASSERT_EQ(g_CharaEffectParams.size(), 2u);
    ASSERT_EQ(g_CharaEffectParams2.size(), 2u);
    const cCharaEffectParam& a = g_CharaEffectParams[1];
    const cCharaEffectParam& b = g_CharaEffectParams2[1];
    EXPECT_EQ(a.sIndex, 1);
    EXPECT_EQ(b.sIndex, 1);
    EXPECT_EQ(&a.Record(), &g_Database.m_CharaEffect[1]);
    EXPECT_EQ(&b.Record(), &g_Database.m_CharaEffectWork[1]);
    EXPECT_EQ(a.m_nStartValue, c.start0);
    EXPECT_EQ(a.m_nEndValue, c.end0);
    EXPECT_EQ(a.m_dValue, c.start0);
    EXPECT_DOUBLE_EQ(a.m_dStep, c.step0);
    EXPECT_EQ(a.m_nDuration, c.duration);
    EXPECT_EQ(b.m_nStartValue, c.start1);
    EXPECT_EQ(b.m_nEndValue, c.end1);
    EXPECT_EQ(b.m_dValue, c.start1);
    EXPECT_DOUBLE_EQ(b.m_dStep, c.step1);
    EXPECT_EQ(b.m_nDuration, c.duration);
    // The database keeps its values; the working copy holds the reversed set.
    EXPECT_EQ(ParamsOf(g_Database.m_CharaEffect[1]), c.p);
  }
}

TEST_F(EffectParams, ScreenEffectSets) {
  struct Case {
    const char* label;
    int32_t kind;
    Params p;
    double value0, step0, value1, step1;
    int32_t timeOnly, duration;
    std::array<int32_t, 2> work0, work1;
    Params work;  // the working copy after building
  };
  const Case cases[] = {
      {"move", 1, {10, 1, 2, 640, 4}, 0, 1.0 / 6, 0, 1.0 / 6, 0, 0, {1, 2}, {640, 4},
       {10, 640, 4, 1, 2}},
      {"shake", 2, {10, 4, 4, 0, 0}, 0, 1.0 / 6, 0, 1.0 / 6, 0, 0, {0, 0}, {0, 0},
       {10, 4, 4, 0, 0}},
      {"blink", 8, {10, 10, 0, 0, 0}, 0, 1.0 / 6, 0, 1.0 / 6, 0, 0, {0, 0}, {0, 0},
       {10, 10, 0, 0, 0}},
      {"rotate", 9, {10, 0, 1440, 0, 0}, 0, 24, 1440, 24, 0, 0, {0, 0}, {0, 0},
       {10, 1440, 0, 0, 0}},
      {"zoom 640 to 640", 11, {10, 640, 640, 0, 0}, 640, 1.0 / 6, 640, 1.0 / 6, 1, 10, {0, 0},
       {0, 0}, {10, 640, 640, 0, 0}},
      {"unknown kind", 14, {10, 0, 5, 0, 0}, 0, 0, 0, 0, 0, 0, {0, 0}, {0, 0}, {10, 0, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_Database.m_ScrEffect = {cDbScrEffect(), Entry<cDbScrEffect>(c.kind, c.p)};
    BuildDatabaseTables();
    ASSERT_EQ(g_ScrEffectParams.size(), 2u);
    ASSERT_EQ(g_ScrEffectParams2.size(), 2u);
    const cScrEffectParam& a = g_ScrEffectParams[1];
    const cScrEffectParam& b = g_ScrEffectParams2[1];
    EXPECT_DOUBLE_EQ(a.m_dValue, c.value0);
    EXPECT_DOUBLE_EQ(a.m_dStep, c.step0);
    EXPECT_DOUBLE_EQ(b.m_dValue, c.value1);
    EXPECT_DOUBLE_EQ(b.m_dStep, c.step1);
    EXPECT_EQ(a.m_bTimeOnly, c.timeOnly);
    EXPECT_EQ(a.m_nDuration, c.duration);
    EXPECT_EQ((std::array<int32_t, 2>{a.nWork[0], a.nWork[1]}), c.work0);
    EXPECT_EQ((std::array<int32_t, 2>{b.nWork[0], b.nWork[1]}), c.work1);
    EXPECT_EQ(ParamsOf(g_Database.m_ScrEffect[1]), c.p);
    EXPECT_EQ(ParamsOf(g_Database.m_ScrEffectWork[1]), c.work);
  }
}

TEST_F(EffectParams, StartUpBuildsOneEntryPerDatabaseEntry) {
  g_Database.m_Anime.resize(5);
  g_Database.m_Effect.resize(4);
  g_Database.m_CharaEffect.resize(3);
  g_Database.m_ScrEffect.resize(6);
  BuildDatabaseTables();
  EXPECT_EQ(g_AnimeFrameTables.size(), 5u);
  EXPECT_EQ(g_EffectFrameTables.size(), 4u);
  EXPECT_EQ(g_Database.m_CharaEffectWork.size(), 3u);
  EXPECT_EQ(g_CharaEffectParams.size(), 3u);
  EXPECT_EQ(g_CharaEffectParams2.size(), 3u);
  EXPECT_EQ(g_Database.m_ScrEffectWork.size(), 6u);
  EXPECT_EQ(g_ScrEffectParams.size(), 6u);
  EXPECT_EQ(g_ScrEffectParams2.size(), 6u);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(g_ScrEffectParams2[i].sIndex, i);
  // A bad index names the original element size.
  CheckedAt(g_CharaEffectParams, 3);
  CheckedAt(g_ScrEffectParams, 7);
  EXPECT_EQ(Report(), "err V[3] ( 3 , 72 )\r\nerr V[7] ( 6 , 80 )\r\n");
}

}  // namespace
