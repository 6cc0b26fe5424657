#include "content/stage_file.h"

#include <climits>

#include "core/checked.h"
#include "platform/cp932_literal.h"
#include "platform/host_files.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;

class StageLoading : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    dir_.MakeDir("data");
    dir_.MakeDir("data/stg4");
    // What a failed load must leave as it was.
    g_Stage.m_strName = "before";
    g_Stage.m_PlacedItems.resize(3);
    g_Stage2.m_strName = "kept before";
  }

  // A playable stage of `version`: a hero, a palette entry, a layer, names.
  static StageFile Playable(int32_t version, const std::string& name = "面"_sj) {
    StageFile f;
    f.version = version;
    f.name = name;
    f.blocks = {BlockBytes(version, BlockValues{}, DefTail()),
                BlockBytes(version, BlockValues{}, DefTail())};
    f.placedCharas = {HeroBytes(version)};
    Layer l;
    l.picture = "bg.bmp";
    f.layers = {LayerBytes(version, l)};
    f.names = {"x", "y"};
    return f;
  }

  void Write(const std::string& hostName, const ByteWriter& bytes) {
    dir_.WriteFile(hostName, bytes.data());
  }

  void ExpectUntouched() {
    EXPECT_EQ(g_Stage.m_strName, "before");
    EXPECT_EQ(g_Stage.m_PlacedItems.size(), 3u);
    EXPECT_EQ(g_Stage.m_bLoaded, 0);
    EXPECT_EQ(g_Stage2.m_strName, "kept before");
  }
};

const char* const kStageLoadFailed = "エラー: ステージファイル data\\stg4\\s.stg4_809 の読み込みに失敗しました！"_sj;
const char* const kDamaged = "エラー: ステージファイル data\\stg4\\s.stg4_809 が破損しています！"_sj;

TEST_F(StageLoading, APlayableStageReplacesTheStageAndTheKeptCopy) {
  Write("data/stg4/s.stg4_809", StageFileBytes(Playable(809, "一面"_sj)));
  ASSERT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_strName, "一面"_sj);
  EXPECT_TRUE(g_Stage.m_PlacedItems.empty());
  EXPECT_EQ(g_Stage.m_bLoaded, 1);
  EXPECT_EQ(g_Stage.m_bSearch, 0);
  EXPECT_EQ(g_Stage.m_strPath, "data\\stg4\\s.stg4_809");
  ASSERT_EQ(g_Stage.m_PlacedCharas.size(), 1u);
  EXPECT_EQ(g_Stage.m_nFrameScale, 10);  // normalised
  EXPECT_EQ(g_Stage2.m_strName, "一面"_sj);
  ASSERT_EQ(g_Stage2.m_BgLayers.size(), 1u);
  EXPECT_EQ(g_Stage2.m_BgLayers[0].m_strPicture, "bg.bmp");
  EXPECT_EQ(g_Stage2.m_Names.size(), 2u);
  EXPECT_TRUE(g_Stage2.m_PlacedCharas.empty());
  EXPECT_TRUE(g_Stage2.m_Palette.m_Blocks.empty());
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(TakePosted().empty());
  EXPECT_FALSE(thLoadStage.m_hThread);  // ended

  // Without a kept copy only g_Stage changes.
  g_Stage2.m_strName = "kept";
  Write("data/stg4/t.stg4_809", StageFileBytes(Playable(809, "二面"_sj)));
  ASSERT_EQ(LoadStageFile("data\\stg4\\t.stg4_809", 0, nullptr), 1);
  EXPECT_EQ(g_Stage.m_strName, "二面"_sj);
  EXPECT_EQ(g_Stage2.m_strName, "kept");
}

TEST_F(StageLoading, Trailers) {
  const struct {
    const char* label;
    int32_t version;
    bool trailer;
    uint32_t value;
    int32_t result;
    std::vector<std::string> boxes;
    bool closes;
  } cases[] = {
      {"172 has none", 172, false, 0, 1, {}, false},
      {"173: read, not compared", 173, true, 5, 1, {}, false},
      {"173 without one ends early", 173, false, 0, 0, {kStageLoadFailed}, false},
      {"174 right", 174, true, 123456789, 1, {}, false},
      {"174 wrong", 174, true, 123456788, 0, {kDamaged}, true},
      {"809 wrong", 809, true, 0, 0, {kDamaged}, true},
      {"809 without one", 809, false, 0, 0, {kDamaged}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StageFile f = Playable(c.version);
    f.trailer = c.trailer;
    f.trailerValue = c.value;
    Write("data/stg4/s.stg4_809", StageFileBytes(f));
    EXPECT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), c.result);
    EXPECT_EQ(TakeBoxes(), c.boxes);
    EXPECT_EQ(TakePosted(), c.closes ? std::vector<uint32_t>{WM_CLOSE} : std::vector<uint32_t>{});
    if (c.result == 0) ExpectUntouched();
    g_Stage.m_strName = "before";
    g_Stage.m_PlacedItems.resize(3);
    g_Stage.m_bLoaded = 0;
    g_Stage2.m_strName = "kept before";
  }
}

TEST_F(StageLoading, TheTrailerCheckAlone) {
  const struct {
    const char* label;
    std::string bytes;  // empty: no file
    int32_t result;
  } cases[] = {
      {"no file", "", 1},
      {"newer: refused, left to the load", ByteWriter().i32(810).u32(1).data(), 1},
      {"173", ByteWriter().i32(173).u32(1).data(), 1},
      {"174 with the trailer", ByteWriter().i32(174).u32(123456789).data(), 1},
      {"the version alone", ByteWriter().i32(809).data(), 0},
      {"two bytes after the version", ByteWriter().i32(809).i8(0x15).i8(-51).data(), 0},
      {"the trailer not last", ByteWriter().i32(809).u32(123456789).u8(0).data(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (!c.bytes.empty()) dir_.WriteFile("check.stg4_809", c.bytes);
    const std::unique_ptr<cRecordFile> file = RecordFileOpenRead("check.stg4_809");
    EXPECT_EQ(StageTrailerHolds(file.get()), c.result == 1);
    EXPECT_EQ(StageTrailerHolds("check.stg4_809"), c.result == 1);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(TakePosted().empty());
  }
}

TEST_F(StageLoading, FilesThatCannotBeRead) {
  const struct {
    const char* label;
    std::string bytes;  // empty: no file
  } cases[] = {
      {"missing", ""},
      {"newer", StageFileBytes(Playable(810)).data()},
      {"negative version", ByteWriter().i32(-1).bytes(StageFileBytes(Playable(809)).data().substr(4)).data()},
      {"empty", std::string(1, '\x01')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (!c.bytes.empty()) dir_.WriteFile("data/stg4/s.stg4_809", c.bytes);
    EXPECT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 0);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kStageLoadFailed});
    EXPECT_TRUE(TakePosted().empty());
    ExpectUntouched();
  }
}

TEST_F(StageLoading, AStageFarBeyondTheLimitIsRefusedUnread) {
  // A playable stage, then a hole up to 1 GiB ending with its trailer: read
  // whole it would load.  It is refused by its size, in the trailer check
  // and in the load, with the box of a stage that cannot be read.
  const std::string bytes = StageFileBytes(Playable(809)).data();
  dir_.WriteSparseFile("data/stg4/s.stg4_809", bytes, uint64_t{1} << 30,
                       bytes.substr(bytes.size() - 4));
  EXPECT_TRUE(StageTrailerHolds("data\\stg4\\s.stg4_809"));
  EXPECT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{kStageLoadFailed});
  EXPECT_TRUE(TakePosted().empty());
  ExpectUntouched();
}

TEST_F(StageLoading, AStageWithoutAHeroIsNotPlayed) {
  StageFile f = Playable(809, "無人"_sj);
  CharaValues v = DefaultCharaValues();
  v[chara::kOperation] = 0;  // operated by the player, but without a picture
  DefTail t;
  t.carriedItem = -1;
  f.placedCharas = {CharaBytes(809, v, t, {}), CharaBytes(809, DefaultCharaValues(), t, {})};
  Write("data/stg4/s.stg4_809", StageFileBytes(f));
  EXPECT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"エラー: 主人公が配置されていないのでプレイできません！"_sj});
  EXPECT_EQ(TakePosted(), std::vector<uint32_t>{WM_CLOSE});
  EXPECT_EQ(g_Stage.m_strName, "無人"_sj);  // read whole, then refused
  EXPECT_EQ(g_Stage2.m_strName, "kept before");
}

TEST_F(StageLoading, AHeroWithAnOwnBitmapOutsideAOneEntryListIsPlayed) {
  // Entry 1 stands in for the missing bitmap, so the hero keeps a picture.
  db_.counts[kDbBmpCharaExc] = 1;
  StageFile f = Playable(809, "自前"_sj);
  CharaValues v = DefaultCharaValues();
  v[chara::kOperation] = 0;
  v[chara::kGraphicKind] = 4;
  v[chara::kGraphic] = 3;
  DefTail t;
  t.carriedItem = -1;
  f.placedCharas = {CharaBytes(809, v, t, {})};
  Write("data/stg4/s.stg4_809", StageFileBytes(f));
  ASSERT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(g_Stage.FindHero(), 0);
  EXPECT_EQ(g_Stage.m_PlacedCharas[0].m_sGraphic, 1);
}

TEST_F(StageLoading, SearchTakesTheNewestNumberedFile) {
  Write("data/stg4/s.stg4_200", StageFileBytes(Playable(200, "古い"_sj)));
  Write("data/stg4/s.stg4_809", StageFileBytes(Playable(809, "新しい"_sj)));
  ASSERT_EQ(LoadStageFile("data\\stg4\\s.stg4_200", 1, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_strName, "新しい"_sj);
  EXPECT_EQ(g_Stage.m_strPath, "data\\stg4\\s.stg4_809");
  EXPECT_EQ(g_Stage.m_bSearch, 1);

  // The newest name wins, whatever it holds.
  Write("data/stg4/s.stg4_900", StageFileBytes(Playable(900)));
  EXPECT_EQ(LoadStageFile("data\\stg4\\s.stg4", 1, &g_Stage2), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                             "エラー: ステージファイル data\\stg4\\s.stg4_900 の読み込みに失敗しました！"_sj});

  // No numbered file: 0 without a message.
  EXPECT_EQ(LoadStageFile("data\\stg4\\none.stg4", 1, &g_Stage2), 0);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(TakePosted().empty());
  EXPECT_EQ(g_Stage.m_strName, "新しい"_sj);
}

TEST_F(StageLoading, TheKeptPathIsRelativeToTheGameFolder) {
  Write("data/stg4/s.stg4_809", StageFileBytes(Playable(809)));
  std::string root;
  ASSERT_TRUE(host::GameRootProgramPath(root));
  ASSERT_EQ(LoadStageFile(root + "\\data\\stg4\\s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_strPath, ".\\data\\stg4\\s.stg4_809");
}

// A stage named on the command line may lie outside the game folder: once
// trusted it loads, its kept path climbing out of the game folder.
TEST_F(StageLoading, AStageOutsideTheGameFolderLoadsOnlyWhenTrusted) {
  testing_support::TempDir elsewhere;
  elsewhere.WriteFile("s.stg4_809", StageFileBytes(Playable(809)).data());
  std::string path = elsewhere.path() + "\\s.stg4_809";
  for (char& c : path)
    if (c == '/') c = '\\';
  EXPECT_EQ(LoadStageFile(path, 0, &g_Stage2), 0);
  TakeBoxes();
  ASSERT_TRUE(host::TrustHostPath(elsewhere / "s.stg4_809", path));
  ASSERT_EQ(LoadStageFile(path, 0, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_strPath.rfind("..\\", 0), 0u) << g_Stage.m_strPath;
  host::ForgetTrustedPaths();
}

// Maps place many copies of one definition: each copy keeps its own tile
// and is normalised like the first.
TEST_F(StageLoading, RepeatedPlacedObjectsKeepTheirTiles) {
  StageFile f = Playable(809);
  CharaValues v = DefaultCharaValues();
  v[chara::kScale] = 99;  // kept at 10 by the normalisation
  DefTail t;
  t.name = "w";
  t.flags.assign(37, 0);
  for (uint16_t x : {5, 7, 9}) {
    t.tileX = x, t.tileY = 6;
    f.placedCharas.push_back(CharaBytes(809, v, t, {}));
  }
  const std::string block = BaseBlock(809, kBlockLayout, BlockValues{}).data();
  for (uint16_t x : {1, 2}) {
    ByteWriter w;
    w.bytes(block).i32(1).str("b").i16(static_cast<int16_t>(x)).i16(3);
    f.placedBlocks.push_back(w.bytes(Flags(std::vector<uint8_t>(11, 0)).data()).i32(0));
  }
  Write("data/stg4/s.stg4_809", StageFileBytes(f));
  const uint64_t reports = BadIndexReports();
  ASSERT_EQ(LoadStageFile("data\\stg4\\s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_EQ(BadIndexReports(), reports);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(TakePosted().empty());
  ASSERT_EQ(g_Stage.m_PlacedCharas.size(), 4u);
  for (size_t i = 1; i < 4; ++i) {
    const cEdChara& c = g_Stage.m_PlacedCharas[i];
    EXPECT_EQ(c.m_wTileX, 3 + 2 * i);
    EXPECT_EQ(c.m_wTileY, 6);
    EXPECT_EQ(c.m_strName, "w");
    EXPECT_EQ(c.m_cScale, 10);
  }
  ASSERT_EQ(g_Stage.m_PlacedBlocks.size(), 2u);
  EXPECT_EQ(g_Stage.m_PlacedBlocks[0].m_wTileX, 1);
  EXPECT_EQ(g_Stage.m_PlacedBlocks[1].m_wTileX, 2);
  EXPECT_EQ(g_Stage.m_PlacedBlocks[1].m_strName, "b");
}

}  // namespace
