#include "project/effect_labels.h"

#include "platform/cp932_literal.h"

namespace {

using L = cParamLabel;

constexpr const char* kRunTime = "実行時間(1/10s)"_sj;
constexpr const char* kBlinkGap = "点滅間隔(1/60s)"_sj;

// Notes shared by several kinds.
constexpr const char* kNoteNone = "Direct3D有効時：\nDirect3D無効時："_sj;
constexpr const char* kNoteRatherSlow = "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い"_sj;
constexpr const char* kNoteFast = "Direct3D有効時：速い\nDirect3D無効時：速い"_sj;

}  // namespace

const char* const CharaEffectKindNames[kCharaEffectKindCount + 1] = {
    "破裂"_sj,
    "分割（横）"_sj,
    "分割（縦）"_sj,
    "波（横）"_sj,
    "波（縦）"_sj,
    "点滅"_sj,
    "回転A"_sj,
    "回転B"_sj,
    "回転（奥）"_sj,
    "円"_sj,
    "拡大"_sj,
    "レンズ"_sj,
    "色変化"_sj,
    "半透明"_sj,
    "モザイク"_sj,
    "ぼかし"_sj,
    "",
};

const char* const ScrEffectKindNames[kScrEffectKindCount + 1] = {
    "移動"_sj,       "振動（横）"_sj,
    "振動（縦）"_sj, "分割（横）"_sj,
    "分割（縦）"_sj, "波（横）"_sj,
    "波（縦）"_sj,   "点滅"_sj,
    "回転"_sj,       "円"_sj,
    "拡大"_sj,       "レンズ"_sj,
    "モザイク"_sj,   "",
};

const char* const CharaEffectKindNotes[kCharaEffectKindCount + 1] = {
    kNoteNone,
    kNoteNone,
    kNoteNone,
    kNoteRatherSlow,
    kNoteRatherSlow,
    kNoteFast,
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視"_sj,
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視"_sj,
    kNoteNone,
    kNoteRatherSlow,
    kNoteNone,
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅い"_sj,
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い"_sj,
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ"_sj,
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上だと遅い"_sj,
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い"_sj,
    "",
};

const char* const ScrEffectKindNotes[kScrEffectKindCount + 1] = {
    kNoteNone,
    kNoteNone,
    kNoteNone,
    kNoteNone,
    kNoteNone,
    kNoteRatherSlow,
    kNoteRatherSlow,
    kNoteFast,
    "Direct3D有効時：\nDirect3D無効時：遅い"_sj,
    kNoteRatherSlow,
    "Direct3D有効時：\nDirect3D無効時：やや遅い"_sj,
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ"_sj,
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ"_sj,
    "",
};

const cParamLabel CharaEffectParamLabels[kCharaEffectKindCount + 1][kEffectParamCount] = {
    {},
    // 1 burst
    {L(kRunTime, 1, 9999, 5), L("開始位置(dot)"_sj, 0, 999, 0), L("終了位置(dot)"_sj, 0, 999, 32)},
    // 2, 3 split across and down
    {L(kRunTime, 1, 9999, 5), L("開始位置(dot)"_sj, 0, 999, 0), L("終了位置(dot)"_sj, 0, 999, 32),
     L("分割数"_sj, 2, 16, 4)},
    {L(kRunTime, 1, 9999, 5), L("開始位置(dot)"_sj, 0, 999, 0), L("終了位置(dot)"_sj, 0, 999, 32),
     L("分割数"_sj, 2, 16, 4)},
    // 4, 5 waves across and down
    {L(kRunTime, 1, 9999, 5), L("開始幅(dot)"_sj, 0, 999, 0), L("終了幅(dot)"_sj, 0, 999, 32),
     L("波の数"_sj, 2, 16, 2), L("波の粗さ(dot)"_sj, 1, 4, 2)},
    {L(kRunTime, 1, 9999, 5), L("開始幅(dot)"_sj, 0, 999, 0), L("終了幅(dot)"_sj, 0, 999, 32),
     L("波の数"_sj, 2, 16, 2), L("波の粗さ(dot)"_sj, 1, 4, 2)},
    // 6 blinking
    {L(kRunTime, 1, 9999, 10), L(kBlinkGap, 1, 9999, 2)},
    // 7, 8 turning in the plane
    {L(kRunTime, 1, 9999, 10), L("開始角度"_sj, 0, 9999, 0), L("終了角度"_sj, 0, 9999, 1440)},
    {L(kRunTime, 1, 9999, 10), L("開始角度"_sj, 0, 9999, 0), L("終了角度"_sj, 0, 9999, 1440)},
    // 9 turning in depth
    {L(kRunTime, 1, 9999, 10), L("開始位置(dot)"_sj, 0, 9999, 0),
     L("終了位置(dot)"_sj, 0, 9999, 256)},
    // 10 circle
    {L(kRunTime, 1, 9999, 5), L("開始半径(dot)"_sj, 0, 32, 32), L("終了半径(dot)"_sj, 0, 32, 0),
     L("円の粗さ(dot)"_sj, 1, 4, 2)},
    // 11 enlarging
    {L(kRunTime, 1, 9999, 10), L("開始幅(dot)"_sj, 0, 320, 32), L("終了幅(dot)"_sj, 0, 320, 64)},
    // 12 lens
    {L(kRunTime, 1, 9999, 10), L("開始距離"_sj, 0, 100, 100), L("終了距離"_sj, 0, 100, 5),
     L("ズレX(dot)"_sj, -16, 16, 0), L("ズレY(dot)"_sj, -16, 16, 0)},
    // 13 colour change
    {L(kRunTime, 1, 9999, 10), L("開始合成度"_sj, 1, 4, 1), L("終了合成度"_sj, 1, 4, 1),
     L("色"_sj, 16, 207, 16)},
    // 14 translucent
    {L(kRunTime, 1, 9999, 10), L(kBlinkGap, 1, 9999, 9999)},
    // 15 mosaic
    {L(kRunTime, 1, 9999, 10), L("開始強度"_sj, 1, 16, 1), L("終了強度"_sj, 1, 16, 8)},
    // 16 blur
    {L(kRunTime, 1, 9999, 10), L("開始強度"_sj, 1, 4, 1), L("終了強度"_sj, 1, 4, 4)},
};

const cParamLabel ScrEffectParamLabels[kScrEffectKindCount + 1][kEffectParamCount] = {
    {},
    // 1 moving
    {L(kRunTime, 1, 9999, 10), L("開始座標X(dot)"_sj, -640, 640, 0),
     L("開始座標Y(dot)"_sj, -480, 480, 0), L("終了座標X(dot)"_sj, -640, 640, 640),
     L("終了座標Y(dot)"_sj, -480, 480, 0)},
    // 2, 3 shaking across and down
    {L(kRunTime, 1, 9999, 10), L("振動幅(dot)"_sj, 1, 640, 4), L("振動回数"_sj, 1, 9999, 4)},
    {L(kRunTime, 1, 9999, 10), L("振動幅(dot)"_sj, 1, 480, 4), L("振動回数"_sj, 1, 9999, 4)},
    // 4, 5 split across and down
    {L(kRunTime, 1, 9999, 10), L("開始位置(dot)"_sj, 0, 640, 0), L("終了位置(dot)"_sj, 0, 640, 640),
     L("分割数"_sj, 2, 240, 15)},
    {L(kRunTime, 1, 9999, 10), L("開始位置(dot)"_sj, 0, 480, 0), L("終了位置(dot)"_sj, 0, 480, 480),
     L("分割数"_sj, 2, 320, 20)},
    // 6, 7 waves across and down
    {L(kRunTime, 1, 9999, 10), L("開始幅(dot)"_sj, 0, 640, 0), L("終了幅(dot)"_sj, 0, 640, 640),
     L("波の数"_sj, 2, 240, 4), L("波の粗さ(dot)"_sj, 1, 48, 8)},
    {L(kRunTime, 1, 9999, 10), L("開始幅(dot)"_sj, 0, 480, 0), L("終了幅(dot)"_sj, 0, 480, 480),
     L("波の数"_sj, 2, 320, 4), L("波の粗さ(dot)"_sj, 1, 64, 10)},
    // 8 blinking
    {L(kRunTime, 1, 9999, 10), L(kBlinkGap, 1, 9999, 10)},
    // 9 turning
    {L(kRunTime, 1, 9999, 10), L("開始角度"_sj, 0, 9999, 0), L("終了角度"_sj, 0, 9999, 1440)},
    // 10 circle
    {L(kRunTime, 1, 9999, 10), L("開始半径(dot)"_sj, 0, 640, 640), L("終了半径(dot)"_sj, 0, 640, 0),
     L("円の粗さ(dot)"_sj, 1, 48, 8)},
    // 11 enlarging
    {L(kRunTime, 1, 9999, 10), L("開始幅(dot)"_sj, 0, 6400, 640),
     L("終了幅(dot)"_sj, 0, 6400, 1280)},
    // 12 lens
    {L(kRunTime, 1, 9999, 10), L("開始距離"_sj, 0, 1500, 1500), L("終了距離"_sj, 0, 1500, 5),
     L("ズレX(dot)"_sj, -320, 320, 0), L("ズレY(dot)"_sj, -240, 240, 0)},
    // 13 mosaic
    {L(kRunTime, 1, 9999, 10), L("開始強度"_sj, 1, 240, 1), L("終了強度"_sj, 1, 240, 60)},
};
