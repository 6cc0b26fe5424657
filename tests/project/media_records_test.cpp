#include "project/db_media.h"

#include "platform/cp932_literal.h"
#include "project/database_files.h"
#include "tests/project/database_fixture.h"

namespace {

// An entry of `version`: the extra value from 151, the name and the file.
ByteWriter MediaEntry(int32_t version) {
  ByteWriter w;
  w.i32(version >= 151 ? 1 : 0);
  if (version >= 151) w.i32(7);
  return w.i32(2).str("名前"_sj).str("wave\\a.wav");
}

class MediaRecords : public DatabaseFixture {
 protected:
  template <class T>
  void CheckLadder(int32_t (*loader)(std::vector<T>&, const std::string&, FileNotRead*)) {
    struct Case {
      int32_t version;
      int32_t extra;
    };
    const Case cases[] = {{0, 0}, {150, 0}, {151, 0}, {152, 0}, {153, 7}, {809, 7}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.version);
      Write("m.dat", DbFile(c.version, {MediaEntry(c.version)}));
      std::vector<T> list;
      ASSERT_EQ(loader(list, "m.dat", nullptr), 1);
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].m_nExtra, c.extra);
      EXPECT_EQ(list[0].m_strName, "名前"_sj);
      EXPECT_EQ(list[0].m_strFile, "wave\\a.wav");
    }
  }
};

TEST_F(MediaRecords, PictureSoundAndMusicLadders) {
  {
    SCOPED_TRACE("picture");
    CheckLadder(LoadPictureFile);
  }
  {
    SCOPED_TRACE("sound");
    CheckLadder(LoadSoundFile);
  }
  {
    SCOPED_TRACE("music");
    CheckLadder(LoadBgmFile);
  }
}

TEST_F(MediaRecords, ClearedMusicEntryIsTwentyBytes) {
  cDbBgm music;
  music.m_nExtra = 4;
  music.m_strFile = "bgm\\a.ogg";
  music.Clear();
  const std::string expected = ByteWriter()
                                   .i32(1)  // field count
                                   .i32(0)  // the extra value
                                   .i32(2)  // string count
                                   .i32(1)
                                   .i32(1)  // two empty strings
                                   .data();
  ASSERT_EQ(expected.size(), 20u);
  EXPECT_EQ(Hex(SavedBytes(music)), Hex(expected));
}

}  // namespace
