// A close asked for while the game's files load stops the long conversions
// inside them (core/load_stop.h): a picture between its rows, a sound
// between its pieces, whoever loads them.  Without a close they run whole.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "core/load_stop.h"
#include "media/draw/bmp_reader.h"
#include "media/sound/sound_resample.h"
#include "platform/close_signal.h"
#include "tests/media/draw/bmp_builder.h"

namespace {

class CloseStopsConversions : public ::testing::Test {
 protected:
  void SetUp() override {
    hostsig::InstallCloseSignalHandler();
    Settle();
  }
  void TearDown() override { Settle(); }
  static void Settle() {
    hostsig::TakeCloseRequest();
    ForgetLoadStop();
  }
};

// An 8-bit picture of 64 x 64, plain and RLE8 (a run and an end of row for
// each row).
std::string SixtyFourRows(uint32_t compression) {
  BmpFile f;
  f.width = 64;
  f.height = 64;
  f.bits = 8;
  f.compression = compression;
  f.palette = {{1, 2, 3}, {4, 5, 6}};
  f.colorsUsed = 2;
  for (int32_t y = 0; y < 64; ++y) {
    if (compression == 1)
      f.pixelData += std::string{char{64}, char{1}, char{0}, char{0}};
    else
      f.pixelData += std::string(64, char{1});
  }
  if (compression == 1) f.pixelData += std::string{char{0}, char{1}};
  return f.Bytes();
}

TEST_F(CloseStopsConversions, APictureStopsBetweenItsRows) {
  for (const uint32_t compression : {0u, 1u}) {
    SCOPED_TRACE(compression);
    const std::string bytes = SixtyFourRows(compression);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::raise(SIGTERM);
    BmpImage image;
    EXPECT_EQ(DecodeBmp(data, bytes.size(), image), BmpError::kNoFile);
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_TRUE(LoadStoppedForClose());
    Settle();
    EXPECT_EQ(DecodeBmp(data, bytes.size(), image), BmpError::kNone);
    EXPECT_EQ(image.pixels.size(), 64u * 64u);
  }
}

TEST_F(CloseStopsConversions, ASoundStopsBetweenItsPieces) {
  const std::vector<int16_t> samples(2000, 100);
  std::raise(SIGINT);
  EXPECT_TRUE(ResampleAll(samples, 1, 22050, 44100).empty());
  EXPECT_TRUE(LoadStoppedForClose());
  Settle();
  EXPECT_EQ(ResampleAll(samples, 1, 22050, 44100).size(), 4000u);
}

}  // namespace
