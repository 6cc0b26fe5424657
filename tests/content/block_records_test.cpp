#include "content/ed_block.h"

#include "platform/cp932_literal.h"
#include "tests/content/definition_bytes.h"
#include "tests/content/definition_fixture.h"

namespace {

using namespace record_bytes;
using BlockRecords = DefinitionFixture;

// A solid block with a picture, every other value distinct.
BlockValues SolidBlock() {
  BlockValues v{};
  v[block::kCondMode] = 1, v[block::kCondOnce] = 1, v[block::kGraphic] = 37;
  v[block::kGraphicKind] = 4, v[block::kPattern] = 12, v[block::kFront] = 1;
  v[block::kHidden] = 1, v[block::kOverlay] = 1, v[block::kOverlayIndex] = 33;
  v[block::kCollision] = 2, v[block::kPassGroup] = 5, v[block::kFootEffect] = 4;
  v[block::kFootValue] = -470, v[block::kFixed] = 1;
  return v;
}

ByteWriter StageVarCond(int32_t value) {
  Cond c;
  c.kind = kCondStageVar;
  c.value = value;
  return CondBytes(809, c);
}

TEST_F(BlockRecords, DescriptorCounts) {
  cEdBlock b;
  for (int32_t version : {0, 218, 219, 808, 809})
    EXPECT_EQ(Descriptors(b, version), std::make_pair(size_t{18}, size_t{1})) << version;
}

TEST_F(BlockRecords, DefaultBlockBytes) {
  cEdBlock b;
  EXPECT_EQ(b.m_InheritFlags.size(), 11u);
  EXPECT_EQ(b.m_nCollision, 1);
  EXPECT_EQ(b.m_cPassGroup, -1);
  // Saving validates: a block without a picture does not collide.
  const std::string expected = ByteWriter()
                                   .i32(18).u8(0).i16(0).u8(0).u8(0).i16(0).u8(0).i16(0)
                                   .u8(0).u8(0).u8(0).i16(0)
                                   .u8(0)   // collision
                                   .i8(-1)  // pass group
                                   .u8(0).i32(0).u8(0).i16(0).u8(0)
                                   .i32(1).str("")
                                   .i16(0).i16(0)                 // tile
                                   .i32(11).bytes(std::string(11, '\0'))
                                   .i32(0)                        // conditions
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(b)), Hex(expected));
}

TEST_F(BlockRecords, CurrentLayoutRoundTrip) {
  palettes_.stage.items.resize(4);
  palettes_.common.blocks.resize(3);
  BlockValues v = SolidBlock();
  v[block::kInheritSource] = 1, v[block::kInheritIndex] = 2;  // no flag set
  v[block::kItemSource] = 2, v[block::kItemIndex] = 3;
  DefTail t;
  t.name = "岩"_sj, t.tileX = 300, t.tileY = 65535;
  t.flags = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  t.conds = {StageVarCond(4), StageVarCond(-9)};
  const ByteWriter bytes = BlockBytes(809, v, t);

  cEdBlock b;
  ASSERT_EQ(LoadBytes(b, 809, bytes), 1);
  EXPECT_EQ(b.m_wTileX, 300);
  EXPECT_EQ(b.m_wTileY, 65535);
  EXPECT_EQ(b.m_nInheritSource, 1);
  EXPECT_EQ(b.m_sInheritIndex, 2);
  EXPECT_EQ(b.m_InheritFlags.size(), 13u);
  EXPECT_EQ(b.m_strName, "岩"_sj);
  ASSERT_EQ(b.m_Conds.size(), 2u);
  EXPECT_EQ(b.m_Conds[1].m_nValue, -9);
  EXPECT_EQ(b.m_nCondMode, 1);
  EXPECT_EQ(b.m_bCondOnce, 1);
  EXPECT_EQ(b.m_sGraphic, 37);
  EXPECT_EQ(b.m_nGraphicKind, 4);
  EXPECT_EQ(b.m_sPattern, 12);
  EXPECT_EQ(b.m_bFront, 1);
  EXPECT_EQ(b.m_bHidden, 1);
  EXPECT_EQ(b.m_bOverlay, 1);
  EXPECT_EQ(b.m_sOverlay, 33);
  EXPECT_EQ(b.m_nCollision, 2);
  EXPECT_EQ(b.m_cPassGroup, 5);
  EXPECT_EQ(b.m_nFootEffect, 4);
  EXPECT_EQ(b.m_nFootValue, -470);
  EXPECT_EQ(b.m_nItemSource, 2);
  EXPECT_EQ(b.m_sItemIndex, 3);
  EXPECT_EQ(b.m_bFixed, 1);
  EXPECT_EQ(Hex(SavedBytes(b)), Hex(bytes.data()));
}

TEST_F(BlockRecords, FlagsKeepTheirStoredCount) {
  for (size_t count : {size_t{0}, size_t{5}, size_t{11}, size_t{40}}) {
    DefTail t;
    t.flags.assign(count, 1);
    cEdBlock b;
    ASSERT_EQ(LoadBytes(b, 809, BlockBytes(809, SolidBlock(), t)), 1);
    EXPECT_EQ(b.m_InheritFlags, t.flags) << count;
  }
}

TEST_F(BlockRecords, ShotPictureUpgrade) {
  const struct {
    int32_t version;
    uint8_t kind;
    int16_t graphic, loaded;
  } cases[] = {
      {218, 3, 40, 41},  {218, 3, 118, 119}, {218, 3, 119, 119}, {218, 3, 32767, 119},
      {0, 3, 0, 1},      {218, 3, -5, -4},   {218, 2, 40, 40},   {219, 3, 40, 40},
      {809, 3, 119, 119},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " kind " << int{c.kind} << " " << c.graphic);
    BlockValues v = SolidBlock();
    v[block::kGraphicKind] = c.kind;
    v[block::kGraphic] = c.graphic;
    cEdBlock b;
    ASSERT_EQ(LoadBytes(b, c.version, BlockBytes(c.version, v, DefTail())), 1);
    EXPECT_EQ(b.m_sGraphic, c.loaded);
    EXPECT_EQ(b.m_nGraphicKind, c.kind);
    EXPECT_EQ(b.m_bFixed, 1);  // the fields after it stay aligned
  }
}

TEST_F(BlockRecords, ValidationKeepsReferencesInsideTheirLists) {
  palettes_.common.blocks.resize(3);
  palettes_.stage.blocks.resize(5);
  palettes_.common.items.resize(2);
  palettes_.stage.items.resize(6);
  const struct {
    uint8_t source;
    int16_t index;
    uint8_t keptSource;
    int16_t keptIndex;
  } cases[] = {
      {1, 2, 1, 2}, {1, 3, 0, 0}, {2, 4, 2, 4}, {2, 5, 0, 0}, {1, -1, 0, 0},
      {2, -32768, 0, 0}, {0, 9, 0, 9}, {3, 9, 3, 9}, {1, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.source} << ", " << c.index);
    cEdBlock b;
    b.m_nInheritSource = c.source;
    b.m_sInheritIndex = c.index;
    b.Validate();
    EXPECT_EQ(b.m_nInheritSource, c.keptSource);
    EXPECT_EQ(b.m_sInheritIndex, c.keptIndex);
  }
  // The item reference, checked against the item lists once the palettes
  // are loaded.
  const struct {
    uint8_t source;
    int16_t index;
    uint8_t keptSource;
    int16_t keptIndex;
  } items[] = {
      {1, 1, 1, 1}, {1, 2, 0, 0}, {2, 5, 2, 5}, {2, 6, 0, 0}, {2, -1, 0, 0}, {0, 7, 0, 7}, {4, 7, 4, 7},
  };
  for (const auto& c : items) {
    SCOPED_TRACE(testing::Message() << "item " << int{c.source} << ", " << c.index);
    cEdBlock b;
    b.m_nItemSource = c.source;
    b.m_sItemIndex = c.index;
    b.ValidateItemRef();
    EXPECT_EQ(b.m_nItemSource, c.keptSource);
    EXPECT_EQ(b.m_sItemIndex, c.keptIndex);
  }
}

TEST_F(BlockRecords, ABlockWithoutPictureNeitherCollidesNorIsFixed) {
  const struct {
    int16_t graphic;
    uint8_t collision, fixed;
  } cases[] = {{0, 0, 0}, {1, 2, 1}, {-1, 2, 1}};
  for (const auto& c : cases) {
    BlockValues v = SolidBlock();
    v[block::kGraphic] = c.graphic;
    cEdBlock b;
    ASSERT_EQ(LoadBytes(b, 809, BlockBytes(809, v, DefTail())), 1);
    EXPECT_EQ(b.m_nCollision, c.collision) << c.graphic;
    EXPECT_EQ(b.m_bFixed, c.fixed) << c.graphic;
  }
  // Saving stores collision 0 even when the record held 1.
  cEdBlock b;
  b.m_bFixed = 1;
  ASSERT_EQ(b.m_nCollision, 1);
  const cEdBlock saved = RoundTrip(b);
  EXPECT_EQ(saved.m_nCollision, 0);
  EXPECT_EQ(saved.m_bFixed, 0);
}

TEST_F(BlockRecords, HitStrength) {
  const struct {
    bool hasConds, hold;
    int8_t passGroup;
    int32_t group;
    uint8_t collision;
    int32_t strength;
  } cases[] = {
      {false, false, -1, 0, 1, 1}, {false, false, -1, -1, 1, 1}, {false, false, 0, 0, 1, 0},
      {false, false, 0, 1, 1, 1},  {false, false, 7, 7, 2, 0},   {false, true, 3, 2, 2, 2},
      {true, false, -1, 0, 1, 0},  {true, true, -1, 0, 1, 1},    {true, true, 4, 4, 1, 0},
      {false, false, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    cEdBlock b;
    b.m_sGraphic = 1;
    if (c.hasConds) b.m_Conds.resize(1);
    b.m_cPassGroup = c.passGroup;
    b.m_nCollision = c.collision;
    EXPECT_EQ(b.GetHitStrength(c.group, c.hold), c.strength)
        << c.hasConds << c.hold << " pass " << int{c.passGroup} << " group " << c.group;
  }
}

TEST_F(BlockRecords, CopiesTakeEveryMember) {
  cEdBlock b;
  b.m_wTileX = 4, b.m_wTileY = 5, b.m_nInheritSource = 2, b.m_sInheritIndex = 1;
  b.m_InheritFlags = {0, 0, 0, 1};  // front layer, as the default entry
  b.m_strName = "床"_sj;
  b.m_Conds.resize(2);
  b.m_Conds[1].m_nValue = 8;
  b.m_sGraphic = 9, b.m_nCollision = 2, b.m_nFootValue = 77;
  cEdBlock copy;
  copy = b;
  b.m_sGraphic = 1;  // the copy's descriptors are its own
  b.m_strName = "x";
  EXPECT_EQ(copy.m_wTileX, 4);
  EXPECT_EQ(copy.m_wTileY, 5);
  EXPECT_EQ(copy.m_InheritFlags, (std::vector<uint8_t>{0, 0, 0, 1}));
  ASSERT_EQ(copy.m_Conds.size(), 2u);
  EXPECT_EQ(copy.m_Conds[1].m_nValue, 8);
  palettes_.stage.blocks.resize(2);
  const cEdBlock loaded = RoundTrip(copy);
  EXPECT_EQ(loaded.m_strName, "床"_sj);
  EXPECT_EQ(loaded.m_sGraphic, 9);
  EXPECT_EQ(loaded.m_nCollision, 2);
  EXPECT_EQ(loaded.m_nFootValue, 77);
  EXPECT_EQ(loaded.m_nInheritSource, 2);
  EXPECT_EQ(loaded.m_wTileY, 5);
}

TEST_F(BlockRecords, DamagedNestedDataLoadsAsDamaged) {
  const ByteWriter base = BaseBlock(809, kBlockLayout, SolidBlock()).i32(1).str("a");
  const ByteWriter tile = ByteWriter(base).i16(1).i16(2);
  const ByteWriter flags = ByteWriter(tile).bytes(Flags({1, 0}).data());
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"flags 0x7FFFFFFF", ByteWriter(tile).i32(0x7FFFFFFF).u8(1).i32(0)},
      {"flags -1", ByteWriter(tile).i32(-1).i32(0)},
      {"flags cut short", ByteWriter(tile).i32(3).u8(1)},
      {"conditions 0x7FFFFFFF", ByteWriter(flags).i32(0x7FFFFFFF)},
      {"conditions -1", ByteWriter(flags).i32(-1)},
      {"a condition cut short", ByteWriter(flags).i32(1).bytes(StageVarCond(1).truncated(3))},
      {"no condition count", flags},
      {"tile cut short", ByteWriter(base).i16(1)},
      {"inside the base block", ByteWriter().bytes(base.data().substr(0, 9))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cEdBlock b;
    b.m_strName = "before";
    b.m_Conds.resize(3);
    EXPECT_EQ(LoadBytes(b, 809, c.bytes), 0);
    EXPECT_EQ(b.m_strName, "before");
    EXPECT_EQ(b.m_Conds.size(), 3u);
  }
}

}  // namespace
