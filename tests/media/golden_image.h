#pragma once
// Pictures compared pixel for pixel with their golden images,
// tests/media/golden/<name>.png.  The golden images were made by the tests
// themselves and checked by eye; PLAYER_UPDATE_GOLDEN=1 writes them again
// from what is drawn now (the test is then skipped).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/draw/image_writer.h"
#include "tests/media/png_reader.h"

// The golden image `name` kept in the folder `dir`.
inline void ExpectGoldenIn(const std::filesystem::path& dir, const std::string& name,
                           const std::vector<uint32_t>& argb, int32_t width, int32_t height) {
  ASSERT_EQ(argb.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
  const std::filesystem::path path = dir / (name + ".png");
  if (std::getenv("PLAYER_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << EncodePng(argb.data(), width, height);
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing: run with PLAYER_UPDATE_GOLDEN=1 and look at it";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int32_t w = 0, h = 0;
  std::vector<uint32_t> golden;
  ASSERT_TRUE(ReadStoredPng(bytes, w, h, golden));
  ASSERT_EQ(w, width);
  ASSERT_EQ(h, height);
  int32_t differ = 0;
  for (size_t i = 0; i < golden.size(); ++i) {
    if (golden[i] == argb[i]) continue;
    if (differ++ == 0)
      ADD_FAILURE() << name << ": first difference at (" << i % width << ", " << i / width
                    << "): golden " << std::hex << golden[i] << ", drawn " << argb[i];
  }
  EXPECT_EQ(differ, 0) << name;
}

inline void ExpectGolden(const std::string& name, const std::vector<uint32_t>& argb, int32_t width,
                         int32_t height) {
  ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, argb, width,
                 height);
}
