#include "shell/frame_dump.h"

#include <cstdio>

#include "platform/host_files.h"
#include "platform/host_write.h"
#include "platform/window.h"

namespace {
void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
}  // namespace

std::string EncodeBmp24(const uint32_t* pixels, int32_t width, int32_t height) {
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
  std::string out;
  out.reserve(54 + imageBytes);
  out += "BM";
  Put32(out, 54 + imageBytes);
  Put32(out, 0);
  Put32(out, 54);  // pixel data offset
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, imageBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int32_t y = height - 1; y >= 0; --y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x) {
      out.push_back(static_cast<char>(row[x] & 0xFF));
      out.push_back(static_cast<char>((row[x] >> 8) & 0xFF));
      out.push_back(static_cast<char>((row[x] >> 16) & 0xFF));
    }
    out.append(rowBytes - static_cast<uint32_t>(width) * 3, '\0');
  }
  return out;
}

bool SaveFrameBmp(const std::string& hostPath, const uint32_t* pixels) {
  const std::string bytes = EncodeBmp24(pixels, hostwin::kFrameWidth, hostwin::kFrameHeight);
  // A host path from the command line: trusted wherever it lies.
  std::string path;
  return host::TrustHostPath(hostPath, path) && host::WriteFileDurably(path, bytes);
}
