#include <climits>
#include <string>

#include "project/boot_data.h"
#include "project/file_paths.h"
#include "project/window_data.h"
#include "tests/project/database_fixture.h"

namespace {

using SmallSettings = DatabaseFixture;

std::string BootFile(int32_t version, int32_t drawMode, int32_t noAsk) {
  return ByteWriter().i32(version).i32(2).i32(drawMode).i32(noAsk).i32(0).data();
}

std::string WindowFile(int32_t version, int32_t x, int32_t y, int32_t w, int32_t h, int32_t max) {
  return ByteWriter().i32(version).i32(5).i32(x).i32(y).i32(w).i32(h).i32(max).i32(0).data();
}

TEST_F(SmallSettings, DefaultsAndTheirFiles) {
  dir_.MakeDir("user_data");
  cBootData boot;
  EXPECT_EQ(boot.nDrawMode, 1);
  EXPECT_EQ(boot.bNoAsk, 0);
  ASSERT_EQ(boot.SaveToFile(g_FilePathTable[kPathBoot]), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("user_data/Boot.dat")), Hex(BootFile(809, 1, 0)));
  cWindowData window;
  ASSERT_EQ(window.SaveToFile(g_FilePathTable[kPathWindow]), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("user_data/Window.dat")), Hex(WindowFile(809, 0, 0, 0, 0, 0)));
}

TEST_F(SmallSettings, RoundTrip) {
  dir_.MakeDir("user_data");
  cBootData boot;
  boot.nDrawMode = 0;
  boot.bNoAsk = 1;
  ASSERT_EQ(boot.SaveToFile(g_FilePathTable[kPathBoot]), 1);
  cBootData bootRead;
  ASSERT_EQ(LoadRecordFile(bootRead, g_FilePathTable[kPathBoot]), 1);
  EXPECT_EQ(bootRead.nDrawMode, 0);
  EXPECT_EQ(bootRead.bNoAsk, 1);

  cWindowData window;
  window.Set(-5, 7000, 1280, 960, 1);
  ASSERT_EQ(window.SaveToFile(g_FilePathTable[kPathWindow]), 1);
  EXPECT_EQ(Hex(dir_.ReadFile("user_data/Window.dat")),
            Hex(WindowFile(809, -5, 7000, 1280, 960, 1)));
  cWindowData read;
  const RECT wide{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  ASSERT_EQ(LoadWindowData(read, g_FilePathTable[kPathWindow], wide), 1);
  EXPECT_EQ((std::vector<int32_t>{read.x, read.y, read.width, read.height, read.bMaximized}),
            (std::vector<int32_t>{-5, 7000, 1280, 960, 1}));
}

TEST_F(SmallSettings, OlderFilesReadTheSame) {
  Write("b.dat", BootFile(0, 0, 1));
  cBootData boot;
  ASSERT_EQ(LoadRecordFile(boot, "b.dat"), 1);
  EXPECT_EQ(boot.bNoAsk, 1);
  EXPECT_EQ(Hex(SavedBytes(boot)), Hex(BootFile(809, 0, 1).substr(4)));
}

TEST_F(SmallSettings, BadFilesLeaveTheRecord) {
  const std::string files[] = {
      "",                                         // empty
      BootFile(810, 0, 1),                        // newer than the program
      BootFile(809, 0, 1).substr(0, 14),          // cut short
      ByteWriter().i32(809).i32(INT_MAX).data(),  // a huge count
  };
  for (const std::string& bytes : files) {
    SCOPED_TRACE(Hex(bytes));
    Write("b.dat", bytes);
    Write("w.dat", bytes);
    cBootData boot;
    EXPECT_EQ(LoadRecordFile(boot, "b.dat"), 0);
    EXPECT_EQ(boot.nDrawMode, 1);
    EXPECT_EQ(boot.bNoAsk, 0);
    cWindowData window;
    window.Set(1, 2, 3, 4, 0);
    EXPECT_EQ(LoadWindowData(window, "w.dat", RECT{0, 0, 1, 1}), 0);
    EXPECT_EQ(window.x, 1);
    EXPECT_EQ(window.height, 4);
  }
  cBootData boot;
  EXPECT_EQ(LoadRecordFile(boot, "missing.dat"), 0);
}

TEST_F(SmallSettings, ThePlacementIsPulledIntoTheUsableArea) {
  const RECT usable{0, 0, 1920, 1050};
  const RECT offset{-1280, 24, 1920, 1080};  // a display to the left, a bar on top
  const struct {
    RECT area;
    int32_t x, y, clampedX, clampedY;
  } cases[] = {
      {usable, 100, 100, 100, 100},        {usable, -1, -300, 0, 0},
      {usable, 1920, 1050, 1920, 1050},    {usable, 1921, 5000, 1920, 1050},
      {usable, INT_MIN, INT_MAX, 0, 1050}, {offset, -1000, 0, -1000, 24},
      {offset, -2000, 2000, -1280, 1080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Write("w.dat", WindowFile(809, c.x, c.y, 99999, -5, 1));
    cWindowData window;
    ASSERT_EQ(LoadWindowData(window, "w.dat", c.area), 1);
    EXPECT_EQ(window.x, c.clampedX);
    EXPECT_EQ(window.y, c.clampedY);
    EXPECT_EQ(window.width, 99999);  // the size is kept as it was
    EXPECT_EQ(window.height, -5);
    EXPECT_EQ(window.bMaximized, 1);
  }
}

}  // namespace
