// user_data\KeyConfig.dat: 108 bytes read over the record, never written.
#include <gtest/gtest.h>

#include <climits>

#include "media/input/key_config.h"
#include "tests/support/byte_writer.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kPath = "user_data\\KeyConfig.dat";

// A configuration file: entry i on device i % 3 with code 0x100 + i and
// reserved 0xAA00 + i, then the three counts.
std::string File(int32_t keyCount, int32_t joyCount, int32_t mode) {
  ByteWriter w;
  for (int16_t i = 0; i < 12; ++i)
    w.i32(i % 3).i16(static_cast<int16_t>(0x100 + i)).i16(static_cast<int16_t>(0xAA00 + i));
  w.i32(keyCount).i32(joyCount).i32(mode);
  return w.data();
}

class KeyConfigFile : public ::testing::Test {
 protected:
  KeyConfigFile() : scope_(dir_.path()) { dir_.MakeDir("user_data"); }
  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
};

TEST_F(KeyConfigFile, ReadsAsManyBytesAsTheFileHasOverTheRecord) {
  const struct {
    const char* name;
    std::string bytes;
    bool startWithDefaults;
    bool entriesFromFile;
    int32_t keyCount, joyCount, mode;
  } table[] = {
      {"108 bytes", File(9, 2, 1), false, true, 9, 2, 1},
      {"longer: the first 108", File(9, 2, 1) + "extra", false, true, 9, 2, 1},
      {"100 bytes", File(9, 2, 1).substr(0, 100), false, true, 9, 0, 0},
      {"100 bytes over the defaults", File(9, 2, 1).substr(0, 100), true, true, 9, 1, 0},
      {"98 bytes: half a count", File(0x00070009, 2, 1).substr(0, 98), true, true, 0x00000009, 1,
       0},
      {"0 bytes", "", false, false, 0, 0, 0},
  };
  for (const auto& row : table) {
    dir_.WriteFile("user_data/KeyConfig.dat", row.bytes);
    KEYCONFIG c;
    if (row.startWithDefaults) SetDefaultKeyConfig(c);
    const KEYCONFIG before = c;
    ASSERT_EQ(LoadKeyConfig(kPath, c), 1) << row.name;
    for (int32_t i = 0; i < 12; ++i) {
      const KEYENTRY& e = c.Key[static_cast<size_t>(i)];
      const KEYENTRY& old = before.Key[static_cast<size_t>(i)];
      EXPECT_EQ(e.nDevice, row.entriesFromFile ? i % 3 : old.nDevice) << row.name << " " << i;
      EXPECT_EQ(e.wCode, row.entriesFromFile ? 0x100 + i : old.wCode) << row.name << " " << i;
      EXPECT_EQ(e.wReserved, row.entriesFromFile ? 0xAA00 + i : old.wReserved) << row.name;
    }
    EXPECT_EQ(c.nKeyCount, row.keyCount) << row.name;
    EXPECT_EQ(c.nJoyCount, row.joyCount) << row.name;
    EXPECT_EQ(c.nInputMode, row.mode) << row.name;
  }
}

TEST_F(KeyConfigFile, AMissingFileLeavesTheRecordForTheDefaults) {
  KEYCONFIG c;
  c.nKeyCount = 5;
  EXPECT_EQ(LoadKeyConfig(kPath, c), 0);
  EXPECT_EQ(c.nKeyCount, 5);
  dir_.MakeDir("user_data/KeyConfig.dat");  // a folder is no file either
  EXPECT_EQ(LoadKeyConfig(kPath, c), 0);

  c.Key[3].wReserved = 0xBEEF;
  SetDefaultKeyConfig(c);
  const uint16_t codes[12] = {37, 39, 38, 40, 90, 88, 67, 86, 65, 83, 68, 70};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(c.Key[i].nDevice, 8);
    EXPECT_EQ(c.Key[i].wCode, codes[i]);
  }
  EXPECT_EQ(c.Key[3].wReserved, 0xBEEF);
  EXPECT_EQ(c.nKeyCount, 12);
  EXPECT_EQ(c.nJoyCount, 1);
  EXPECT_EQ(c.nInputMode, 0);
}

TEST(KeyConfigCounts, AreKeptToWhatThePollsCanRead) {
  const struct {
    int32_t stored, keys, joysticks;
  } table[] = {{INT_MIN, 0, 0}, {-1, 0, 0},  {0, 0, 0},   {4, 4, 4},       {8, 8, 8},
               {9, 9, 8},       {12, 12, 8}, {13, 12, 8}, {INT_MAX, 12, 8}};
  for (const auto& row : table) {
    KEYCONFIG c;
    c.nKeyCount = c.nJoyCount = row.stored;
    EXPECT_EQ(KeyCountOf(c), row.keys) << row.stored;
    EXPECT_EQ(JoyCountOf(c), row.joysticks) << row.stored;
  }
}

}  // namespace
