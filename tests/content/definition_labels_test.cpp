// The label arrays of block, character and item definitions.
#include <gtest/gtest.h>

#include "tests/content/label_table.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "content/block_item_labels.h"
#include "content/chara_labels.h"
#include "platform/cp932_literal.h"

namespace {

const List kLists[] = {
    LIST(g_BlockGraphicKindLabels, 5, "ブロック"_sj, "専用bmp"_sj),
    LIST(g_BlockGraphicKindLabels2, 5, "ブロック"_sj, "専用bmp"_sj),
    LIST(g_BlockCollisionLabels, 3, "当たらない"_sj, "主人公が当たると即死"_sj),
    LIST(g_BlockPassGroupLabels, 9, "なし"_sj, "7"),
    LIST(g_BlockFootEffectLabels, 6, "なし"_sj, "右移動 X=移動速度"_sj),
    LIST(g_InheritSourceLabels, 3, "継承しない"_sj, "ステージパレット"_sj),
    LIST(g_InheritSourceCommonLabels, 2, "継承しない"_sj, "コモンパレット"_sj),
    LIST(g_InheritSourceStageLabels, 2, "継承しない"_sj, "ステージパレット"_sj),
    LIST(g_InheritSourceNoneLabels, 1, "継承しない"_sj, "継承しない"_sj),
    LIST(g_ItemRefLabels, 3, "なし"_sj, "ステージパレット"_sj),
    LIST(g_ItemRefCommonLabels, 2, "なし"_sj, "コモンパレット"_sj),
    LIST(g_PaletteKindLabels, 2, "ステージパレット"_sj, "コモンパレット"_sj),
    LIST(g_BlockDisplayLabels, 3, "表示しない"_sj, "エディターでのみ表示"_sj),
    LIST(g_ItemTakeLabels, 3, "1回だけ取れる"_sj, "取れない"_sj),
    LIST(g_CharaOperationLabels, 2, "プレイヤー"_sj, "コンピューター"_sj),
    LIST(g_CharaPlayerLabels, 1, "1", "1"),
    LIST(g_CharaSwitchLabels, 2, "OFF", "ON"),
    LIST(g_CharaGridLabels2, 9, "×4"_sj, "×100"_sj),
    LIST(g_CharaAreaLabels, 5, "画面内全て"_sj, "キャラの前方に正方形"_sj),
    LIST(g_CharaHitBoxLabels, 4, "キャラ対キャラの当たり判定範囲（推奨）"_sj, "32×32"_sj),
    LIST(g_CharaScreenLabels, 4, "画面内"_sj, "全範囲"_sj),
    LIST(g_CharaAppearLabels, 3, "範囲かグループが真なら成立"_sj, "範囲とグループが偽なら成立"_sj),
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
