#include "content/chara_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_CharaBlockHitLabels[] = {
    "OFF", "ON (ブロックをすり抜ける)"_sj, "ON (ブロックに当たる)"_sj, "ON (ブロックに当たると即死)"_sj, "",
};
constexpr const char* g_CharaShotHitLabels[] = {
    "OFF", "ON (ショットが当たる)"_sj, "ON (ショットがすり抜ける)"_sj, "",
};
constexpr const char* g_CharaGridLabels[] = {
    "しない"_sj, "×4"_sj, "×9"_sj, "×16"_sj, "×25"_sj, "×36"_sj,
    "×49"_sj, "×64"_sj, "×81"_sj, "×100"_sj, "",
};

static_assert(IsLabelList(g_CharaBlockHitLabels));
static_assert(IsLabelList(g_CharaShotHitLabels));
static_assert(IsLabelList(g_CharaGridLabels));

constexpr const char* g_CharaOperationLabels[] = {"プレイヤー"_sj, "コンピューター"_sj, ""};
constexpr const char* g_CharaPlayerLabels[] = {"1", ""};
constexpr const char* g_CharaSwitchLabels[] = {"OFF", "ON", ""};
constexpr const char* g_CharaGridLabels2[] = {
    "×4"_sj, "×9"_sj, "×16"_sj, "×25"_sj, "×36"_sj, "×49"_sj, "×64"_sj, "×81"_sj, "×100"_sj, "",
};
constexpr const char* g_CharaAreaLabels[] = {
    "画面内全て"_sj, "キャラを中心とした円形"_sj, "キャラの前方に円形"_sj,
    "キャラを中心とした正方形"_sj, "キャラの前方に正方形"_sj, "",
};
constexpr const char* g_CharaHitBoxLabels[] = {
    "キャラ対キャラの当たり判定範囲（推奨）"_sj, "キャラ対ショットの当たり判定範囲"_sj,
    "ショット対キャラの当たり判定範囲"_sj, "32×32"_sj, "",
};
constexpr const char* g_CharaScreenLabels[] = {
    "画面内"_sj, "X座標のみ画面内"_sj, "Y座標のみ画面内"_sj, "全範囲"_sj, "",
};
// Rule 2's label reads "holds while the range and the group are false", but
// the player has always run it as rule 0: a character of rule 2 becomes
// active on screen or by its group, like one of rule 0.  Stages made for the
// player rely on that, so the label stays as the editor shows it.
constexpr const char* g_CharaAppearLabels[] = {
    "範囲かグループが真なら成立"_sj, "一度範囲かグループが真になると、以後無条件で成立"_sj,
    "範囲とグループが偽なら成立"_sj, "",
};

static_assert(IsLabelList(g_CharaOperationLabels));
static_assert(IsLabelList(g_CharaPlayerLabels));
static_assert(IsLabelList(g_CharaSwitchLabels));
static_assert(IsLabelList(g_CharaGridLabels2));
static_assert(IsLabelList(g_CharaAreaLabels));
static_assert(IsLabelList(g_CharaHitBoxLabels));
static_assert(IsLabelList(g_CharaScreenLabels));
static_assert(IsLabelList(g_CharaAppearLabels));
