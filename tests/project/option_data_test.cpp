#include "project/option_data.h"

#include <climits>

#include "platform/cp932_literal.h"
#include "project/file_paths.h"
#include "tests/project/database_fixture.h"

namespace {

using OptionData = DatabaseFixture;

ByteWriter OptionFile(int32_t version, int32_t palette, int32_t bgm, int32_t volume,
                      int32_t mode, const std::string& name) {
  return ByteWriter().i32(version).i32(4).i32(palette).i32(bgm).i32(volume).i32(mode).i32(1).str(
      name);
}

TEST_F(OptionData, DefaultsAreThirtySixBytes) {
  cOptionData options;
  options.RegisterFields(0);
  EXPECT_EQ(options.Fields().size(), 4u);
  EXPECT_EQ(options.Strings().size(), 1u);
  EXPECT_EQ(options.SeAttenuation(), -150);
  ASSERT_EQ(options.SaveToFile(g_FilePathTable[kPathOption]), 0);  // no user_data\ yet
  dir_.MakeDir("user_data");
  ASSERT_EQ(options.SaveToFile(g_FilePathTable[kPathOption]), 1);
  const std::string expected = OptionFile(809, 0, 1, 7, 0, "aaa").data();
  ASSERT_EQ(expected.size(), 36u);
  EXPECT_EQ(Hex(dir_.ReadFile("user_data/Option.dat")), Hex(expected));
}

TEST_F(OptionData, RoundTripAtEveryVersion) {
  for (int32_t version : {0, 500, 809}) {
    SCOPED_TRACE(version);
    Write("o.dat", OptionFile(version, 23, 0, 10, 3, "名前"_sj).data());
    cOptionData options;
    ASSERT_EQ(LoadRecordFile(options, "o.dat"), 1);
    EXPECT_EQ(options.nHbtPalette, 23);
    EXPECT_EQ(options.bBgm, 0);
    EXPECT_EQ(options.nSeVolume, 10);
    EXPECT_EQ(options.nRankingMode, 3);
    EXPECT_EQ(options.strRankingName, "名前"_sj);
    EXPECT_EQ(Hex(SavedBytes(options)),
              Hex(OptionFile(809, 23, 0, 10, 3, "名前"_sj).data().substr(4)));
  }
}

TEST_F(OptionData, ValuesOutsideTheirRangesBecomeDefaults) {
  const struct {
    int32_t stored[4];
    int32_t loaded[4];
  } cases[] = {
      {{0, 1, 0, 0}, {0, 1, 0, 0}},
      {{23, 0, 10, 3}, {23, 0, 10, 3}},
      {{24, 2, 11, 4}, {0, 1, 7, 0}},
      {{-1, -1, -1, -1}, {0, 1, 7, 0}},
      {{INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {0, 1, 7, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored[0]);
    Write("o.dat", OptionFile(809, c.stored[0], c.stored[1], c.stored[2], c.stored[3], "n").data());
    cOptionData options;
    ASSERT_EQ(LoadRecordFile(options, "o.dat"), 1);
    EXPECT_EQ((std::vector<int32_t>{options.nHbtPalette, options.bBgm, options.nSeVolume,
                                    options.nRankingMode}),
              std::vector<int32_t>(c.loaded, c.loaded + 4));
  }
}

TEST_F(OptionData, VolumeTable) {
  const int32_t expected[11] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
  cOptionData options;
  for (int32_t step = 0; step < 11; ++step) {
    options.nSeVolume = step;
    EXPECT_EQ(options.SeAttenuation(), expected[step]);
  }
  for (int32_t bad : {-1, 11, INT_MAX}) {
    options.nSeVolume = bad;
    EXPECT_EQ(options.SeAttenuation(), -150);
  }
}

TEST_F(OptionData, UnusableFilesLeaveTheOptionsAsTheyWere) {
  const std::string good = OptionFile(809, 5, 0, 3, 2, "abc").data();
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"newer", OptionFile(810, 5, 0, 3, 2, "abc").data()},
      {"version word 0xFFFFFFFF", OptionFile(-1, 5, 0, 3, 2, "abc").data()},
      {"field count 0x7FFFFFFF", ByteWriter().i32(809).i32(0x7FFFFFFF).i32(5).data()},
      {"name length -1",
       ByteWriter().i32(809).i32(4).i32(5).i32(0).i32(3).i32(2).i32(1).i32(-1).data()},
      {"cut in the name", good.substr(0, good.size() - 1)},
      {"cut in the numbers", good.substr(0, 14)},
      {"version only", good.substr(0, 4)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Write("o.dat", c.bytes);
    cOptionData options;
    options.nSeVolume = 9;
    EXPECT_EQ(LoadRecordFile(options, "o.dat"), 0);
    EXPECT_EQ(Hex(SavedBytes(options)), Hex(OptionFile(809, 0, 1, 9, 0, "aaa").data().substr(4)));
  }
  cOptionData options;
  EXPECT_EQ(LoadRecordFile(options, "missing.dat"), 0);
  EXPECT_EQ(options.strRankingName, "aaa");
}

}  // namespace
