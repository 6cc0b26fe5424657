#include "content/palette.h"

#include "platform/cp932_literal.h"
#include "tests/content/stage_bytes.h"
#include "tests/content/stage_fixture.h"

namespace {

using namespace record_bytes;

class PaletteFile : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    dir_.MakeDir("data");
  }
  // A palette file of the current version: the empty base block, then the
  // three counted lists.
  void WritePalette(const std::vector<ByteWriter>& blocks, const std::vector<ByteWriter>& charas,
                    const std::vector<ByteWriter>& items, const char* name = "p.cplt4") {
    dir_.WriteFile(name, PaletteBytes(blocks, charas, items).data());
  }
  static ByteWriter PaletteBytes(const std::vector<ByteWriter>& blocks,
                                 const std::vector<ByteWriter>& charas,
                                 const std::vector<ByteWriter>& items) {
    return ByteWriter().i32(809).i32(0).i32(0).bytes(Counted(blocks).data())
        .bytes(Counted(charas).data()).bytes(Counted(items).data());
  }
};

ByteWriter Block(const std::string& name, int16_t graphic, uint8_t source = 0, int16_t index = 0,
                 std::vector<uint8_t> flags = std::vector<uint8_t>(11)) {
  BlockValues v{};
  v[block::kGraphic] = graphic, v[block::kCollision] = 1, v[block::kPassGroup] = -1;
  v[block::kInheritSource] = source, v[block::kInheritIndex] = index;
  DefTail t;
  t.name = name, t.flags = std::move(flags);
  return BlockBytes(809, v, t);
}

ByteWriter Chara(const std::string& name, int32_t carried = 0) {
  DefTail t;
  t.name = name, t.carriedItem = carried, t.flags.assign(37, 0);
  return CharaBytes(809, DefaultCharaValues(), t, {});
}

ByteWriter Item(const std::string& name) {
  ItemValues v{};
  v[item::kGraphicKind] = 2, v[item::kSpare] = 6, v[item::kPickup] = 1, v[item::kScale] = 1;
  DefTail t;
  t.name = name, t.flags.assign(13, 0);
  return ItemBytes(809, v, t, {});
}

TEST_F(PaletteFile, RegistersNothing) {
  cEdPalette p;
  for (int32_t version : {0, 809}) EXPECT_EQ(Descriptors(p, version), std::make_pair(size_t{0}, size_t{0}));
}

TEST_F(PaletteFile, ANewPaletteIsSavedWithTwoDefaultEntriesPerList) {
  cEdPalette p;
  EXPECT_EQ(p.m_Blocks.size(), 1u);
  EXPECT_EQ(p.m_Charas.size(), 1u);
  EXPECT_EQ(p.m_Items.size(), 1u);
  cEdBlock b;
  cEdChara c;
  cEdItem i;
  const std::string block = SavedBytes(b), chara = SavedBytes(c), item = SavedBytes(i);
  const std::string expected = ByteWriter().i32(0).i32(0)
                                   .i32(2).bytes(block).bytes(block)
                                   .i32(2).bytes(chara).bytes(chara)
                                   .i32(2).bytes(item).bytes(item)
                                   .data();
  EXPECT_EQ(Hex(SavedBytes(p)), Hex(expected));
  EXPECT_EQ(p.m_Charas.size(), 2u);
}

TEST_F(PaletteFile, RoundTripThroughOurWriter) {
  cEdPalette p;
  p.m_Blocks.resize(3);
  p.m_Blocks[1].m_strName = "岩"_sj;
  p.m_Blocks[1].m_sGraphic = 5;
  p.m_Blocks[1].m_nCollision = 2;
  p.m_Blocks[1].m_Conds.resize(1);
  p.m_Blocks[1].m_Conds[0].m_nValue = -4;
  p.m_Blocks[2].m_nItemSource = 1, p.m_Blocks[2].m_sItemIndex = 2;  // the item below
  p.m_Blocks[2].m_sGraphic = 1;
  p.m_Charas.resize(2);
  p.m_Charas[1].m_strName = "敵"_sj;
  p.m_Charas[1].m_nMaxHp = 77;
  p.m_Charas[1].m_Flows.resize(1);
  p.m_Charas[1].m_Flows[0].m_nTrigger = 5;
  p.m_Items.resize(3);
  p.m_Items[2].m_strName = "コイン"_sj;
  p.m_Items[2].m_sOffsetX = -3;
  {
    const cPaletteScope scope(kPaletteRefCommon, p);  // written as the common palette
    ASSERT_EQ(p.SaveToFile("data\\CommonPalette.cplt4"), 1);
  }
  const std::string bytes = dir_.ReadFile("data/CommonPalette.cplt4");

  ASSERT_EQ(LoadCommonPalette("data\\CommonPalette.cplt4"), 1);
  const cEdPalette& q = g_CommonPalette;
  ASSERT_EQ(q.m_Blocks.size(), 3u);
  EXPECT_EQ(q.m_Blocks[1].m_strName, "岩"_sj);
  EXPECT_EQ(q.m_Blocks[1].m_nCollision, 2);
  ASSERT_EQ(q.m_Blocks[1].m_Conds.size(), 1u);
  EXPECT_EQ(q.m_Blocks[1].m_Conds[0].m_nValue, -4);
  EXPECT_EQ(q.m_Blocks[2].m_nItemSource, 1);
  EXPECT_EQ(q.m_Blocks[2].m_sItemIndex, 2);
  ASSERT_EQ(q.m_Charas.size(), 2u);
  EXPECT_EQ(q.m_Charas[1].m_strName, "敵"_sj);
  EXPECT_EQ(q.m_Charas[1].m_nMaxHp, 77);
  ASSERT_EQ(q.m_Charas[1].m_Flows.size(), 1u);
  EXPECT_EQ(q.m_Charas[1].m_Flows[0].m_nTrigger, 5);
  ASSERT_EQ(q.m_Items.size(), 3u);
  EXPECT_EQ(q.m_Items[2].m_strName, "コイン"_sj);
  EXPECT_EQ(q.m_Items[2].m_sOffsetX, -3);
  EXPECT_EQ(Hex(SavedBytes(g_CommonPalette)), Hex(bytes.substr(4)));
}

TEST_F(PaletteFile, ListsOfFewerThanTwoEntriesAreFilledUp) {
  WritePalette({Block("", 0), Block("a", 1)}, {Chara("敵"_sj)}, {});
  cEdPalette p;
  ASSERT_EQ(LoadPaletteFile(p, "p.cplt4"), 1);
  ASSERT_EQ(p.m_Charas.size(), 2u);
  EXPECT_EQ(p.m_Charas[0].m_strName, "");  // the reset default entry
  EXPECT_EQ(p.m_Charas[1].m_strName, "");  // a default entry
  EXPECT_EQ(p.m_Charas[1].m_nMaxHp, 10);
  EXPECT_EQ(p.m_Items.size(), 2u);
  EXPECT_EQ(p.m_Blocks.size(), 2u);
}

TEST_F(PaletteFile, EntryZeroBecomesTheDefaultEntry) {
  std::vector<uint8_t> flags(11, 1);
  WritePalette({Block("壁"_sj, 3, 1, 1, flags), Block("b", 4)}, {Chara("c", 7), Chara("d", 8)},
               {Item("i"), Item("j")});
  cEdPalette p;
  ASSERT_EQ(LoadPaletteFile(p, "p.cplt4"), 1);
  const cEdBlock& b = p.m_Blocks[0];
  EXPECT_EQ(b.m_strName, "");
  EXPECT_EQ(b.m_sGraphic, 0);
  EXPECT_EQ(b.m_nCollision, 0);  // the default block has no picture, so it does not collide
  EXPECT_EQ(b.m_cPassGroup, -1);
  EXPECT_EQ(b.m_nInheritSource, 0);
  EXPECT_EQ(b.m_InheritFlags, std::vector<uint8_t>(11, 0));
  EXPECT_EQ(p.m_Charas[0].m_strName, "");
  EXPECT_EQ(p.m_Charas[0].m_nCarriedItem, 0);
  EXPECT_EQ(p.m_Charas[1].m_nCarriedItem, 8);
  EXPECT_EQ(p.m_Items[0].m_strName, "");
  EXPECT_EQ(p.m_Items[1].m_strName, "j");
}

TEST_F(PaletteFile, InheritedValuesRemainAndNoFlagDoes) {
  // Entry 2 takes the name and the picture of entry 1; entry 3 names entry
  // 4, which is still a default entry when entry 3 is read.
  WritePalette({Block("", 0), Block("岩"_sj, 5), Block("x", 0, 1, 1, {1, 0, 1}),
                Block("y", 2, 1, 4, {1}), Block("後"_sj, 6)},
               {Chara(""), Chara("")}, {Item(""), Item("")});
  cEdPalette p;
  ASSERT_EQ(LoadPaletteFile(p, "p.cplt4"), 1);
  ASSERT_EQ(p.m_Blocks.size(), 5u);
  EXPECT_EQ(p.m_Blocks[2].m_strName, "岩"_sj);
  EXPECT_EQ(p.m_Blocks[2].m_sGraphic, 5);
  EXPECT_EQ(p.m_Blocks[2].m_InheritFlags, (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(p.m_Blocks[2].m_nInheritSource, 1);
  EXPECT_EQ(p.m_Blocks[2].m_sInheritIndex, 1);
  EXPECT_EQ(p.m_Blocks[3].m_strName, "");
  EXPECT_EQ(p.m_Blocks[3].m_nInheritSource, 1);
  EXPECT_EQ(p.m_Blocks[3].m_sInheritIndex, 4);
  EXPECT_EQ(p.m_Blocks[4].m_strName, "後"_sj);
}

TEST_F(PaletteFile, ARefusedOrDamagedFileEndsStartUpAndChangesNothing) {
  const ByteWriter good = PaletteBytes({Block("", 0), Block("a", 1)}, {Chara(""), Chara("b")},
                                       {Item(""), Item("c")});
  struct Case {
    std::string label, bytes;
  };
  std::vector<Case> cases = {
      {"newer", ByteWriter().i32(810).bytes(good.data().substr(4)).data()},
      {"negative version", ByteWriter().i32(-1).bytes(good.data().substr(4)).data()},
      {"block count 0x7FFFFFFF", ByteWriter().i32(809).i32(0).i32(0).i32(0x7FFFFFFF).data()},
      {"block count -1", ByteWriter().i32(809).i32(0).i32(0).i32(-1).i32(0).i32(0).data()},
      {"a field in the base block", ByteWriter().i32(809).i32(1).i32(5).i32(0).i32(0).i32(0).i32(0).data()},
  };
  for (size_t n = 4; n < good.data().size(); n += 13)
    cases.push_back({"cut at " + std::to_string(n), good.data().substr(0, n)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    g_CommonPalette.m_Blocks[0].m_strName = "before";
    dir_.WriteFile("data/CommonPalette.cplt4", c.bytes);
    EXPECT_EQ(LoadCommonPalette("data\\CommonPalette.cplt4"), 0);
    EXPECT_EQ(g_CommonPalette.m_Blocks.size(), 1u);
    EXPECT_EQ(g_CommonPalette.m_Blocks[0].m_strName, "before");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"エラー: data\\CommonPalette.cplt4 のロードに失敗！"_sj});
  }
  EXPECT_NE(Report().find("data\\CommonPalette.cplt4 のロードに失敗！"_sj), std::string::npos);
  EXPECT_EQ(LoadCommonPalette("data\\missing.cplt4"), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"エラー: data\\missing.cplt4 のロードに失敗！"_sj});
}

TEST_F(PaletteFile, AFileFarBeyondTheLimitIsRefusedUnread) {
  cEdPalette p;
  p.m_Blocks.resize(2);
  p.m_Blocks[1].m_strName = "岩"_sj;
  {
    const cPaletteScope scope(kPaletteRefCommon, p);
    ASSERT_EQ(p.SaveToFile("p.cplt4"), 1);
  }
  // Its good bytes, then a hole up to 1 GiB: read whole it would load.
  dir_.WriteSparseFile("p.cplt4", dir_.ReadFile("p.cplt4"), uint64_t{1} << 30);
  ASSERT_FALSE(g_CommonPalette.m_Blocks.empty());
  g_CommonPalette.m_Blocks[0].m_strName = "before";
  EXPECT_EQ(LoadCommonPalette("p.cplt4"), 0);
  EXPECT_EQ(g_CommonPalette.m_Blocks[0].m_strName, "before");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"エラー: p.cplt4 のロードに失敗！"_sj});
}

TEST_F(PaletteFile, LoadingTheCommonPaletteInstallsTheGamePalettes) {
  SetPaletteLookup(nullptr);
  WritePalette({Block("", 0), Block("a", 1)}, {Chara(""), Chara("b")}, {Item(""), Item("c")});
  ASSERT_EQ(LoadCommonPalette("p.cplt4"), 1);
  EXPECT_EQ(FindPaletteBlock(kPaletteRefCommon, 1), &g_CommonPalette.m_Blocks[1]);
  EXPECT_EQ(FindPaletteChara(kPaletteRefStage, 0), &g_Stage.m_Palette.m_Charas[0]);
  EXPECT_EQ(FindPaletteItem(kPaletteRefStage, 1), nullptr);  // a new stage has one entry
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
