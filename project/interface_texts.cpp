#include "project/interface_texts.h"

#include <cstddef>

namespace {

// The tables take their lengths from the header; this check makes a missing
// initialiser an error instead of a silent null entry.
template <size_t N>
consteval bool EveryEntrySet(const char* const (&entries)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (entries[i] == nullptr) return false;
  return true;
}

}  // namespace

constexpr const char* g_DefaultSystemTexts[] = {
    "ワールド",                                      // 0
    "ステージ",                                      // 1
    "スコア",                                        // 2
    "ハイスコア",                                    // 3
    "トータルスコア",                                // 4
    "スコア",                                        // 5
    "残り時間",                                      // 6
    "クリア時間",                                    // 7
    "残りHP",                                        // 8
    "残りSP",                                        // 9
    "ステージに挑む",                                // 10
    "やっぱりやめる",                                // 11
    "セーブする",                                    // 12
    "やっぱりやめる",                                // 13
    "オートセーブＯＮ",                              // 14
    "オートセーブＯＦＦ",                            // 15
    "保存先が不明です！一度は「セーブ」して下さい！",  // 16
    "タイトルへ戻る",                                // 17
    "やっぱりやめる",                                // 18
    "しゅうりょう",                                  // 19
    "つづける",                                      // 20
    "リトライ",                                      // 21
    "マップへ戻る",                                  // 22
    "リトライ",                                      // 23
    "マップへ戻る",                                  // 24
    "Vキーでジャンルの切り替え",                     // 25
    "スペースキーでタイトルへ戻る",                  // 26
    "スペースキーで終了",                            // 27
    "F3キーでランキングへ登録",                      // 28
};

constexpr const char* g_DefaultTitleMenu[] = {
    "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう",
};

constexpr const char* g_DefaultMapMenu[] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};

// Entry 0, the palette of 8-bit screens, has no label of its own.
constexpr const char* g_DefaultOptionMenu[] = {
    "", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる",
};

constexpr const char* g_DefaultRankingModeTexts[] = {
    "手動登録（登録名入力）",
    "手動登録（登録名固定）",
    "自動登録（登録名入力）",
    "自動登録（登録名固定）",
};

constexpr const char* g_DefaultStatusNames[] = {"スコア", "スコア", "HP", "SP", "人"};

constexpr START_OPTION_DEFAULT g_DefaultStartOptions[] = {
    {"Direct3D", 0, 2, ""},        {"WindowMode", 0, 0, ""},   {"Bpp", 0, 0, ""},
    {"VSync", 0, 2, ""},           {"D3D_FontCache", 0, 0, ""}, {"DD_FontCache", 0, 1, ""},
    {"DD_VideoStretch", 0, 0, ""}, {"ShowFps", 0, 1, ""},       {"FreeStage", 1, 0, ""},
    {"English", 0, 0, ""},
};

static_assert(EveryEntrySet(g_DefaultSystemTexts));
static_assert(EveryEntrySet(g_DefaultTitleMenu));
static_assert(EveryEntrySet(g_DefaultMapMenu));
static_assert(EveryEntrySet(g_DefaultOptionMenu));
static_assert(EveryEntrySet(g_DefaultRankingModeTexts));
static_assert(EveryEntrySet(g_DefaultStatusNames));
