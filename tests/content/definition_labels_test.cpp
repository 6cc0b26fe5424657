// The label arrays of block, character and item definitions.
#include <gtest/gtest.h>

#include "tests/content/label_table.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "content/block_item_labels.h"
#include "content/chara_labels.h"

namespace {

const List kLists[] = {
    LIST(g_BlockGraphicKindLabels, 5, "ブロック", "専用bmp"),
    LIST(g_BlockGraphicKindLabels2, 5, "ブロック", "専用bmp"),
    LIST(g_BlockCollisionLabels, 3, "当たらない", "主人公が当たると即死"),
    LIST(g_BlockPassGroupLabels, 9, "なし", "7"),
    LIST(g_BlockFootEffectLabels, 6, "なし", "右移動 X=移動速度"),
    LIST(g_InheritSourceLabels, 3, "継承しない", "ステージパレット"),
    LIST(g_InheritSourceCommonLabels, 2, "継承しない", "コモンパレット"),
    LIST(g_InheritSourceStageLabels, 2, "継承しない", "ステージパレット"),
    LIST(g_InheritSourceNoneLabels, 1, "継承しない", "継承しない"),
    LIST(g_ItemRefLabels, 3, "なし", "ステージパレット"),
    LIST(g_ItemRefCommonLabels, 2, "なし", "コモンパレット"),
    LIST(g_PaletteKindLabels, 2, "ステージパレット", "コモンパレット"),
    LIST(g_BlockDisplayLabels, 3, "表示しない", "エディターでのみ表示"),
    LIST(g_ItemTakeLabels, 3, "1回だけ取れる", "取れない"),
    LIST(g_CharaOperationLabels, 2, "プレイヤー", "コンピューター"),
    LIST(g_CharaPlayerLabels, 1, "1", "1"),
    LIST(g_CharaSwitchLabels, 2, "OFF", "ON"),
    LIST(g_CharaGridLabels2, 9, "×4", "×100"),
    LIST(g_CharaAreaLabels, 5, "画面内全て", "キャラの前方に正方形"),
    LIST(g_CharaHitBoxLabels, 4, "キャラ対キャラの当たり判定範囲（推奨）", "32×32"),
    LIST(g_CharaScreenLabels, 4, "画面内", "全範囲"),
    LIST(g_CharaAppearLabels, 3, "範囲かグループが真なら成立", "範囲とグループが偽なら成立"),
};

TEST(DefinitionLabels, EachListHasItsValuesThenTheEmptyString) {
  for (const List& l : kLists) ExpectLabelList(l);
}

TEST(DefinitionLabels, PassGroupsAreNamedFromMinusOne) {
  // Entry g + 1 names group g.
  for (int32_t g = 0; g <= 7; ++g) EXPECT_EQ(g_BlockPassGroupLabels[g + 1], std::to_string(g));
}

TEST(DefinitionLabels, LabelsAreShiftJisBytes) {
  const struct {
    const char* entry;
    const char* hex;
  } cases[] = {
      {g_BlockGraphicKindLabels[4], "90 EA 97 70 62 6D 70"},
      {g_CharaHitBoxLabels[3], "33 32 81 7E 33 32"},
      {g_BlockFootEffectLabels[3], "88 DA 93 AE 91 AC 93 78 95 CF 8D 58 20 58 3D 81 93"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(c.entry), Bytes(c.hex)) << c.hex;
}

}  // namespace
