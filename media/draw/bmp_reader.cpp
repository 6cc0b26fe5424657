#include "media/draw/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <new>

#include "core/le_bytes.h"
#include "core/load_stop.h"
#include "platform/host_files.h"

namespace {

// True when [offset, offset + length) lies inside the file.
bool Inside(size_t size, uint64_t offset, uint64_t length) {
  return offset <= size && length <= size - offset;
}

// One colour component described by a mask, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int32_t shift = 0;
  uint64_t max = 0;

  explicit Channel(uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    max = mask >> shift;
  }
  uint32_t Get(uint32_t pixel) const {
    if (max == 0) return 0;
    const uint64_t v = (pixel & mask) >> shift;
    if (max == 255) return static_cast<uint32_t>(v);
    return static_cast<uint32_t>((v * 255 + max / 2) / max);
  }
};

struct Layout {
  uint32_t headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // rows, always positive
  int32_t bits = 0;
  uint32_t compression = 0;
  bool topDown = false;
  bool core = false;  // 12-byte header: 3-byte colour-table entries
  uint32_t colorsUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};
  uint64_t tableOffset = 0;  // colour table (or the data after the header)
  uint64_t pixelOffset = 0;
};

BmpError ReadLayout(const uint8_t* d, size_t size, Layout& l) {
  if (size < 2 || d[0] != 'B' || d[1] != 'M') return BmpError::kNotBmp;
  if (!Inside(size, 0, 18)) return BmpError::kTruncated;
  l.headerSize = Le32(d + 14);
  switch (l.headerSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 108:
    case 124: break;
    default: return l.headerSize < 12 ? BmpError::kBadHeader : BmpError::kUnsupported;
  }
  if (!Inside(size, 14, l.headerSize)) return BmpError::kTruncated;
  const uint8_t* h = d + 14;
  int64_t rawHeight = 0;
  if (l.headerSize == 12) {
    l.core = true;
    l.width = Le16(h + 4);
    rawHeight = Le16(h + 6);
    l.bits = Le16(h + 10);
  } else {
    l.width = static_cast<int32_t>(Le32(h + 4));
    rawHeight = static_cast<int32_t>(Le32(h + 8));
    l.bits = Le16(h + 14);
    l.compression = Le32(h + 16);
    l.colorsUsed = Le32(h + 32);
  }
  switch (l.compression) {
    case 0:
      if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
        return l.bits == 0 ? BmpError::kBadHeader : BmpError::kUnsupported;
      break;
    case 1:
      if (l.bits != 8) return BmpError::kBadHeader;
      break;
    case 2:
      if (l.bits != 4) return BmpError::kBadHeader;
      break;
    case 3:
      if (l.bits != 16 && l.bits != 32) return BmpError::kBadHeader;
      break;
    default: return BmpError::kUnsupported;  // JPEG or PNG inside, and the like
  }
  if (l.width <= 0 || rawHeight == 0) return BmpError::kBadHeader;
  l.topDown = rawHeight < 0;
  l.height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (l.topDown && (l.compression == 1 || l.compression == 2)) return BmpError::kBadHeader;
  if (l.width > kMaxBmpSide || l.height > kMaxBmpSide || l.width * l.height > kMaxBmpPixels)
    return BmpError::kTooLarge;

  l.tableOffset = 14 + uint64_t{l.headerSize};
  if (l.compression == 3) {
    if (l.headerSize == 40) {
      if (!Inside(size, l.tableOffset, 12)) return BmpError::kTruncated;
      for (int i = 0; i < 3; ++i) l.masks[i] = Le32(d + l.tableOffset + 4 * i);
      l.tableOffset += 12;
    } else {
      for (int i = 0; i < 3; ++i) l.masks[i] = Le32(h + 40 + 4 * i);
      if (l.headerSize >= 56) l.masks[3] = Le32(h + 52);
    }
    if (l.bits == 16)
      for (uint32_t& m : l.masks) m &= 0xFFFF;
  } else if (l.bits == 16) {
    l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
  } else if (l.bits == 32) {
    l.masks[0] = 0xFF0000, l.masks[1] = 0xFF00, l.masks[2] = 0xFF;
  }

  uint64_t tableEnd = l.tableOffset;
  if (l.bits <= 8) {
    const uint32_t full = 1u << l.bits;
    const uint32_t count = (l.core || l.colorsUsed == 0) ? full : std::min(l.colorsUsed, full);
    tableEnd += uint64_t{count} * (l.core ? 3 : 4);
    if (!Inside(size, l.tableOffset, tableEnd - l.tableOffset)) return BmpError::kTruncated;
  }
  const uint32_t offBits = Le32(d + 10);
  l.pixelOffset = offBits != 0 ? offBits : tableEnd;
  // The pixels may not start inside the headers or the colour table.
  if (l.pixelOffset < tableEnd) return BmpError::kBadHeader;
  if (l.pixelOffset > size) return BmpError::kTruncated;
  return BmpError::kNone;
}

void ReadTable(const uint8_t* d, const Layout& l, BmpImage& image) {
  if (l.bits > 8) return;
  const uint32_t full = 1u << l.bits;
  const uint32_t count = (l.core || l.colorsUsed == 0) ? full : std::min(l.colorsUsed, full);
  const size_t entry = l.core ? 3 : 4;
  image.palette.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* p = d + l.tableOffset + i * entry;
    image.palette[i] = BmpColor{p[2], p[1], p[0]};
  }
}

// Whether the file holds every uncompressed row it declares (the last one
// without its padding).  Checked before anything is allocated for the
// pixels, so that a short file declaring a large picture costs nothing.
BmpError CheckRowsReach(size_t size, const Layout& l) {
  const uint64_t width = static_cast<uint64_t>(l.width);
  const uint64_t stride = (width * l.bits + 31) / 32 * 4;
  const uint64_t lastRow = (width * l.bits + 7) / 8;
  if (!Inside(size, l.pixelOffset, stride * static_cast<uint64_t>(l.height - 1) + lastRow))
    return BmpError::kTruncated;
  return BmpError::kNone;
}

// Uncompressed rows.
BmpError ReadRows(const uint8_t* d, size_t size, const Layout& l, BmpImage& image) {
  const uint64_t width = static_cast<uint64_t>(l.width);
  const uint64_t stride = (width * l.bits + 31) / 32 * 4;
  if (const BmpError e = CheckRowsReach(size, l); e != BmpError::kNone) return e;
  const Channel ch[4] = {Channel(l.masks[0]), Channel(l.masks[1]), Channel(l.masks[2]),
                         Channel(l.masks[3])};
  const int32_t w = static_cast<int32_t>(l.width);
  const int32_t h = static_cast<int32_t>(l.height);
  for (int32_t fileRow = 0; fileRow < h; ++fileRow) {
    if (CloseStopsLoad()) return BmpError::kNoFile;
    const uint8_t* src = d + l.pixelOffset + stride * static_cast<uint64_t>(fileRow);
    const int32_t y = l.topDown ? fileRow : h - 1 - fileRow;
    const size_t base = static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int32_t x = 0; x < w; ++x) {
      switch (l.bits) {
        case 1: image.indices[base + x] = (src[x >> 3] >> (7 - (x & 7))) & 1; break;
        case 4: image.indices[base + x] = (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15; break;
        case 8: image.indices[base + x] = src[x]; break;
        case 24: {
          const uint8_t* p = src + 3 * x;
          image.pixels[base + x] = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
          break;
        }
        default: {
          const uint32_t v = l.bits == 16 ? Le16(src + 2 * x) : Le32(src + 4 * x);
          const uint32_t a = l.masks[3] != 0 ? ch[3].Get(v) : 255;
          image.pixels[base + x] = a << 24 | ch[0].Get(v) << 16 | ch[1].Get(v) << 8 | ch[2].Get(v);
          break;
        }
      }
    }
  }
  return BmpError::kNone;
}

// RLE8 and RLE4, bottom-up.  Runs that leave the row or the picture are cut
// at its edge; pixels nothing writes stay index 0.  Running out of bytes
// before the end-of-picture mark (and before the last row) is a truncated
// file.
BmpError ReadRle(const uint8_t* d, size_t size, const Layout& l, BmpImage& image) {
  const bool four = l.compression == 2;
  const int64_t w = l.width;
  const int64_t h = l.height;
  int64_t x = 0;
  int64_t y = 0;  // rows from the bottom
  size_t pos = static_cast<size_t>(l.pixelOffset);
  auto put = [&](uint8_t index) {
    if (x < w && y < h) image.indices[static_cast<size_t>((h - 1 - y) * w + x)] = index;
    ++x;
  };
  while (y < h) {
    if (!Inside(size, pos, 2)) return BmpError::kTruncated;
    const uint8_t count = d[pos];
    const uint8_t value = d[pos + 1];
    pos += 2;
    if (count > 0) {
      for (int32_t i = 0; i < count && x < w; ++i)
        put(four ? static_cast<uint8_t>((i & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of row
      x = 0;
      ++y;
      if (CloseStopsLoad()) return BmpError::kNoFile;
    } else if (value == 1) {  // end of picture
      break;
    } else if (value == 2) {  // move right and up
      if (!Inside(size, pos, 2)) return BmpError::kTruncated;
      x += d[pos];
      y += d[pos + 1];
      pos += 2;
    } else {  // a run of literal pixels, padded to a 16-bit boundary
      const size_t bytes = four ? (value + 1u) / 2 : value;
      const size_t padded = (bytes + 1) & ~size_t{1};
      if (!Inside(size, pos, padded)) return BmpError::kTruncated;
      for (int32_t i = 0; i < value; ++i) {
        const uint8_t b = d[pos + (four ? i / 2 : i)];
        put(four ? static_cast<uint8_t>((i & 1) ? b & 15 : b >> 4) : b);
      }
      pos += padded;
    }
  }
  return BmpError::kNone;
}

// Follows the codes of an RLE picture as ReadRle does, without a pixel:
// kTruncated when they end (the end-of-picture mark, or the data) before
// the cursor has come to the top row.  Such a file declares rows it does
// not hold, and is refused before anything is allocated for its pixels, so
// that what decoding a picture takes follows from its file's size.
BmpError CheckRleReach(const uint8_t* d, size_t size, const Layout& l) {
  const bool four = l.compression == 2;
  const int64_t w = l.width;
  const int64_t h = l.height;
  int64_t x = 0;
  int64_t y = 0;
  size_t pos = static_cast<size_t>(l.pixelOffset);
  while (y < h) {
    if (!Inside(size, pos, 2)) return BmpError::kTruncated;
    const uint8_t count = d[pos];
    const uint8_t value = d[pos + 1];
    pos += 2;
    if (count > 0) {
      if (x < w) x = std::min<int64_t>(x + count, w);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return y >= h - 1 ? BmpError::kNone : BmpError::kTruncated;
    } else if (value == 2) {
      if (!Inside(size, pos, 2)) return BmpError::kTruncated;
      x += d[pos];
      y += d[pos + 1];
      pos += 2;
    } else {
      const size_t bytes = four ? (value + 1u) / 2 : value;
      const size_t padded = (bytes + 1) & ~size_t{1};
      if (!Inside(size, pos, padded)) return BmpError::kTruncated;
      x += value;
      pos += padded;
    }
  }
  return BmpError::kNone;
}

}  // namespace

namespace {
uint64_t g_nDecoded = 0;
}  // namespace

uint64_t BmpDecodeCount() { return g_nDecoded; }

BmpError DecodeBmp(const uint8_t* data, size_t size, BmpImage& image, int64_t maxPixels) {
  ++g_nDecoded;
  image = BmpImage{};
  Layout l;
  BmpError error = ReadLayout(data, size, l);
  if (error != BmpError::kNone) return error;
  if (l.width * l.height > maxPixels) return BmpError::kPastRoom;

  error = (l.compression == 1 || l.compression == 2) ? CheckRleReach(data, size, l)
                                                     : CheckRowsReach(size, l);
  if (error != BmpError::kNone) return error;

  BmpImage out;
  out.nWidth = static_cast<int32_t>(l.width);
  out.nHeight = static_cast<int32_t>(l.height);
  out.nBitCount = l.bits;
  out.nCompression = static_cast<int32_t>(l.compression);
  out.bTopDown = l.topDown;
  const size_t count = static_cast<size_t>(l.width * l.height);
  try {
    ReadTable(data, l, out);
    // An indexed picture's colours are made from its indices below, each
    // written once: only the indices start as 0.
    if (l.bits <= 8) {
      out.indices.assign(count, 0);
      out.pixels.reserve(count);
    } else {
      out.pixels.assign(count, 0);
    }
  } catch (const std::bad_alloc&) {
    return BmpError::kTooLarge;
  }
  error = (l.compression == 1 || l.compression == 2) ? ReadRle(data, size, l, out)
                                                     : ReadRows(data, size, l, out);
  if (error != BmpError::kNone) return error;

  if (l.bits <= 8) {
    uint32_t colours[256];
    for (size_t index = 0; index < 256; ++index) {
      colours[index] = 0xFF000000u;
      if (index < out.palette.size()) {
        const BmpColor& c = out.palette[index];
        colours[index] |= uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
      }
    }
    // The colours row by row, so that a close can stop a large picture.
    const size_t width = static_cast<size_t>(out.nWidth);
    for (size_t row = 0; row < out.indices.size(); row += width) {
      if (CloseStopsLoad()) return BmpError::kNoFile;
      for (size_t i = row; i < row + width; ++i) out.pixels.push_back(colours[out.indices[i]]);
    }
  } else if (l.masks[3] != 0) {
    // A file whose alpha is 0 everywhere was written without meaning it.
    out.bAlpha = std::any_of(out.pixels.begin(), out.pixels.end(),
                             [](uint32_t p) { return (p >> 24) != 0; });
    if (!out.bAlpha)
      for (uint32_t& p : out.pixels) p |= 0xFF000000u;
  }
  image = std::move(out);
  return BmpError::kNone;
}

BmpError LoadBmpFile(const std::string& path, BmpImage& image, int64_t maxPixels) {
  image = BmpImage{};
  std::FILE* f = host::OpenFile(path, "rb");
  if (f == nullptr) return BmpError::kNoFile;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  bool tooLarge = false;
  bool stopped = false;  // by a close (core/load_stop.h)
  // Memory that runs out while the file is read is that file's failure.
  try {
    // Room for the whole file at once, when its size can be told.
    if (std::fseek(f, 0, SEEK_END) == 0) {
      const long end = std::ftell(f);
      if (end > kMaxBmpFileBytes) tooLarge = true;
      else if (end > 0) bytes.reserve(static_cast<size_t>(end));
      std::rewind(f);
    }
    while (!tooLarge && !stopped) {
      stopped = CloseStopsLoad();
      const size_t n = stopped ? 0 : std::fread(buffer, 1, sizeof buffer, f);
      if (n == 0) break;
      if (static_cast<int64_t>(bytes.size() + n) > kMaxBmpFileBytes) {
        tooLarge = true;
        break;
      }
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
  } catch (const std::bad_alloc&) {
    tooLarge = true;
  }
  const bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (tooLarge) return BmpError::kTooLarge;
  if (readError || stopped) return BmpError::kNoFile;
  try {
    return DecodeBmp(bytes.data(), bytes.size(), image, maxPixels);
  } catch (const std::bad_alloc&) {
    image = BmpImage{};
    return BmpError::kTooLarge;
  }
}

const char* BmpErrorName(BmpError error) {
  switch (error) {
    case BmpError::kNone: return "none";
    case BmpError::kNoFile: return "no file";
    case BmpError::kNotBmp: return "not a BMP file";
    case BmpError::kTruncated: return "truncated";
    case BmpError::kBadHeader: return "bad header";
    case BmpError::kUnsupported: return "unsupported";
    case BmpError::kTooLarge: return "too large";
    case BmpError::kPastRoom: return "past the room left";
  }
  return "?";
}
