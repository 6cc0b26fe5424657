#include "project/system_data.h"

#include <climits>

#include "content/ed_chara.h"
#include "content/editor_switches.h"
#include "platform/host_files.h"

#include "platform/cp932_literal.h"
#include "project/system_data_text.h"
#include "tests/project/database_fixture.h"
#include "tests/project/system_file_builder.h"

namespace {

class SystemData : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    g_SystemData = cSystemData();
  }
  void TearDown() override {
    g_SystemData = cSystemData();
    g_bKeepTestFlows = 0;
    DatabaseFixture::TearDown();
  }

  std::string SavedFile(cSystemData& d) {
    EXPECT_EQ(d.SaveToFile("saved.dat"), 1);
    return dir_.ReadFile("saved.dat");
  }
};

TEST_F(SystemData, DescriptorCountsAtEachGate) {
  const struct {
    int32_t version, fields;
  } cases[] = {
      {0, 6},    {112, 6},  {113, 7},  {157, 8},  {167, 12}, {170, 13}, {184, 14}, {185, 15},
      {187, 19}, {188, 22}, {191, 24}, {192, 25}, {205, 26}, {214, 27}, {221, 28}, {224, 30},
      {259, 30}, {260, 29}, {261, 30}, {272, 31}, {287, 32}, {289, 33}, {515, 34}, {525, 35},
      {555, 36}, {637, 37}, {669, 38}, {670, 40}, {677, 41}, {695, 42}, {696, 43}, {697, 44},
      {721, 45}, {728, 46}, {733, 47}, {744, 48}, {749, 49}, {752, 50}, {757, 51}, {763, 53},
      {768, 54}, {773, 55}, {781, 56}, {782, 57}, {783, 58}, {793, 59}, {805, 60}, {808, 61},
      {809, 61},
  };
  cSystemData d;
  for (const auto& c : cases) {
    d.RegisterFields(c.version);
    EXPECT_EQ(d.Fields().size(), static_cast<size_t>(c.fields)) << c.version;
    EXPECT_EQ(d.Strings().size(), 1u) << c.version;
  }
  // Every version agrees with the layout table of the fixtures.
  for (int32_t v = 0; v <= 809; ++v) {
    d.RegisterFields(v);
    ASSERT_EQ(d.Fields().size(), static_cast<size_t>(SystemFieldCount(v))) << v;
  }

  const struct {
    int32_t version, fields;
  } items[] = {{0, 3}, {203, 3}, {204, 4}, {586, 4}, {587, 6}, {809, 6}};
  cStatusItem item;
  for (const auto& c : items) {
    item.RegisterFields(c.version);
    EXPECT_EQ(item.Fields().size(), static_cast<size_t>(c.fields)) << c.version;
    EXPECT_EQ(item.Strings().size(), 1u);
  }
  cMenuFlags flags;
  cStartOption option;
  cNamedValue entry;
  for (int32_t v : {0, 809}) {
    flags.RegisterFields(v);
    option.RegisterFields(v);
    entry.RegisterFields(v);
    EXPECT_EQ(flags.Fields().size(), 1u);
    EXPECT_EQ(flags.Strings().size(), 0u);
    EXPECT_EQ(option.Fields().size(), 2u);
    EXPECT_EQ(option.Strings().size(), 2u);
    EXPECT_EQ(entry.Fields().size(), 1u);
    EXPECT_EQ(entry.Strings().size(), 1u);
  }
}

TEST_F(SystemData, ANewProjectIsTheTableOfDefaults) {
  cSystemData d;
  const std::string expected = NewProjectSystemFile().Build();
  EXPECT_EQ(Hex(SavedFile(d)), Hex(expected));
}

TEST_F(SystemData, RoundTripKeepsEveryMemberAndTheListLengths) {
  cSystemData d;
  d.RegisterFields(809);
  int32_t n = 0;
  for (const RECORDFIELD& f : d.Fields()) {
    const int32_t value = 3 + n++;
    std::memcpy(f.pData, &value, static_cast<size_t>(f.nWidth));
  }
  d.strTitle = "題名"_sj;
  d.vCarryOver.push_back(7);
  d.vStatusItems[1].nThreshold = -4;
  d.vStatusItems[4].strName = "残機"_sj;
  d.vRankings[2].vItems = {0, 1, 0, 1, 0, 1};
  d.vTexts.push_back("追加"_sj);
  d.vSystemSounds[16] = "wave\\s.wav";
  d.vSceneBgm = {1, 0, 1, 0};
  g_Database.m_Bgm.resize(2);
  d.vTitleMenu[3].nValue = 0xFFFFFFFF;
  d.vStartOptions[8].strText = "stage.stg4";
  d.vStartOptions.push_back(d.vStartOptions[0]);
  const std::string saved = SavedFile(d);

  cSystemData back;
  ASSERT_EQ(LoadRecordFile(back, "saved.dat"), 1);
  EXPECT_EQ(Hex(SavedFile(back)), Hex(saved));
  EXPECT_EQ(back.nDDDepth, 3 + 60);
  EXPECT_EQ(back.rgbTransparent[2], 3 + 27);
  EXPECT_EQ(back.vCarryOver.size(), 26u);
  EXPECT_EQ(back.vRankings[2].vItems.size(), 6u);
  EXPECT_EQ(back.vTexts.size(), 30u);
  EXPECT_EQ(back.vStartOptions.size(), 11u);
  EXPECT_EQ(back.vTitleMenu[3].nValue, 0xFFFFFFFFu);
  EXPECT_EQ(back.vStatusItems[4].strName, "残機"_sj);
}

TEST_F(SystemData, CarriageReturnsLeaveRecordsButNotThePlainLists) {
  SystemFileBuilder b = NewProjectSystemFile();
  b.title = "T\r\n";
  b.titleMenu[0].second = "A\r\nB";
  b.texts[0] = "A\r\nB";
  b.sounds[0] = "s\r";
  Write("s.dat", b.Build());
  bStripCR = 1;
  cSystemData d;
  ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);
  EXPECT_EQ(d.strTitle, "T\n");
  EXPECT_EQ(d.vTitleMenu[0].strText, "A\nB");
  EXPECT_EQ(d.vTexts[0], "A\r\nB");
  EXPECT_EQ(d.vSystemSounds[0], "s\r");
}

TEST_F(SystemData, SceneMusicNamesAnEntryOfTheBgmDatabaseOrNone) {
  g_Database.m_Bgm.resize(3);
  SystemFileBuilder b = NewProjectSystemFile();
  b.sceneBgm = {2, 3, -1, INT32_MAX};
  Write("s.dat", b.Build());
  cSystemData d;
  ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);
  EXPECT_EQ(d.vSceneBgm, (std::vector<int32_t>{2, 0, 0, 0}));
}

TEST_F(SystemData, NewerFilesAreRefused) {
  SystemFileBuilder b = NewProjectSystemFile();
  b.version = 810;
  Write("s.dat", b.Build());
  cSystemData d;
  d.strTitle = "before";
  FileNotRead why;
  EXPECT_EQ(LoadRecordFile(d, "s.dat", kNoFileSizeLimit, &why), 0);
  EXPECT_TRUE(why.bNewer);
  EXPECT_EQ(d.strTitle, "before");
}

TEST_F(SystemData, DamagedFilesLoadNothing) {
  const SystemFileBuilder good = NewProjectSystemFile();
  std::vector<std::pair<std::string, std::string>> cases;
  for (int32_t list = 1; list <= 15; ++list)
    for (int32_t count : {INT32_MAX, -1, INT32_MIN}) {
      SystemFileBuilder b = good;
      b.countOverride[list] = count;
      cases.emplace_back("list " + std::to_string(list) + " count " + std::to_string(count),
                         b.Build());
    }
  std::string hugeFields = good.Build();
  hugeFields.replace(4, 4, ByteWriter().i32(INT32_MAX).data());
  cases.emplace_back("field count", hugeFields);
  // Lengths of a text of the plain lists that no writer makes.
  for (int32_t length : {0, -1, INT32_MAX}) {
    SystemFileBuilder b = good;
    b.texts[5] = "@@@@";
    std::string bytes = b.Build();
    bytes.replace(bytes.find("@@@@") - 4, 4, ByteWriter().i32(length).data());
    cases.emplace_back("text length " + std::to_string(length), bytes);
  }
  const std::string bytes = good.Build();
  // Cut everywhere in the base block and the first lists and near the end;
  // elsewhere at every fifth byte, which still meets every place in a word.
  for (size_t length = 0; length < bytes.size(); ++length)
    if (length < 300 || length % 5 == 0 || length + 40 > bytes.size())
      cases.emplace_back("cut at " + std::to_string(length), bytes.substr(0, length));

  cSystemData before;
  before.strTitle = "before";
  before.vTexts[3] = "kept";
  before.nDDDepth = 5;
  const std::string beforeBytes = SavedFile(before);
  for (const auto& [label, file] : cases) {
    SCOPED_TRACE(label);
    // Truncating a file over and over is slow on some disks; a new one not.
    host::DeleteFile("s.dat");
    Write("s.dat", file);
    cSystemData d = before;
    EXPECT_EQ(LoadRecordFile(d, "s.dat"), 0);
    // Saving is slow beside loading: the marks show that nothing was taken.
    EXPECT_EQ(d.strTitle, "before");
    EXPECT_EQ(d.vTexts.size(), 29u);
    EXPECT_EQ(d.vTexts[3], "kept");
    EXPECT_EQ(d.nDDDepth, 5);
    if (label.rfind("cut at ", 0) != 0) {
      EXPECT_EQ(SavedFile(d), beforeBytes);
    }
  }
  Write("s.dat", bytes);
  cSystemData d;
  EXPECT_EQ(LoadRecordFile(d, "s.dat"), 1);
}

TEST_F(SystemData, ShortListsOfACurrentFileArePaddedWithANewProjectsEntries) {
  // A file of today's version whose every list is shorter than a new
  // project's, each with values of its own.
  SystemFileBuilder b = NewProjectSystemFile();
  b.carryOver.assign(10, 7);
  b.carryReset.clear();
  b.statusItems.resize(2);
  b.statusItems[1].name = "own";
  b.startLives = {7, 8, 9};
  b.infiniteLives = {0};
  b.rankings = {{0, {0, 0}}, {1, {0, 1, 0, 1}}};
  b.texts = {"own"};
  b.sounds = {"a.wav"};
  b.sceneBgm = {1};
  b.sceneBgmLoop.clear();
  b.titleMenu = {{1, "own"}};
  b.mapMenu.clear();
  b.optionMenu = {{0, "x"}, {1, "y"}};
  b.rankingModeTexts = {"m"};
  b.startOptions = {{0, "Direct3D", 0, ""}};
  Write("s.dat", b.Build());
  cSystemData d;
  ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);

  const cSystemData fresh;
  // What was stored, then the new project's entries.
  auto expect = [](auto stored, const auto& full) {
    for (size_t i = stored.size(); i < full.size(); ++i) stored.push_back(full[i]);
    return stored;
  };
  EXPECT_EQ(d.vCarryOver, expect(std::vector<uint8_t>(10, 7), fresh.vCarryOver));
  EXPECT_EQ(d.vCarryReset, fresh.vCarryReset);
  EXPECT_EQ(d.vStartLives, (std::vector<int32_t>{7, 8, 9, 99}));
  EXPECT_EQ(d.vInfiniteLives, (std::vector<int32_t>{0, 1, 1, 1}));
  EXPECT_EQ(d.vTexts, expect(std::vector<std::string>{"own"}, fresh.vTexts));
  EXPECT_EQ(d.vSystemSounds, expect(std::vector<std::string>{"a.wav"}, fresh.vSystemSounds));
  EXPECT_EQ(d.vSceneBgm, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(d.vSceneBgmLoop, fresh.vSceneBgmLoop);
  EXPECT_EQ(d.vRankingModeTexts, expect(std::vector<std::string>{"m"}, fresh.vRankingModeTexts));

  ASSERT_EQ(d.vStatusItems.size(), 5u);
  EXPECT_EQ(d.vStatusItems[1].strName, "own");
  for (size_t i = 2; i < 5; ++i) {
    const cStatusItem& item = d.vStatusItems[i];
    const cStatusItem& full = fresh.vStatusItems[i];
    EXPECT_EQ((std::vector<int32_t>{item.bShow, item.bIcon, item.nDigits}),
              (std::vector<int32_t>{full.bShow, full.bIcon, full.nDigits}));
    EXPECT_EQ(item.strName, full.strName);
  }

  using Modes = std::vector<std::pair<int32_t, std::vector<uint8_t>>>;
  Modes modes;
  for (const cMenuFlags& m : d.vRankings) modes.emplace_back(m.bUse, m.vItems);
  const Modes expected = {
      {0, {0, 0, 1, 1, 1}}, {1, {0, 1, 0, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {0, {0, 0, 0, 0, 0}}};
  EXPECT_EQ(modes, expected);

  ASSERT_EQ(d.vStartOptions.size(), 10u);
  EXPECT_EQ(d.vStartOptions[0].nValue, 0);
  for (size_t i = 1; i < 10; ++i) {
    EXPECT_EQ(d.vStartOptions[i].strName, fresh.vStartOptions[i].strName) << i;
    EXPECT_EQ(d.vStartOptions[i].nValue, fresh.vStartOptions[i].nValue) << i;
  }

  // A padded menu entry has the new project's label but is not shown: the
  // menus offer no row the file did not.
  using Menu = std::vector<std::pair<uint32_t, std::string>>;
  auto menu = [](const std::vector<cNamedValue>& entries) {
    Menu out;
    for (const cNamedValue& e : entries) out.emplace_back(e.nValue, e.strText);
    return out;
  };
  auto hidden = [](Menu stored, const std::vector<cNamedValue>& full) {
    for (size_t i = stored.size(); i < full.size(); ++i) stored.emplace_back(0, full[i].strText);
    return stored;
  };
  EXPECT_EQ(menu(d.vTitleMenu), hidden({{1, "own"}}, fresh.vTitleMenu));
  EXPECT_EQ(menu(d.vMapMenu), hidden({}, fresh.vMapMenu));
  EXPECT_EQ(menu(d.vOptionMenu), hidden({{0, "x"}, {1, "y"}}, fresh.vOptionMenu));

  // The readers that index the lists find every entry they ask for.
  EXPECT_EQ(d.CountEnabledItems(3), 0);
  EXPECT_EQ(d.IsStatusAtThreshold(4, 0, 1), 1);
  EXPECT_EQ(MakeTextBlock(d, 0, kSystemTextCount, 0).nHeight, 16 * kSystemTextCount);
  EXPECT_TRUE(TakePosted().empty());
  EXPECT_EQ(Report(), "");
}

TEST_F(SystemData, ListsLongerThanANewProjectsAreKept) {
  SystemFileBuilder b = NewProjectSystemFile();
  b.texts.push_back("30");
  b.titleMenu.emplace_back(1, "extra");
  b.rankings[0].second.push_back(1);
  Write("s.dat", b.Build());
  cSystemData d;
  ASSERT_EQ(LoadRecordFile(d, "s.dat"), 1);
  EXPECT_EQ(d.vTexts.size(), 30u);
  ASSERT_EQ(d.vTitleMenu.size(), 8u);
  EXPECT_EQ(d.vTitleMenu[7].nValue, 1u);
  EXPECT_EQ(d.vRankings[0].vItems.size(), 6u);
  // Saved as it was read.
  EXPECT_EQ(Hex(SavedFile(d)), Hex(b.Build()));
}

TEST_F(SystemData, LoadingTheFileHandsTheTestPlaySwitchToTheLoaders) {
  // A character with a flow flagged for test play before an ordinary one.
  cEdChara chara;
  chara.m_Flows.resize(2);
  chara.m_Flows[0].m_bTestPlay = 1;
  chara.m_Flows[0].m_nTrigger = 1;
  chara.m_Flows[1].m_nTrigger = 2;
  ASSERT_EQ(chara.SaveToFile("chara.dat"), 1);

  const struct {
    int32_t stored;
    size_t flows;
  } cases[] = {{1, 2}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    SystemFileBuilder b = NewProjectSystemFile();
    b.fields[7] = c.stored;
    Write("s.dat", b.Build());
    g_bKeepTestFlows = 1 - c.stored;  // what it held before does not matter
    ASSERT_EQ(LoadSystemDataFile("s.dat"), 1);
    EXPECT_EQ(g_SystemData.bKeepTestFlows, c.stored);
    EXPECT_EQ(g_bKeepTestFlows, c.stored);
    cEdChara loaded;
    ASSERT_EQ(LoadRecordFile(loaded, "chara.dat"), 1);
    ASSERT_EQ(loaded.m_Flows.size(), c.flows);
    EXPECT_EQ(loaded.m_Flows.back().m_nTrigger, 2);
  }

  // A file that is not read changes neither the settings nor the switch.
  SystemFileBuilder b = NewProjectSystemFile();
  b.fields[7] = 1;
  Write("s.dat", b.Build().substr(0, 100));
  g_bKeepTestFlows = 1;
  EXPECT_EQ(LoadSystemDataFile("s.dat"), 0);
  EXPECT_EQ(LoadSystemDataFile("missing.dat"), 0);
  EXPECT_EQ(g_SystemData.bKeepTestFlows, 0);
  EXPECT_EQ(g_bKeepTestFlows, 1);
}

TEST_F(SystemData, CountEnabledItems) {
  cSystemData d;
  d.vRankings[0].vItems = {1, 1, 1, 1, 1};
  d.vRankings[1].bUse = 0;
  d.vRankings[2].vItems = {0, 2, 0, 0, 255};
  d.vRankings[3].bUse = 1;
  d.vRankings[3].vItems = {0, 0, 0, 0, 0, 1, 1};
  const int32_t expected[] = {5, 0, 2, 2};
  for (int32_t mode = 0; mode < 4; ++mode) EXPECT_EQ(d.CountEnabledItems(mode), expected[mode]);
  EXPECT_TRUE(TakePosted().empty());
  // A bad mode is reported and reads mode 0.
  EXPECT_EQ(d.CountEnabledItems(4), 5);
  EXPECT_EQ(Report().rfind("err V[4] ( 4 , ", 0), 0u);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

TEST_F(SystemData, AFileFarBeyondTheLimitIsRefusedUnread) {
  Write("s.dat", NewProjectSystemFile().Build());
  ASSERT_EQ(LoadSystemDataFile("s.dat"), 1);
  g_SystemData.strTitle = "before";
  // The same bytes, then a hole up to 1 GiB: read whole it would load.
  dir_.WriteSparseFile("s.dat", dir_.ReadFile("s.dat"), uint64_t{1} << 30);
  EXPECT_EQ(LoadSystemDataFile("s.dat"), 0);
  EXPECT_EQ(g_SystemData.strTitle, "before");
}

TEST_F(SystemData, TextsAndRankingSwitchesOutsideTheListsReadEmpty) {
  g_SystemData.vTexts = {"a", "b"};
  g_SystemData.vRankings.resize(2);
  g_SystemData.vRankings[0].bUse = 1;
  g_SystemData.vRankings[1].bUse = 0;
  const struct {
    int32_t index;
    const char* text;
    int32_t kept;
  } cases[] = {{-1, "", 0}, {0, "a", 1}, {1, "b", 0}, {2, "", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SystemText(c.index), c.text) << c.index;
    EXPECT_EQ(RankingsKept(c.index), c.kept) << c.index;
  }
}

TEST_F(SystemData, StatusThreshold) {
  g_SystemData.vStatusItems[2].nThreshold = 10;
  g_SystemData.vStatusItems[3].nThreshold = 33;
  g_SystemData.vStatusItems[3].bPercent = 1;
  const struct {
    int32_t item, value, maximum, at;
  } cases[] = {
      {2, 10, 100, 1}, {2, 11, 100, 0}, {2, -5, 0, 1},      {3, 33, 100, 1},
      {3, 34, 100, 0}, {3, 1, 3, 0},    {3, 1, 4, 1},       {3, 66, 200, 1},
      {3, 0, 0, 0},    {3, 5, 0, 0},    {3, -1, 0, 1},      {3, INT_MAX, 1, 0},
      {3, INT_MIN, 1, 1}, {3, 10, -100, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsStatusAtThreshold(c.item, c.value, c.maximum), c.at)
        << c.item << " " << c.value << " / " << c.maximum;
}

TEST_F(SystemData, TextBlocks) {
  g_SystemData.vTexts[1] = "AB";
  const struct {
    int32_t first, count, indent;
    std::string text;
    int32_t width, height, leftOf320;
  } cases[] = {
      {10, 2, 1, " ステージに挑む\n やっぱりやめる\n"_sj, 128, 32, 256},
      {10, 2, 0, "ステージに挑む\nやっぱりやめる\n"_sj, 112, 32, 264},
      {16, 1, 0, "保存先が不明です！一度は「セーブ」して下さい！\n"_sj, 368, 16, 136},
      {0, 2, 0, "ワールド\nAB\n"_sj, 64, 32, 288},
      {1, 1, 7, " AB\n", 48, 16, 296},
      {5, 0, 1, "", 0, 0, 320},
      {5, -3, 1, "", 0, 0, 320},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const TEXTBLOCK block = MakeTextBlock(g_SystemData, c.first, c.count, c.indent);
    EXPECT_EQ(block.text, c.text);
    EXPECT_EQ(block.nWidth, c.width);
    EXPECT_EQ(block.nHeight, c.height);
    EXPECT_EQ(GetTextBlockLeft(320, c.first, c.count, c.indent), c.leftOf320);
  }
  EXPECT_EQ(GetTextBlockLeft(304, 10, 2, 1), 240);
  EXPECT_TRUE(TakePosted().empty());
  // Past the end: the lines that exist, one report.
  const TEXTBLOCK block = MakeTextBlock(g_SystemData, 28, INT32_MAX, 0);
  EXPECT_EQ(block.text, "F3キーでランキングへ登録\n"_sj);
  EXPECT_EQ(block.nHeight, 16);
  EXPECT_EQ(Report().rfind("err V[29] ( 29 , 28 )", 0), 0u);
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
}

}  // namespace
