#include "content/status_tables.h"

#include "content/chara_labels.h"
#include "content/cmd_labels.h"
#include "content/label_array.h"
#include "content/label_lists.h"
#include "platform/cp932_literal.h"

constexpr STATUSDESC g_CharaStatusTable[kCharaStatusCount] = {
    {"キャラ変数"_sj, -999999, 999999, -999999, 999999, 0, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"最大HP"_sj, 0, 999999, -999999, 999999, 0, 0, 1},
    {"最大SP"_sj, 0, 999999, -999999, 999999, 0, 0, 1},
    {"キャラID"_sj, 0, 99, -99, 99, 0, 0, 0},
    {"Z座標"_sj, 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号"_sj, 0, 119, -119, 119, 0, 0, 0},
    {"視界範囲(hbl)"_sj, 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力"_sj, -999999, 999999, -999999, 999999, 0, 0, 1},
    {"体当たりの衝撃"_sj, -20, 20, -20, 20, 0, 0, 1},
    {"防御力"_sj, 0, 999999, -999999, 999999, 0, 0, 1},
    {"衝撃耐性"_sj, 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ"_sj, 0, 200, -200, 200, 0, 0, 1},
    {"倒したら獲得するスコア"_sj, -999999, 999999, -999999, 999999, 0, 0, 1},
};

constexpr STATUSDESC g_SystemStatusTable[kSystemStatusCount] = {
    {"時間"_sj, 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度"_sj, -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度"_sj, -480, 480, -480, 480, 0, 0, 1},
    {"スコア"_sj, 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数"_sj, 0, 99, -99, 99, 0, 0, 1},
};

#define FLAG_VALUES(labels) labels, LabelCount(labels)

constexpr FLAGSTATUSDESC g_FlagStatusTable[kFlagStatusCount] = {
    {"消滅"_sj, 0, 0, 0, FLAG_VALUES(g_OnLabels)},
    {"透明"_sj, 0, 1, 0, FLAG_VALUES(g_OnOffLabels)},
    {"向き固定"_sj, 0, 1, 0, FLAG_VALUES(g_OnOffLabels2)},
    {"飛行"_sj, 0, 3, 0, FLAG_VALUES(g_CharaBlockHitLabels)},
    {"無敵"_sj, 0, 2, 0, FLAG_VALUES(g_CharaShotHitLabels)},
    {"巨大化"_sj, 1, 10, 1, FLAG_VALUES(g_CharaGridLabels)},
    {"オートスクロールとシンクロ"_sj, 0, 1, 0, FLAG_VALUES(g_OnOffLabels2)},
};

#undef FLAG_VALUES

constexpr FLAGSTATUSDESC g_FlagStatusTable2[2] = {
    {"", 0, 0, 0, nullptr, 0},
    {"", 0, 0, 0, nullptr, 0},
};
