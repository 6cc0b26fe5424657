#include "project/effect_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/cp932_literal.h"
#include "project/database_files.h"
#include "tests/project/database_fixture.h"

namespace {

struct LabelCase {
  bool bScreen;
  int32_t nKind;
  int32_t nParam;  // 0-based column
  const char* caption;
  int16_t sMin, sMax, sDefault;
};

const cParamLabel& Label(const LabelCase& c) {
  return c.bScreen ? ScrEffectParamLabels[c.nKind][c.nParam]
                   : CharaEffectParamLabels[c.nKind][c.nParam];
}

TEST(EffectLabels, CaptionsRangesAndDefaults) {
  const LabelCase cases[] = {
      {false, 1, 0, "実行時間(1/10s)"_sj, 1, 9999, 5},
      {false, 1, 3, "", 0, 0, 0},
      {false, 3, 3, "分割数"_sj, 2, 16, 4},
      {false, 5, 4, "波の粗さ(dot)"_sj, 1, 4, 2},
      {false, 6, 1, "点滅間隔(1/60s)"_sj, 1, 9999, 2},
      {false, 8, 2, "終了角度"_sj, 0, 9999, 1440},
      {false, 10, 3, "円の粗さ(dot)"_sj, 1, 4, 2},
      {false, 12, 3, "ズレX(dot)"_sj, -16, 16, 0},
      {false, 13, 4, "", 0, 0, 0},
      {false, 13, 3, "色"_sj, 16, 207, 16},
      {false, 14, 1, "点滅間隔(1/60s)"_sj, 1, 9999, 9999},
      {false, 16, 2, "終了強度"_sj, 1, 4, 4},
      {true, 1, 3, "終了座標X(dot)"_sj, -640, 640, 640},
      {true, 3, 1, "振動幅(dot)"_sj, 1, 480, 4},
      {true, 5, 3, "分割数"_sj, 2, 320, 20},
      {true, 6, 4, "波の粗さ(dot)"_sj, 1, 48, 8},
      {true, 7, 4, "波の粗さ(dot)"_sj, 1, 64, 10},
      {true, 10, 3, "円の粗さ(dot)"_sj, 1, 48, 8},
      {true, 11, 2, "終了幅(dot)"_sj, 0, 6400, 1280},
      {true, 12, 4, "ズレY(dot)"_sj, -240, 240, 0},
      {true, 13, 2, "終了強度"_sj, 1, 240, 60},
      {true, 13, 3, "", 0, 0, 0},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.bScreen ? "screen" : "character") << " kind " << c.nKind
                                    << " value " << c.nParam + 1);
    const cParamLabel& l = Label(c);
    EXPECT_EQ(std::string(l.m_strCaption), c.caption);
    EXPECT_EQ(l.m_sMin, c.sMin);
    EXPECT_EQ(l.m_sMax, c.sMax);
    EXPECT_EQ(l.m_sDefault, c.sDefault);
  }
}

// Row 0 is empty; every kind has a run time first, and every default lies
// in its range.
TEST(EffectLabels, EveryRowIsConsistent) {
  const auto check = [](const auto& table, int32_t kinds) {
    for (int32_t c = 0; c < kEffectParamCount; ++c) {
      EXPECT_STREQ(table[0][c].m_strCaption, "");
      EXPECT_EQ(table[0][c].m_sMax, 0);
    }
    for (int32_t k = 1; k <= kinds; ++k) {
      SCOPED_TRACE(k);
      EXPECT_STREQ(table[k][0].m_strCaption, "実行時間(1/10s)"_sj);
      for (int32_t c = 0; c < kEffectParamCount; ++c) {
        EXPECT_LE(table[k][c].m_sMin, table[k][c].m_sDefault);
        EXPECT_LE(table[k][c].m_sDefault, table[k][c].m_sMax);
      }
    }
  };
  check(CharaEffectParamLabels, kCharaEffectKindCount);
  check(ScrEffectParamLabels, kScrEffectKindCount);
}

TEST(EffectLabels, NamesAndNotes) {
  struct Case {
    const char* const* list;
    int32_t nKind;
    const char* text;
  };
  const Case cases[] = {
      {CharaEffectKindNames, 1, "破裂"_sj},
      {CharaEffectKindNames, 9, "回転（奥）"_sj},
      {CharaEffectKindNames, 16, "ぼかし"_sj},
      {CharaEffectKindNames, 17, ""},
      {ScrEffectKindNames, 1, "移動"_sj},
      {ScrEffectKindNames, 13, "モザイク"_sj},
      {ScrEffectKindNames, 14, ""},
      {CharaEffectKindNotes, 2, "Direct3D有効時：\nDirect3D無効時："_sj},
      {CharaEffectKindNotes, 8,
       "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視"_sj},
      {CharaEffectKindNotes, 10, "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い"_sj},
      {CharaEffectKindNotes, 17, ""},
      {ScrEffectKindNotes, 8, "Direct3D有効時：速い\nDirect3D無効時：速い"_sj},
      {ScrEffectKindNotes, 9, "Direct3D有効時：\nDirect3D無効時：遅い"_sj},
      {ScrEffectKindNotes, 14, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    EXPECT_STREQ(c.list[c.nKind - 1], c.text);
  }
}

using EffectLabelDefaults = DatabaseFixture;
using Params = std::array<int32_t, 5>;

ByteWriter KindEffect(int32_t kind, const Params& p) {
  ByteWriter w;
  w.i32(2).i32(kind);
  for (int32_t v : p) w.i32(v);
  return w.i32(1).str("fx");
}

template <class T>
Params Loaded(const T& e) {
  return {e.m_nParam[0], e.m_nParam[1], e.m_nParam[2], e.m_nParam[3], e.m_nParam[4]};
}

// A record of every kind, at version 510 and 511: an old record takes the
// table's default for the values old files lacked; every other value, and
// every value of a newer record, is kept.
TEST_F(EffectLabelDefaults, OldRecordsTakeTheTableDefaults) {
  struct Case {
    bool bScreen;
    int32_t nKind;
    int32_t nParam;  // the value filled in, or -1
    int32_t nValue;
  };
  const Case added[] = {
      {false, 4, 4, 2}, {false, 5, 4, 2}, {false, 10, 3, 2},
      {true, 6, 4, 8},  {true, 7, 4, 10}, {true, 10, 3, 8},
  };
  const Params stored = {-7, -7, -7, -7, -7};
  for (bool screen : {false, true}) {
    const int32_t kinds = screen ? kScrEffectKindCount : kCharaEffectKindCount;
    for (int32_t version : {510, 511}) {
      std::vector<ByteWriter> records;
      for (int32_t k = 0; k <= kinds + 1; ++k) records.push_back(KindEffect(k, stored));
      Write("k.dat", DbFile(version, records));
      std::vector<Params> loaded;
      if (screen) {
        std::vector<cDbScrEffect> list;
        ASSERT_EQ(LoadScrEffectFile(list, "k.dat"), 1);
        for (const auto& e : list) loaded.push_back(Loaded(e));
      } else {
        std::vector<cDbCharaEffect> list;
        ASSERT_EQ(LoadCharaEffectFile(list, "k.dat"), 1);
        for (const auto& e : list) loaded.push_back(Loaded(e));
      }
      ASSERT_EQ(loaded.size(), static_cast<size_t>(kinds + 2));
      for (int32_t k = 0; k <= kinds + 1; ++k) {
        SCOPED_TRACE(testing::Message() << (screen ? "screen" : "character") << " version "
                                        << version << " kind " << k);
        Params expected = stored;
        for (const Case& a : added) {
          if (a.bScreen != screen || a.nKind != k || version > 510) continue;
          expected[a.nParam] = a.nValue;
          const auto& labels = screen ? ScrEffectParamLabels[k] : CharaEffectParamLabels[k];
          EXPECT_EQ(labels[a.nParam].m_sDefault, a.nValue);
        }
        EXPECT_EQ(loaded[k], expected);
      }
    }
  }
}

}  // namespace
