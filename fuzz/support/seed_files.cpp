#include "fuzz/support/seed_files.h"

#include <cmath>
#include <cstdint>

#include "media/draw/image_writer.h"
#include "platform/cp932_literal.h"
#include "platform/ogg_writer.h"
#include "tests/media/draw/bmp_builder.h"
#include "tests/media/sound/midi_builder.h"
#include "tests/media/sound/wav_builder.h"
#include "tests/support/byte_writer.h"

namespace fuzz {

namespace {

// The options the bitmap target reads from the reserved header bytes.
std::string WithOptions(std::string bmp, uint8_t flags, uint8_t mirrorWidth, uint8_t mirrorHeight) {
  if (bmp.size() > 8) {
    bmp[6] = static_cast<char>(flags);
    bmp[7] = static_cast<char>(mirrorWidth);
    bmp[8] = static_cast<char>(mirrorHeight);
  }
  return bmp;
}

std::vector<std::array<uint8_t, 3>> Table(int32_t n) {
  std::vector<std::array<uint8_t, 3>> t;
  for (int32_t i = 0; i < n; ++i)
    t.push_back({static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i * 11),
                 static_cast<uint8_t>(i * 5)});
  if (n > 1) t[1] = {255, 0, 255};  // the transparent colour
  return t;
}

uint32_t Index(int32_t x, int32_t y, int32_t colours) {
  // Runs of one colour, a stretch of changing ones, a diagonal.
  if (x == y) return 1;
  if (x < 9) return static_cast<uint32_t>(y % colours);
  return static_cast<uint32_t>((x * 7 + y * 3) % colours);
}

std::string Indexed(uint16_t bits, int32_t w, int32_t h, uint32_t compression, bool topDown,
                    uint32_t headerSize = 40) {
  const int32_t colours = 1 << bits;
  BmpFile f;
  f.headerSize = headerSize;
  f.width = w;
  f.height = topDown ? -h : h;
  f.bits = bits;
  f.compression = compression;
  f.palette = Table(colours);
  if (headerSize != 12) f.colorsUsed = static_cast<uint32_t>(colours > 16 ? 200 : colours);
  if (f.colorsUsed != 0) f.palette.resize(f.colorsUsed);
  const auto index = [colours](int32_t x, int32_t y) { return Index(x, y, colours); };
  if (compression == 0) {
    f.pixelData = PackRows(w, h, bits, topDown, index);
  } else {
    std::vector<uint8_t> indices;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) indices.push_back(static_cast<uint8_t>(index(x, y)));
    f.pixelData = EncodeRle(indices, w, h, compression == 2);
  }
  return f.Bytes();
}

std::string Direct(uint16_t bits, int32_t w, int32_t h, uint32_t compression,
                   const std::vector<uint32_t>& masks, uint32_t headerSize, bool topDown) {
  BmpFile f;
  f.headerSize = headerSize;
  f.width = w;
  f.height = topDown ? -h : h;
  f.bits = bits;
  f.compression = compression;
  f.masks = masks;
  f.pixelData = PackRows(w, h, bits, topDown, [bits](int32_t x, int32_t y) -> uint32_t {
    if (x == y) return bits == 16 ? 0x7C1F : 0xFF00FF;
    const uint32_t rgb = uint32_t(x * 23) << 16 | uint32_t(y * 31) << 8 | uint32_t(x ^ y);
    return bits == 16 ? (rgb & 0xFFFF) : rgb | (bits == 32 ? uint32_t(x * 9) << 24 : 0);
  });
  return f.Bytes();
}

std::vector<int16_t> Tone(int32_t frames, int32_t channels, int32_t rate, double hz) {
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int32_t i = 0; i < frames; ++i)
    for (int32_t c = 0; c < channels; ++c)
      pcm[static_cast<size_t>(i * channels + c)] =
          static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * hz * (c + 1) * i / rate));
  return pcm;
}

std::string KeyConfigBytes(const int32_t (&devices)[12], const uint16_t (&codes)[12], int32_t keys,
                           int32_t joys, int32_t mode) {
  ByteWriter w;
  for (int32_t i = 0; i < 12; ++i) w.i32(devices[i]).i16(static_cast<int16_t>(codes[i])).i16(0);
  w.i32(keys).i32(joys).i32(mode);
  return w.data();
}

}  // namespace

std::string EncodeRle(const std::vector<uint8_t>& indices, int32_t width, int32_t height,
                      bool four) {
  std::string out;
  auto put = [&out](int v) { out += static_cast<char>(v); };
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* p = &indices[static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width)];
    int32_t x = 0;
    while (x < width) {
      int32_t run = 1;
      while (x + run < width && run < 255 && p[x + run] == p[x]) ++run;
      if (run >= 3 || width - x < 3) {
        put(run);
        put(four ? (p[x] & 15) * 17 : p[x]);
        x += run;
        continue;
      }
      // A literal run up to the next run of three.
      int32_t n = 0;
      while (x + n < width && n < 255 &&
             !(x + n + 2 < width && p[x + n] == p[x + n + 1] && p[x + n] == p[x + n + 2]))
        ++n;
      if (n < 3) n = 3 <= width - x ? 3 : width - x;
      put(0);
      put(n);
      std::string bytes;
      for (int32_t i = 0; i < n; ++i) {
        if (!four) {
          bytes += static_cast<char>(p[x + i]);
        } else if (i % 2 == 0) {
          bytes += static_cast<char>((p[x + i] & 15) << 4);
        } else {
          bytes.back() = static_cast<char>(bytes.back() | (p[x + i] & 15));
        }
      }
      if (bytes.size() % 2 != 0) bytes += '\0';
      out += bytes;
      x += n;
    }
    put(0);
    put(row + 1 < height ? 0 : 1);
  }
  return out;
}

NamedFiles BitmapSeeds() {
  NamedFiles f;
  f.emplace_back("1bit.bmp", WithOptions(Indexed(1, 13, 5, 0, false), 0x01, 0, 0));
  f.emplace_back("4bit.bmp", WithOptions(Indexed(4, 11, 6, 0, false), 0x03, 4, 0));
  f.emplace_back("8bit.bmp", WithOptions(Indexed(8, 20, 26, 0, false), 0x0A, 5, 1));
  f.emplace_back("8bit_core.bmp", WithOptions(Indexed(8, 7, 4, 0, false, 12), 0x05, 0, 0));
  f.emplace_back("8bit_topdown.bmp", WithOptions(Indexed(8, 9, 5, 0, true), 0x11, 3, 0));
  f.emplace_back("rle8.bmp", WithOptions(Indexed(8, 30, 26, 1, false), 0x02, 6, 0));
  f.emplace_back("rle4.bmp", WithOptions(Indexed(4, 25, 7, 2, false), 0x01, 5, 0));
  {
    // RLE8 with a move: a run, a move right and up, a literal run, the end.
    BmpFile b;
    b.width = 8;
    b.height = 4;
    b.bits = 8;
    b.compression = 1;
    b.palette = Table(4);
    b.colorsUsed = 4;
    b.pixelData = B({3, 1, 0, 2, 2, 1, 0, 3, 1, 2, 3, 0, 0, 0, 2, 2, 0, 0, 4, 3, 0, 1});
    f.emplace_back("rle8_move.bmp", WithOptions(b.Bytes(), 0x00, 0, 0));
  }
  f.emplace_back("16bit_555.bmp", WithOptions(Direct(16, 9, 7, 0, {}, 40, false), 0x03, 3, 0));
  f.emplace_back("16bit_565.bmp",
                 WithOptions(Direct(16, 6, 6, 3, {0xF800, 0x07E0, 0x001F}, 40, false), 0x01, 0, 0));
  f.emplace_back("24bit.bmp", WithOptions(Direct(24, 10, 6, 0, {}, 40, false), 0x01, 5, 0));
  f.emplace_back("24bit_topdown.bmp", WithOptions(Direct(24, 5, 5, 0, {}, 124, true), 0x00, 0, 0));
  f.emplace_back("32bit.bmp", WithOptions(Direct(32, 7, 3, 0, {}, 40, false), 0x02, 0, 0));
  f.emplace_back(
      "32bit_bgr.bmp",
      WithOptions(Direct(32, 5, 4, 3, {0xFF, 0xFF00, 0xFF0000, 0}, 56, false), 0x01, 0, 0));
  {
    // The program's own writer: 32 bits with alpha, a 108-byte header.
    std::vector<uint32_t> px;
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 16; ++x)
        px.push_back(uint32_t(x * 16) << 24 | uint32_t(y * 20) << 16 | uint32_t(x * 9) << 8 | 0x40);
    f.emplace_back("32bit_alpha.bmp", WithOptions(EncodeBmp32(px.data(), 16, 12), 0x03, 8, 0));
  }
  return f;
}

NamedFiles WaveSeeds() {
  NamedFiles f;
  const std::vector<int16_t> mono = Tone(300, 1, 22050, 440);
  std::vector<uint8_t> bytes;
  for (int16_t s : mono) bytes.push_back(static_cast<uint8_t>(128 + s / 256));
  f.emplace_back("8bit_mono.wav",
                 WavFile(WavChunk("fmt ", WavFmt(1, 1, 22050, 8)) + WavChunk("data", Pcm8(bytes))));
  f.emplace_back("16bit_stereo.wav", StereoWav16(Tone(200, 2, 44100, 330), 44100));
  f.emplace_back("16bit_mono_extra.wav",
                 WavFile(WavChunk("fmt ", WavFmt(1, 1, 11025, 16, true)) +
                         WavChunk("LIST", std::string("INFOISFT\x03\x00\x00\x00"
                                                      "ab",
                                                      14)) +
                         WavChunk("data", Pcm16(Tone(151, 1, 11025, 500)))));
  f.emplace_back("8bit_stereo_odd.wav", WavFile(WavChunk("fmt ", WavFmt(1, 2, 8000, 8)) +
                                                WavChunk("data", "\x80\x90\x70")));
  return f;
}

NamedFiles OggSeeds() {
  NamedFiles f;
  std::string mono;
  const std::vector<int16_t> a = Tone(4410, 1, 22050, 440);
  if (hostogg::EncodeVorbis(a.data(), 4410, 1, 22050, 0.1f, mono)) f.emplace_back("mono.ogg", mono);
  std::string stereo;
  const std::vector<int16_t> b = Tone(2205, 2, 44100, 660);
  if (hostogg::EncodeVorbis(b.data(), 2205, 2, 44100, 0.3f, stereo))
    f.emplace_back("stereo.ogg", stereo);
  // Two streams one after the other: a chained file of two formats.
  if (!mono.empty() && !stereo.empty()) f.emplace_back("chained.ogg", stereo + mono);
  return f;
}

NamedFiles MidiSeeds() {
  NamedFiles f;
  const std::string sysex =
      B({0xF0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
  f.emplace_back(
      "format0.mid",
      Smf0(Tempo(0, 400000) + Ev(0, {0xB0, 0, 1}) + Ev(0, {0xB0, 32, 2}) + Ev(0, {0xC0, 5}) +
           Ev(0, {0x90, 60, 100}) + Ev(48, {64, 90}) + Ev(48, {0x80, 60, 0}) + Ev(0, {64, 0}) +
           Ev(0, {0xFF, 0x01, 0x02, 'h', 'i'}) + V(7) + sysex + Ev(10, {0xE0, 0, 64}) +
           Ev(0, {0xD0, 30}) + Ev(0, {0xA0, 60, 10}) + Ev(0, {0xC9, 0}) + Ev(0, {0x99, 36, 127}) +
           Ev(20, {0x89, 36, 0}) + EndOfTrack(96)));
  f.emplace_back("format1.mid",
                 SmfHeader(1, 3, 480) +
                     Track(Tempo(0, 500000) + Tempo(960, 250000) + EndOfTrack(0)) +
                     Track(Ev(0, {0xC1, 40}) + Ev(0, {0x91, 67, 80}) + Ev(480, {67, 0}) +
                           Ev(0, {0xB1, 7, 100}) + EndOfTrack(10)) +
                     "XTRA" + Be32(3) + "abc" +
                     Track(Ev(0, {0xB2, 0, 127}) + Ev(0, {0xC2, 0}) + Ev(240, {0x92, 48, 70}) +
                           Ev(0x0FFFFFFF, {0x82, 48, 0}) + EndOfTrack(0)));
  return f;
}

NamedFiles KeyConfigSeeds() {
  NamedFiles f;
  const int32_t keyboard[12] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  const uint16_t keys[12] = {0x25, 0x27, 0x26, 0x28, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
  f.emplace_back("defaults.dat", KeyConfigBytes(keyboard, keys, 12, 1, 0));
  const int32_t joys[12] = {0, 0, 1, 1, 0, 1, 2, 8, 3, 7, 0, 8};
  const uint16_t codes[12] = {256, 512, 1024, 2048, 1, 2, 0x80, 'Q', 4, 0x8000, 3, 0x20};
  f.emplace_back("joysticks.dat", KeyConfigBytes(joys, codes, 10, 4, 1));
  f.emplace_back("short.dat", KeyConfigBytes(joys, codes, 12, 8, 1).substr(0, 50));
  return f;
}

NamedFiles InputScriptSeeds() {
  NamedFiles f;
  f.emplace_back("keys.txt",
                 "# a second of nothing, then keys\n60\n1 z\n30 right joy=32768,32768,0x1\n"
                 "5 left up enter escape space tab backspace shift ctrl alt rshift rctrl ralt\n"
                 "2 f1 f12 num0 num9 insert delete home end pageup pagedown vk=0xBA vk=255 a 7\n");
  f.emplace_back("joysticks.txt",
                 "3 joy joy1=0,65535 joy2=0x10,20,0xFFFFFFFF\n"
                 "4 joy7=65535,0,5 joy3 joy4=1,1,1 joy5=2,2,2 joy6=3,3,0x80\n\t\n1\n");
  return f;
}

NamedFiles HostPathSeeds() {
  using namespace std::string_literals;
  NamedFiles f;
  f.emplace_back("stage", "data\\stg4\\STAGE01.stg4_809");
  f.emplace_back("folder", "bmp\\back");
  f.emplace_back("climb", "data\\..\\..\\out\\x");
  f.emplace_back("link", "out\\secret.txt");
  f.emplace_back("inner_link", "in\\stg4\\stage01.stg4_809");
  f.emplace_back("absolute", "\\home\\x\\f");
  f.emplace_back("drive", "C:\\data\\System.dat");
  f.emplace_back("unc", "\\\\host\\share\\f");
  f.emplace_back("so", "data\\"s + "ソ.bmp"_sj);
  f.emplace_back("control", "data\\a\x01b\tc"s);
  return f;
}

NamedFiles DialogTextSeeds() {
  using namespace std::string_literals;
  NamedFiles f;
  f.emplace_back("path", "\x35"s + "data\\stg4\\stage01.stg4_809" + '\0' + "*.stg4_*");
  f.emplace_back("name", "\xA7"s + "名前\r\n二行目"_sj + '\0' +
                             "ステージ ( *.stg4_*;*.rpl4_* )"_sj + '\0' + '\0');
  f.emplace_back("filters", "\x12"s + "Ｓｔａｇｅ０１.STG4_001"_sj + '\0' + "Stage" + '\0' +
                                "*.stg4_*" + '\0' + "All" + '\0' + "*.*" + '\0' + '\0');
  f.emplace_back("lines", "\x61"s + "長い行の文章が折り返される。 And an English line too.\n"_sj +
                              "\\\\host\\share\\ソ\\file"_sj + '\0' + "?ソ*"_sj);
  return f;
}

}  // namespace fuzz
