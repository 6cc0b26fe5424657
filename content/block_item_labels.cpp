#include "content/block_item_labels.h"

#include "content/label_array.h"

constexpr const char* g_BlockGraphicKindLabels[] = {
    "ブロック", "キャラ", "アイテム", "ショット", "専用bmp", "",
};
constexpr const char* g_BlockGraphicKindLabels2[] = {
    "ブロック", "キャラ", "アイテム", "ショット", "専用bmp", "",
};
constexpr const char* g_BlockCollisionLabels[] = {
    "当たらない", "当たる", "主人公が当たると即死", "",
};
constexpr const char* g_BlockPassGroupLabels[] = {
    "なし", "0", "1", "2", "3", "4", "5", "6", "7", "",
};
constexpr const char* g_BlockFootEffectLabels[] = {
    "なし",
    "ジャンプ X=高さ(hbl)",
    "ジャンプ禁止",
    "移動速度変更 X=％",
    "左移動 X=移動速度",
    "右移動 X=移動速度",
    "",
};
constexpr const char* g_InheritSourceLabels[] = {
    "継承しない", "コモンパレット", "ステージパレット", "",
};
constexpr const char* g_InheritSourceCommonLabels[] = {"継承しない", "コモンパレット", ""};
constexpr const char* g_InheritSourceStageLabels[] = {"継承しない", "ステージパレット", ""};
constexpr const char* g_InheritSourceNoneLabels[] = {"継承しない", ""};
constexpr const char* g_ItemRefLabels[] = {"なし", "コモンパレット", "ステージパレット", ""};
constexpr const char* g_ItemRefCommonLabels[] = {"なし", "コモンパレット", ""};
constexpr const char* g_PaletteKindLabels[] = {"ステージパレット", "コモンパレット", ""};
constexpr const char* g_BlockDisplayLabels[] = {
    "表示しない", "表示する", "エディターでのみ表示", "",
};
constexpr const char* g_ItemTakeLabels[] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};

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
