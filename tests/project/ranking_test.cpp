#include "project/ranking.h"

#include <climits>
#include <vector>

#include "platform/cp932_literal.h"
#include "project/interface_texts.h"
#include "project/ranking_text.h"
#include "project/save_data.h"
#include "tests/project/database_fixture.h"

namespace {

using Ranking = DatabaseFixture;

struct StoredRankEntry {
  int32_t use;
  int32_t value;
  std::string name;
};

// One list as a ranking file holds it: its base block (the order flag),
// then the entries, each with its two numbers and its name.
void PutRankList(ByteWriter& w, int32_t largerFirst, const std::vector<StoredRankEntry>& entries) {
  w.i32(1).i32(largerFirst).i32(0).i32(static_cast<int32_t>(entries.size()));
  for (const StoredRankEntry& e : entries) w.i32(2).i32(e.use).i32(e.value).i32(1).str(e.name);
}

// A ranking file: the version, the empty base block, the lists.
ByteWriter RankingFileBytes(int32_t version, const std::vector<int32_t>& flags,
                            const std::vector<StoredRankEntry>& entries) {
  ByteWriter w;
  w.i32(version).i32(0).i32(0).i32(static_cast<int32_t>(flags.size()));
  for (int32_t flag : flags) PutRankList(w, flag, entries);
  return w;
}

std::vector<int32_t> RankOrderFlags(const cRanking& r) {
  std::vector<int32_t> flags;
  for (const cRankList& list : r.vList) flags.push_back(list.bLargerFirst);
  return flags;
}

bool IsDefaultRanking(const cRanking& r) {
  if (RankOrderFlags(r) != std::vector<int32_t>{1, 1, 0, 1, 1}) return false;
  for (const cRankList& list : r.vList) {
    if (list.vEntry.size() != static_cast<size_t>(kRankEntryCount)) return false;
    for (const cRankEntry& e : list.vEntry)
      if (e.bUse != 0 || e.nValue != 0 || !e.strName.empty()) return false;
  }
  return true;
}

// Values of a list: a used entry as its value, an empty one as "-".
std::string RankValues(const cRankList& list) {
  std::string out;
  for (const cRankEntry& e : list.vEntry) {
    if (!out.empty()) out += ' ';
    out += e.bUse != 0 ? std::to_string(e.nValue) + e.strName : std::string("-");
  }
  return out;
}

TEST_F(Ranking, DefaultsAndTheBytesOfASmallFile) {
  EXPECT_TRUE(IsDefaultRanking(cRanking()));
  cRankList fresh;
  fresh.vEntry.resize(25);
  fresh.bLargerFirst = 1;
  fresh.SetDefaults();
  EXPECT_EQ(fresh.bLargerFirst, 0);
  EXPECT_EQ(fresh.vEntry.size(), 20u);

  cRanking small;
  small.vList.assign(1, cRankList());
  small.vList[0].bLargerFirst = 1;
  small.vList[0].vEntry = {cRankEntry(), cRankEntry()};
  small.vList[0].vEntry[0].bUse = 1;
  small.vList[0].vEntry[0].nValue = 500;
  small.vList[0].vEntry[0].strName = "ab";
  const std::string expected =
      RankingFileBytes(809, {1}, {{1, 500, "ab"}, {0, 0, ""}}).data().substr(4);
  EXPECT_EQ(Hex(SavedBytes(small)), Hex(expected));
  EXPECT_EQ(expected.size(), 4u * 4 + 3 * 4 + 2 * 5 * 4 + 3);
}

TEST_F(Ranking, FilesRoundTripThroughTheModeFolders) {
  dir_.MakeDir("user_data");
  dir_.MakeDir("user_data/challenge");
  cRanking r;
  r.vList[0].Insert("ab"_sj, 300);
  r.vList[2].Insert("名"_sj, 6125);
  ASSERT_EQ(SaveRankingFile(r, kModeChallenge, "data\\stg4\\c01.", 0, 0, 0), 1);
  EXPECT_EQ(dir_.ReadFile("user_data/challenge/c01.rkg").size(), SavedBytes(r).size() + 4);
  cRanking back;
  back.vList.clear();
  ASSERT_EQ(LoadRankingFile(back, kModeChallenge, "data\\stg4\\c01.", 0, 0, 0), 1);
  ASSERT_EQ(back.vList.size(), 5u);
  EXPECT_EQ(RankOrderFlags(back), RankOrderFlags(r));
  for (int32_t k = 0; k < kRankingKindCount; ++k)
    EXPECT_EQ(RankValues(back.vList[k]), RankValues(r.vList[k])) << k;
  // No folder for free play yet: the write fails.
  EXPECT_EQ(SaveRankingFile(r, kModeFreePlay, "data\\stg4\\c01.", 0, 0, 0), 0);
}

TEST_F(Ranking, ListCountsByVersion) {
  const std::vector<StoredRankEntry> two = {{1, 9, "x"}, {0, 0, ""}};
  struct Row {
    int32_t version;
    std::vector<int32_t> stored;
    std::vector<int32_t> flags;  // after reading
  } rows[] = {
      {180, {1, 1, 0}, {1, 1, 0, 1, 1}},
      {180, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}},
      {0, {0}, {0, 1, 0, 1, 1}},
      {181, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
      // A newer file lacking kinds gets their default lists.
      {809, {0, 0}, {0, 0, 0, 1, 1}},
      {809, {}, {1, 1, 0, 1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    Write("user_data/free/s.rkg", RankingFileBytes(row.version, row.stored, two).data());
    cRanking r;
    ASSERT_EQ(LoadRankingFile(r, kModeFreePlay, "s.", 0, 0, 0), 1);
    EXPECT_EQ(RankOrderFlags(r), row.flags);
    for (size_t k = 0; k < r.vList.size(); ++k)
      EXPECT_EQ(RankValues(r.vList[k]), k < row.stored.size() ? "9x -" : RankValues(MakeDefaultRankList(0)));
  }
}

TEST_F(Ranking, FindRankAndInsert) {
  struct Row {
    const char* what;
    int32_t largerFirst;
    std::vector<StoredRankEntry> entries;
    int32_t value;
    int32_t place;
    const char* after;
  } rows[] = {
      {"fresh list", 1, {{0, 0, ""}, {0, 0, ""}}, 5, 0, "5n -"},
      {"equal goes below", 1, {{1, 5, "a"}, {0, 0, ""}}, 5, 1, "5a 5n"},
      {"larger first", 1, {{1, 5, "a"}, {1, 3, "b"}}, 4, 1, "5a 4n"},
      {"smaller first", 0, {{1, 5, "a"}, {1, 3, "b"}}, 4, 0, "4n 5a"},
      {"empty entry takes any", 0, {{1, 3, "a"}, {0, 0, ""}}, 9, 1, "3a 9n"},
      {"worse than the last", 1, {{1, 5, "a"}, {1, 3, "b"}}, 2, -1, "5a 3b"},
      {"equal to the last", 1, {{1, 5, "a"}, {1, 3, "b"}}, 3, -1, "5a 3b"},
      {"empty list", 1, {}, 1, -1, ""},
      {"extremes", 0, {{1, INT_MIN, "a"}, {1, INT_MAX, "b"}}, INT_MIN + 1, 1, "-2147483648a -2147483647n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    cRankList list;
    list.bLargerFirst = row.largerFirst;
    for (const StoredRankEntry& e : row.entries) {
      cRankEntry entry;
      entry.bUse = e.use;
      entry.nValue = e.value;
      entry.strName = e.name;
      list.vEntry.push_back(entry);
    }
    EXPECT_EQ(list.FindRank(row.value), row.place);
    list.Insert("n", row.value);
    EXPECT_EQ(RankValues(list), row.after);
  }
}

TEST_F(Ranking, PathsByModeAndKey) {
  const std::string chain = cSaveData().strStagePath;  // no stage: ""
  cSaveData save;
  save.SetStage("data\\stg4\\c01-1.stg4_809", 0, 0, 0);
  struct Row {
    int32_t mode;
    std::string stage;
    int32_t keyFlag;
    int32_t made;
    const char* path;
  } rows[] = {
      {kModeStory, "data\\stg4\\Stage1.", 1, 1, "user_data\\story\\Stage1_c007_-3.rkg"},
      {kModeStory, "data\\stg4\\Stage1.", 0, 1, "user_data\\story\\Stage1.rkg"},
      {kModeChallenge, save.strStagePath, 1, 1, "user_data\\challenge\\c01.rkg"},
      {kModeFreePlay, "data\\stg4\\Stage1.", 1, 1, "user_data\\free\\Stage1.rkg"},
      {kModeFreePlay, chain, 0, 1, "user_data\\free\\rkg"},
      {kModeReplay, "data\\stg4\\Stage1.", 0, 0, ""},
      {-1, "data\\stg4\\Stage1.", 0, 0, ""},
      {kModeFreePlay, std::string(300, 'a') + ".", 0, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    std::string path = "old";
    EXPECT_EQ(MakeRankingPath(path, row.mode, row.stage, row.keyFlag, 7, -3), row.made);
    EXPECT_EQ(path, row.path);
  }
}

TEST_F(Ranking, DamagedOrMissingFilesLeaveTheDefaults) {
  const std::string good = RankingFileBytes(809, {1, 1, 0, 1, 1}, {{1, 9, "x"}}).data();
  const std::string files[] = {
      "",
      good.substr(0, good.size() - 1),
      ByteWriter().i32(809).i32(0).i32(0).i32(-1).data(),
      ByteWriter().i32(809).i32(0).i32(0).i32(INT_MAX).data(),
      ByteWriter().i32(809).i32(0).i32(0).i32(1).i32(1).i32(1).i32(0).i32(1 << 30).data(),
      RankingFileBytes(810, {1}, {}).data(),
  };
  for (const std::string& bytes : files) {
    SCOPED_TRACE(Hex(bytes.substr(0, 32)));
    Write("user_data/free/s.rkg", bytes);
    cRanking r;
    r.vList[0].Insert("n", 1);
    EXPECT_EQ(LoadRankingFile(r, kModeFreePlay, "s.", 0, 0, 0), 0);
    EXPECT_TRUE(IsDefaultRanking(r));
  }
  Write("user_data/free/s.rkg", good);
  cRanking r;
  EXPECT_EQ(LoadRankingFile(r, kModeReplay, "s.", 0, 0, 0), 0);  // a replay reads none
  EXPECT_EQ(LoadRankingFile(r, kModeFreePlay, "missing.", 0, 0, 0), 0);
  EXPECT_TRUE(IsDefaultRanking(r));
  EXPECT_EQ(SaveRankingFile(r, kModeReplay, "s.", 0, 0, 0), 0);
}

TEST_F(Ranking, NumberAndTimeTexts) {
  struct Row {
    int32_t value;
    int32_t digits;
    int32_t zeroFill;
    int32_t plus;
    std::string text;
  } numbers[] = {
      {7, 3, 0, 0, "  7"},     {-7, 3, 1, 0, "-007"}, {0, 3, 0, 0, "  0"},
      {0, 0, 0, 1, "+0"},      {12345, 2, 0, 0, "12345"}, {-7, 3, 0, 0, "-  7"},
      {INT_MIN, 0, 1, 1, "-2147483648"}, {5, 100, 1, 0, std::string(63, '0') + "5"},
  };
  for (const Row& row : numbers) {
    std::string out = "old";
    FormatNumber(out, row.value, row.digits, row.zeroFill, row.plus);
    EXPECT_EQ(out, row.text) << row.value << " " << row.digits;
  }
  const std::pair<int32_t, const char*> times[] = {
      {0, "00:00.00"}, {6125, "01:01.25"}, {599999, "99:59.99"}, {600000, "100:00.00"},
      {-6125, "-01:-01.-25"}};
  for (const auto& [time, text] : times) {
    std::string out;
    FormatTime(out, time);
    EXPECT_EQ(out, text);
  }
  const std::pair<int32_t, int32_t> digits[] = {{0, 1}, {9, 1}, {10, 2}, {-99, 2},
                                                {INT_MAX, 10}, {INT_MIN, 10}};
  for (const auto& [value, count] : digits) EXPECT_EQ(CountDigits(value), count) << value;
}

}  // namespace
