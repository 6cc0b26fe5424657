#include "project/db_effect.h"

#include <array>

#include "project/database_files.h"
#include "tests/project/database_fixture.h"

namespace {

using EffectRecords = DatabaseFixture;

// An effect of `version`: the extra value from 151, cell size and scalable,
// two strings, the frames.
ByteWriter Effect(int32_t version, const std::vector<std::pair<int32_t, int32_t>>& frames) {
  ByteWriter w;
  w.i32(version >= 151 ? 4 : 3);
  if (version >= 151) w.i32(7);
  w.i32(48).i32(16).i32(1);
  w.i32(2).str("spark").str("bmp\\effect\\spark.bmp").i32(static_cast<int32_t>(frames.size()));
  for (const auto& [picture, duration] : frames) w.i32(2).i32(picture).i32(duration).i32(0);
  return w;
}

TEST_F(EffectRecords, EffectLadder) {
  struct Case {
    int32_t version;
    int32_t extra;
  };
  const Case cases[] = {{150, 0}, {151, 0}, {152, 0}, {153, 7}, {809, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Write("e.dat", DbFile(c.version, {Effect(c.version, {{0, 1}, {3, 2}}), Effect(c.version, {})}));
    std::vector<cDbEffect> list;
    ASSERT_EQ(LoadEffectFile(list, "e.dat"), 1);
    ASSERT_EQ(list.size(), 2u);
    const cDbEffect& e = list[0];
    EXPECT_EQ(e.m_nExtra, c.extra);
    EXPECT_EQ(e.m_nCellWidth, 48);
    EXPECT_EQ(e.m_nCellHeight, 16);
    EXPECT_EQ(e.m_bScalable, 1);
    EXPECT_EQ(e.m_strName, "spark");
    EXPECT_EQ(e.m_strFile, "bmp\\effect\\spark.bmp");
    ASSERT_EQ(e.m_Frames.size(), 2u);
    EXPECT_EQ(e.m_Frames[1].m_nPicture, 3);
    EXPECT_EQ(e.m_Frames[1].m_nDuration, 2);
    EXPECT_TRUE(list[1].m_Frames.empty());
  }
}

using EffectRecordsParams = std::array<int32_t, 5>;

// A character or screen effect: kind and the five parameters (one field),
// then the name.  The layout is the same at every version.
ByteWriter EffectRecordsKindEffect(int32_t kind, const EffectRecordsParams& p) {
  ByteWriter w;
  w.i32(2).i32(kind);
  for (int32_t v : p) w.i32(v);
  return w.i32(1).str("fx");
}

template <class T>
EffectRecordsParams EffectRecordsLoaded(const T& e) {
  return {e.m_nParam[0], e.m_nParam[1], e.m_nParam[2], e.m_nParam[3], e.m_nParam[4]};
}

struct UpgradeCase {
  int32_t version;
  int32_t kind;
  EffectRecordsParams stored;
  EffectRecordsParams loaded;
};

TEST_F(EffectRecords, CharacterEffectUpgrade) {
  const UpgradeCase cases[] = {
      {510, 4, {5, 0, 32, 2, 0}, {5, 0, 32, 2, 2}},
      {511, 4, {5, 0, 32, 2, 0}, {5, 0, 32, 2, 0}},
      {0, 5, {5, 0, 32, 2, 0}, {5, 0, 32, 2, 2}},
      {510, 10, {5, 32, 0, 0, 0}, {5, 32, 0, 2, 0}},
      {809, 10, {5, 32, 0, 0, 0}, {5, 32, 0, 0, 0}},
      {400, 1, {5, 0, 32, 0, 0}, {5, 0, 32, 0, 0}},
      {400, 6, {10, 2, 0, 0, 0}, {10, 2, 0, 0, 0}},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " kind " << c.kind);
    // Entry 0 is a filler: the kinds are read from entry 1.
    Write("c.dat", DbFile(c.version, {EffectRecordsKindEffect(0, {}), EffectRecordsKindEffect(c.kind, c.stored)}));
    std::vector<cDbCharaEffect> list;
    ASSERT_EQ(LoadCharaEffectFile(list, "c.dat"), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].m_nKind, c.kind);
    EXPECT_EQ(list[1].m_strName, "fx");
    EXPECT_EQ(EffectRecordsLoaded(list[1]), c.loaded);
  }
}

TEST_F(EffectRecords, ScreenEffectUpgrade) {
  const UpgradeCase cases[] = {
      {400, 10, {10, 640, 0, 3, 0}, {10, 640, 0, 8, 0}},
      {400, 9, {10, 0, 1440, 3, 0}, {10, 0, 1440, 3, 0}},
      {510, 6, {10, 0, 640, 4, 0}, {10, 0, 640, 4, 8}},
      {510, 7, {10, 0, 480, 4, 0}, {10, 0, 480, 4, 10}},
      {511, 6, {10, 0, 640, 4, 0}, {10, 0, 640, 4, 0}},
      {510, 4, {10, 0, 640, 15, 0}, {10, 0, 640, 15, 0}},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " kind " << c.kind);
    Write("s.dat", DbFile(c.version, {EffectRecordsKindEffect(0, {}), EffectRecordsKindEffect(c.kind, c.stored)}));
    std::vector<cDbScrEffect> list;
    ASSERT_EQ(LoadScrEffectFile(list, "s.dat"), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].m_nKind, c.kind);
    EXPECT_EQ(EffectRecordsLoaded(list[1]), c.loaded);
  }
}

TEST_F(EffectRecords, ClearedCharacterEffectIsThirtySixBytes) {
  cDbCharaEffect effect;
  effect.m_nKind = 3;
  effect.m_nParam[2] = 9;
  effect.m_strName = "x";
  effect.Clear();
  const std::string expected = ByteWriter()
                                   .i32(2)  // field count
                                   .i32(0)  // kind
                                   .i32(0).i32(0).i32(0).i32(0).i32(0)
                                   .i32(1)  // string count
                                   .i32(1)  // the empty name
                                   .data();
  ASSERT_EQ(expected.size(), 36u);
  EXPECT_EQ(Hex(SavedBytes(effect)), Hex(expected));
}

}  // namespace
