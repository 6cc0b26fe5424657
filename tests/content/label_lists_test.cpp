#include "content/label_lists.h"

#include <gtest/gtest.h>

#include "tests/content/label_table.h"

#include <climits>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

struct LabelListsCountedList {
  const char* name;
  const char* const* entries;
  size_t arrayLength;
  int32_t count;
};

#define COUNTED(array, count) LabelListsCountedList{#array, array, std::size(array), count}

const LabelListsCountedList kLabelListsLists[] = {
    COUNTED(g_CharaVarLabels, 8),  COUNTED(g_CalcOpLabels, 7),      COUNTED(g_CompareLabels, 8),
    COUNTED(g_CondWordLabels, 2),  COUNTED(g_OnOffLabels, 2),       COUNTED(g_OnOffLabels2, 2),
    COUNTED(g_ColourLabels, 10),   COUNTED(g_ColourModeLabels, 2),
    COUNTED(g_DDDepthLabels, 3),   COUNTED(g_D3DDepthLabels, 2),    COUNTED(g_FontNameList, 122),
};

TEST(LabelLists, EachListHasItsValuesThenTheEmptyString) {
  for (const LabelListsCountedList& l : kLabelListsLists) {
    EXPECT_EQ(l.arrayLength, static_cast<size_t>(l.count) + 1) << l.name;
    for (int32_t i = 0; i < l.count; ++i) {
      ASSERT_NE(l.entries[i], nullptr) << l.name << " " << i;
      EXPECT_STRNE(l.entries[i], "") << l.name << " " << i;
    }
    ASSERT_NE(l.entries[l.count], nullptr) << l.name;
    EXPECT_STREQ(l.entries[l.count], "") << l.name;
  }
}

TEST(LabelLists, CountConstantsMatchTheLists) {
  const int32_t counts[] = {kCharaVarLabelCount, kCalcOpLabelCount,    kCompareLabelCount,
                            kCondWordLabelCount, kOnOffLabelCount,     kOnOffLabelCount,
                            kColourLabelCount,   kColourModeLabelCount,
                            kDDDepthLabelCount,  kD3DDepthLabelCount,  kFontNameCount};
  for (size_t i = 0; i < std::size(kLabelListsLists); ++i)
    EXPECT_EQ(counts[i], kLabelListsLists[i].count) << kLabelListsLists[i].name;
}

TEST(LabelLists, EntriesAreShiftJisBytes) {
  const struct {
    const char* entry;
    const char* hex;
  } cases[] = {
      {g_CharaVarLabels[0], "31 20 83 4C 83 83 83 89 95 CF 90 94 2D 31"},
      {g_CharaVarLabels[7], "38 20 83 4C 83 83 83 89 95 CF 90 94 2D 38"},
      {g_CalcOpLabels[0], "81 81"},
      {g_CalcOpLabels[6], "58 20 81 93"},
      {g_CompareLabels[0], "82 C5 82 A0 82 E9"},
      {g_CompareLabels[7], "82 CC 94 7B 90 94 82 C5 82 C8 82 A2"},
      {g_CondWordLabels[0], "82 C8 82 E7"},
      {g_CondWordLabels[1], "82 C5 82 C8 82 A2 82 C8 82 E7"},
      {g_ColourLabels[0], "82 C8 82 B5"},
      {g_ColourLabels[9], "34 90 46"},
      {g_ColourModeLabels[0],
       "32 35 36 90 46 28 38 62 69 74 29 20 83 4A 83 89 81 5B 83 70 83 8C 83 62 83 67 82 A0 82 E8"},
      {g_ColourModeLabels[1],
       "31 36 37 37 96 9C 90 46 28 32 34 62 69 74 29 20 83 4A 83 89 81 5B 83 70 83 8C 83 62 83 67 "
       "82 C8 82 B5"},
      {g_DDDepthLabels[0], "33 32 62 69 74 28 31 36 37 37 96 9C 90 46 29"},
      {g_DDDepthLabels[2], "38 62 69 74 28 32 35 36 90 46 29"},
      {g_D3DDepthLabels[0], "33 32 62 69 74 28 31 36 37 37 96 9C 90 46 29"},
      {g_D3DDepthLabels[1], "31 36 62 69 74 28 33 32 37 36 38 90 46 29"},
      {g_FontNameList[0], "53 79 73 74 65 6D"},
      {g_FontNameList[60], "82 6C 82 72 20 82 6F 83 53 83 56 83 62 83 4E"},
      {g_FontNameList[86], "48 47 BA DE BC AF B8 45"},
      {g_FontNameList[119], "48 47 53 91 6E 89 70 CC DF DA BE DE DD BD 45 42"},
      {g_FontNameList[121], "53 79 64 6E 69 65"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(c.entry), Bytes(c.hex)) << c.hex;
}

TEST(LabelLists, FontIndexOutsideTheListFallsBackToTheDefault) {
  const struct {
    int32_t index;
    int32_t entry;
  } cases[] = {
      {0, 0}, {60, 60}, {121, 121}, {122, 122}, {123, 60}, {-1, 60}, {INT_MAX, 60}, {INT_MIN, 60},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontNameForIndex(c.index), g_FontNameList[c.entry]) << c.index;
  EXPECT_STREQ(FontNameForIndex(122), "");
}

}  // namespace
