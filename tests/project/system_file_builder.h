#pragma once
// Lays out System.dat as a file of a given version holds it, field by field
// and list by list, from the layout tables of the project settings: the
// fixtures of older layouts, damaged files and the default image.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932_literal.h"
#include "tests/support/byte_writer.h"

// One field of the base block: its number in a file of today's layout, the
// version from which it is stored, and its width.
struct SystemFieldLayout {
  int32_t number;
  int32_t from;
  int32_t width;
};

// Fields 1 to 61 in file order.  Fields 26 to 28 are the three bytes of the
// transparent colour.
inline const std::vector<SystemFieldLayout>& SystemFieldLayouts() {
  static const std::vector<SystemFieldLayout> fields = [] {
    const int32_t from[62] = {
        0,   185, 0,   0,   0,   205, 170, 113, 184, 157,  // 0 (unused) to 9
        0,   191, 191, 0,   0,   167, 167, 188, 224, 167,  // 10 to 19
        167, 188, 224, 188, 192, 187, 187, 187, 187, 214,  // 20 to 29
        261, 272, 287, 515, 289, 757, 525, 555, 637, 669,  // 30 to 39
        677, 695, 696, 697, 721, 728, 733, 744, 749, 752,  // 40 to 49
        763, 763, 768, 773, 781, 782, 783, 793, 805, 808,  // 50 to 59
        670, 670,                                          // 60, 61
    };
    std::vector<SystemFieldLayout> out;
    for (int32_t k = 1; k <= 61; ++k) out.push_back({k, from[k], k >= 26 && k <= 28 ? 1 : 4});
    return out;
  }();
  return fields;
}

// The base-block fields a file of `version` holds, with the discarded value
// of versions 221 to 259 after field 29.
inline int32_t SystemFieldCount(int32_t version) {
  int32_t n = 0;
  for (const SystemFieldLayout& f : SystemFieldLayouts())
    if (version >= f.from) ++n;
  return n + (version >= 221 && version <= 259 ? 1 : 0);
}

struct StatusItemBytes {
  int32_t show, icon, digits, showValue, threshold, percent;
  std::string name;
};

struct StartOptionBytes {
  int32_t kind;
  std::string name;
  int32_t value;
  std::string text;
};

using MenuBytes = std::vector<std::pair<uint32_t, std::string>>;

struct SystemFileBuilder {
  int32_t version = 809;
  std::map<int32_t, int32_t> fields;  // by field number; absent ones are 0
  int32_t discarded = 0x55555555;
  std::string title;
  std::vector<uint8_t> carryOver, carryReset;
  std::vector<StatusItemBytes> statusItems;
  std::vector<int32_t> startLives, infiniteLives;
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> rankings;
  std::vector<std::string> texts, sounds;
  std::vector<int32_t> sceneBgm;
  std::vector<uint8_t> sceneBgmLoop;
  MenuBytes titleMenu, mapMenu, optionMenu;
  std::vector<std::string> rankingModeTexts;
  std::vector<StartOptionBytes> startOptions;
  // A count written in place of a list's own (lists numbered 1 to 15).
  std::map<int32_t, int32_t> countOverride;

  std::string Build() const {
    ByteWriter w;
    w.i32(version).i32(SystemFieldCount(version));
    for (const SystemFieldLayout& f : SystemFieldLayouts()) {
      if (version < f.from) continue;
      const auto it = fields.find(f.number);
      const int32_t value = it == fields.end() ? 0 : it->second;
      if (f.width == 1)
        w.u8(static_cast<uint8_t>(value));
      else
        w.i32(value);
      if (f.number == 29 && version >= 221 && version <= 259) w.i32(discarded);
    }
    w.i32(1).str(title);
    Count(w, 1, carryOver.size());
    for (uint8_t b : carryOver) w.u8(b);
    if (version >= 501) {
      Count(w, 2, carryReset.size());
      for (uint8_t b : carryReset) w.u8(b);
    }
    Count(w, 3, statusItems.size());
    for (const StatusItemBytes& s : statusItems) {
      const int32_t n = version >= 587 ? 6 : version >= 204 ? 4 : 3;
      w.i32(n).i32(s.show).i32(s.icon).i32(s.digits);
      if (version >= 204) w.i32(s.showValue);
      if (version >= 587) w.i32(s.threshold).i32(s.percent);
      w.i32(1).str(s.name);
    }
    Ints(w, 4, startLives);
    if (version >= 191) Ints(w, 5, infiniteLives);
    if (version >= 186) {
      Count(w, 6, rankings.size());
      for (const auto& [use, items] : rankings) {
        w.i32(1).i32(use).i32(0).i32(static_cast<int32_t>(items.size()));
        for (uint8_t b : items) w.u8(b);
      }
    }
    Strings(w, 7, texts);
    Strings(w, 8, sounds);
    Ints(w, 9, sceneBgm);
    if (version >= 202) {
      Count(w, 10, sceneBgmLoop.size());
      for (uint8_t b : sceneBgmLoop) w.u8(b);
    }
    Menu(w, 11, titleMenu);
    Menu(w, 12, mapMenu);
    Menu(w, 13, optionMenu);
    if (version >= 674) Strings(w, 14, rankingModeTexts);
    Count(w, 15, startOptions.size());
    for (const StartOptionBytes& o : startOptions)
      w.i32(2).i32(o.kind).i32(o.value).i32(2).str(o.name).str(o.text);
    return w.data();
  }

 private:
  void Count(ByteWriter& w, int32_t list, size_t size) const {
    const auto it = countOverride.find(list);
    w.i32(it == countOverride.end() ? static_cast<int32_t>(size) : it->second);
  }
  void Ints(ByteWriter& w, int32_t list, const std::vector<int32_t>& values) const {
    Count(w, list, values.size());
    for (int32_t v : values) w.i32(v);
  }
  void Strings(ByteWriter& w, int32_t list, const std::vector<std::string>& values) const {
    Count(w, list, values.size());
    for (const std::string& s : values) w.str(s);
  }
  void Menu(ByteWriter& w, int32_t list, const MenuBytes& entries) const {
    Count(w, list, entries.size());
    for (const auto& [value, text] : entries) w.i32(1).u32(value).i32(1).str(text);
  }
};

// A new project's System.dat at version 809, as the settings tables give
// its defaults.
inline SystemFileBuilder NewProjectSystemFile() {
  SystemFileBuilder b;
  b.fields = {{2, 100}, {3, 1},  {5, 60}, {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1},
              {13, 40}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1},
              {21, 1},  {22, 1}, {23, 1}, {33, 16}, {35, 1}, {61, 2}};
  b.carryOver.assign(25, 0);
  for (int i : {0, 1, 13, 14, 16, 17, 19, 20, 21}) b.carryOver[static_cast<size_t>(i)] = 1;
  b.carryReset.assign(25, 0);
  b.carryReset[11] = b.carryReset[12] = 1;
  b.statusItems = {{1, 1, 4, 0, 0, 0, "スコア"_sj}, {1, 1, 3, 0, 0, 0, "スコア"_sj},
                   {1, 1, 0, 0, 0, 0, "HP"},     {1, 1, 0, 0, 0, 0, "SP"},
                   {1, 1, 2, 0, 0, 0, "人"_sj}};
  b.startLives = {5, 5, 5, 99};
  b.infiniteLives = {1, 1, 1, 1};
  b.rankings = {{1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}}, {1, {1, 1, 1, 1, 1}},
                {0, {0, 0, 0, 0, 0}}};
  b.texts = {"ワールド"_sj, "ステージ"_sj, "スコア"_sj, "ハイスコア"_sj, "トータルスコア"_sj, "スコア"_sj,
             "残り時間"_sj, "クリア時間"_sj, "残りHP"_sj, "残りSP"_sj, "ステージに挑む"_sj, "やっぱりやめる"_sj,
             "セーブする"_sj, "やっぱりやめる"_sj, "オートセーブＯＮ"_sj, "オートセーブＯＦＦ"_sj,
             "保存先が不明です！一度は「セーブ」して下さい！"_sj, "タイトルへ戻る"_sj, "やっぱりやめる"_sj,
             "しゅうりょう"_sj, "つづける"_sj, "リトライ"_sj, "マップへ戻る"_sj, "リトライ"_sj, "マップへ戻る"_sj,
             "Vキーでジャンルの切り替え"_sj, "スペースキーでタイトルへ戻る"_sj, "スペースキーで終了"_sj,
             "F3キーでランキングへ登録"_sj};
  b.sounds.assign(17, "");
  b.sceneBgm = {0, 0, 0, 0};
  b.sceneBgmLoop = {1, 1, 1, 1};
  b.titleMenu = {{1, "はじめから"_sj}, {1, "つづきから"_sj}, {1, "チャレンジ"_sj}, {1, "フリー"_sj},
                 {1, "リプレイ"_sj},   {1, "オプション"_sj}, {1, "しゅうりょう"_sj}};
  b.mapMenu = {{1, "セーブ"_sj}, {1, "オートセーブ"_sj}, {1, "もどる"_sj}, {1, "タイトルへ"_sj}};
  b.optionMenu = {{1, ""},       {1, "BGM"},    {1, "SE"}, {1, "ランキング登録"_sj},
                  {1, "ランキング登録名"_sj}, {1, "もどる"_sj}};
  b.rankingModeTexts = {"手動登録（登録名入力）"_sj, "手動登録（登録名固定）"_sj, "自動登録（登録名入力）"_sj,
                        "自動登録（登録名固定）"_sj};
  b.startOptions = {{0, "Direct3D", 2, ""},        {0, "WindowMode", 0, ""},
                    {0, "Bpp", 0, ""},             {0, "VSync", 2, ""},
                    {0, "D3D_FontCache", 0, ""},   {0, "DD_FontCache", 1, ""},
                    {0, "DD_VideoStretch", 0, ""}, {0, "ShowFps", 1, ""},
                    {1, "FreeStage", 0, ""},       {0, "English", 0, ""}};
  return b;
}
