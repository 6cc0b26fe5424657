#include "content/move_shot_labels.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_MoveDirectionLabels[] = {
    "前"_sj, "後"_sj, "左"_sj, "右"_sj, "前Y"_sj, "後Y"_sj, "上"_sj,
    "下"_sj, "左上"_sj, "左下"_sj, "右上"_sj, "右下"_sj, "入力方向"_sj, "",
};
constexpr const char* g_MoveGivenLabels[] = {"方向で指定"_sj, "目標座標で指定"_sj, ""};
constexpr const char* g_WarpGivenLabels[] = {
    "方向と距離で指定"_sj,
    "ターゲット1からの方向と距離で指定"_sj,
    "ターゲット2からの方向と距離で指定"_sj,
    "ターゲット3からの方向と距離で指定"_sj,
    "ターゲット4からの方向と距離で指定"_sj,
    "目標座標で指定"_sj,
    "",
};
constexpr const char* g_MoveTimingLabels[] = {
    "時間と速度を指定"_sj, "時間と距離を指定"_sj, "速度と距離を指定"_sj, "",
};
constexpr const char* g_MoveDistanceUnitLabels[] = {"(hbl)で指定"_sj, "(dot)で指定"_sj, ""};

constexpr const char* g_ShotFormationLabels[] = {
    "直進A"_sj, "直進B"_sj, "拡散"_sj, "落雷"_sj, "爆発"_sj, "包囲"_sj, "",
};
constexpr const char* g_ShotMoveTypeLabels[] = {
    "直進"_sj,
    "主人公を狙う"_sj,
    "近いキャラを狙う"_sj,
    "ターゲットを狙う"_sj,
    "主人公へ誘導"_sj,
    "近いキャラへ誘導（対象死亡時、誘導を無効化）"_sj,
    "ターゲットへ誘導"_sj,
    "近いキャラへ誘導（対象死亡時、対象を変更）"_sj,
    "ウェーブ"_sj,
    "落下"_sj,
    "",
};
constexpr const char* g_SummonSourceLabels[] = {"コモンパレット"_sj, "ステージパレット"_sj, ""};
constexpr const char* g_BlockSummonLabels[] = {
    "ブロックを召喚"_sj, "ブロックを消す"_sj, "ブロックがなければ召喚、ブロックがあれば消す"_sj, "",
};
constexpr const char* g_AimTargetLabels[] = {"ターゲット"_sj, "主人公"_sj, "自分"_sj, ""};
constexpr const char* g_SummonSideLabels[] = {
    "パレットの設定に準ずる"_sj, "使用者と同じ"_sj, "番号で指定"_sj, "",
};

static_assert(IsLabelList(g_MoveDirectionLabels));
static_assert(IsLabelList(g_MoveGivenLabels));
static_assert(IsLabelList(g_WarpGivenLabels));
static_assert(IsLabelList(g_MoveTimingLabels));
static_assert(IsLabelList(g_MoveDistanceUnitLabels));
static_assert(IsLabelList(g_ShotFormationLabels));
static_assert(IsLabelList(g_ShotMoveTypeLabels));
static_assert(IsLabelList(g_SummonSourceLabels));
static_assert(IsLabelList(g_BlockSummonLabels));
static_assert(IsLabelList(g_AimTargetLabels));
static_assert(IsLabelList(g_SummonSideLabels));
