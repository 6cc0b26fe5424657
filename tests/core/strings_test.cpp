#include "core/strings.h"

#include "platform/cp932_literal.h"
#include "tests/core/core_fixture.h"

namespace {

TEST(Strings, SubStr) {
  struct Case {
    const char* text;
    int32_t start, length;
    const char* result;
  };
  const Case cases[] = {
      {"abcdef", -2, 4, "ab"}, {"abc", 5, 1, ""},     {"abc", 1, 10, "bc"},
      {"abc", 3, 1, ""},       {"abc", 0, 0, ""},     {"abc", -5, 2, ""},
      {"abc", 1, -1, ""},      {"abcdef", 2, 2, "cd"}, {"abc", INT32_MIN, -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SubStr(c.text, c.start, c.length), c.result)
        << c.text << " " << c.start << " " << c.length;
  // The source is cut at its first zero byte first.
  EXPECT_EQ(SubStr(std::string("ab\0cd", 5), 1, 10), "b");
}

TEST(Strings, ResyncCutsAtFirstZero) {
  std::string s("abc\0def", 7);
  EXPECT_EQ(ResyncString(s), 3);
  EXPECT_EQ(s, "abc");
}

TEST(Strings, CountCharsCountsPairsOnceAndSkipsNewlines) {
  EXPECT_EQ(CountChars("ab" "あ"_sj "\n"), 3);
  EXPECT_EQ(CountChars("ｱｲｳ"_sj), 3);  // half-width katakana, one byte each
  EXPECT_EQ(CountChars("ソ\\"_sj), 2);  // 83 5C is one character, then a backslash
  EXPECT_EQ(CountChars(std::string("\x83", 1)), 1);  // a lone lead byte at the end
  EXPECT_EQ(CountChars(""), 0);
}

TEST(Strings, DecimalLengthCountsTheMinusSign) {
  const struct {
    int32_t value;
    int32_t length;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {-7, 2}, {99999, 5}, {INT32_MAX, 10}, {INT32_MIN, 11}};
  for (const auto& c : cases) EXPECT_EQ(DecimalLength(c.value), c.length) << c.value;
}

TEST(Strings, IsDoubleByteChar) {
  EXPECT_TRUE(IsDoubleByteChar("ソ"_sj));
  EXPECT_FALSE(IsDoubleByteChar("a"));
  EXPECT_FALSE(IsDoubleByteChar("\x83"));         // lead byte then the terminator
  EXPECT_FALSE(IsDoubleByteChar("\x83\x20"));     // 0x20 is no trail byte
}

TEST(Strings, FormatStringIsLimitedTo5119Bytes) {
  std::string s = "old";
  FormatString(s, "%d-%s", 12, "x");
  EXPECT_EQ(s, "12-x");
  FormatString(s, "%s", std::string(6000, 'z').c_str());
  EXPECT_EQ(s.size(), 5119u);
  StringAppendF(s, "%d", 7);
  EXPECT_EQ(s.size(), 5120u);
}

class SoundRequests : public CoreFixture {
 protected:
  static LRESULT Proc(HWND, uint32_t message, WPARAM wParam, LPARAM lParam) {
    sent.push_back({message, wParam, lParam});
    return 0;
  }
  struct Sent {
    uint32_t message;
    WPARAM wParam;
    LPARAM lParam;
  };
  static inline std::vector<Sent> sent;
};

TEST_F(SoundRequests, UserSoundsSkipZeroAndFollowTheSystemSounds) {
  DestroyWindowHandle(g_hMainWindow);
  g_hMainWindow = CreateWindowHandle(&SoundRequests::Proc);
  sent.clear();
  RequestUserSound(0);
  RequestUserSound(0x10000);  // 0 as a 16-bit number
  EXPECT_TRUE(sent.empty());
  RequestUserSound(3);
  RequestSound(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].message, WM_USER + 5);
  EXPECT_EQ(sent[0].wParam, 19u);
  EXPECT_EQ(sent[0].lParam, 0);
  EXPECT_EQ(sent[1].wParam, 2u);
}

}  // namespace
