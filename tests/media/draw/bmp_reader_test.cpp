#include "media/draw/bmp_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/media/draw/bmp_builder.h"

namespace {

using PixelAt = std::function<uint32_t(int32_t, int32_t)>;

std::vector<uint32_t> Expect(int32_t w, int32_t h, const PixelAt& argb) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) out.push_back(argb(x, y));
  return out;
}

// Rows of indices, top row first, as expected pixels through a table.
std::vector<uint32_t> FromIndices(const std::vector<std::vector<uint32_t>>& rows,
                                  const std::vector<uint32_t>& table) {
  std::vector<uint32_t> out;
  for (const auto& row : rows)
    for (uint32_t i : row) out.push_back(0xFF000000u | (i < table.size() ? table[i] : 0));
  return out;
}

std::vector<std::array<uint8_t, 3>> Table(const std::vector<uint32_t>& rgb) {
  std::vector<std::array<uint8_t, 3>> t;
  for (uint32_t c : rgb)
    t.push_back(
        {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
  return t;
}

std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

struct Case {
  std::string name;
  std::string bytes;
  BmpError error = BmpError::kNone;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
};

Case Bad(std::string name, std::string bytes, BmpError error) {
  Case c;
  c.name = std::move(name);
  c.bytes = std::move(bytes);
  c.error = error;
  return c;
}

const std::vector<uint32_t> kTable16 = [] {
  std::vector<uint32_t> t;
  for (uint32_t i = 0; i < 16; ++i) t.push_back(i * 0x111111u);
  return t;
}();

BmpFile Indexed(uint16_t bits, int32_t w, int32_t h, const std::vector<uint32_t>& table,
                const PixelAt& index, bool topDown = false) {
  BmpFile f;
  f.width = w;
  f.height = topDown ? -h : h;
  f.bits = bits;
  f.palette = Table(table);
  f.colorsUsed = static_cast<uint32_t>(table.size());
  f.pixelData = PackRows(w, h, bits, topDown, index);
  return f;
}

BmpFile Direct(uint16_t bits, uint32_t headerSize, uint32_t compression,
               std::vector<uint32_t> masks, bool topDown, const PixelAt& word) {
  BmpFile f;
  f.headerSize = headerSize;
  f.width = 5;
  f.height = topDown ? -3 : 3;
  f.bits = bits;
  f.compression = compression;
  f.masks = std::move(masks);
  f.pixelData = PackRows(5, 3, bits, topDown, word);
  return f;
}

std::vector<Case> GoodCases() {
  std::vector<Case> cases;
  const PixelAt rgb24 = [](int32_t x, int32_t y) -> uint32_t {
    return uint32_t(x * 50) << 16 | uint32_t(y * 80) << 8 | uint32_t(x * y * 10);
  };
  const PixelAt opaque24 = [&](int32_t x, int32_t y) { return 0xFF000000u | rgb24(x, y); };

  {
    const std::vector<uint32_t> t = {0x000000, 0x102030};
    const PixelAt idx = [](int32_t x, int32_t y) -> uint32_t { return (x + y) & 1; };
    cases.push_back(
        {"1 bit", Indexed(1, 13, 3, t, idx).Bytes(), BmpError::kNone, 13, 3,
         Expect(13, 3, [&](int32_t x, int32_t y) { return 0xFF000000u | t[idx(x, y)]; })});
  }
  {
    BmpFile f = Indexed(4, 5, 3, kTable16,
                        [](int32_t x, int32_t y) -> uint32_t { return (x + 3 * y) % 16; });
    f.colorsUsed = 0;  // the whole table
    cases.push_back(
        {"4 bit", f.Bytes(), BmpError::kNone, 5, 3, Expect(5, 3, [](int32_t x, int32_t y) {
           return 0xFF000000u | ((x + 3 * y) % 16) * 0x111111u;
         })});
  }
  {
    // Six colours; indices 6 and 7 are past the table and come out black.
    const std::vector<uint32_t> t = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x123456, 0xFEDCBA};
    const PixelAt idx = [](int32_t x, int32_t y) -> uint32_t { return (x + 2 * y) % 8; };
    cases.push_back({"4 bit, short table", Indexed(4, 5, 3, t, idx).Bytes(), BmpError::kNone, 5, 3,
                     Expect(5, 3, [&](int32_t x, int32_t y) {
                       const uint32_t i = idx(x, y);
                       return 0xFF000000u | (i < t.size() ? t[i] : 0);
                     })});
  }
  {
    BmpFile f = Indexed(4, 5, 3, kTable16,
                        [](int32_t x, int32_t y) -> uint32_t { return (2 * x + y) % 16; });
    f.headerSize = 12;
    cases.push_back({"4 bit, core header", f.Bytes(), BmpError::kNone, 5, 3,
                     Expect(5, 3, [](int32_t x, int32_t y) {
                       return 0xFF000000u | ((2 * x + y) % 16) * 0x111111u;
                     })});
  }
  const std::vector<uint32_t> t10 = {0x000000, 0xFF00FF, 0x010203, 0xA0B0C0, 0x00FF00,
                                     0xFFFFFF, 0x7F7F7F, 0x0000FF, 0xFF0000, 0x123456};
  const PixelAt idx10 = [](int32_t x, int32_t y) -> uint32_t { return (x * y + x) % 10; };
  const std::vector<uint32_t> expect10 =
      Expect(5, 3, [&](int32_t x, int32_t y) { return 0xFF000000u | t10[idx10(x, y)]; });
  cases.push_back(
      {"8 bit bottom-up", Indexed(8, 5, 3, t10, idx10).Bytes(), BmpError::kNone, 5, 3, expect10});
  cases.push_back({"8 bit top-down", Indexed(8, 5, 3, t10, idx10, true).Bytes(), BmpError::kNone, 5,
                   3, expect10});

  // 16 bits: 5-bit values 0, 3, 16, 31 read as 0, 25, 132, 255.
  const uint32_t five[] = {0, 3, 16, 31, 31};
  const uint32_t eight[] = {0, 25, 132, 255, 255};
  cases.push_back(
      {"16 bit 555",
       Direct(16, 40, 0, {}, false,
              [&](int32_t x, int32_t y) { return five[x] << 10 | five[y] << 5 | five[4 - x]; })
           .Bytes(),
       BmpError::kNone, 5, 3, Expect(5, 3, [&](int32_t x, int32_t y) {
         return 0xFF000000u | eight[x] << 16 | eight[y] << 8 | eight[4 - x];
       })});
  cases.push_back({"16 bit 555, 52-byte header",
                   Direct(16, 52, 3, {0x7C00, 0x03E0, 0x001F}, true,
                          [&](int32_t x, int32_t y) { return five[x] << 10 | five[y]; })
                       .Bytes(),
                   BmpError::kNone, 5, 3, Expect(5, 3, [&](int32_t x, int32_t y) {
                     return 0xFF000000u | eight[x] << 16 | eight[y];
                   })});
  // 6-bit green 32 reads as 130.
  const uint32_t six[] = {0, 32, 63};
  const uint32_t six8[] = {0, 130, 255};
  cases.push_back({"16 bit 565 bit fields",
                   Direct(16, 40, 3, {0xF800, 0x07E0, 0x001F}, false,
                          [&](int32_t x, int32_t y) { return five[x] << 11 | six[y] << 5 | 31u; })
                       .Bytes(),
                   BmpError::kNone, 5, 3, Expect(5, 3, [&](int32_t x, int32_t y) {
                     return 0xFF000000u | eight[x] << 16 | six8[y] << 8 | 255u;
                   })});
  cases.push_back({"24 bit bottom-up", Direct(24, 40, 0, {}, false, rgb24).Bytes(), BmpError::kNone,
                   5, 3, Expect(5, 3, opaque24)});
  cases.push_back({"24 bit top-down", Direct(24, 40, 0, {}, true, rgb24).Bytes(), BmpError::kNone,
                   5, 3, Expect(5, 3, opaque24)});
  cases.push_back(
      {"32 bit, spare byte ignored",
       Direct(32, 40, 0, {}, false, [&](int32_t x, int32_t y) { return 0x5A000000u | rgb24(x, y); })
           .Bytes(),
       BmpError::kNone, 5, 3, Expect(5, 3, opaque24)});
  const PixelAt withAlpha = [&](int32_t x, int32_t y) {
    return uint32_t(x * 60) << 24 | rgb24(x, y);
  };
  cases.push_back(
      {"32 bit v5 with alpha",
       Direct(32, 124, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000u}, false, withAlpha).Bytes(),
       BmpError::kNone, 5, 3, Expect(5, 3, withAlpha)});
  cases.push_back({"32 bit v4, alpha all 0",
                   Direct(32, 108, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000u}, false, rgb24).Bytes(),
                   BmpError::kNone, 5, 3, Expect(5, 3, opaque24)});
  cases.push_back({"32 bit blue-green-red masks",
                   Direct(32, 56, 3, {0x0000FF, 0x00FF00, 0xFF0000, 0}, false,
                          [&](int32_t x, int32_t y) {
                            const uint32_t c = rgb24(x, y);
                            return (c & 0xFF) << 16 | (c & 0xFF00) | c >> 16;
                          })
                       .Bytes(),
                   BmpError::kNone, 5, 3, Expect(5, 3, opaque24)});

  const std::vector<uint32_t> t4 = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  {
    BmpFile f;
    f.width = 6;
    f.height = 3;
    f.bits = 8;
    f.compression = 1;
    f.palette = Table(t4);
    f.colorsUsed = 4;
    // Bottom row: a run and a padded literal run; middle row: a run, then a
    // move one right and one up; top row: a run, then the end.
    f.pixelData = Bytes({3, 1, 0, 3, 2, 3, 1, 0, 0, 0, /**/ 2, 2, 0, 2, 1, 1, /**/ 2, 3, 0, 1});
    cases.push_back(
        {"RLE8", f.Bytes(), BmpError::kNone, 6, 3,
         FromIndices({{0, 0, 0, 3, 3, 0}, {2, 2, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 1}}, t4)});
  }
  {
    BmpFile f;
    f.width = 4;
    f.height = 2;
    f.bits = 8;
    f.compression = 1;
    f.palette = Table(t4);
    f.colorsUsed = 4;
    // A run longer than the row is cut; a move past the top ends the picture.
    f.pixelData = Bytes({6, 1, 0, 0, 0, 2, 0, 5, 9, 9});
    cases.push_back({"RLE8 runs cut at the edges", f.Bytes(), BmpError::kNone, 4, 2,
                     FromIndices({{0, 0, 0, 0}, {1, 1, 1, 1}}, t4)});
  }
  {
    BmpFile f;
    f.width = 2;
    f.height = 2;
    f.bits = 8;
    f.compression = 1;
    f.palette = Table(t4);
    f.colorsUsed = 4;
    f.pixelData = Bytes({2, 3, 0, 0, 1, 2, 0, 0});  // every row ended, no end mark
    cases.push_back({"RLE8 without the end mark", f.Bytes(), BmpError::kNone, 2, 2,
                     FromIndices({{2, 0}, {3, 3}}, t4)});
  }
  {
    BmpFile f;
    f.width = 5;
    f.height = 2;
    f.bits = 4;
    f.compression = 2;
    f.palette = Table(kTable16);
    f.pixelData = Bytes({5, 0x12, 0, 0, /**/ 0, 3, 0x34, 0x50, 2, 0x67, 0, 1});
    cases.push_back({"RLE4", f.Bytes(), BmpError::kNone, 5, 2,
                     FromIndices({{3, 4, 5, 6, 7}, {1, 2, 1, 2, 1}}, kTable16)});
  }
  {
    // The last row may lack its padding.
    std::string bytes = Direct(24, 40, 0, {}, false, rgb24).Bytes();
    bytes.pop_back();
    cases.push_back({"24 bit without the last padding byte", bytes, BmpError::kNone, 5, 3,
                     Expect(5, 3, opaque24)});
  }
  return cases;
}

std::vector<Case> BadCases() {
  std::vector<Case> cases;
  const PixelAt grey = [](int32_t x, int32_t y) -> uint32_t { return uint32_t(x + y) * 0x101010u; };
  const std::string good24 = Direct(24, 40, 0, {}, false, grey).Bytes();
  auto with = [](BmpFile f, const std::function<void(BmpFile&)>& change) {
    change(f);
    return f.Bytes();
  };
  const BmpFile base = Direct(24, 40, 0, {}, false, grey);
  BmpFile rle;
  rle.width = 4;
  rle.height = 2;
  rle.bits = 8;
  rle.compression = 1;
  rle.palette = Table({0, 0xFFFFFF});
  rle.colorsUsed = 2;

  cases.push_back(Bad("PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), BmpError::kNotBmp));
  cases.push_back(Bad("empty", "", BmpError::kNotBmp));
  cases.push_back(Bad("file header only", good24.substr(0, 14), BmpError::kTruncated));
  cases.push_back(Bad("info header cut", good24.substr(0, 30), BmpError::kTruncated));
  cases.push_back(
      Bad("a pixel byte missing", good24.substr(0, good24.size() - 2), BmpError::kTruncated));
  cases.push_back(Bad("pixel offset past the end",
                      with(base, [&](BmpFile& f) { f.offBits = 1000; }), BmpError::kTruncated));
  cases.push_back(Bad("pixel offset inside the header",
                      with(base, [](BmpFile& f) { f.offBits = 20; }), BmpError::kBadHeader));
  cases.push_back(Bad("colour table past the end",
                      with(Indexed(8, 2, 2, {0, 1, 2}, grey),
                           [](BmpFile& f) {
                             f.colorsUsed = 256;
                             f.pixelData.clear();
                           }),
                      BmpError::kTruncated));
  cases.push_back(Bad("bit-field masks cut",
                      Direct(16, 40, 3, {}, false, grey).Bytes().substr(0, 60),
                      BmpError::kTruncated));
  cases.push_back(
      Bad("width 0", with(base, [](BmpFile& f) { f.width = 0; }), BmpError::kBadHeader));
  cases.push_back(
      Bad("negative width", with(base, [](BmpFile& f) { f.width = -5; }), BmpError::kBadHeader));
  cases.push_back(
      Bad("height 0", with(base, [](BmpFile& f) { f.height = 0; }), BmpError::kBadHeader));
  cases.push_back(Bad("height INT_MIN", with(base, [](BmpFile& f) { f.height = INT_MIN; }),
                      BmpError::kTooLarge));
  cases.push_back(
      Bad("40000 wide", with(base, [](BmpFile& f) { f.width = 40000; }), BmpError::kTooLarge));
  cases.push_back(Bad("RLE8 of 30000 x 30000",
                      with(rle,
                           [](BmpFile& f) {
                             f.width = f.height = 30000;
                             f.pixelData = Bytes({0, 1});
                           }),
                      BmpError::kTooLarge));
  cases.push_back(
      Bad("2 bits", with(base, [](BmpFile& f) { f.bits = 2; }), BmpError::kUnsupported));
  cases.push_back(Bad("0 bits", with(base, [](BmpFile& f) { f.bits = 0; }), BmpError::kBadHeader));
  cases.push_back(Bad("JPEG inside", with(base, [](BmpFile& f) { f.compression = 4; }),
                      BmpError::kUnsupported));
  cases.push_back(Bad("RLE8 at 24 bits", with(base, [](BmpFile& f) { f.compression = 1; }),
                      BmpError::kBadHeader));
  cases.push_back(Bad("bit fields at 24 bits", with(base, [](BmpFile& f) { f.compression = 3; }),
                      BmpError::kBadHeader));
  cases.push_back(Bad("RLE8 top-down",
                      with(rle,
                           [](BmpFile& f) {
                             f.height = -2;
                             f.pixelData = Bytes({4, 1, 0, 1});
                           }),
                      BmpError::kBadHeader));
  cases.push_back(Bad("RLE8 ends early",
                      with(rle,
                           [](BmpFile& f) {
                             f.pixelData = Bytes({4, 1, 0, 0, 2});
                           }),
                      BmpError::kTruncated));
  cases.push_back(Bad("RLE8 literal run past the end",
                      with(rle,
                           [](BmpFile& f) {
                             f.pixelData = Bytes({0, 4, 1, 1});
                           }),
                      BmpError::kTruncated));
  cases.push_back(Bad("RLE8 move cut",
                      with(rle,
                           [](BmpFile& f) {
                             f.pixelData = Bytes({0, 2, 1});
                           }),
                      BmpError::kTruncated));
  cases.push_back(Bad("64-byte header", with(base, [](BmpFile& f) { f.headerSize = 64; }),
                      BmpError::kUnsupported));
  cases.push_back(
      Bad("8-byte header", with(base, [](BmpFile& f) { f.headerSize = 8; }), BmpError::kBadHeader));
  return cases;
}

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  BmpImage image;
  const BmpError error =
      DecodeBmp(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), image);
  ASSERT_EQ(error, c.error) << BmpErrorName(error);
  if (c.error != BmpError::kNone) {
    EXPECT_TRUE(image.pixels.empty());
    return;
  }
  EXPECT_EQ(image.nWidth, c.width);
  EXPECT_EQ(image.nHeight, c.height);
  EXPECT_EQ(image.pixels, c.pixels);
}

TEST(BmpReader, ReadsEveryDepthAndRowOrder) {
  for (const Case& c : GoodCases()) Check(c);
}

TEST(BmpReader, RefusesDamagedLyingAndForeignFiles) {
  for (const Case& c : BadCases()) Check(c);
}

TEST(BmpReader, NeverReadsPastTheEndOfAnyPrefix) {
  // Every cut of every good file either loads or is refused; the sanitizer
  // build catches any read beyond the bytes given.
  for (const Case& c : GoodCases()) {
    for (size_t n = 0; n < c.bytes.size(); ++n) {
      std::vector<uint8_t> copy(c.bytes.begin(), c.bytes.begin() + static_cast<ptrdiff_t>(n));
      BmpImage image;
      DecodeBmp(copy.data(), copy.size(), image);
    }
  }
}

TEST(BmpReader, RefusesPicturesLargerThanTheirDataReach) {
  // Small files whose RLE codes stop before the top row of the picture
  // they declare are refused before its pixels are allocated; the codes
  // may reach the top row by runs, ends of rows or moves.
  const auto rle = [](int32_t width, int32_t height, bool four, std::initializer_list<int> codes) {
    BmpFile f;
    f.width = width;
    f.height = height;
    f.bits = four ? 4 : 8;
    f.compression = four ? 2 : 1;
    f.palette = Table(kTable16);
    f.colorsUsed = 16;
    f.pixelData = Bytes(codes);
    return f.Bytes();
  };
  // Uncompressed rows are checked the same way: every declared row must be
  // there (the last without its padding).
  const auto raw = [](int32_t width, int32_t height, int32_t bits, size_t bytes) {
    BmpFile f;
    f.width = width;
    f.height = height;
    f.bits = bits;
    f.pixelData = std::string(bytes, '\x5A');
    return f.Bytes();
  };
  const struct {
    const char* name;
    std::string bytes;
    BmpError error;
  } table[] = {
      {"RLE4 of 2050 x 13316 ended at once", rle(2050, 13316, true, {0, 1}), BmpError::kTruncated},
      {"RLE8 of 3 rows ended on the second", rle(4, 3, false, {4, 1, 0, 0, 4, 2, 0, 1}),
       BmpError::kTruncated},
      {"RLE8 of 4000 x 4000 with a run and a move",
       rle(4000, 4000, false, {255, 1, 0, 2, 255, 255, 0, 1}), BmpError::kTruncated},
      {"RLE8 of 30000 x 2000 with one end of row", rle(30000, 2000, false, {0, 0, 0, 1}),
       BmpError::kTruncated},
      {"RLE4 of 8 x 300 ending in the data", rle(8, 300, true, {8, 0x12, 0, 0, 8, 0x34}),
       BmpError::kTruncated},
      {"RLE8 moved to its top row", rle(6, 200, false, {0, 2, 1, 199, 2, 3, 0, 1}),
       BmpError::kNone},
      {"RLE8 of 2 rows ended by ends of rows", rle(30000, 2, false, {0, 0, 0, 0}), BmpError::kNone},
      {"32-bit of 2835 x 2835 holding 80 bytes of rows", raw(2835, 2835, 32, 80),
       BmpError::kTruncated},
      {"24-bit of 3 x 2 without the last row's padding", raw(3, 2, 24, 12 + 9), BmpError::kNone},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_LT(row.bytes.size(), 140u);
    BmpImage image;
    const BmpError error =
        DecodeBmp(reinterpret_cast<const uint8_t*>(row.bytes.data()), row.bytes.size(), image);
    EXPECT_EQ(error, row.error) << BmpErrorName(error);
    EXPECT_EQ(image.pixels.empty(), row.error != BmpError::kNone);
  }
}

TEST(BmpReader, KeepsTheColourTableAndIndices) {
  const std::vector<uint32_t> t = {0x112233, 0x445566, 0x778899};
  const std::string bytes =
      Indexed(8, 3, 2, t, [](int32_t x, int32_t y) -> uint32_t { return (x + y) % 3; }).Bytes();
  BmpImage image;
  ASSERT_EQ(DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image),
            BmpError::kNone);
  ASSERT_EQ(image.palette.size(), 3u);
  EXPECT_EQ(image.palette[1].r, 0x44);
  EXPECT_EQ(image.palette[1].g, 0x55);
  EXPECT_EQ(image.palette[1].b, 0x66);
  EXPECT_EQ(image.indices, (std::vector<uint8_t>{0, 1, 2, 1, 2, 0}));
  EXPECT_EQ(image.nBitCount, 8);
}

}  // namespace
