#include "project/db_sword.h"

#include "project/database_files.h"
#include "tests/project/database_fixture.h"

namespace {

using SwordRecords = DatabaseFixture;

// A character bitmap of `version`: the extra value from 152, large cells and
// cell size from 172.
ByteWriter BmpCharaExc(int32_t version) {
  ByteWriter w;
  w.i32(version >= 172 ? 3 : version >= 152 ? 1 : 0);
  if (version >= 152) w.i32(9);
  if (version >= 172) w.i32(1).i32(4);
  return w.i32(2).str("sheet").str("bmp\\chara_sp\\a.bmp");
}

TEST_F(SwordRecords, CharacterBitmapLadder) {
  struct Case {
    int32_t version;
    int32_t extra, large, cellSize;
  };
  const Case cases[] = {
      {151, 0, 0, 2}, {152, 0, 0, 2}, {153, 9, 0, 2},
      {171, 9, 0, 2}, {172, 9, 1, 4}, {809, 9, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Write("b.dat", DbFile(c.version, {BmpCharaExc(c.version), BmpCharaExc(c.version),
                                      BmpCharaExc(c.version)}));
    std::vector<cDbBmpCharaExc> list;
    ASSERT_EQ(LoadBmpCharaExcFile(list, "b.dat"), 1);
    ASSERT_EQ(list.size(), 3u);
    for (const cDbBmpCharaExc& e : list) {
      EXPECT_EQ(e.m_strName, "sheet");
      EXPECT_EQ(e.m_strFile, "bmp\\chara_sp\\a.bmp");
      EXPECT_EQ(e.m_nExtra, c.extra);
      EXPECT_EQ(e.m_bLargeCells, c.large);
      EXPECT_EQ(e.m_nCellSize, c.cellSize);
    }
  }
}

// A sword frame of `version`: offsets, the mirror flags from 138, then
// position, source rectangle and time.
ByteWriter SwordFrame(int32_t version) {
  ByteWriter w;
  w.i32(version >= 138 ? 10 : 8).i32(-3).i32(4);
  if (version >= 138) w.i32(0).i32(1);
  return w.i32(2).i32(16).i32(32).i32(48).i32(24).i32(5).i32(0);
}

// A sword type of `version`: the extra value from 151, three strings, the
// frames.
ByteWriter SwordType(int32_t version, int32_t frames) {
  ByteWriter w;
  w.i32(version >= 151 ? 1 : 0);
  if (version >= 151) w.i32(7);
  w.i32(3).str("sword").str("bmp\\sword\\l.bmp").str("bmp\\sword\\r.bmp").i32(frames);
  for (int32_t i = 0; i < frames; ++i) w.bytes(SwordFrame(version).data());
  return w;
}

TEST_F(SwordRecords, SwordTypeLadder) {
  struct Case {
    int32_t version;
    int32_t extra, mirrorX, mirrorY;
  };
  const Case cases[] = {
      {137, 0, 1, 0}, {138, 0, 0, 1}, {150, 0, 0, 1}, {151, 0, 0, 1},
      {152, 0, 0, 1}, {153, 7, 0, 1}, {809, 7, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Write("s.dat", DbFile(c.version, {SwordType(c.version, 2), SwordType(c.version, 0)}));
    std::vector<cDbSwordType> list;
    ASSERT_EQ(LoadSwordTypeFile(list, "s.dat"), 1);
    ASSERT_EQ(list.size(), 2u);
    const cDbSwordType& t = list[0];
    EXPECT_EQ(t.m_nExtra, c.extra);
    EXPECT_EQ(t.m_strName, "sword");
    EXPECT_EQ(t.m_strFile1, "bmp\\sword\\l.bmp");
    EXPECT_EQ(t.m_strFile2, "bmp\\sword\\r.bmp");
    ASSERT_EQ(t.m_Frames.size(), 2u);
    const cDbSwordFrame& f = t.m_Frames[1];
    EXPECT_EQ(f.m_nOffsetX, -3);
    EXPECT_EQ(f.m_nOffsetY, 4);
    EXPECT_EQ(f.m_bMirrorX, c.mirrorX);
    EXPECT_EQ(f.m_bMirrorY, c.mirrorY);
    EXPECT_EQ(f.m_nPosition, kSwordAbove);
    EXPECT_EQ(f.m_nSourceX, 16);
    EXPECT_EQ(f.m_nSourceY, 32);
    EXPECT_EQ(f.m_nWidth, 48);
    EXPECT_EQ(f.m_nHeight, 24);
    EXPECT_EQ(f.m_nTime, 5);
    EXPECT_TRUE(list[1].m_Frames.empty());
  }
}

TEST_F(SwordRecords, DefaultSwordTypeHoldsOneFrame) {
  cDbSwordType sword;
  const std::string expected = ByteWriter()
                                   .i32(1).i32(0)                  // the extra value
                                   .i32(3).i32(1).i32(1).i32(1)    // three empty strings
                                   .i32(1)                         // one frame
                                   .i32(10).i32(0).i32(0).i32(1).i32(0).i32(0)
                                   .i32(0).i32(0).i32(0).i32(0).i32(1)
                                   .i32(0)
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(sword)), Hex(expected));
}

}  // namespace
