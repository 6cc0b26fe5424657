#include "project/interface_texts.h"

#include <cstddef>

#include "platform/cp932_literal.h"

namespace {

// The tables take their lengths from the header; this check makes a missing
// initialiser an error instead of a silent null entry: reading through a
// null entry is not a constant expression.  (The pointers are not compared
// with null: under the sanitizers the compiler cannot tell while compiling
// that the arrays behind "..."_sj texts do not sit at address 0.)
template <size_t N>
consteval bool EveryTextSet(const char* const (&entries)[N]) {
  for (size_t i = 0; i < N; ++i) {
    const char first = entries[i][0];
    static_cast<void>(first);
  }
  return true;
}

}  // namespace

constexpr const char* g_DefaultSystemTexts[] = {
    "ワールド"_sj,                                      // 0
    "ステージ"_sj,                                      // 1
    "スコア"_sj,                                        // 2
    "ハイスコア"_sj,                                    // 3
    "トータルスコア"_sj,                                // 4
    "スコア"_sj,                                        // 5
    "残り時間"_sj,                                      // 6
    "クリア時間"_sj,                                    // 7
    "残りHP"_sj,                                        // 8
    "残りSP"_sj,                                        // 9
    "ステージに挑む"_sj,                                // 10
    "やっぱりやめる"_sj,                                // 11
    "セーブする"_sj,                                    // 12
    "やっぱりやめる"_sj,                                // 13
    "オートセーブＯＮ"_sj,                              // 14
    "オートセーブＯＦＦ"_sj,                            // 15
    "保存先が不明です！一度は「セーブ」して下さい！"_sj,  // 16
    "タイトルへ戻る"_sj,                                // 17
    "やっぱりやめる"_sj,                                // 18
    "しゅうりょう"_sj,                                  // 19
    "つづける"_sj,                                      // 20
    "リトライ"_sj,                                      // 21
    "マップへ戻る"_sj,                                  // 22
    "リトライ"_sj,                                      // 23
    "マップへ戻る"_sj,                                  // 24
    "Vキーでジャンルの切り替え"_sj,                     // 25
    "スペースキーでタイトルへ戻る"_sj,                  // 26
    "スペースキーで終了"_sj,                            // 27
    "F3キーでランキングへ登録"_sj,                      // 28
};

constexpr const char* g_DefaultTitleMenu[] = {
    "はじめから"_sj, "つづきから"_sj, "チャレンジ"_sj, "フリー"_sj, "リプレイ"_sj, "オプション"_sj, "しゅうりょう"_sj,
};

constexpr const char* g_DefaultMapMenu[] = {"セーブ"_sj, "オートセーブ"_sj, "もどる"_sj, "タイトルへ"_sj};

// Entry 0, the palette of 8-bit screens, has no label of its own.
constexpr const char* g_DefaultOptionMenu[] = {
    "", "BGM", "SE", "ランキング登録"_sj, "ランキング登録名"_sj, "もどる"_sj,
};

constexpr const char* g_DefaultRankingModeTexts[] = {
    "手動登録（登録名入力）"_sj,
    "手動登録（登録名固定）"_sj,
    "自動登録（登録名入力）"_sj,
    "自動登録（登録名固定）"_sj,
};

constexpr const char* g_DefaultStatusNames[] = {"スコア"_sj, "スコア"_sj, "HP", "SP", "人"_sj};

constexpr START_OPTION_DEFAULT g_DefaultStartOptions[] = {
    {"Direct3D", 0, 2, ""},        {"WindowMode", 0, 0, ""},   {"Bpp", 0, 0, ""},
    {"VSync", 0, 2, ""},           {"D3D_FontCache", 0, 0, ""}, {"DD_FontCache", 0, 1, ""},
    {"DD_VideoStretch", 0, 0, ""}, {"ShowFps", 0, 1, ""},       {"FreeStage", 1, 0, ""},
    {"English", 0, 0, ""},
};

static_assert(EveryTextSet(g_DefaultSystemTexts));
static_assert(EveryTextSet(g_DefaultTitleMenu));
static_assert(EveryTextSet(g_DefaultMapMenu));
static_assert(EveryTextSet(g_DefaultOptionMenu));
static_assert(EveryTextSet(g_DefaultRankingModeTexts));
static_assert(EveryTextSet(g_DefaultStatusNames));
