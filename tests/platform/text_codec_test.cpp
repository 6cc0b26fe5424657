#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/cp932_literal.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string TextCodecU8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(TextCodec, NarrowLiteralsAreCp932) {
  EXPECT_EQ(std::string("エラー"_sj), Bytes({0x83, 0x47, 0x83, 0x89, 0x81, 0x5B}));
  EXPECT_EQ(std::string("表示ソ能"_sj), Bytes({0x95, 0x5C, 0x8E, 0xA6, 0x83, 0x5C, 0x94, 0x5C}));
}

struct Case {
  std::string in;
  std::string out;
  bool exact;
};

TEST(TextCodec, Cp932ToUtf8) {
  const std::string bad = TextCodecU8(u8"\uFFFD");
  const Case cases[] = {
      {"", "", true},
      {Bytes({0x83, 0x47, 0x83, 0x89, 0x81, 0x5B}), TextCodecU8(u8"エラー"), true},
      {Bytes({0x81, 0x60}), TextCodecU8(u8"\uFF5E"), true},
      {Bytes({0x87, 0x40}), TextCodecU8(u8"①"), true},
      {Bytes({0xB1, 0xDF}), TextCodecU8(u8"ｱﾟ"), true},
      {"data\\bmp\\~", "data\\bmp\\~", true},
      {std::string("a\0b", 3), std::string("a\0b", 3), true},
      // Bad bytes are replaced one at a time and decoding goes on.
      {Bytes({'a', 0x80, 'b'}), "a" + bad + "b", false},
      {Bytes({0xA0, 0xFD, 0xFE, 0xFF, 'x'}), bad + bad + bad + bad + "x", false},
      {Bytes({'a', 0x83}), "a" + bad, false},
      // Unassigned pair: the lead byte goes, its second byte is read anew.
      {Bytes({0x81, 0xAD, 'z'}), bad + TextCodecU8(u8"ｭz"), false},
      {Bytes({0x87, 0x9D}), bad + bad, false},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(text::Cp932ToUtf8Exact(c.in, out), c.exact) << testing::PrintToString(c.in);
    EXPECT_EQ(out, c.out) << testing::PrintToString(c.in);
    EXPECT_EQ(text::Cp932ToUtf8(c.in), c.out);
  }
}

TEST(TextCodec, Utf8ToCp932) {
  const Case cases[] = {
      {"", "", true},
      {TextCodecU8(u8"エラー"), "エラー"_sj, true},
      {TextCodecU8(u8"\uFF5E"), Bytes({0x81, 0x60}), true},
      {TextCodecU8(u8"\u301C"), Bytes({0x81, 0x60}), true},
      {TextCodecU8(u8"ｱ①"), Bytes({0xB1, 0x87, 0x40}), true},
      // A character CP932 lacks becomes one '?'.
      {TextCodecU8(u8"a😀b"), "a?b", false},
      {TextCodecU8(u8"é表"), "?表"_sj, false},
      // Each byte outside a well-formed character becomes one '?'.
      {Bytes({'a', 0xFF, 0xFE, 'b'}), "a??b", false},
      {Bytes({'a', 0xE3, 0x81}), "a??", false},
      {Bytes({0xC0, 0xAF, 'x'}), "??x", false},
      {Bytes({0xED, 0xA0, 0x80}), "???", false},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(text::Utf8ToCp932Exact(c.in, out), c.exact) << testing::PrintToString(c.in);
    EXPECT_EQ(out, c.out) << testing::PrintToString(c.in);
    EXPECT_EQ(text::Utf8ToCp932(c.in), c.out);
  }
}

TEST(TextCodec, RoundTripKeepsTrailByte5C) {
  const std::string original = "表示ソ能\\data\\ソース.txt"_sj;
  const std::string utf8 = text::Cp932ToUtf8(original);
  EXPECT_EQ(utf8, TextCodecU8(u8"表示ソ能\\data\\ソース.txt"));
  EXPECT_EQ(text::Utf8ToCp932(utf8), original);
}

TEST(TextCodec, LongTextConvertsWhole) {
  std::string cp932, utf8;
  for (int i = 0; i < 2000; ++i) {
    cp932 += "ステージ"_sj;
    cp932 += "\x80";
    utf8 += TextCodecU8(u8"ステージ\uFFFD");
  }
  EXPECT_EQ(text::Cp932ToUtf8(cp932), utf8);
}

TEST(TextCodec, IsValidUtf8) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {TextCodecU8(u8"ステージ😀"), true},
      {"ステージ"_sj, false},  // CP932 bytes
      {Bytes({0xC0, 0x80}), false},
      {Bytes({0xED, 0xB0, 0x80}), false},
      {Bytes({0xF4, 0x90, 0x80, 0x80}), false},
      {Bytes({0xE3, 0x81}), false},
  };
  for (const auto& [in, valid] : cases) {
    EXPECT_EQ(text::IsValidUtf8(in), valid) << testing::PrintToString(in);
  }
}

}  // namespace
