#include "core/paths.h"

#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "tests/core/core_fixture.h"

namespace {

TEST(Paths, StripDirectoryCutsOnlyAtRealSeparators) {
  struct Case {
    const char* path;
    const char* result;
  };
  const Case cases[] = {
      {"data\\stg4\\a.stg4_809", "a.stg4_809"},
      {"data\\ソ"_sj, "ソ"_sj},                    // 83 5C is one character
      {"data\\表ソ\\a.txt"_sj, "a.txt"},        // 95 5C, 83 5C then the real backslash
      {"表示ソ能"_sj, "表示ソ能"_sj},              // no separator at all
      {"bmp/chara.bmp", "chara.bmp"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    std::string p = c.path;
    StripDirectory(p);
    EXPECT_EQ(p, c.result) << c.path;
  }
}

TEST(Paths, ExtensionsStopAtTheLastSeparator) {
  struct Case {
    const char* source;
    const char* extension;  // null: drop
    int32_t result;
    const char* changed;
  };
  const Case cases[] = {
      {"back.up\\file", "dat", 0, "back.up\\file"},  // the folder's dot is no extension
      {"back.up\\file.txt", "dat", 1, "back.up\\file.dat"},
      {"stage.stg4_100", "stg4", 1, "stage.stg4"},
      {"a.b.c", nullptr, 1, "a.b"},
      {"noext", nullptr, 0, "noext"},
      {"dir.ソ\\x"_sj, "dat", 0, "dir.ソ\\x"_sj},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(ChangeExtension(out, c.source, c.extension), c.result) << c.source;
    EXPECT_EQ(out, c.changed);
  }

  std::string ext = "unchanged";
  EXPECT_EQ(GetExtension(ext, "back.up\\file"), 0);
  EXPECT_EQ(ext, "unchanged");
  EXPECT_EQ(GetExtension(ext, "data\\s.rpl4_809"), 1);
  EXPECT_EQ(ext, "rpl4_809");

  std::string p = "back.up\\file";
  EXPECT_EQ(DropExtension(p), 0);
  EXPECT_EQ(p, "back.up\\file");
  p = "a\\b.dat";
  EXPECT_EQ(DropExtension(p), 1);
  EXPECT_EQ(p, "a\\b");
}

TEST(Paths, NumberedNames) {
  std::string out;
  EXPECT_EQ(MakeNumberedName(out, "rep.rpl4_809", 3), 1);
  EXPECT_EQ(out, "rep (3).rpl4_809");
  EXPECT_EQ(MakeNumberedName(out, "user_data\\rpl4\\a.rpl", 2), 1);
  EXPECT_EQ(out, "user_data\\rpl4\\a (2).rpl");
  out = "kept";
  EXPECT_EQ(MakeNumberedName(out, "noext", 1), 0);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(MakeNumberedName(out, "x." + std::string(40, 'e'), 1), 1);
  EXPECT_EQ(out, "x (1)." + std::string(31, 'e'));
}

using PathsOnDisk = CoreFixture;

TEST_F(PathsOnDisk, FindNewestNumberedTakesTheHighestSuffix) {
  dir_.MakeDir("data/stg4");
  dir_.WriteFile("data/stg4/s.stg4_100", "");
  dir_.WriteFile("data/stg4/s.stg4_809", "");
  dir_.WriteFile("data/stg4/t.stg4_000", "");
  std::string found;
  EXPECT_EQ(FindNewestNumbered(found, "data\\stg4\\s.stg4_100", "stg4"), 1);
  EXPECT_EQ(found, "data\\stg4\\s.stg4_809");
  EXPECT_EQ(FindNewestNumberedStr(found, "DATA\\STG4\\T.rpl4", "stg4"), 1);
  EXPECT_EQ(found, "DATA\\STG4\\T.stg4_000");
  found = "none";
  EXPECT_EQ(FindNewestNumbered(found, "data\\stg4\\u.stg4", "stg4"), 0);
  EXPECT_EQ(found, "none");
}

TEST_F(PathsOnDisk, FullAndRelativePaths) {
  std::string root;
  ASSERT_TRUE(host::GameRootProgramPath(root));
  std::string p = "data\\.\\stg4\\..\\a.dat";
  ASSERT_EQ(MakeFullPath(p), 1);
  EXPECT_EQ(p, root + "\\data\\a.dat");
  std::string abs = p;
  EXPECT_EQ(MakeFullPath(abs), 1);  // absolute paths are left alone
  EXPECT_EQ(abs, p);

  EXPECT_EQ(MakeRelativePath(p), 1);
  EXPECT_EQ(p, ".\\data\\a.dat");
  std::string rel = "data\\a.dat";
  EXPECT_EQ(MakeRelativePath(rel), 1);  // relative paths are left alone
  EXPECT_EQ(rel, "data\\a.dat");

  std::string outside = "\\elsewhere\\x.dat";
  EXPECT_EQ(MakeRelativePath(outside), 1);
  const size_t depth = SplitPath(root).size();
  std::string expected;
  for (size_t i = 0; i < depth; ++i) expected += "..\\";
  EXPECT_EQ(outside, expected + "elsewhere\\x.dat");

  std::string tooLong = std::string(300, 'x');
  EXPECT_EQ(MakeFullPath(tooLong), 0);
  EXPECT_EQ(tooLong, std::string(300, 'x'));
}

}  // namespace
