#include "platform/host_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932_literal.h"

namespace {

using host::detail::Cp932ToDiskName;
using host::detail::DiskNameToCp932;
using host::detail::FoldName;
using host::detail::SplitProgramPath;

std::string NameU8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(HostNames, SplitProgramPath) {
  struct Case {
    std::string path;
    bool ok;
    bool absolute;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"", true, false, {}},
      {"DATA\\Stg4\\A.STG4_809", true, false, {"DATA", "Stg4", "A.STG4_809"}},
      {"a/b\\c", true, false, {"a", "b", "c"}},
      {"a\\\\b\\.\\c\\", true, false, {"a", "b", "c"}},
      {"\\home\\x\\f", true, true, {"home", "x", "f"}},
      {"/home/x/f", true, true, {"home", "x", "f"}},
      // 83 5C is ソ, not a separator.
      {"表示ソ能\\ソ"_sj, true, false, {"表示ソ能"_sj, "ソ"_sj}},
      {"\x83\\x", true, false, {"\x83\\x"}},
      // A lead byte before '/' (no trail byte) stands alone.
      {"\x81/x", true, false, {"\x81", "x"}},
      {"a\\..\\b", true, false, {"b"}},
      {"a\\b\\..\\..\\c", true, false, {"c"}},
      {"..", false, false, {}},
      {"a\\..\\..\\b", false, false, {}},
      {"\\..\\a", true, true, {"a"}},
      {std::string("a\\b\0\\c", 6), true, false, {"a", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> parts;
    bool absolute = false;
    ASSERT_EQ(SplitProgramPath(c.path, parts, absolute), c.ok) << testing::PrintToString(c.path);
    if (!c.ok) continue;
    EXPECT_EQ(absolute, c.absolute) << testing::PrintToString(c.path);
    EXPECT_EQ(parts, c.parts) << testing::PrintToString(c.path);
  }
}

TEST(HostNames, FoldName) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABC.Txt_09", "abc.txt_09"},
      {"ＡＢＺａｚ"_sj, "ａｂｚａｚ"_sj},
      {"ＡソＢ"_sj, "ａソｂ"_sj},
      // Trail bytes in the ASCII letter range stay: ア is 83 41, ャ 83 61.
      {"アャ"_sj, "アャ"_sj},
      {"\x83", "\x83"},
  };
  for (const auto& [in, folded] : cases) {
    EXPECT_EQ(FoldName(in), folded) << testing::PrintToString(in);
  }
}

TEST(HostNames, DiskNameToCp932) {
  struct Case {
    std::string disk;
    std::string cp932;
    bool nameable;
  };
  const Case cases[] = {
      {"a.txt", "a.txt", true},
      {NameU8(u8"ステージ.dat"), "ステージ.dat"_sj, true},
      {"ステージ.dat"_sj, "ステージ.dat"_sj, true},  // raw CP932 bytes on disk
      {NameU8(u8"😀.txt"), "?.txt", false},
  };
  for (const Case& c : cases) {
    std::string cp932;
    EXPECT_EQ(DiskNameToCp932(c.disk, cp932), c.nameable) << testing::PrintToString(c.disk);
    EXPECT_EQ(cp932, c.cp932);
  }
}

TEST(HostNames, Cp932ToDiskName) {
  EXPECT_EQ(Cp932ToDiskName("Save01.dat"), "Save01.dat");
  EXPECT_EQ(Cp932ToDiskName("セーブ.dat"_sj), NameU8(u8"セーブ.dat"));
  // Bytes with no UTF-8 form are kept as they are, so they read back alike.
  EXPECT_EQ(Cp932ToDiskName("a\x80"), "a\x80");
}

}  // namespace
