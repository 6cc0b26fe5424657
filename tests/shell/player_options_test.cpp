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
  ASSERT_TRUE(Parse({"--lose-device", "5", "2", "--test-screen"}, o, error)) << error;
  EXPECT_EQ(o.nLoseDeviceFrame, 5);
  EXPECT_EQ(o.nLoseDeviceRefusals, 2);
}

TEST(PlayerOptions, ReadsTheGameOptions) {
  PlayerOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--project", "games/demo", "--user-data", "/tmp/u", "--from-editor", "--seed",
                     "77", "--input", "keys.txt", "--headless", "--frames", "300", "--dump-frame",
                     "5", "a.bmp", "--dump-frame", "2", "b.bmp", "--frame-hash", "--trace",
                     "--replay", "r.rpl4_809", "--save-replay", "out/s.rpl4_809"},
                    o, error))
      << error;
  EXPECT_EQ(o.projectDir, "games/demo");
  EXPECT_EQ(o.userDataDir, "/tmp/u");
  EXPECT_TRUE(o.bFromEditor);
  EXPECT_TRUE(o.bSeed);
  EXPECT_EQ(o.nSeed, 77u);
  EXPECT_EQ(o.inputScript, "keys.txt");
  EXPECT_TRUE(o.bHeadless);
  EXPECT_TRUE(o.bVirtualClock);  // headless runs on the virtual clock
  EXPECT_TRUE(o.bFrameHash);
  EXPECT_TRUE(o.bTrace);
  EXPECT_EQ(o.replayPath, "r.rpl4_809");
  EXPECT_EQ(o.saveReplayPath, "out/s.rpl4_809");
  EXPECT_FALSE(o.bTestScreen);
  ASSERT_EQ(o.dumps.size(), 2u);
  EXPECT_EQ(o.dumps[1].nFrame, 2);
  EXPECT_EQ(o.dumps[1].path, "b.bmp");
  EXPECT_EQ(o.nDumpFrame, 5);  // the first one
  EXPECT_EQ(o.dumpPath, "a.bmp");
  ASSERT_TRUE(Parse({"--virtual-clock", "--test-screen"}, o, error));
  EXPECT_TRUE(o.bVirtualClock);
  EXPECT_FALSE(o.bHeadless);
  EXPECT_TRUE(o.bTestScreen);
  EXPECT_FALSE(o.bHelp);
  ASSERT_TRUE(Parse({"--frames", "3", "--help"}, o, error));
  EXPECT_TRUE(o.bHelp);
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
      {"--lose-device", "5", "1"},  // only the test screen loses its display
      {"a.stg4_809", "b.stg4_809"},
      {"--project"},
      {"--user-data", ""},
      {"--input"},
      {"--seed", "x"},
      {"--seed"},
      {"--replay"},
      {"--save-replay", ""},
      {"--replay", "r.rpl4_809", "a.stg4_809"},
  };
  for (const auto& args : bad) {
    PlayerOptions o;
    std::string error;
    EXPECT_FALSE(Parse(args, o, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
