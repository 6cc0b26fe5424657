// Inheritance of property groups from the common and the stage palette.
#include <cstring>
#include <set>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "tests/content/definition_bytes.h"
#include "tests/content/definition_fixture.h"

namespace {

using namespace record_bytes;
using Inheritance = DefinitionFixture;

// The lists a group copies besides its plain fields.
constexpr uint32_t kNoList = 0, kName = 1, kConds = 2, kFlows = 4, kCmds = 8;

// One group: the registered fields it copies (by their place in the file)
// and the lists.
struct Group {
  std::vector<size_t> fields;
  uint32_t lists = kNoList;
};

const Group kBlockGroups[] = {
    {{}, kName}, {{2, 3}, kConds}, {{4, 5, 6}}, {{7}}, {{8}}, {{9, 10}},
    {{11}},      {{12}},           {{13, 14}},  {{15, 16}}, {{17}},
};

const Group kItemGroups[] = {
    {{}, kName}, {{2, 3}, kConds}, {{4}},  {{5}},  {{6, 7, 8}}, {{9}},    {{10}},
    {{11, 12}},  {{15}},           {{14}}, {{13}}, {{16}},      {{}, kCmds},
};

const Group kCharaGroups[] = {
    {{}, kName},  {{25, 26}}, {{27}},     {{28}},       {{2, 3}, kConds}, {{4}},
    {{5}},        {{6, 7, 10}}, {{8, 9, 11}}, {{12, 13, 14}}, {{15}},       {{16}},
    {{17}},       {{18, 19, 20}}, {{21, 22}}, {{23, 24}}, {{30}},           {{29}},
    {{31, 32}},   {{33}},     {{34}},     {{35}},       {{36, 37}},       {{38}},
    {{39}},       {{41}},     {{42}},     {{43}},       {{44}},           {{45}},
    {{46}},       {{40}},     {{51, 52}}, {{49, 50}},   {{47}},           {{48}},
    {{}, kFlows},
};

// Every field but the inherit reference belongs to exactly one group.
template <size_t N>
void ExpectGroupsCoverFields(const Group (&groups)[N], size_t fields) {
  std::multiset<size_t> seen;
  for (const Group& g : groups) seen.insert(g.fields.begin(), g.fields.end());
  for (size_t f = 2; f < fields; ++f) EXPECT_EQ(seen.count(f), 1u) << "field " << f;
  EXPECT_EQ(seen.size(), fields - 2);
}

// Gives every registered field of `r` its own bytes: field i is filled with
// seed + i.
void Stamp(cRecord& r, uint8_t seed) {
  r.RegisterFields(809);
  for (size_t i = 0; i < r.Fields().size(); ++i) {
    const RECORDFIELD& f = r.Fields()[i];
    std::memset(f.pData, seed + static_cast<int>(i), static_cast<size_t>(f.nCount * f.nWidth));
  }
}

std::vector<std::string> FieldBytes(cRecord& r) {
  r.RegisterFields(809);
  std::vector<std::string> out;
  for (const RECORDFIELD& f : r.Fields())
    out.emplace_back(static_cast<const char*>(f.pData), static_cast<size_t>(f.nCount * f.nWidth));
  return out;
}

// Sets the lists of a template (`big`) or a definition apart.
void FillLists(cEdBlock& b, bool big) {
  b.m_strName = big ? "model" : "own";
  b.m_Conds.resize(big ? 3 : 1);
}
void FillLists(cEdItem& i, bool big) {
  i.m_strName = big ? "model" : "own";
  i.m_Conds.resize(big ? 3 : 1);
  i.m_Cmds.resize(big ? 2 : 1);
}
void FillLists(cEdChara& c, bool big) {
  c.m_strName = big ? "model" : "own";
  c.m_Conds.resize(big ? 3 : 1);
  c.m_Flows.resize(big ? 2 : 1);
  c.m_nCarriedItem = big ? 5 : 6;
}

// Which of the lists of two definitions are alike.
uint32_t Same(bool same, uint32_t list) { return same ? list : kNoList; }
template <class T>
uint32_t BaseListsEqual(const T& a, const T& b) {
  return Same(a.m_strName == b.m_strName, kName) | Same(a.m_Conds.size() == b.m_Conds.size(), kConds);
}
uint32_t ListsEqual(const cEdBlock& a, const cEdBlock& b) { return BaseListsEqual(a, b); }
uint32_t ListsEqual(const cEdItem& a, const cEdItem& b) {
  return BaseListsEqual(a, b) | Same(a.m_Cmds.size() == b.m_Cmds.size(), kCmds);
}
uint32_t ListsEqual(const cEdChara& a, const cEdChara& b) {
  return BaseListsEqual(a, b) | Same(a.m_Flows.size() == b.m_Flows.size(), kFlows);
}

template <class T>
std::vector<T>& ListOf(FakePalettes::Palette& p);
template <>
std::vector<cEdBlock>& ListOf<cEdBlock>(FakePalettes::Palette& p) { return p.blocks; }
template <>
std::vector<cEdItem>& ListOf<cEdItem>(FakePalettes::Palette& p) { return p.items; }
template <>
std::vector<cEdChara>& ListOf<cEdChara>(FakePalettes::Palette& p) { return p.charas; }

// For each group alone, from entry 2 of each palette: exactly the group's
// fields and lists take the template's values; the tile position, the
// carried item and the inherit reference and flags never do.
template <class T, size_t N>
void ExpectEachGroupCopiesItsMembers(FakePalettes& palettes, const Group (&groups)[N]) {
  for (int32_t source : {kPaletteRefCommon, kPaletteRefStage}) {
    FakePalettes::Palette& palette = source == kPaletteRefCommon ? palettes.common : palettes.stage;
    std::vector<T>& list = ListOf<T>(palette);
    list.resize(3);
    T& model = list[2];
    Stamp(model, 0x10);
    FillLists(model, true);
    model.m_wTileX = 1, model.m_wTileY = 2;
    const std::vector<std::string> modelBytes = FieldBytes(model);
    for (size_t g = 0; g < N; ++g) {
      SCOPED_TRACE(testing::Message() << "source " << source << " group " << g);
      T def;
      Stamp(def, 0x60);
      FillLists(def, false);
      def.m_nInheritSource = static_cast<uint8_t>(source);
      def.m_sInheritIndex = 2;
      def.m_wTileX = 7, def.m_wTileY = 8;
      def.m_InheritFlags.assign(N, 0);
      def.m_InheritFlags[g] = 1;
      const T before = def;
      const std::vector<std::string> beforeBytes = FieldBytes(def);
      def.Inherit();
      const std::vector<std::string> after = FieldBytes(def);
      const std::set<size_t> copied(groups[g].fields.begin(), groups[g].fields.end());
      for (size_t f = 0; f < after.size(); ++f)
        EXPECT_EQ(Hex(after[f]), Hex(copied.count(f) != 0 ? modelBytes[f] : beforeBytes[f])) << "field " << f;
      EXPECT_EQ(ListsEqual(def, model) & ~groups[g].lists, ListsEqual(before, model) & ~groups[g].lists);
      EXPECT_EQ(ListsEqual(def, model) & groups[g].lists, groups[g].lists);
      EXPECT_EQ(def.m_wTileX, 7);
      EXPECT_EQ(def.m_wTileY, 8);
      EXPECT_EQ(def.m_InheritFlags.size(), N);
      EXPECT_EQ(def.m_nInheritSource, source);
      EXPECT_EQ(def.m_sInheritIndex, 2);
    }
  }
}

TEST_F(Inheritance, GroupTablesCoverEveryField) {
  ASSERT_EQ(std::size(kBlockGroups), size_t{kBlockInheritGroups});
  ASSERT_EQ(std::size(kItemGroups), size_t{kItemInheritGroups});
  ASSERT_EQ(std::size(kCharaGroups), size_t{kCharaInheritGroups});
  ExpectGroupsCoverFields(kBlockGroups, 18);
  ExpectGroupsCoverFields(kItemGroups, 17);
  ExpectGroupsCoverFields(kCharaGroups, 53);
}

TEST_F(Inheritance, BlockGroups) { ExpectEachGroupCopiesItsMembers<cEdBlock>(palettes_, kBlockGroups); }
TEST_F(Inheritance, ItemGroups) { ExpectEachGroupCopiesItsMembers<cEdItem>(palettes_, kItemGroups); }
TEST_F(Inheritance, CharaGroups) { ExpectEachGroupCopiesItsMembers<cEdChara>(palettes_, kCharaGroups); }

TEST_F(Inheritance, CharaCarriedItemIsNeverCopied) {
  palettes_.common.charas.resize(2);
  palettes_.common.charas[1].m_nCarriedItem = 4;
  cEdChara c;
  c.m_nCarriedItem = -1;
  c.m_nInheritSource = 1, c.m_sInheritIndex = 1;
  c.m_InheritFlags.assign(37, 1);
  c.Inherit();
  EXPECT_EQ(c.m_nCarriedItem, -1);
}

TEST_F(Inheritance, CopiedListsAreWholeCopies) {
  palettes_.stage.charas.resize(2);
  cEdChara& model = palettes_.stage.charas[1];
  model.m_Flows.resize(2);
  model.m_Flows[1].m_nId = 9;
  model.m_Flows[1].m_Cmds.resize(1);
  model.m_Flows[1].m_Cmds[0].m_nKind = kCmdWait;
  cEdChara c;
  c.m_Flows.resize(4);
  c.m_nInheritSource = 2, c.m_sInheritIndex = 1;
  c.m_InheritFlags[36] = 1;
  c.Inherit();
  ASSERT_EQ(c.m_Flows.size(), 2u);
  EXPECT_EQ(c.m_Flows[1].m_nId, 9);
  ASSERT_EQ(c.m_Flows[1].m_Cmds.size(), 1u);
  model.m_Flows[1].m_Cmds.clear();
  EXPECT_EQ(c.m_Flows[1].m_Cmds.size(), 1u);
}

TEST_F(Inheritance, WhenNothingIsCopied) {
  palettes_.common.blocks.resize(3);
  palettes_.stage.blocks.resize(2);
  for (cEdBlock& b : palettes_.common.blocks) b.m_strName = "common";
  for (cEdBlock& b : palettes_.stage.blocks) b.m_strName = "stage";
  const struct {
    const char* label;
    uint8_t source;
    int16_t index;
    size_t flags;
    uint8_t loadedSource;
    const char* name;
  } cases[] = {
      {"index 0 with every flag", 1, 0, 11, 1, "own"},
      {"source 0", 0, 2, 11, 0, "own"},
      {"index past the common list", 1, 3, 11, 0, "own"},
      {"index past the stage list", 2, 2, 11, 0, "own"},
      {"a negative index", 1, -1, 11, 0, "own"},
      {"another source: its own template", 3, 1, 11, 3, "own"},
      {"no flags", 1, 2, 0, 1, "own"},
      {"in range", 1, 2, 11, 1, "common"},
      {"stage", 2, 1, 1, 2, "stage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cEdBlock b;
    b.m_strName = "own";
    b.m_nInheritSource = c.source;
    b.m_sInheritIndex = c.index;
    b.m_InheritFlags.assign(c.flags, 1);
    b.Inherit();
    EXPECT_EQ(b.m_nInheritSource, c.loadedSource);
    EXPECT_EQ(b.m_sInheritIndex, c.index);  // the index stays as it was
    EXPECT_EQ(b.m_strName, c.name);
  }
}

TEST_F(Inheritance, AMissingPaletteIsNoSource) {
  palettes_.common.present = false;
  cEdItem i;
  i.m_strName = "own";
  i.m_nInheritSource = 1, i.m_sInheritIndex = 1;
  i.m_InheritFlags.assign(13, 1);
  i.Inherit();
  EXPECT_EQ(i.m_nInheritSource, 0);
  EXPECT_EQ(i.m_sInheritIndex, 1);
  EXPECT_EQ(i.m_strName, "own");
  // No palettes installed at all.
  SetPaletteLookup(nullptr);
  cEdChara c;
  c.m_nInheritSource = 2, c.m_sInheritIndex = 1;
  c.m_InheritFlags.assign(37, 1);
  c.m_nMaxHp = 3;
  c.Inherit();
  EXPECT_EQ(c.m_nInheritSource, 0);
  EXPECT_EQ(c.m_nMaxHp, 3);
}

TEST_F(Inheritance, FlagsBeyondTheGroupsHaveNoEffect) {
  palettes_.common.charas.resize(2);
  palettes_.common.charas[1].m_nMaxHp = 50;
  palettes_.common.charas[1].m_strName = "model";
  // A character file with 40 flags consults the first 37.
  DefTail t;
  t.flags.assign(40, 0);
  t.flags[23] = 1;  // maximum HP
  t.flags[37] = t.flags[38] = t.flags[39] = 1;
  CharaValues v = DefaultCharaValues();
  v[chara::kInheritSource] = 1, v[chara::kInheritIndex] = 1, v[chara::kMaxHp] = 7;
  t.name = "own";
  cEdChara c;
  ASSERT_EQ(LoadBytes(c, 809, CharaBytes(809, v, t, {})), 1);
  EXPECT_EQ(c.m_nMaxHp, 50);
  EXPECT_EQ(c.m_strName, "own");
  EXPECT_EQ(c.m_InheritFlags, t.flags);
}

TEST_F(Inheritance, LoadingInheritsBeforeValidating) {
  // The template's picture is taken, and then a block without a picture
  // loses its collision.
  palettes_.common.blocks.resize(2);
  palettes_.common.blocks[1].m_sGraphic = 0;
  BlockValues v{};
  v[block::kInheritSource] = 1, v[block::kInheritIndex] = 1, v[block::kGraphic] = 5;
  v[block::kCollision] = 1;
  DefTail t;
  t.flags.assign(11, 0);
  t.flags[2] = 1;
  cEdBlock b;
  ASSERT_EQ(LoadBytes(b, 809, BlockBytes(809, v, t)), 1);
  EXPECT_EQ(b.m_sGraphic, 0);
  EXPECT_EQ(b.m_nCollision, 0);
}

TEST_F(Inheritance, OldCharactersInheritTheGroupsTheyLacked) {
  // A version 167 character names an entry; its defence, hit box and
  // auto-scroll sync did not exist and come from the entry.
  palettes_.common.charas.resize(2);
  cEdChara& model = palettes_.common.charas[1];
  model.m_nDefence = 40, model.m_nHitBox = 3, model.m_bScrollSync = 1, model.m_nMaxSp = 6;
  CharaValues v = DefaultCharaValues();
  v[chara::kInheritSource] = 1, v[chara::kInheritIndex] = 1;
  DefTail t;
  t.flags.assign(30, 0);
  cEdChara c;
  ASSERT_EQ(LoadBytes(c, 167, CharaBytes(167, v, t, {})), 1);
  EXPECT_EQ(c.m_nDefence, 40);
  EXPECT_EQ(c.m_nHitBox, 3);
  EXPECT_EQ(c.m_bScrollSync, 1);
  EXPECT_EQ(c.m_nMaxSp, 0);
}

// Block entries of a list, named and solid, each naming another entry.
ByteWriter NamedBlock(const char* name, uint8_t source, int16_t index, uint8_t collision) {
  BlockValues v{};
  v[block::kInheritSource] = source, v[block::kInheritIndex] = index;
  v[block::kGraphic] = 1, v[block::kCollision] = collision;
  DefTail t;
  t.name = name;
  t.flags = {1, 0, 0, 0, 0, 0, 1};  // name and collision
  return BlockBytes(809, v, t);
}

TEST_F(Inheritance, ChainsThroughBothPalettes) {
  // Common 1 is deadly; common 2 takes it from common 1; stage 1 from
  // common 2; a placed block from stage 1.
  ASSERT_TRUE(LoadListInPlace(palettes_.common.blocks, 809,
                              {NamedBlock("", 0, 0, 1), NamedBlock("spike", 0, 0, 2),
                               NamedBlock("copy", 1, 1, 1)}));
  ASSERT_TRUE(LoadListInPlace(palettes_.stage.blocks, 809,
                              {NamedBlock("", 0, 0, 1), NamedBlock("stage", 1, 2, 1)}));
  cEdBlock placed;
  ASSERT_EQ(LoadBytes(placed, 809, NamedBlock("placed", 2, 1, 0)), 1);
  EXPECT_EQ(palettes_.common.blocks[2].m_strName, "spike");
  EXPECT_EQ(palettes_.stage.blocks[1].m_strName, "spike");
  EXPECT_EQ(placed.m_strName, "spike");
  EXPECT_EQ(placed.m_nCollision, 2);
  EXPECT_EQ(placed.m_nInheritSource, 2);
}

TEST_F(Inheritance, CyclesAndSelfReferencesEnd) {
  // Entry 1 names entry 2, which is still a default entry while entry 1
  // loads; entry 2 then names entry 1 as it was left.  Entry 3 names
  // itself and keeps its own values.
  ASSERT_TRUE(LoadListInPlace(palettes_.common.blocks, 809,
                              {NamedBlock("", 0, 0, 1), NamedBlock("one", 1, 2, 2),
                               NamedBlock("two", 1, 1, 2), NamedBlock("self", 1, 3, 2)}));
  const std::vector<cEdBlock>& list = palettes_.common.blocks;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].m_strName, "");
  EXPECT_EQ(list[1].m_nCollision, 1);
  EXPECT_EQ(list[2].m_strName, "");
  EXPECT_EQ(list[2].m_nCollision, 1);
  EXPECT_EQ(list[3].m_strName, "self");
  EXPECT_EQ(list[3].m_nCollision, 2);
  EXPECT_EQ(list[3].m_nInheritSource, 1);
  EXPECT_EQ(list[3].m_sInheritIndex, 3);
  // A definition inheriting from an entry of a list it belongs to, every
  // flag set, loaded again and again, stays as it is.
  cEdItem& self = palettes_.stage.items.emplace_back();
  self.m_strName = "loop";
  self.m_nInheritSource = 2, self.m_sInheritIndex = 1;
  self.m_InheritFlags.assign(13, 1);
  self.m_Cmds.resize(2);
  for (int i = 0; i < 3; ++i) self.Inherit();
  EXPECT_EQ(self.m_strName, "loop");
  EXPECT_EQ(self.m_Cmds.size(), 2u);
}

}  // namespace
