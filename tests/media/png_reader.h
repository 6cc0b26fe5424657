#pragma once
// Reads back the PNG files the image writer makes: 8-bit RGBA, filter 0,
// image data in stored (uncompressed) blocks.  Enough to check a dump.
#include <cstdint>
#include <string>
#include <vector>

inline uint32_t Be32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 |
         static_cast<uint8_t>(s[at + 3]);
}

// False when the file is not such a PNG.
inline bool ReadStoredPng(const std::string& file, int32_t& width, int32_t& height,
                          std::vector<uint32_t>& argb) {
  if (file.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) return false;
  std::string idat;
  size_t at = 8;
  while (at + 12 <= file.size()) {
    const uint32_t length = Be32(file, at);
    const std::string type = file.substr(at + 4, 4);
    if (at + 12 + length > file.size()) return false;
    const std::string data = file.substr(at + 8, length);
    if (type == "IHDR") {
      width = static_cast<int32_t>(Be32(data, 0));
      height = static_cast<int32_t>(Be32(data, 4));
      if (data[8] != 8 || data[9] != 6) return false;
    } else if (type == "IDAT") {
      idat += data;
    }
    at += 12 + length;
  }
  std::string raw;
  size_t p = 2;  // zlib header
  for (;;) {
    if (p + 5 > idat.size()) return false;
    const uint8_t head = static_cast<uint8_t>(idat[p]);
    if ((head & 6) != 0) return false;  // stored blocks only
    const size_t n = static_cast<uint8_t>(idat[p + 1]) | static_cast<uint8_t>(idat[p + 2]) << 8;
    raw += idat.substr(p + 5, n);
    p += 5 + n;
    if (head & 1) break;
  }
  if (raw.size() != static_cast<size_t>(width * 4 + 1) * static_cast<size_t>(height)) return false;
  argb.clear();
  for (int32_t y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * (width * 4 + 1);
    if (raw[row] != 0) return false;
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t* c = reinterpret_cast<const uint8_t*>(raw.data() + row + 1 + 4 * x);
      argb.push_back(uint32_t{c[3]} << 24 | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2]);
    }
  }
  return true;
}
