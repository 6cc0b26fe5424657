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
