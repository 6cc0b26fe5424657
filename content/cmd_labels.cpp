#include "content/cmd_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_FlowOpLabels[] = {
    "開始"_sj, "終了"_sj, "一時停止"_sj, "再開"_sj, "削除"_sj, "永久停止"_sj, "",
};
constexpr const char* g_FlowOpTargetLabels[] = {
    "このフロー"_sj, "このフロー以外全て"_sj, "指定IDのフロー"_sj, "",
};
constexpr const char* g_FlowOpIdLabels[] = {
    "全て"_sj, "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};
constexpr const char* g_FlowOwnerLabels[] = {
    "自分"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "",
};
constexpr const char* g_ItemFlowOpLabels[] = {"追加"_sj, "変更"_sj, "削除"_sj, ""};
constexpr const char* g_ItemFlowIdLabels[] = {
    "全て削除"_sj, "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",        "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
};

constexpr const char* g_TurnLabels[] = {
    "左を向く"_sj,
    "右を向く"_sj,
    "ターゲット1がいる方を向く"_sj,
    "ターゲット1がいる方の逆を向く"_sj,
    "ターゲット2がいる方を向く"_sj,
    "ターゲット2がいる方の逆を向く"_sj,
    "ターゲット3がいる方を向く"_sj,
    "ターゲット3がいる方の逆を向く"_sj,
    "ターゲット4がいる方を向く"_sj,
    "ターゲット4がいる方の逆を向く"_sj,
    "最後にブロックが当たった方を向く"_sj,
    "最後にブロックが当たった方の逆を向く"_sj,
    "",
};

constexpr const char* g_StageClearLabels[] = {
    "次のステージへ"_sj, "番号で指定"_sj, "パスで指定"_sj, "ワールドクリア"_sj, "",
};
constexpr const char* g_ClearFacingLabels[] = {
    "左向き"_sj, "右向き"_sj, "ステージクリア時の向きと同じ"_sj, "",
};

constexpr const char* g_MessagePosLabels[] = {
    "画面中央に表示"_sj,   "自分の上に表示"_sj,   "自分の下に表示"_sj,
    "自分の中心に表示"_sj, "主人公の上に表示"_sj, "主人公の下に表示"_sj,
    "主人公の中心に表示"_sj, "画面座標で指定"_sj, "ステージ座標で指定"_sj,
    "",
};
constexpr const char* g_MessageTimeLabels[] = {
    "進行キーが押されるまで表示"_sj, "ステージ終了まで表示"_sj, "時間で指定"_sj, "",
};

constexpr const char* g_TargetKindLabels[] = {
    "主人公"_sj,
    "自分"_sj,
    "最も近いキャラ"_sj,
    "キャラ（キャラIDで指定）"_sj,
    "親キャラ（自分を召喚したキャラ）"_sj,
    "子キャラ（最後に召喚したキャラ）"_sj,
    "子キャラ（条件付き。後で召喚したキャラ優先)"_sj,
    "ターゲット1"_sj,
    "ターゲット2"_sj,
    "ターゲット3"_sj,
    "ターゲット4"_sj,
    "",
};
constexpr const char* g_TargetRangeLabels[] = {
    "全範囲（画面内のキャラ優先）"_sj, "全範囲"_sj, "画面内"_sj, "",
};
constexpr const char* g_TargetMissLabels[] = {"ターゲット無し"_sj, "ターゲットを変更しない"_sj, ""};

constexpr const char* g_StatusOperandLabels[] = {"ステータス"_sj, "変数"_sj, ""};
constexpr const char* g_ValueSourceLabels[] = {"定数"_sj, "乱数"_sj, "ステータス"_sj, "変数"_sj, ""};
constexpr const char* g_StatusOwnerLabels[] = {
    "自分"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "システム"_sj, "",
};
constexpr const char* g_StatusOwnerLabels2[] = {
    "自分"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "",
};
constexpr const char* g_VariableKindLabels[] = {"コモン変数"_sj, "ステージ変数"_sj, ""};
constexpr const char* g_CalcModeLabels[] = {
    "通常の計算"_sj, "最大値に対する％で指定"_sj, "現在値に対する％で指定"_sj, "",
};

constexpr const char* g_Status2OwnerLabels[] = {
    "主人公"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "システム"_sj, "",
};
constexpr const char* g_Status2OwnerLabels2[] = {
    "主人公"_sj, "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "",
};

constexpr const char* g_VanishLabels[] = {
    "キャラ"_sj,
    "ショット"_sj,
    "子以下のキャラ"_sj,
    "子のショット"_sj,
    "子以下のキャラと子以下のショット"_sj,
    "子以下のキャラと孫以下のショット"_sj,
    "",
};
constexpr const char* g_VanishRangeLabels[] = {"画面内"_sj, "全範囲"_sj, ""};

constexpr const char* g_ItemSourceLabels[] = {"コモンパレット"_sj, "ステージパレット"_sj, ""};
constexpr const char* g_CommonPaletteLabels[] = {"コモンパレット"_sj, ""};
constexpr const char* g_CommonPaletteLabels2[] = {"コモンパレット"_sj, ""};

constexpr const char* g_PicturePosLabels[] = {
    "画面中央に表示"_sj, "キャラの中心に表示"_sj, "主人公の中心に表示"_sj,
    "画面座標で指定"_sj, "ステージ座標で指定"_sj, "",
};
constexpr const char* g_PictureTimeLabels[] = {
    "進行キーが押されるまで表示"_sj, "ステージ終了まで表示"_sj, "時間で指定"_sj, "",
};

constexpr const char* g_PlayModeLabels[] = {"通常実行"_sj, "反転実行"_sj, "往復実行"_sj, ""};
constexpr const char* g_BackgroundShowLabels[] = {"表示"_sj, "非表示"_sj, "反転(表示⇔非表示)"_sj, ""};
constexpr const char* g_VariableScopeLabels[] = {"コモン変数"_sj, "ステージ変数"_sj, "キャラ変数"_sj, ""};
constexpr const char* g_OnLabels[] = {"ON", ""};

constexpr const char* g_CoordLabels[] = {
    "配置位置からの相対座標"_sj, "相対座標"_sj, "絶対座標"_sj, "画面座標"_sj, "",
};
constexpr const char* g_CoordLabels2[] = {"相対座標"_sj, "絶対座標"_sj, "画面座標"_sj, ""};
constexpr const char* g_TargetSlotLabels[] = {
    "ターゲット1"_sj, "ターゲット2"_sj, "ターゲット3"_sj, "ターゲット4"_sj, "",
};
constexpr const char* g_RotationLabels[] = {
    "右回り"_sj,
    "左回り"_sj,
    "左向きなら右回り、右向きなら左回り"_sj,
    "左向きなら左回り、右向きなら右回り"_sj,
    "",
};
constexpr const char* g_TimeOrSpeedLabels[] = {"時間を指定"_sj, "速度を指定"_sj, ""};
constexpr const char* g_JumpHeightLabels[] = {
    "高さがキーで調節できない"_sj,
    "高さがキーで調節できる(主人公のみ有効)"_sj,
    "慣性移動速度に応じて高さを決定(主人公のみ有効)"_sj,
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
