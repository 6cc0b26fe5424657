#pragma once
// A picture against its golden image <dir>/<name>.png and the frame hash
// in <dir>/<name>.hash beside it (core/frame_hash.h).  A picture that
// differs is written beside them as <name>.actual.png for a reviewer to
// look at; PLAYER_UPDATE_GOLDEN=1 writes both golden files again from the
// picture instead.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/frame_hash.h"
#include "media/draw/image_writer.h"
#include "tests/media/png_reader.h"

struct GoldenOutcome {
  bool bSame = false;
  bool bWritten = false;  // the update switch wrote the golden files
  std::string strMessage;  // what differs, for the failure
};

inline GoldenOutcome CompareWithGolden(const std::filesystem::path& dir, const std::string& name,
                                       const std::vector<uint32_t>& argb, int32_t width,
                                       int32_t height) {
  GoldenOutcome out;
  const std::filesystem::path path = dir / (name + ".png");
  const std::filesystem::path hashPath = dir / (name + ".hash");
  const std::filesystem::path actualPath = dir / (name + ".actual.png");
  if (argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    out.strMessage = name + ": the picture's size does not match its pixels";
    return out;
  }
  char drawnHash[17];
  std::snprintf(drawnHash, sizeof drawnHash, "%016" PRIx64,
                HashFrame(argb.data(), width, height, width));
  if (std::getenv("PLAYER_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << EncodePng(argb.data(), width, height);
    std::ofstream(hashPath, std::ios::binary) << drawnHash << "\n";
    std::filesystem::remove(actualPath);
    out.bSame = out.bWritten = true;
    out.strMessage = "wrote " + path.string();
    return out;
  }
  std::ostringstream why;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string goldenHash;
  std::ifstream(hashPath) >> goldenHash;
  int32_t w = 0, h = 0;
  std::vector<uint32_t> golden;
  int64_t differ = 0;
  if (!in) {
    why << path << " is missing: run with PLAYER_UPDATE_GOLDEN=1 and look at it. ";
    differ = 1;
  } else if (!ReadStoredPng(bytes, w, h, golden)) {
    why << path << " cannot be read. ";
    differ = 1;
  } else if (w != width || h != height) {
    why << name << ": golden " << w << " x " << h << ", drawn " << width << " x " << height
        << ". ";
    differ = 1;
  } else {
    for (size_t i = 0; i < golden.size(); ++i) {
      if (golden[i] == argb[i]) continue;
      if (differ++ == 0)
        why << name << ": first difference at (" << i % width << ", " << i / width
            << "): golden " << std::hex << golden[i] << ", drawn " << argb[i] << std::dec
            << ". ";
    }
    if (differ != 0) why << differ << " pixels differ. ";
  }
  if (goldenHash != drawnHash) why << "The hash in " << hashPath << " is " << goldenHash << ". ";
  out.bSame = differ == 0 && goldenHash == drawnHash;
  if (out.bSame) {
    std::filesystem::remove(actualPath);
  } else {
    std::ofstream(actualPath, std::ios::binary) << EncodePng(argb.data(), width, height);
    why << name << " drawn as " << drawnHash << "; the drawn picture is in " << actualPath;
    out.strMessage = why.str();
  }
  return out;
}
