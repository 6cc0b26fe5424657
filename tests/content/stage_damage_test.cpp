// Damaged and hostile stage files: each is refused with the loader's
// message, without a crash, and g_Stage and g_Stage2 stay as they were.
#include <climits>
#include <cstring>

#include "content/stage_file.h"
#include "platform/cp932_literal.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;

const char* const kLoadFailed = "エラー: ステージファイル s.stg4_809 の読み込みに失敗しました！"_sj;

class DamagedStage : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    g_Stage.m_strName = "before";
    g_Stage.m_PlacedItems.resize(3);
    g_Stage2.m_strName = "kept before";
  }

  // The parts of a playable stage file, in file order; every part but the
  // head, the area records and the trailer begins with its count.
  enum Part { kHead, kRanking, kAreas, kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas,
              kPlacedItems, kLayers, kNames, kTrailer, kPartCount };
  static std::vector<std::string> Parts(int32_t version, const StageValues& values) {
    std::vector<std::string> p(kPartCount);
    p[kHead] = ByteWriter().i32(version).bytes(BaseBlock(version, StageLayout(), values).data())
                   .i32(1).str("面"_sj).data();
    p[kRanking] = ByteWriter().i32(5).i32(1).i32(1).i32(1).i32(1).i32(1).data();
    ByteWriter areas;
    for (int i = 0; i < 5; ++i) areas.bytes(AreaBytes(version, Area{}).data());
    p[kAreas] = areas.data();
    const ByteWriter block = BlockBytes(version, BlockValues{}, DefTail());
    DefTail tail;
    tail.name = "敵"_sj;
    const ByteWriter chara = CharaBytes(version, DefaultCharaValues(), tail, {});
    const ByteWriter item = ItemBytes(version, ItemValues{}, DefTail(), {});
    p[kBlocks] = Counted({block, block}).data();
    p[kCharas] = Counted({chara, chara}).data();
    p[kItems] = Counted({item, item}).data();
    p[kPlacedBlocks] = Placed({block}).data();
    p[kPlacedCharas] = Placed({HeroBytes(version), chara}).data();
    p[kPlacedItems] = Placed({item}).data();
    p[kLayers] = Counted({LayerBytes(version, Layer())}).data();
    p[kNames] = Counted({NameBytes("a")}).data();
    p[kTrailer] = version >= 173 ? ByteWriter().u32(123456789).data() : "";
    return p;
  }
  static std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += p;
    return s;
  }

  // Loads `bytes` as s.stg4_809 and expects the load to be refused.
  void ExpectRefused(const std::string& bytes, const std::string& box = kLoadFailed) {
    dir_.WriteFile("s.stg4_809", bytes);
    EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 0);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{box});
    EXPECT_EQ(g_Stage.m_strName, "before");
    EXPECT_EQ(g_Stage.m_PlacedItems.size(), 3u);
    EXPECT_EQ(g_Stage2.m_strName, "kept before");
    TakePosted();
  }
};

TEST_F(DamagedStage, TheUndamagedFileLoads) {
  for (int32_t version : {172, 809}) {
    dir_.WriteFile("s.stg4_809", Join(Parts(version, DefaultStageValues())));
    EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1) << version;
    EXPECT_EQ(g_Stage.m_PlacedCharas.size(), 2u);
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

TEST_F(DamagedStage, HugeAndNegativeCounts) {
  for (int32_t count : {0x7FFFFFFF, -1, INT_MIN, 0x40000000}) {
    for (int part : {kRanking, kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas,
                     kPlacedItems, kLayers, kNames}) {
      SCOPED_TRACE(testing::Message() << "count " << count << " of part " << part);
      std::vector<std::string> parts = Parts(809, DefaultStageValues());
      parts[static_cast<size_t>(part)].replace(0, 4, ByteWriter().i32(count).data());
      ExpectRefused(Join(parts));
    }
  }
  // The base block's own counts.
  for (size_t offset : {size_t{4}, size_t{4 + 4 + 98 * 4 + 6 * 4}}) {
    std::string bytes = Join(Parts(809, DefaultStageValues()));
    bytes.replace(offset, 4, ByteWriter().i32(0x7FFFFFFF).data());
    ExpectRefused(bytes);
  }
}

TEST_F(DamagedStage, OneElementMoreThanThereIs) {
  for (int part : {kBlocks, kCharas, kItems, kPlacedBlocks, kPlacedCharas, kPlacedItems, kLayers,
                   kNames}) {
    SCOPED_TRACE(part);
    std::vector<std::string> parts = Parts(809, DefaultStageValues());
    std::string& p = parts[static_cast<size_t>(part)];
    int32_t count = 0;
    std::memcpy(&count, p.data(), 4);
    p.replace(0, 4, ByteWriter().i32(count + 1).data());
    ExpectRefused(Join(parts));
  }
}

TEST_F(DamagedStage, FilesCutShort) {
  // Before the trailer was written every cut reaches the reader.
  const std::string old = Join(Parts(172, DefaultStageValues()));
  for (size_t n = 4; n < old.size(); n += 11) {
    SCOPED_TRACE(n);
    ExpectRefused(old.substr(0, n));
  }
  // Later files: a cut file fails the trailer check; one whose trailer was
  // put back after the cut reaches the reader.
  const std::string now = Join(Parts(809, DefaultStageValues()));
  const std::string trailer = now.substr(now.size() - 4);
  const std::string damaged = "エラー: ステージファイル s.stg4_809 が破損しています！"_sj;
  for (size_t n = 4; n + 4 < now.size(); n += 17) {
    SCOPED_TRACE(n);
    ExpectRefused(now.substr(0, n), damaged);
    ExpectRefused(now.substr(0, n) + trailer);
  }
}

TEST_F(DamagedStage, MapsLargerThanAnyStage) {
  const int32_t sizes[][2] = {
      {INT_MAX, 15}, {20, INT_MAX}, {-1, 15}, {20, -1}, {INT_MIN, INT_MIN}, {65536, 300},
      {16365, 1004},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    StageValues v = DefaultStageValues();
    v[stage::kWidth] = size[0], v[stage::kHeight] = size[1];
    ExpectRefused(Join(Parts(809, v)));
  }
  // The largest grid still loads.
  StageValues v = DefaultStageValues();
  v[stage::kWidth] = 16364, v[stage::kHeight] = 1004;
  dir_.WriteFile("s.stg4_809", Join(Parts(809, v)));
  EXPECT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1);
}

TEST_F(DamagedStage, ValuesOutsideTheirRangesAreMadeSafe) {
  StageValues v = DefaultStageValues();
  v[stage::kHitLevel] = INT_MAX, v[stage::kBgm] = -1;
  dir_.WriteFile("s.stg4_809", Join(Parts(809, v)));
  ASSERT_EQ(LoadStageFile("s.stg4_809", 0, &g_Stage2), 1);
  EXPECT_EQ(g_Stage.m_nHitLevel, 20);  // the highest level: 20 sub-steps
  EXPECT_EQ(g_Stage.m_nFrameScale, 20);
  EXPECT_EQ(g_Stage.m_nBgm, 0);
  EXPECT_EQ(g_Stage2.m_nHitLevel, 20);
}

}  // namespace
