#include "content/ed_item.h"

#include "content/ed_flow.h"
#include "platform/cp932_literal.h"
#include "tests/content/definition_bytes.h"
#include "tests/content/definition_fixture.h"

namespace {

using namespace record_bytes;
using ItemRecords = DefinitionFixture;

ItemValues DefaultItem() {
  ItemValues v{};
  v[item::kGraphicKind] = 2, v[item::kSpare] = 6, v[item::kPickup] = 1, v[item::kScale] = 1;
  return v;
}

ByteWriter PlaySoundCmd(int32_t sound) {
  Cmd c;
  c.category = kCmdCategoryItem;
  c.kind = kCmdPlaySound - kItemCmdKindOffset;
  c.params = {sound};
  return CmdBytes(809, c);
}

TEST_F(ItemRecords, DescriptorCounts) {
  cEdItem i;
  for (int32_t version : {0, 218, 219, 809})
    EXPECT_EQ(Descriptors(i, version), std::make_pair(size_t{17}, size_t{1})) << version;
}

TEST_F(ItemRecords, DefaultItemBytes) {
  cEdItem i;
  EXPECT_EQ(i.m_InheritFlags.size(), 13u);
  const std::string expected = ByteWriter()
                                   .i32(17).u8(0).i16(0).u8(0).u8(0)
                                   .i16(0).i16(0)  // offset
                                   .i16(0).u8(2).i16(0)  // graphic, the item sheet, pattern
                                   .u8(6)          // spare value
                                   .u8(0).u8(0).i16(0)
                                   .u8(1)          // pick-up display before
                                   .u8(0)          // the take mode
                                   .u8(1).i16(0)   // scale, sound
                                   .i32(1).str("")
                                   .i16(0).i16(0)
                                   .i32(13).bytes(std::string(13, '\0'))
                                   .i32(0).i32(0)  // conditions, commands
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(i)), Hex(expected));
}

TEST_F(ItemRecords, CurrentLayoutRoundTrip) {
  palettes_.stage.items.resize(3);
  ItemValues v{};
  const double values[] = {2, 2, 1, 1, -16, 31, 7, 4, 3, 9, 1, 1, 44, 0, 2, 3, 9};
  std::copy(std::begin(values), std::end(values), v.begin());
  DefTail t;
  t.name = "コイン"_sj, t.tileX = 2, t.tileY = 3;
  t.flags.assign(13, 0);
  t.conds = {CondBytes(809, Cond())};
  const ByteWriter bytes = ItemBytes(809, v, t, {PlaySoundCmd(4), PlaySoundCmd(9)});

  cEdItem i;
  ASSERT_EQ(LoadBytes(i, 809, bytes), 1);
  EXPECT_EQ(i.m_wTileX, 2);
  EXPECT_EQ(i.m_wTileY, 3);
  EXPECT_EQ(i.m_strName, "コイン"_sj);
  EXPECT_EQ(i.m_nInheritSource, 2);
  EXPECT_EQ(i.m_sInheritIndex, 2);
  EXPECT_EQ(i.m_nCondMode, 1);
  EXPECT_EQ(i.m_bCondOnce, 1);
  EXPECT_EQ(i.m_sOffsetX, -16);
  EXPECT_EQ(i.m_sOffsetY, 31);
  EXPECT_EQ(i.m_sGraphic, 7);
  EXPECT_EQ(i.m_nGraphicKind, 4);
  EXPECT_EQ(i.m_sPattern, 3);
  EXPECT_EQ(i.m_nSpare, 9);
  EXPECT_EQ(i.m_bHidden, 1);
  EXPECT_EQ(i.m_bOverlay, 1);
  EXPECT_EQ(i.m_sOverlay, 44);
  EXPECT_EQ(i.m_bPickupDisplay, 0);
  EXPECT_EQ(i.m_nTakeMode, 2);
  EXPECT_EQ(i.m_cScale, 3);
  EXPECT_EQ(i.m_sSound, 9);
  ASSERT_EQ(i.m_Conds.size(), 1u);
  ASSERT_EQ(i.m_Cmds.size(), 2u);
  EXPECT_EQ(i.m_Cmds[1].m_Params, (std::vector<int32_t>{9}));
  EXPECT_EQ(Hex(SavedBytes(i)), Hex(bytes.data()));
}

TEST_F(ItemRecords, ShotPictureUpgrade) {
  const struct {
    int32_t version;
    uint8_t kind;
    int16_t graphic, loaded;
  } cases[] = {{218, 3, 40, 41}, {218, 3, 119, 119}, {218, 3, 200, 119}, {218, 2, 40, 40},
               {219, 3, 40, 40}, {0, 3, 0, 1}};
  for (const auto& c : cases) {
    ItemValues v = DefaultItem();
    v[item::kGraphicKind] = c.kind;
    v[item::kGraphic] = c.graphic;
    v[item::kSound] = 7;
    cEdItem i;
    ASSERT_EQ(LoadBytes(i, c.version, ItemBytes(c.version, v, DefTail(), {})), 1);
    EXPECT_EQ(i.m_sGraphic, c.loaded) << c.version << " " << c.graphic;
    EXPECT_EQ(i.m_sSound, 7);
  }
}

TEST_F(ItemRecords, ValidationClamps) {
  palettes_.common.items.resize(4);
  // Sound database: 10 entries.
  const struct {
    int8_t scale;
    int16_t sound;
    uint8_t source;
    int16_t index;
    int8_t keptScale;
    int16_t keptSound;
    uint8_t keptSource;
    int16_t keptIndex;
  } cases[] = {
      {1, 9, 1, 3, 1, 9, 1, 3},        {0, 10, 1, 4, 1, 0, 0, 0},    {-1, -1, 2, 1, 1, 0, 0, 0},
      {-128, 32767, 1, -2, 1, 0, 0, 0}, {127, 0, 5, 9, 10, 0, 5, 9}, {2, 1, 0, 3, 2, 1, 0, 3},
  };
  for (const auto& c : cases) {
    cEdItem i;
    i.m_cScale = c.scale, i.m_sSound = c.sound;
    i.m_nInheritSource = c.source, i.m_sInheritIndex = c.index;
    const cEdItem saved = RoundTrip(i);
    SCOPED_TRACE(testing::Message() << int{c.scale} << " " << c.sound << " " << int{c.source} << " "
                                    << c.index);
    EXPECT_EQ(saved.m_cScale, c.keptScale);
    EXPECT_EQ(saved.m_sSound, c.keptSound);
    EXPECT_EQ(saved.m_nInheritSource, c.keptSource);
    EXPECT_EQ(saved.m_sInheritIndex, c.keptIndex);
  }
}

TEST_F(ItemRecords, CommandsAreValidated) {
  // A sound command beyond the database plays sound 1; a summon of a stage
  // palette item beyond its list summons entry 1 once the palettes are in.
  // A command of the action category, only a damaged file's, is taken as
  // an item command.
  cEdItem i;
  i.m_Cmds.resize(3);
  for (cEdCmd& cmd : i.m_Cmds) cmd.m_nCategory = kCmdCategoryItem;
  i.m_Cmds[0].m_nKind = kCmdPlaySound - kItemCmdKindOffset;
  i.m_Cmds[0].m_Params = {10};
  i.m_Cmds[1].m_nKind = kCmdGetItem - kItemCmdKindOffset;
  i.m_Cmds[1].m_Params = {1, 5};
  i.m_Cmds[2].m_nCategory = kCmdCategoryAction;
  i.m_Cmds[2].m_nKind = kItemCmdFlowChange;
  i.Validate();
  EXPECT_EQ(i.m_Cmds[0].m_Params[0], 1);
  EXPECT_EQ(i.m_Cmds[2].m_nCategory, kCmdCategoryItem);
  EXPECT_EQ(i.m_Cmds[2].m_Params, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(i.m_Cmds[1].m_Params[1], 5);
  palettes_.stage.items.resize(5);
  i.ValidateCmds();
  EXPECT_EQ(i.m_Cmds[1].m_Params[1], 1);
}

TEST_F(ItemRecords, GetPaletteItem) {
  palettes_.common.items.resize(3);
  palettes_.stage.items.resize(2);
  palettes_.common.items[2].m_strName = "c2";
  palettes_.stage.items[1].m_strName = "s1";
  const struct {
    int32_t list, index;
    const char* name;  // null: none
  } cases[] = {{1, 2, "c2"}, {1, 3, nullptr}, {2, 1, "s1"},   {2, 2, nullptr},
               {3, 0, nullptr}, {0, 0, nullptr}, {1, -1, nullptr}, {1, 0, ""}};
  for (const auto& c : cases) {
    const cEdItem* found = GetPaletteItem(c.list, c.index);
    if (c.name == nullptr) {
      EXPECT_EQ(found, nullptr) << c.list << ", " << c.index;
    } else {
      ASSERT_NE(found, nullptr) << c.list << ", " << c.index;
      EXPECT_EQ(found->m_strName, c.name);
    }
  }
  palettes_.stage.present = false;
  EXPECT_EQ(GetPaletteItem(2, 1), nullptr);
  SetPaletteLookup(nullptr);
  EXPECT_EQ(GetPaletteItem(1, 1), nullptr);
}

TEST_F(ItemRecords, CopiesTakeEveryMember) {
  cEdItem i;
  i.m_wTileX = 9, i.m_strName = "鍵"_sj, i.m_nSpare = 0, i.m_sOffsetY = -3;
  i.m_InheritFlags = {0, 1};
  i.m_Cmds.resize(1);
  i.m_Cmds[0].m_nKind = kCmdWait;
  cEdItem copy;
  copy = i;
  i.m_nSpare = 5;
  i.m_Cmds.clear();
  const cEdItem loaded = RoundTrip(copy);
  EXPECT_EQ(loaded.m_wTileX, 9);
  EXPECT_EQ(loaded.m_strName, "鍵"_sj);
  EXPECT_EQ(loaded.m_nSpare, 0);
  EXPECT_EQ(loaded.m_sOffsetY, -3);
  EXPECT_EQ(loaded.m_InheritFlags, (std::vector<uint8_t>{0, 1}));
  ASSERT_EQ(loaded.m_Cmds.size(), 1u);
  EXPECT_EQ(loaded.m_Cmds[0].m_nKind, kCmdWait);
}

TEST_F(ItemRecords, DamagedNestedDataLoadsAsDamaged) {
  const ByteWriter base = BaseBlock(809, kItemLayout, DefaultItem()).i32(1).str("a");
  const ByteWriter flags = ByteWriter(base).i16(0).i16(0).bytes(Flags({1}).data());
  const ByteWriter conds = ByteWriter(flags).i32(0);
  const struct {
    const char* label;
    ByteWriter bytes;
  } cases[] = {
      {"flags 0x7FFFFFFF", ByteWriter(base).i16(0).i16(0).i32(0x7FFFFFFF).i32(0).i32(0)},
      {"flags -1", ByteWriter(base).i16(0).i16(0).i32(-1).i32(0).i32(0)},
      {"conditions 0x7FFFFFFF", ByteWriter(flags).i32(0x7FFFFFFF).i32(0)},
      {"conditions -1", ByteWriter(flags).i32(-1).i32(0)},
      {"commands 0x7FFFFFFF", ByteWriter(conds).i32(0x7FFFFFFF)},
      {"commands -1", ByteWriter(conds).i32(-1)},
      {"a command cut short", ByteWriter(conds).i32(1).bytes(PlaySoundCmd(1).truncated(1))},
      {"no command count", conds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cEdItem i;
    i.m_nSpare = 1;
    i.m_Cmds.resize(2);
    EXPECT_EQ(LoadBytes(i, 809, c.bytes), 0);
    EXPECT_EQ(i.m_nSpare, 1);
    EXPECT_EQ(i.m_Cmds.size(), 2u);
  }
}

}  // namespace
