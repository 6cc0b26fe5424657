#include "content/cmd_labels.h"

#include "content/label_array.h"

constexpr const char* g_FlowOpLabels[] = {
    "開始", "終了", "一時停止", "再開", "削除", "永久停止", "",
};
constexpr const char* g_FlowOpTargetLabels[] = {
    "このフロー", "このフロー以外全て", "指定IDのフロー", "",
};
constexpr const char* g_FlowOpIdLabels[] = {
    "全て", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};
constexpr const char* g_FlowOwnerLabels[] = {
    "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "",
};
constexpr const char* g_ItemFlowOpLabels[] = {"追加", "変更", "削除", ""};
constexpr const char* g_ItemFlowIdLabels[] = {
    "全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",        "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};

constexpr const char* g_TurnLabels[] = {
    "左を向く",
    "右を向く",
    "ターゲット1がいる方を向く",
    "ターゲット1がいる方の逆を向く",
    "ターゲット2がいる方を向く",
    "ターゲット2がいる方の逆を向く",
    "ターゲット3がいる方を向く",
    "ターゲット3がいる方の逆を向く",
    "ターゲット4がいる方を向く",
    "ターゲット4がいる方の逆を向く",
    "最後にブロックが当たった方を向く",
    "最後にブロックが当たった方の逆を向く",
    "",
};

constexpr const char* g_StageClearLabels[] = {
    "次のステージへ", "番号で指定", "パスで指定", "ワールドクリア", "",
};
constexpr const char* g_ClearFacingLabels[] = {
    "左向き", "右向き", "ステージクリア時の向きと同じ", "",
};

constexpr const char* g_MessagePosLabels[] = {
    "画面中央に表示",   "自分の上に表示",   "自分の下に表示",
    "自分の中心に表示", "主人公の上に表示", "主人公の下に表示",
    "主人公の中心に表示", "画面座標で指定", "ステージ座標で指定",
    "",
};
constexpr const char* g_MessageTimeLabels[] = {
    "進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", "",
};

constexpr const char* g_TargetKindLabels[] = {
    "主人公",
    "自分",
    "最も近いキャラ",
    "キャラ（キャラIDで指定）",
    "親キャラ（自分を召喚したキャラ）",
    "子キャラ（最後に召喚したキャラ）",
    "子キャラ（条件付き。後で召喚したキャラ優先)",
    "ターゲット1",
    "ターゲット2",
    "ターゲット3",
    "ターゲット4",
    "",
};
constexpr const char* g_TargetRangeLabels[] = {
    "全範囲（画面内のキャラ優先）", "全範囲", "画面内", "",
};
constexpr const char* g_TargetMissLabels[] = {"ターゲット無し", "ターゲットを変更しない", ""};

constexpr const char* g_StatusOperandLabels[] = {"ステータス", "変数", ""};
constexpr const char* g_ValueSourceLabels[] = {"定数", "乱数", "ステータス", "変数", ""};
constexpr const char* g_StatusOwnerLabels[] = {
    "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム", "",
};
constexpr const char* g_StatusOwnerLabels2[] = {
    "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "",
};
constexpr const char* g_VariableKindLabels[] = {"コモン変数", "ステージ変数", ""};
constexpr const char* g_CalcModeLabels[] = {
    "通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", "",
};

constexpr const char* g_Status2OwnerLabels[] = {
    "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム", "",
};
constexpr const char* g_Status2OwnerLabels2[] = {
    "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "",
};

constexpr const char* g_VanishLabels[] = {
    "キャラ",
    "ショット",
    "子以下のキャラ",
    "子のショット",
    "子以下のキャラと子以下のショット",
    "子以下のキャラと孫以下のショット",
    "",
};
constexpr const char* g_VanishRangeLabels[] = {"画面内", "全範囲", ""};

constexpr const char* g_ItemSourceLabels[] = {"コモンパレット", "ステージパレット", ""};
constexpr const char* g_CommonPaletteLabels[] = {"コモンパレット", ""};
constexpr const char* g_CommonPaletteLabels2[] = {"コモンパレット", ""};

constexpr const char* g_PicturePosLabels[] = {
    "画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
    "画面座標で指定", "ステージ座標で指定", "",
};
constexpr const char* g_PictureTimeLabels[] = {
    "進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", "",
};

constexpr const char* g_PlayModeLabels[] = {"通常実行", "反転実行", "往復実行", ""};
constexpr const char* g_BackgroundShowLabels[] = {"表示", "非表示", "反転(表示⇔非表示)", ""};
constexpr const char* g_VariableScopeLabels[] = {"コモン変数", "ステージ変数", "キャラ変数", ""};
constexpr const char* g_OnLabels[] = {"ON", ""};

constexpr const char* g_CoordLabels[] = {
    "配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", "",
};
constexpr const char* g_CoordLabels2[] = {"相対座標", "絶対座標", "画面座標", ""};
constexpr const char* g_TargetSlotLabels[] = {
    "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "",
};
constexpr const char* g_RotationLabels[] = {
    "右回り",
    "左回り",
    "左向きなら右回り、右向きなら左回り",
    "左向きなら左回り、右向きなら右回り",
    "",
};
constexpr const char* g_TimeOrSpeedLabels[] = {"時間を指定", "速度を指定", ""};
constexpr const char* g_JumpHeightLabels[] = {
    "高さがキーで調節できない",
    "高さがキーで調節できる(主人公のみ有効)",
    "慣性移動速度に応じて高さを決定(主人公のみ有効)",
    "",
};

static_assert(IsLabelList(g_FlowOpLabels));
static_assert(IsLabelList(g_FlowOpTargetLabels));
static_assert(IsLabelList(g_FlowOpIdLabels));
static_assert(IsLabelList(g_FlowOwnerLabels));
static_assert(IsLabelList(g_ItemFlowOpLabels));
static_assert(IsLabelList(g_ItemFlowIdLabels));
static_assert(IsLabelList(g_TurnLabels));
static_assert(IsLabelList(g_StageClearLabels));
static_assert(IsLabelList(g_ClearFacingLabels));
static_assert(IsLabelList(g_MessagePosLabels));
static_assert(IsLabelList(g_MessageTimeLabels));
static_assert(IsLabelList(g_TargetKindLabels));
static_assert(IsLabelList(g_TargetRangeLabels));
static_assert(IsLabelList(g_TargetMissLabels));
static_assert(IsLabelList(g_StatusOperandLabels));
static_assert(IsLabelList(g_ValueSourceLabels));
static_assert(IsLabelList(g_StatusOwnerLabels));
static_assert(IsLabelList(g_StatusOwnerLabels2));
static_assert(IsLabelList(g_VariableKindLabels));
static_assert(IsLabelList(g_CalcModeLabels));
static_assert(IsLabelList(g_Status2OwnerLabels));
static_assert(IsLabelList(g_Status2OwnerLabels2));
static_assert(IsLabelList(g_VanishLabels));
static_assert(IsLabelList(g_VanishRangeLabels));
static_assert(IsLabelList(g_ItemSourceLabels));
static_assert(IsLabelList(g_CommonPaletteLabels));
static_assert(IsLabelList(g_CommonPaletteLabels2));
static_assert(IsLabelList(g_PicturePosLabels));
static_assert(IsLabelList(g_PictureTimeLabels));
static_assert(IsLabelList(g_PlayModeLabels));
static_assert(IsLabelList(g_BackgroundShowLabels));
static_assert(IsLabelList(g_VariableScopeLabels));
static_assert(IsLabelList(g_OnLabels));
static_assert(IsLabelList(g_CoordLabels));
static_assert(IsLabelList(g_CoordLabels2));
static_assert(IsLabelList(g_TargetSlotLabels));
static_assert(IsLabelList(g_RotationLabels));
static_assert(IsLabelList(g_TimeOrSpeedLabels));
static_assert(IsLabelList(g_JumpHeightLabels));
