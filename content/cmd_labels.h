#pragma once
// Words for the values of command parameters, by the kind that reads them.
// The player never shows them; they fix what a stored value means.
#include <cstdint>

// "フローの操作": p0 the operation, p1 which flows, p2 the flow ID ("全て",
// then "A" to "Z"), p3 whose flows.
extern const char* const g_FlowOpLabels[7];
extern const char* const g_FlowOpTargetLabels[4];
extern const char* const g_FlowOpIdLabels[28];
extern const char* const g_FlowOwnerLabels[6];
// "フローの変更" (item kind 1): p0 add, change, delete; p1 "全て削除", then
// "A" to "Z".
extern const char* const g_ItemFlowOpLabels[4];
extern const char* const g_ItemFlowIdLabels[28];
// "向き変更": p0.
extern const char* const g_TurnLabels[13];
// "ステージクリア": p0 the destination; p8 the facing in the next stage.
extern const char* const g_StageClearLabels[5];
extern const char* const g_ClearFacingLabels[4];
// "メッセージ": p0 the position; how long it shows.
extern const char* const g_MessagePosLabels[10];
extern const char* const g_MessageTimeLabels[4];
// "ターゲットの設定": the target taken, where it is looked for, and what
// happens when nothing is found.
extern const char* const g_TargetKindLabels[12];
extern const char* const g_TargetRangeLabels[4];
extern const char* const g_TargetMissLabels[3];
// "ステータスの操作": the left operand (p0), the right operand (p6), whose
// status (p3, p12; the second array without "システム"), the variable kind
// and the calculation.
extern const char* const g_StatusOperandLabels[3];
extern const char* const g_ValueSourceLabels[5];
extern const char* const g_StatusOwnerLabels[7];
extern const char* const g_StatusOwnerLabels2[6];
extern const char* const g_VariableKindLabels[3];
extern const char* const g_CalcModeLabels[4];
// "ステータスの操作2": p0 (the second array without "システム").
extern const char* const g_Status2OwnerLabels[7];
extern const char* const g_Status2OwnerLabels2[6];
// "消滅": what vanishes, and where.
extern const char* const g_VanishLabels[7];
extern const char* const g_VanishRangeLabels[3];
// "アイテムの取得": p0 the palette.  Two one-entry arrays name the common
// palette alone.
extern const char* const g_ItemSourceLabels[3];
extern const char* const g_CommonPaletteLabels[2];
extern const char* const g_CommonPaletteLabels2[2];
// "ピクチャーの表示": the position, and how long it shows.
extern const char* const g_PicturePosLabels[6];
extern const char* const g_PictureTimeLabels[4];
// How a character or screen effect runs: normal, reversed, there and back.
extern const char* const g_PlayModeLabels[4];
// "背景の変更": p1.
extern const char* const g_BackgroundShowLabels[4];
extern const char* const g_VariableScopeLabels[4];
extern const char* const g_OnLabels[2];
// Movement: the coordinate systems of the target point (movement kinds,
// "ワープ"), the target slots, the sense of a circle, time or speed, and
// the jump height of "ジャンプ".
extern const char* const g_CoordLabels[5];
extern const char* const g_CoordLabels2[4];
extern const char* const g_TargetSlotLabels[5];
extern const char* const g_RotationLabels[5];
extern const char* const g_TimeOrSpeedLabels[3];
extern const char* const g_JumpHeightLabels[4];
