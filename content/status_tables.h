#pragma once
// The statuses a command can operate on: the character statuses and the
// system statuses with their value and change ranges, and the flag
// statuses with the words of their values.
#include <cstdint>

struct STATUSDESC {
  const char* pLabel;
  int32_t nMin;        // range of the status's value
  int32_t nMax;
  int32_t nChangeMin;  // range of a change made to it
  int32_t nChangeMax;
  int32_t nValue5;     // 0 in every entry
  int32_t bRelToMax;   // a percentage of it is taken of its maximum (HP, SP)
  int32_t nValue7;
};

struct FLAGSTATUSDESC {
  const char* pLabel;
  int32_t nMin;
  int32_t nMax;
  int32_t nDefault;
  // The label array that names its values, and its value count.
  const char* const* pValueLabels;
  int32_t nValueLabelCount;
};

constexpr int32_t kCharaStatusCount = 15;
constexpr int32_t kSystemStatusCount = 5;
constexpr int32_t kFlagStatusCount = 7;

// By status number: 0 "キャラ変数" ... 14 "倒したら獲得するスコア".
extern const STATUSDESC g_CharaStatusTable[kCharaStatusCount];
// 0 "時間" ... 4 "残り人数".
extern const STATUSDESC g_SystemStatusTable[kSystemStatusCount];
// 0 "消滅" ... 6 "オートスクロールとシンクロ".
extern const FLAGSTATUSDESC g_FlagStatusTable[kFlagStatusCount];
// A second table of two empty entries.
extern const FLAGSTATUSDESC g_FlagStatusTable2[2];
