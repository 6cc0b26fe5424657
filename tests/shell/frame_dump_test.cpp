#include "shell/frame_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

uint32_t Le32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

TEST(FrameDump, WritesABottomUp24BitBmpWithPaddedRows) {
  // 3 x 2: top row red, green, blue; bottom row white, black, grey.
  const uint32_t pixels[] = {0xFFFF0000, 0x0000FF00, 0x800000FF,
                             0xFFFFFFFF, 0xFF000000, 0xFF808080};
  const std::string bmp = EncodeBmp24(pixels, 3, 2);
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 10), 54u);
  EXPECT_EQ(Le32(bmp, 14), 40u);
  EXPECT_EQ(Le32(bmp, 18), 3u);
  EXPECT_EQ(Le32(bmp, 22), 2u);
  EXPECT_EQ(Le32(bmp, 28) & 0xFFFF, 24u);
  const std::string rows = bmp.substr(54);
  EXPECT_EQ(rows, std::string("\xFF\xFF\xFF\x00\x00\x00\x80\x80\x80\0\0\0"
                              "\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\0\0\0",
                              24));
}

TEST(FrameDump, SavesAFrameToAHostPath) {
  testing_support::TempDir dir;
  std::vector<uint32_t> frame(640 * 480, 0xFF102030);
  ASSERT_TRUE(SaveFrameBmp(dir / "frame.bmp", frame.data()));
  const std::string bmp = dir.ReadFile("frame.bmp");
  ASSERT_EQ(bmp.size(), 54u + 640 * 480 * 3);
  EXPECT_EQ(bmp.substr(54, 3), "\x30\x20\x10");
  EXPECT_FALSE(SaveFrameBmp(dir / "missing/frame.bmp", frame.data()));
}

}  // namespace
