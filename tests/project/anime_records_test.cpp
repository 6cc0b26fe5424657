#include "project/db_anime.h"

#include "platform/cp932_literal.h"
#include "project/database_files.h"
#include "tests/project/database_fixture.h"

namespace {

using AnimeRecords = DatabaseFixture;

ByteWriter Frame(int32_t picture, int32_t duration, int32_t lock) {
  return ByteWriter().i32(3).i32(picture).i32(duration).i32(lock).i32(0);
}

// An animation as a file of `version` holds it: from version 55 three values
// in the base block, then the name, then the frames.
ByteWriter Anime(int32_t version, const std::string& name, const std::vector<ByteWriter>& frames,
                 int16_t v1 = -2, uint8_t v2 = 7, int16_t v3 = 300) {
  ByteWriter w;
  if (version >= 55)
    w.i32(3).i16(v1).u8(v2).i16(v3);
  else
    w.i32(0);
  w.i32(1).str(name).i32(static_cast<int32_t>(frames.size()));
  for (const ByteWriter& f : frames) w.bytes(f.data());
  return w;
}

TEST_F(AnimeRecords, DefaultAnimationIsFortyOneBytes) {
  cDbAnime anime;
  const std::string expected = ByteWriter()
                                   .i32(3)  // field count
                                   .i16(0)
                                   .u8(1)
                                   .i16(0)
                                   .i32(1)  // string count
                                   .i32(1)  // the empty name
                                   .i32(1)  // frame count
                                   .i32(3).i32(0).i32(1).i32(0).i32(0)
                                   .data();
  ASSERT_EQ(expected.size(), 41u);
  EXPECT_EQ(Hex(SavedBytes(anime)), Hex(expected));
}

TEST_F(AnimeRecords, AnimationLadder) {
  struct Case {
    int32_t version;
    int16_t v1;
    uint8_t v2;
    int16_t v3;
  };
  const Case cases[] = {{0, 0, 1, 0}, {54, 0, 1, 0}, {55, -2, 7, 300}, {809, -2, 7, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Write("a.dat", DbFile(c.version, {Anime(c.version, "walk", {Frame(5, 2, 1), Frame(6, 3, 0)}),
                                      Anime(c.version, "empty", {})}));
    std::vector<cDbAnime> list;
    ASSERT_EQ(LoadAnimeFile(list, "a.dat"), 1);
    ASSERT_EQ(list.size(), 2u);
    const cDbAnime& a = list[0];
    EXPECT_EQ(a.m_strName, "walk");
    EXPECT_EQ(a.m_sValue1, c.v1);
    EXPECT_EQ(a.m_bValue2, c.v2);
    EXPECT_EQ(a.m_sValue3, c.v3);
    ASSERT_EQ(a.m_Frames.size(), 2u);
    EXPECT_EQ(a.m_Frames[0].m_nPicture, 5);
    EXPECT_EQ(a.m_Frames[0].m_nDuration, 2);
    EXPECT_EQ(a.m_Frames[0].m_bLock, 1);
    EXPECT_EQ(a.m_Frames[1].m_nDuration, 3);
    EXPECT_TRUE(list[1].m_Frames.empty());
  }
}

// An animation set of `version`: offsets 1 and 2, offset 3 from version
// 119, the name, then the postures.
ByteWriter AnimeSet(int32_t version, const std::vector<std::string>& postures) {
  ByteWriter w;
  w.i32(version >= 119 ? 3 : 2).i32(11).i32(22);
  if (version >= 119) w.i32(33);
  w.i32(1).str("set").i32(static_cast<int32_t>(postures.size()));
  for (const std::string& name : postures) w.bytes(Anime(version, name, {Frame(9, 4, 0)}).data());
  return w;
}

TEST_F(AnimeRecords, AnimationSetLadder) {
  struct Case {
    int32_t version;
    std::vector<std::string> stored;
    int32_t offset3;
    std::vector<std::string> names;
  };
  const std::vector<std::string> six = {"q0", "q1", "q2", "q3", "q4", "q5"};
  const Case cases[] = {
      {118, {"p0", "p1"}, 0, {"p0", "p1", "飛行"_sj, "飛行移動"_sj}},
      {119, {"p0", "p1"}, 33, {"p0", "p1", "飛行"_sj, "飛行移動"_sj}},
      {127, six, 33, {"q0", "q1", "飛行"_sj, "飛行移動"_sj}},
      {128, six, 33, six},
      // Fewer than four postures are padded with default animations.
      {128, {"p0", "p1"}, 33, {"p0", "p1", "", ""}},
      {809, {}, 33, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " with " << c.stored.size());
    Write("s.dat", DbFile(c.version, {AnimeSet(c.version, c.stored)}));
    std::vector<cDbAnimeSet> list;
    ASSERT_EQ(LoadAnimeSetFile(list, "s.dat"), 1);
    ASSERT_EQ(list.size(), 1u);
    const cDbAnimeSet& set = list[0];
    EXPECT_EQ(set.m_strName, "set");
    EXPECT_EQ(set.m_nOffset1, 11);
    EXPECT_EQ(set.m_nOffset2, 22);
    EXPECT_EQ(set.m_nOffset3, c.offset3);
    ASSERT_EQ(set.m_Postures.size(), c.names.size());
    for (size_t i = 0; i < c.names.size(); ++i) {
      SCOPED_TRACE(i);
      const cDbAnime& posture = set.m_Postures[i];
      EXPECT_EQ(posture.m_strName, c.names[i]);
      ASSERT_EQ(posture.m_Frames.size(), 1u);
      // Read postures hold their frame; added ones one default frame.
      const bool read = i < c.stored.size();
      EXPECT_EQ(posture.m_Frames[0].m_nPicture, read ? 9 : 0);
      EXPECT_EQ(posture.m_Frames[0].m_nDuration, read ? 4 : 1);
      EXPECT_EQ(posture.m_bValue2, read ? 7 : 1);
    }
  }
}

TEST_F(AnimeRecords, DefaultSetHasTheFourNamedPostures) {
  cDbAnimeSet set;
  EXPECT_EQ(set.m_nOffset1, 4);
  EXPECT_EQ(set.m_nOffset2, 8);
  EXPECT_EQ(set.m_nOffset3, 0);
  ASSERT_EQ(set.m_Postures.size(), 4u);
  EXPECT_EQ(set.m_Postures[0].m_strName, "立ち"_sj);
  EXPECT_EQ(set.m_Postures[1].m_strName, "立ち移動"_sj);
  EXPECT_EQ(set.m_Postures[2].m_strName, "飛行"_sj);
  EXPECT_EQ(set.m_Postures[3].m_strName, "飛行移動"_sj);
  // Saved and read back unchanged.
  ASSERT_EQ(SaveDatabaseFile(g_Database.m_AnimeSet, "d.dat"), 1);
  std::vector<cDbAnimeSet> list;
  ASSERT_EQ(LoadAnimeSetFile(list, "d.dat"), 1);
  ASSERT_EQ(SaveDatabaseFile(list, "e.dat"), 1);
  EXPECT_EQ(dir_.ReadFile("d.dat"), dir_.ReadFile("e.dat"));
}

}  // namespace
