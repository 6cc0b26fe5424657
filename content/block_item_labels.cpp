#include "content/block_item_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_BlockGraphicKindLabels[] = {
    "ブロック"_sj, "キャラ"_sj, "アイテム"_sj, "ショット"_sj, "専用bmp"_sj, "",
};
constexpr const char* g_BlockGraphicKindLabels2[] = {
    "ブロック"_sj, "キャラ"_sj, "アイテム"_sj, "ショット"_sj, "専用bmp"_sj, "",
};
constexpr const char* g_BlockCollisionLabels[] = {
    "当たらない"_sj, "当たる"_sj, "主人公が当たると即死"_sj, "",
};
constexpr const char* g_BlockPassGroupLabels[] = {
    "なし"_sj, "0", "1", "2", "3", "4", "5", "6", "7", "",
};
constexpr const char* g_BlockFootEffectLabels[] = {
    "なし"_sj,
    "ジャンプ X=高さ(hbl)"_sj,
    "ジャンプ禁止"_sj,
    "移動速度変更 X=％"_sj,
    "左移動 X=移動速度"_sj,
    "右移動 X=移動速度"_sj,
    "",
};
constexpr const char* g_InheritSourceLabels[] = {
    "継承しない"_sj, "コモンパレット"_sj, "ステージパレット"_sj, "",
};
constexpr const char* g_InheritSourceCommonLabels[] = {"継承しない"_sj, "コモンパレット"_sj, ""};
constexpr const char* g_InheritSourceStageLabels[] = {"継承しない"_sj, "ステージパレット"_sj, ""};
constexpr const char* g_InheritSourceNoneLabels[] = {"継承しない"_sj, ""};
constexpr const char* g_ItemRefLabels[] = {"なし"_sj, "コモンパレット"_sj, "ステージパレット"_sj, ""};
constexpr const char* g_ItemRefCommonLabels[] = {"なし"_sj, "コモンパレット"_sj, ""};
constexpr const char* g_PaletteKindLabels[] = {"ステージパレット"_sj, "コモンパレット"_sj, ""};
constexpr const char* g_BlockDisplayLabels[] = {
    "表示しない"_sj, "表示する"_sj, "エディターでのみ表示"_sj, "",
};
constexpr const char* g_ItemTakeLabels[] = {"1回だけ取れる"_sj, "何回でも取れる"_sj, "取れない"_sj, ""};

static_assert(IsLabelList(g_BlockGraphicKindLabels));
static_assert(IsLabelList(g_BlockGraphicKindLabels2));
static_assert(IsLabelList(g_BlockCollisionLabels));
static_assert(IsLabelList(g_BlockPassGroupLabels));
static_assert(IsLabelList(g_BlockFootEffectLabels));
static_assert(IsLabelList(g_InheritSourceLabels));
static_assert(IsLabelList(g_InheritSourceCommonLabels));
static_assert(IsLabelList(g_InheritSourceStageLabels));
static_assert(IsLabelList(g_InheritSourceNoneLabels));
static_assert(IsLabelList(g_ItemRefLabels));
static_assert(IsLabelList(g_ItemRefCommonLabels));
static_assert(IsLabelList(g_PaletteKindLabels));
static_assert(IsLabelList(g_BlockDisplayLabels));
static_assert(IsLabelList(g_ItemTakeLabels));
