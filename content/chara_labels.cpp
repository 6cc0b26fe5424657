#include "content/chara_labels.h"

#include "content/label_array.h"

constexpr const char* g_CharaBlockHitLabels[] = {
    "OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)", "",
};
constexpr const char* g_CharaShotHitLabels[] = {
    "OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", "",
};
constexpr const char* g_CharaGridLabels[] = {
    "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", "",
};

static_assert(IsLabelList(g_CharaBlockHitLabels));
static_assert(IsLabelList(g_CharaShotHitLabels));
static_assert(IsLabelList(g_CharaGridLabels));

constexpr const char* g_CharaOperationLabels[] = {"プレイヤー", "コンピューター", ""};
constexpr const char* g_CharaPlayerLabels[] = {"1", ""};
constexpr const char* g_CharaSwitchLabels[] = {"OFF", "ON", ""};
constexpr const char* g_CharaGridLabels2[] = {
    "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", "",
};
constexpr const char* g_CharaAreaLabels[] = {
    "画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
    "キャラを中心とした正方形", "キャラの前方に正方形", "",
};
constexpr const char* g_CharaHitBoxLabels[] = {
    "キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
    "ショット対キャラの当たり判定範囲", "32×32", "",
};
constexpr const char* g_CharaScreenLabels[] = {
    "画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", "",
};
constexpr const char* g_CharaAppearLabels[] = {
    "範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
    "範囲とグループが偽なら成立", "",
};

static_assert(IsLabelList(g_CharaOperationLabels));
static_assert(IsLabelList(g_CharaPlayerLabels));
static_assert(IsLabelList(g_CharaSwitchLabels));
static_assert(IsLabelList(g_CharaGridLabels2));
static_assert(IsLabelList(g_CharaAreaLabels));
static_assert(IsLabelList(g_CharaHitBoxLabels));
static_assert(IsLabelList(g_CharaScreenLabels));
static_assert(IsLabelList(g_CharaAppearLabels));
