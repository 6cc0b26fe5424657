#pragma once
// BMP files laid out field by field for the tests, as the format defines
// them (file header, info header, masks, colour table, rows).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/byte_writer.h"

struct BmpFile {
  uint32_t headerSize = 40;
  int32_t width = 0;
  int32_t height = 0;  // negative: rows top-down
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<std::array<uint8_t, 3>> palette;  // red, green, blue
  std::vector<uint32_t> masks;                  // red, green, blue (, alpha)
  std::string pixelData;
  int64_t offBits = -1;  // -1: where the pixels follow the colour table

  std::string Bytes() const {
    ByteWriter info;
    if (headerSize == 12) {
      info.u32(12).i16(static_cast<int16_t>(width)).i16(static_cast<int16_t>(height)).i16(1);
      info.i16(static_cast<int16_t>(bits));
    } else {
      info.u32(headerSize).i32(width).i32(height).i16(1).i16(static_cast<int16_t>(bits));
      info.u32(compression).u32(static_cast<uint32_t>(pixelData.size())).i32(2835).i32(2835);
      info.u32(colorsUsed).u32(0);
      if (headerSize >= 52)
        for (size_t i = 0; i < (headerSize >= 56 ? 4u : 3u); ++i)
          info.u32(i < masks.size() ? masks[i] : 0);
      while (info.data().size() < headerSize) info.u8(0);
      if (headerSize == 40 && compression == 3)
        for (size_t i = 0; i < 3; ++i) info.u32(i < masks.size() ? masks[i] : 0);
    }
    for (const auto& c : palette) {
      info.u8(c[2]).u8(c[1]).u8(c[0]);
      if (headerSize != 12) info.u8(0);
    }
    const uint32_t offset = offBits >= 0 ? static_cast<uint32_t>(offBits)
                                         : static_cast<uint32_t>(14 + info.data().size());
    ByteWriter file;
    file.bytes("BM").u32(static_cast<uint32_t>(14 + info.data().size() + pixelData.size()));
    file.u32(0).u32(offset).bytes(info.data()).bytes(pixelData);
    return file.data();
  }
};

// The rows of a picture as an uncompressed BMP stores them: bottom row first
// unless top-down, each padded to 4 bytes.  `value(x, y)` is the palette
// index (1, 4, 8 bits), the 16-bit or 32-bit word, or 0xRRGGBB (24 bits).
inline std::string PackRows(int32_t width, int32_t height, int32_t bits, bool topDown,
                            const std::function<uint32_t(int32_t, int32_t)>& value) {
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  std::string out;
  for (int32_t fileRow = 0; fileRow < height; ++fileRow) {
    const int32_t y = topDown ? fileRow : height - 1 - fileRow;
    std::string row(stride, '\0');
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t v = value(x, y);
      switch (bits) {
        case 1: row[x / 8] = static_cast<char>(row[x / 8] | (v & 1) << (7 - x % 8)); break;
        case 4: row[x / 2] = static_cast<char>(row[x / 2] | (v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: row[x] = static_cast<char>(v); break;
        case 16:
          row[2 * x] = static_cast<char>(v);
          row[2 * x + 1] = static_cast<char>(v >> 8);
          break;
        case 24:
          row[3 * x] = static_cast<char>(v);
          row[3 * x + 1] = static_cast<char>(v >> 8);
          row[3 * x + 2] = static_cast<char>(v >> 16);
          break;
        default:
          for (int32_t b = 0; b < 4; ++b) row[4 * x + b] = static_cast<char>(v >> (8 * b));
          break;
      }
    }
    out += row;
  }
  return out;
}

// A 24-bit bottom-up BMP of a picture given as 0xRRGGBB per pixel.
inline std::string Bmp24(int32_t width, int32_t height,
                         const std::function<uint32_t(int32_t, int32_t)>& rgb) {
  BmpFile f;
  f.width = width;
  f.height = height;
  f.bits = 24;
  f.pixelData = PackRows(width, height, 24, false, rgb);
  return f.Bytes();
}

// An 8-bit bottom-up BMP: `table` colours (0xRRGGBB) and an index per pixel.
inline std::string Bmp8(int32_t width, int32_t height, const std::vector<uint32_t>& table,
                        const std::function<uint32_t(int32_t, int32_t)>& index) {
  BmpFile f;
  f.width = width;
  f.height = height;
  f.bits = 8;
  for (uint32_t c : table)
    f.palette.push_back(
        {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
  f.colorsUsed = static_cast<uint32_t>(table.size());
  f.pixelData = PackRows(width, height, 8, false, index);
  return f.Bytes();
}
