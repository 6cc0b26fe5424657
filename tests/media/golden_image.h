#pragma once
// Pictures compared pixel for pixel and by hash with their golden images,
// tests/media/golden/<name>.png and <name>.hash.  The golden images were
// made by the tests themselves and checked by eye; PLAYER_UPDATE_GOLDEN=1
// writes both again from what is drawn now (the test is then skipped).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/frame_hash.h"
#include "media/draw/image_writer.h"
#include "tests/media/png_reader.h"

// The golden image `name` kept in the folder `dir` as <name>.png, with its
// frame hash (core/frame_hash.h) in <name>.hash beside it.  A picture that
// differs from its golden one fails naming both hashes and is written
// beside it as <name>.actual.png for a reviewer to look at.
inline void ExpectGoldenIn(const std::filesystem::path& dir, const std::string& name,
                           const std::vector<uint32_t>& argb, int32_t width, int32_t height) {
  ASSERT_EQ(argb.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
  const std::filesystem::path path = dir / (name + ".png");
  const std::filesystem::path hashPath = dir / (name + ".hash");
  const std::filesystem::path actualPath = dir / (name + ".actual.png");
  char drawnHash[17];
  std::snprintf(drawnHash, sizeof drawnHash, "%016" PRIx64,
                HashFrame(argb.data(), width, height, width));
  if (std::getenv("PLAYER_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << EncodePng(argb.data(), width, height);
    std::ofstream(hashPath, std::ios::binary) << drawnHash << "\n";
    std::filesystem::remove(actualPath);
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing: run with PLAYER_UPDATE_GOLDEN=1 and look at it";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string goldenHash;
  std::ifstream(hashPath) >> goldenHash;
  int32_t w = 0, h = 0;
  std::vector<uint32_t> golden;
  ASSERT_TRUE(ReadStoredPng(bytes, w, h, golden));
  int32_t differ = 0;
  if (w == width && h == height) {
    for (size_t i = 0; i < golden.size(); ++i) {
      if (golden[i] == argb[i]) continue;
      if (differ++ == 0)
        ADD_FAILURE() << name << ": first difference at (" << i % width << ", " << i / width
                      << "): golden " << std::hex << golden[i] << ", drawn " << argb[i];
    }
  } else {
    ADD_FAILURE() << name << ": golden " << w << " x " << h << ", drawn " << width << " x "
                  << height;
    differ = 1;
  }
  EXPECT_EQ(goldenHash, drawnHash) << name << ": hash in " << hashPath;
  if (differ != 0 || goldenHash != drawnHash) {
    std::ofstream(actualPath, std::ios::binary) << EncodePng(argb.data(), width, height);
    ADD_FAILURE() << name << " drawn as " << drawnHash << ", golden " << goldenHash
                  << "; the drawn picture is in " << actualPath;
  } else {
    std::filesystem::remove(actualPath);
  }
  EXPECT_EQ(differ, 0) << name;
}

inline void ExpectGolden(const std::string& name, const std::vector<uint32_t>& argb, int32_t width,
                         int32_t height) {
  ExpectGoldenIn(std::filesystem::path(__FILE__).parent_path() / "golden", name, argb, width,
                 height);
}
