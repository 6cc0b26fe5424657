#include "media/draw/image_writer.h"

#include <gtest/gtest.h>

#include "media/draw/bmp_reader.h"
#include "tests/media/png_reader.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<uint32_t> Sample(int32_t w, int32_t h) {
  std::vector<uint32_t> p;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p.push_back(uint32_t((x * 37 + y + 1) & 0xFF) << 24 | uint32_t(x * 5) << 16 |
                  uint32_t(y * 9) << 8 | uint32_t(x ^ y));
  return p;
}

TEST(ImageWriter, BmpAndPngGiveBackEveryPixel) {
  testing_support::TempDir dir;
  testing_support::GameRootScope scope(dir.path());
  for (auto [w, h] : {std::pair{7, 3}, std::pair{1, 1}, std::pair{300, 250}}) {
    const std::vector<uint32_t> pixels = Sample(w, h);
    ASSERT_TRUE(WriteImageFile("a.bmp", pixels.data(), w, h));
    ASSERT_TRUE(WriteImageFile("a.PNG", pixels.data(), w, h));

    BmpImage image;
    ASSERT_EQ(LoadBmpFile("a.bmp", image), BmpError::kNone);
    EXPECT_EQ(image.nWidth, w);
    EXPECT_EQ(image.pixels, pixels);

    int32_t pw = 0, ph = 0;
    std::vector<uint32_t> back;
    ASSERT_TRUE(ReadStoredPng(dir.ReadFile("a.PNG"), pw, ph, back));
    EXPECT_EQ(pw, w);
    EXPECT_EQ(ph, h);
    EXPECT_EQ(back, pixels);
  }
  EXPECT_FALSE(WriteImageFile("b.png", nullptr, 1, 1));
  const uint32_t one = 0;
  EXPECT_FALSE(WriteImageFile("b.png", &one, 0, 1));
  EXPECT_FALSE(WriteImageFile("missing\\b.png", &one, 1, 1));
}

}  // namespace
