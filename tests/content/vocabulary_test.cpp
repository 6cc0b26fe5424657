#include <gtest/gtest.h>

#include "tests/content/label_table.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "content/chara_labels.h"
#include "content/cmd_kinds.h"
#include "content/cmd_labels.h"
#include "content/cond_labels.h"
#include "content/flow_labels.h"
#include "content/label_lists.h"
#include "content/move_shot_labels.h"
#include "content/shot_param_desc.h"
#include "content/status_tables.h"
#include "platform/cp932_literal.h"

namespace {

const List kVocabularyLists[] = {
    LIST(g_CondKindLabels, 8, "", "距離条件"_sj),
    LIST(g_CondModeLabels, 2, "全ての条件が真なら成立"_sj, "1つ以上の条件が真なら成立"_sj),
    LIST(g_CondTargetLabels, 5, "主人公"_sj, "ターゲット4"_sj),
    LIST(g_CondShapeLabels, 7, "横"_sj, "円"_sj),
    LIST(g_CondRangeLabels, 2, "以内"_sj, "外"_sj),
    LIST(g_CondDisplayLabels, 3, "表示しない"_sj, "テストプレイ時のみ表示"_sj),
    LIST(g_FlowTriggerLabels, 23, "常時"_sj, "なし（フローの操作コマンドで実行）"_sj),
    LIST(g_FlowIdLabels, 27, "-", "Z"),
    LIST(g_FlowGroupLabels, 27, "-", "z"),
    LIST(g_KeyCondModeLabels, 3, "全てのキーが真なら成立"_sj, "1つだけキーが真なら成立"_sj),
    LIST(g_KeyStateLabels, 3, "--", "離"_sj),
    LIST(g_FlowOpLabels, 6, "開始"_sj, "永久停止"_sj),
    LIST(g_FlowOpTargetLabels, 3, "このフロー"_sj, "指定IDのフロー"_sj),
    LIST(g_FlowOpIdLabels, 27, "全て"_sj, "Z"),
    LIST(g_FlowOwnerLabels, 5, "自分"_sj, "ターゲット4"_sj),
    LIST(g_ItemFlowOpLabels, 3, "追加"_sj, "削除"_sj),
    LIST(g_ItemFlowIdLabels, 27, "全て削除"_sj, "Z"),
    LIST(g_TurnLabels, 12, "左を向く"_sj, "最後にブロックが当たった方の逆を向く"_sj),
    LIST(g_StageClearLabels, 4, "次のステージへ"_sj, "ワールドクリア"_sj),
    LIST(g_ClearFacingLabels, 3, "左向き"_sj, "ステージクリア時の向きと同じ"_sj),
    LIST(g_MessagePosLabels, 9, "画面中央に表示"_sj, "ステージ座標で指定"_sj),
    LIST(g_MessageTimeLabels, 3, "進行キーが押されるまで表示"_sj, "時間で指定"_sj),
    LIST(g_TargetKindLabels, 11, "主人公"_sj, "ターゲット4"_sj),
    LIST(g_TargetRangeLabels, 3, "全範囲（画面内のキャラ優先）"_sj, "画面内"_sj),
    LIST(g_TargetMissLabels, 2, "ターゲット無し"_sj, "ターゲットを変更しない"_sj),
    LIST(g_StatusOperandLabels, 2, "ステータス"_sj, "変数"_sj),
    LIST(g_ValueSourceLabels, 4, "定数"_sj, "変数"_sj),
    LIST(g_StatusOwnerLabels, 6, "自分"_sj, "システム"_sj),
    LIST(g_StatusOwnerLabels2, 5, "自分"_sj, "ターゲット4"_sj),
    LIST(g_VariableKindLabels, 2, "コモン変数"_sj, "ステージ変数"_sj),
    LIST(g_CalcModeLabels, 3, "通常の計算"_sj, "現在値に対する％で指定"_sj),
    LIST(g_Status2OwnerLabels, 6, "主人公"_sj, "システム"_sj),
    LIST(g_Status2OwnerLabels2, 5, "主人公"_sj, "ターゲット4"_sj),
    LIST(g_VanishLabels, 6, "キャラ"_sj, "子以下のキャラと孫以下のショット"_sj),
    LIST(g_VanishRangeLabels, 2, "画面内"_sj, "全範囲"_sj),
    LIST(g_ItemSourceLabels, 2, "コモンパレット"_sj, "ステージパレット"_sj),
    LIST(g_CommonPaletteLabels, 1, "コモンパレット"_sj, "コモンパレット"_sj),
    LIST(g_CommonPaletteLabels2, 1, "コモンパレット"_sj, "コモンパレット"_sj),
    LIST(g_PicturePosLabels, 5, "画面中央に表示"_sj, "ステージ座標で指定"_sj),
    LIST(g_PictureTimeLabels, 3, "進行キーが押されるまで表示"_sj, "時間で指定"_sj),
    LIST(g_PlayModeLabels, 3, "通常実行"_sj, "往復実行"_sj),
    LIST(g_BackgroundShowLabels, 3, "表示"_sj, "反転(表示⇔非表示)"_sj),
    LIST(g_VariableScopeLabels, 3, "コモン変数"_sj, "キャラ変数"_sj),
    LIST(g_OnLabels, 1, "ON", "ON"),
    LIST(g_CoordLabels, 4, "配置位置からの相対座標"_sj, "画面座標"_sj),
    LIST(g_CoordLabels2, 3, "相対座標"_sj, "画面座標"_sj),
    LIST(g_TargetSlotLabels, 4, "ターゲット1"_sj, "ターゲット4"_sj),
    LIST(g_RotationLabels, 4, "右回り"_sj, "左向きなら左回り、右向きなら右回り"_sj),
    LIST(g_TimeOrSpeedLabels, 2, "時間を指定"_sj, "速度を指定"_sj),
    LIST(g_JumpHeightLabels, 3, "高さがキーで調節できない"_sj, "慣性移動速度に応じて高さを決定(主人公のみ有効)"_sj),
    LIST(g_MoveDirectionLabels, 13, "前"_sj, "入力方向"_sj),
    LIST(g_MoveGivenLabels, 2, "方向で指定"_sj, "目標座標で指定"_sj),
    LIST(g_WarpGivenLabels, 6, "方向と距離で指定"_sj, "目標座標で指定"_sj),
    LIST(g_MoveTimingLabels, 3, "時間と速度を指定"_sj, "速度と距離を指定"_sj),
    LIST(g_MoveDistanceUnitLabels, 2, "(hbl)で指定"_sj, "(dot)で指定"_sj),
    LIST(g_ShotFormationLabels, 6, "直進A"_sj, "包囲"_sj),
    LIST(g_ShotMoveTypeLabels, 10, "直進"_sj, "落下"_sj),
    LIST(g_SummonSourceLabels, 2, "コモンパレット"_sj, "ステージパレット"_sj),
    LIST(g_BlockSummonLabels, 3, "ブロックを召喚"_sj, "ブロックがなければ召喚、ブロックがあれば消す"_sj),
    LIST(g_AimTargetLabels, 3, "ターゲット"_sj, "自分"_sj),
    LIST(g_SummonSideLabels, 3, "パレットの設定に準ずる"_sj, "番号で指定"_sj),
    LIST(g_CharaBlockHitLabels, 4, "OFF", "ON (ブロックに当たると即死)"_sj),
    LIST(g_CharaShotHitLabels, 3, "OFF", "ON (ショットがすり抜ける)"_sj),
    LIST(g_CharaGridLabels, 10, "しない"_sj, "×100"_sj),
};

TEST(Vocabulary, EachLabelListHasItsValuesThenTheEmptyString) {
  for (const List& l : kVocabularyLists) {
    // Kind 0 of a condition is "no condition", named by the empty string.
    ExpectLabelList(l, l.entries == g_CondKindLabels ? 0 : -1);
  }
}

TEST(Vocabulary, LabelsAreShiftJisBytes) {
  const struct {
    const char* entry;
    const char* hex;
  } cases[] = {
      {g_FlowTriggerLabels[0], "8F ED 8E 9E"},
      {g_CondKindLabels[7], "8B 97 97 A3 8F F0 8C 8F"},
      {g_BackgroundShowLabels[2], "94 BD 93 5D 28 95 5C 8E A6 81 CC 94 F1 95 5C 8E A6 29"},
      {g_TargetKindLabels[6],
       "8E 71 83 4C 83 83 83 89 81 69 8F F0 8C 8F 95 74 82 AB 81 42 8C E3 82 C5 8F A2 8A AB 82 B5 "
       "82 BD 83 4C 83 83 83 89 97 44 90 E6 29"},
      {g_CharaGridLabels[9], "81 7E 31 30 30"},
      {g_CmdKindTable[1].pLabel, "83 45 83 47 83 43 83 67"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(c.entry), Bytes(c.hex)) << c.hex;
}

TEST(Vocabulary, CommandKindTables) {
  EXPECT_STREQ(g_CmdKindTable[0].pLabel, "");
  EXPECT_EQ(g_CmdKindTable[0].nParamCount, 0);
  EXPECT_STREQ(g_ItemCmdKindTable[0].pLabel, "");
  EXPECT_EQ(g_ItemCmdKindTable[0].nParamCount, 0);
  const struct {
    int32_t kind;
    const char* label;
    int32_t params;
  } actions[] = {
      {1, "ウエイト"_sj, 0},        {9, "向き変更"_sj, 1},        {10, "ジャンプ"_sj, 5},
      {16, "フローの操作"_sj, 4},   {17, "ステージクリア"_sj, 9}, {19, "メッセージ"_sj, 18},
      {21, "ターゲットの設定"_sj, 16}, {22, "ステータスの操作"_sj, 18}, {24, "消滅"_sj, 3},
      {29, "エフェクトの実行"_sj, 8}, {32, "ピクチャーの表示"_sj, 15}, {38, "アレンジ"_sj, 5},
      {39, "ループ"_sj, 2},
  };
  for (const auto& a : actions) {
    EXPECT_STREQ(g_CmdKindTable[a.kind].pLabel, a.label) << a.kind;
    EXPECT_EQ(g_CmdKindTable[a.kind].nParamCount, a.params) << a.kind;
    EXPECT_EQ(CmdParamCount(kCmdCategoryAction, a.kind), a.params) << a.kind;
  }
  EXPECT_STREQ(g_ItemCmdKindTable[1].pLabel, "フローの変更"_sj);
  EXPECT_EQ(g_ItemCmdKindTable[1].nParamCount, 2);
  for (int32_t k = kItemCmdFirstShared; k < kItemCmdKindCount; ++k) {
    EXPECT_STREQ(g_ItemCmdKindTable[k].pLabel, g_CmdKindTable[k + 15].pLabel) << k;
    EXPECT_EQ(g_ItemCmdKindTable[k].nParamCount, g_CmdKindTable[k + 15].nParamCount) << k;
    EXPECT_EQ(CmdParamCount(kCmdCategoryItem, k), g_CmdKindTable[k + 15].nParamCount) << k;
    EXPECT_EQ(ActionKindOf(kCmdCategoryItem, k), k + 15) << k;
  }
  EXPECT_EQ(ActionKindOf(kCmdCategoryItem, kItemCmdFirstShared - 1), -1);
  const struct {
    int32_t category, kind, count;
  } outside[] = {{0, 40, 0}, {0, -1, 0}, {1, 25, 0}, {2, 9, 0}, {1, 0, 0}, {0, 0, 0}};
  for (const auto& o : outside) EXPECT_EQ(CmdParamCount(o.category, o.kind), o.count);
  EXPECT_EQ(ActionKindOf(kCmdCategoryItem, kItemCmdFlowChange), -1);
  EXPECT_EQ(ActionKindOf(kCmdCategoryAction, kCmdFlowOp), kCmdFlowOp);
}

TEST(Vocabulary, StatusTables) {
  const struct {
    const STATUSDESC& row;
    const char* label;
    int32_t min, max, changeMin, changeMax, relToMax, seventh;
  } rows[] = {
      {g_CharaStatusTable[0], "キャラ変数"_sj, -999999, 999999, -999999, 999999, 0, 1},
      {g_CharaStatusTable[1], "HP", 0, 999999, -999999, 999999, 1, 1},
      {g_CharaStatusTable[2], "SP", 0, 999999, -999999, 999999, 1, 1},
      {g_CharaStatusTable[5], "キャラID"_sj, 0, 99, -99, 99, 0, 0},
      {g_CharaStatusTable[7], "マーク番号"_sj, 0, 119, -119, 119, 0, 0},
      {g_CharaStatusTable[10], "体当たりの衝撃"_sj, -20, 20, -20, 20, 0, 1},
      {g_CharaStatusTable[14], "倒したら獲得するスコア"_sj, -999999, 999999, -999999, 999999, 0, 1},
      {g_SystemStatusTable[0], "時間"_sj, 0, 999, -999, 999, 0, 1},
      {g_SystemStatusTable[1], "横スクロール速度"_sj, -480, 480, -480, 480, 0, 1},
      {g_SystemStatusTable[4], "残り人数"_sj, 0, 99, -99, 99, 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    EXPECT_STREQ(r.row.pLabel, r.label);
    EXPECT_EQ(r.row.nMin, r.min);
    EXPECT_EQ(r.row.nMax, r.max);
    EXPECT_EQ(r.row.nChangeMin, r.changeMin);
    EXPECT_EQ(r.row.nChangeMax, r.changeMax);
    EXPECT_EQ(r.row.bRelToMax, r.relToMax);
    EXPECT_EQ(r.row.nValue7, r.seventh);
  }
  EXPECT_EQ(std::size(g_CharaStatusTable), 15u);
  EXPECT_EQ(std::size(g_SystemStatusTable), 5u);
  for (const STATUSDESC& s : g_CharaStatusTable) EXPECT_EQ(s.nValue5, 0) << s.pLabel;
  for (const STATUSDESC& s : g_SystemStatusTable) EXPECT_EQ(s.nValue5, 0) << s.pLabel;
}

TEST(Vocabulary, FlagStatusTable) {
  const struct {
    const char* label;
    int32_t min, max, def;
    const char* const* values;
    int32_t valueCount;
  } rows[] = {
      {"消滅"_sj, 0, 0, 0, g_OnLabels, 1},
      {"透明"_sj, 0, 1, 0, g_OnOffLabels, 2},
      {"向き固定"_sj, 0, 1, 0, g_OnOffLabels2, 2},
      {"飛行"_sj, 0, 3, 0, g_CharaBlockHitLabels, 4},
      {"無敵"_sj, 0, 2, 0, g_CharaShotHitLabels, 3},
      {"巨大化"_sj, 1, 10, 1, g_CharaGridLabels, 10},
      {"オートスクロールとシンクロ"_sj, 0, 1, 0, g_OnOffLabels2, 2},
  };
  ASSERT_EQ(std::size(g_FlagStatusTable), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const FLAGSTATUSDESC& f = g_FlagStatusTable[i];
    SCOPED_TRACE(rows[i].label);
    EXPECT_STREQ(f.pLabel, rows[i].label);
    EXPECT_EQ(f.nMin, rows[i].min);
    EXPECT_EQ(f.nMax, rows[i].max);
    EXPECT_EQ(f.nDefault, rows[i].def);
    EXPECT_EQ(f.pValueLabels, rows[i].values);
    EXPECT_EQ(f.nValueLabelCount, rows[i].valueCount);
  }
  for (const FLAGSTATUSDESC& f : g_FlagStatusTable2) {
    EXPECT_STREQ(f.pLabel, "");
    EXPECT_EQ(f.nMax, 0);
    EXPECT_EQ(f.pValueLabels, nullptr);
  }
}

TEST(Vocabulary, ShotParameterDescriptions) {
  const struct {
    const SHOTPARAMDESC& desc;
    const char* caption;
    int32_t min, max, def;
  } rows[] = {
      {FormationParamDesc(0, 0), "間隔(hbl)"_sj, 0, 40, 0},
      {FormationParamDesc(0, 1), "", 0, 0, 0},
      {FormationParamDesc(2, 0), "角度"_sj, 0, 180, 30},
      {FormationParamDesc(3, 1), "列の数"_sj, 1, 50, 1},
      {FormationParamDesc(3, 2), "列の間隔(hbl)"_sj, 0, 40, 0},
      {FormationParamDesc(4, 0), "", 0, 0, 0},
      {FormationParamDesc(5, 0), "距離(hbl)"_sj, 0, 40, 6},
      {MoveTypeParamDesc(0, 0), "", 0, 0, 0},
      {MoveTypeParamDesc(2, 1), "対象勢力"_sj, 0, 7, 0},
      {MoveTypeParamDesc(4, 1), "誘導終了(hbl)"_sj, 0, 999, 999},
      {MoveTypeParamDesc(5, 2), "対象勢力"_sj, 0, 7, 0},
      {MoveTypeParamDesc(6, 2), "", 0, 0, 0},
      {MoveTypeParamDesc(8, 0), "波の最大(hbl)"_sj, 0, 100, 4},
      {MoveTypeParamDesc(8, 2), "開始角度"_sj, 0, 359, 0},
      {MoveTypeParamDesc(9, 0), "軌道変更(hbl)"_sj, 0, 40, 0},
      // Outside the tables: the empty description.
      {FormationParamDesc(6, 0), "", 0, 0, 0},
      {FormationParamDesc(-1, 0), "", 0, 0, 0},
      {MoveTypeParamDesc(10, 0), "", 0, 0, 0},
      {MoveTypeParamDesc(1, 3), "", 0, 0, 0},
  };
  for (const auto& r : rows) {
    EXPECT_STREQ(r.desc.pCaption, r.caption);
    EXPECT_EQ(r.desc.nMin, r.min) << r.caption;
    EXPECT_EQ(r.desc.nMax, r.max) << r.caption;
    EXPECT_EQ(r.desc.nDefault, r.def) << r.caption;
  }
}

}  // namespace
