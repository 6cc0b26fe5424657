#include "shell/player_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Parse(std::vector<const char*> args, PlayerOptions& o, std::string& error) {
  args.insert(args.begin(), "player");
  return ParsePlayerOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(PlayerOptions, ReadsTheHeadlessOptions) {
  PlayerOptions o;
  std::string error;
  ASSERT_TRUE(Parse({}, o, error));
  EXPECT_EQ(o.nFrames, -1);
  EXPECT_EQ(o.nDumpFrame, 0);
  EXPECT_FALSE(o.bSurfaceMode);
  EXPECT_FALSE(o.bVSync);
  ASSERT_TRUE(Parse({"--frames", "30", "--dump-frame", "10", "f.bmp", "--full-screen",
                     "--surface-mode", "--vsync", "data\\stg4\\a.stg4_809"},
                    o, error));
  EXPECT_TRUE(o.bSurfaceMode);
  EXPECT_TRUE(o.bVSync);
  EXPECT_EQ(o.nFrames, 30);
  EXPECT_EQ(o.nDumpFrame, 10);
  EXPECT_EQ(o.dumpPath, "f.bmp");
  EXPECT_TRUE(o.bFullScreen);
  EXPECT_EQ(o.stagePath, "data\\stg4\\a.stg4_809");
  ASSERT_TRUE(Parse({"--frames", "0"}, o, error));
  EXPECT_EQ(o.nFrames, 0);
  EXPECT_EQ(o.nLoseDeviceFrame, 0);
  ASSERT_TRUE(Parse({"--lose-device", "5", "2"}, o, error));
  EXPECT_EQ(o.nLoseDeviceFrame, 5);
  EXPECT_EQ(o.nLoseDeviceRefusals, 2);
}

TEST(PlayerOptions, RefusesWhatItCannotRead) {
  const std::vector<std::vector<const char*>> bad = {
      {"--frames"},
      {"--frames", "-1"},
      {"--frames", "12x"},
      {"--frames", "99999999999"},
      {"--dump-frame", "0", "f.bmp"},
      {"--dump-frame", "3"},
      {"--dump-frame", "3", ""},
      {"--window-size"},
      {"--lose-device", "0", "1"},
      {"--lose-device", "3"},
      {"--lose-device", "3", "-1"},
      {"a.stg4_809", "b.stg4_809"},
  };
  for (const auto& args : bad) {
    PlayerOptions o;
    std::string error;
    EXPECT_FALSE(Parse(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
