#include "content/status_tables.h"

#include "content/chara_labels.h"
#include "content/cmd_labels.h"
#include "content/label_array.h"
#include "content/label_lists.h"

constexpr STATUSDESC g_CharaStatusTable[kCharaStatusCount] = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号", 0, 119, -119, 119, 0, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
    {"倒したら獲得するスコア", -999999, 999999, -999999, 999999, 0, 0, 1},
};

constexpr STATUSDESC g_SystemStatusTable[kSystemStatusCount] = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

#define FLAG_VALUES(labels) labels, LabelCount(labels)

constexpr FLAGSTATUSDESC g_FlagStatusTable[kFlagStatusCount] = {
    {"消滅", 0, 0, 0, FLAG_VALUES(g_OnLabels)},
    {"透明", 0, 1, 0, FLAG_VALUES(g_OnOffLabels)},
    {"向き固定", 0, 1, 0, FLAG_VALUES(g_OnOffLabels2)},
    {"飛行", 0, 3, 0, FLAG_VALUES(g_CharaBlockHitLabels)},
    {"無敵", 0, 2, 0, FLAG_VALUES(g_CharaShotHitLabels)},
    {"巨大化", 1, 10, 1, FLAG_VALUES(g_CharaGridLabels)},
    {"オートスクロールとシンクロ", 0, 1, 0, FLAG_VALUES(g_OnOffLabels2)},
};

#undef FLAG_VALUES

constexpr FLAGSTATUSDESC g_FlagStatusTable2[2] = {
    {"", 0, 0, 0, nullptr, 0},
    {"", 0, 0, 0, nullptr, 0},
};
