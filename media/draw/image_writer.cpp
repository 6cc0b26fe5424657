#include "media/draw/image_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/host_write.h"

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Put32Be(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

uint32_t Crc32(const std::string& bytes, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  Put32Be(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out += type;
  out += data;
  Put32Be(out, Crc32(out, start));
}

bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext == ".png";
}

}  // namespace

std::string EncodeBmp32(const uint32_t* pixels, int32_t width, int32_t height) {
  const uint32_t dataBytes = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) * 4;
  const uint32_t offset = 14 + 108;
  std::string out;
  out.reserve(offset + dataBytes);
  out += "BM";
  Put32(out, offset + dataBytes);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 108);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 3);  // bit fields
  Put32(out, dataBytes);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0x00FF0000);
  Put32(out, 0x0000FF00);
  Put32(out, 0x000000FF);
  Put32(out, 0xFF000000);
  Put32(out, 0x73524742);  // 'sRGB'
  out.append(48, '\0');    // end points and gamma, unused with sRGB
  for (int32_t y = height - 1; y >= 0; --y)
    for (int32_t x = 0; x < width; ++x) Put32(out, pixels[static_cast<size_t>(y) * width + x]);
  return out;
}

std::string EncodePng(const uint32_t* pixels, int32_t width, int32_t height) {
  std::string out = "\x89PNG\r\n\x1A\n";
  std::string ihdr;
  Put32Be(ihdr, static_cast<uint32_t>(width));
  Put32Be(ihdr, static_cast<uint32_t>(height));
  ihdr += '\x08';  // 8 bits per sample
  ihdr += '\x06';  // RGBA
  ihdr.append(3, '\0');
  PutChunk(out, "IHDR", ihdr);

  // Filter byte 0 before each row, then zlib's stored blocks.
  std::string raw;
  raw.reserve((static_cast<size_t>(width) * 4 + 1) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    raw += '\0';
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      raw += static_cast<char>((p >> 16) & 0xFF);
      raw += static_cast<char>((p >> 8) & 0xFF);
      raw += static_cast<char>(p & 0xFF);
      raw += static_cast<char>(p >> 24);
    }
  }
  std::string z = "\x78\x01";
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    z += static_cast<char>(pos + n == raw.size() ? 1 : 0);
    Put16(z, static_cast<uint32_t>(n));
    Put16(z, static_cast<uint32_t>(~n & 0xFFFF));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (char c : raw) {
    a = (a + static_cast<uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  Put32Be(z, b << 16 | a);
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", std::string());
  return out;
}

bool WriteImageFile(const std::string& path, const uint32_t* pixels, int32_t width,
                    int32_t height) {
  if (pixels == nullptr || width <= 0 || height <= 0) return false;
  const std::string bytes =
      EndsWithPng(path) ? EncodePng(pixels, width, height) : EncodeBmp32(pixels, width, height);
  return host::WriteFileDurably(path, bytes);
}
