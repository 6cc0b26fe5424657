#include "content/cmd_kinds.h"

#include <cstddef>
#include <utility>

#include "platform/cp932_literal.h"

constexpr CMDKIND g_CmdKindTable[kCmdKindCount] = {
    {"", 0},
    {"ウエイト"_sj, 0},
    {"直線移動"_sj, 0},
    {"地上折り返し移動"_sj, 0},
    {"円移動"_sj, 0},
    {"突撃移動"_sj, 0},
    {"誘導移動"_sj, 0},
    {"画面外回避移動"_sj, 0},
    {"移動の無効化"_sj, 0},
    {"向き変更"_sj, 1},
    {"ジャンプ"_sj, 5},
    {"ショット"_sj, 0},
    {"ソード"_sj, 0},
    {"ブロック召喚"_sj, 0},
    {"キャラ召喚"_sj, 0},
    {"アイテム召喚"_sj, 0},
    {"フローの操作"_sj, 4},
    {"ステージクリア"_sj, 9},
    {"ゲームウエイト"_sj, 1},
    {"メッセージ"_sj, 18},
    {"ワープ"_sj, 0},
    {"ターゲットの設定"_sj, 16},
    {"ステータスの操作"_sj, 18},
    {"ステータスの操作2"_sj, 3},
    {"消滅"_sj, 3},
    {"アイテムの取得"_sj, 2},
    {"グラフィックの変更"_sj, 3},
    {"基本アニメセットの変更"_sj, 1},
    {"アニメの実行"_sj, 1},
    {"エフェクトの実行"_sj, 8},
    {"キャラエフェクトの実行"_sj, 3},
    {"画面エフェクトの実行"_sj, 3},
    {"ピクチャーの表示"_sj, 15},
    {"画面の色を変更"_sj, 8},
    {"背景の変更"_sj, 2},
    {"効果音の再生"_sj, 1},
    {"BGMの再生"_sj, 2},
    {"コードの実行"_sj, 0},
    {"アレンジ"_sj, 5},
    {"ループ"_sj, 2},
};

namespace {

// Item kind k from kItemCmdFirstShared on is action kind
// k + kItemCmdKindOffset: its row is the action's.
template <size_t... K>
constexpr std::array<CMDKIND, kItemCmdKindCount> MakeItemKindTable(std::index_sequence<K...>) {
  return {{
      {"", 0},
      {"フローの変更"_sj, 2},
      g_CmdKindTable[kItemCmdFirstShared + kItemCmdKindOffset + static_cast<int32_t>(K)]...,
  }};
}

}  // namespace

constexpr std::array<CMDKIND, kItemCmdKindCount> g_ItemCmdKindTable =
    MakeItemKindTable(std::make_index_sequence<kItemCmdKindCount - kItemCmdFirstShared>{});

int32_t CmdParamCount(int32_t category, int32_t kind) {
  if (kind < 0) return 0;
  if (category == kCmdCategoryAction && kind < kCmdKindCount) return g_CmdKindTable[kind].nParamCount;
  if (category == kCmdCategoryItem && kind < kItemCmdKindCount)
    return g_ItemCmdKindTable[kind].nParamCount;
  return 0;
}

int32_t ActionKindOf(int32_t category, int32_t kind) {
  if (category == kCmdCategoryAction) return kind;
  if (category == kCmdCategoryItem && kind >= kItemCmdFirstShared) return kind + kItemCmdKindOffset;
  return -1;
}

namespace {

ArrangeParamCounter g_ArrangeParamCounter = nullptr;

}  // namespace

void SetArrangeParamCounter(ArrangeParamCounter counter) { g_ArrangeParamCounter = counter; }

int32_t ArrangeParamCount(int32_t kind) {
  return g_ArrangeParamCounter != nullptr ? g_ArrangeParamCounter(kind) : 0;
}
