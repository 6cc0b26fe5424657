#pragma once
// Statuses of characters and the game's system values: addressing them by
// (subject, number, index), the four sources of an operand, the seven
// operators in the three field widths, the status condition and the
// status-operation command.
#include <cstdint>

class cChara;
class cEdCond;
class cEdCmd;

// Rounded percentages with the first value cut to 16 or 8 bits.
int32_t PercentRound16(int32_t a, int32_t b);
int32_t PercentRound8(int32_t a, int32_t b);
// The comparison on values cut to 16 or 8 bits.
int32_t CompareValues16(int32_t a, int32_t b, int32_t op);
int32_t CompareValues8(int32_t a, int32_t b, int32_t op);
// The condition's value, or with its percent flag that percentage of
// `base` clamped into [lo, hi], compared with `field`.
int32_t CompareStatusPercent(int32_t field, int32_t base, const cEdCond& cond, int32_t lo,
                             int32_t hi);
int32_t CompareStatusPercent16(int32_t field, int32_t base, const cEdCond& cond, int32_t lo,
                               int32_t hi);

// Operators: 0 =, 1 +=, 2 -=, 3 *=, 4 /=, 5 %=, 6 percent; others leave
// the field.  The operand is cut to the width first; the result is worked
// out in 64 bits and clamped into [lo, hi], so sums and products saturate
// at the bounds.  Division and remainder by 0 leave the field.
void ApplyStatusOp(int32_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi);
void ApplyStatusOp16(int16_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi);
void ApplyStatusOp8(int8_t& field, int32_t operand, int32_t op, int32_t lo, int32_t hi);
void Clamp8(int8_t& field, int32_t lo, int32_t hi);

constexpr int32_t kStatusCount = 15;
constexpr int32_t kSystemValueCount = 5;

struct cStatusInfo {
  const char* caption;
  int32_t width;  // 32, 16 or 8
  int32_t min;
  int32_t max;
};
// The table of statuses 0 to 14 and of system values 0 to 4.
extern const cStatusInfo g_StatusInfo[kStatusCount];
extern const cStatusInfo g_SystemValueInfo[kSystemValueCount];

// A status of a character, by number (for status 0 the variable index);
// 0 for numbers outside the table.
int32_t GetCharaStatus(cChara& chara, int32_t status, int32_t index);
// The system value by number; 0 outside the table.
int32_t GetSystemValue(int32_t n);
// The character's deceleration from its stopping tendency.
void RefreshDecel(cChara& chara);

// Condition kind 4 on `chara`; writes the fetched value back into the
// condition's value.
int32_t CheckStatusCond(cEdCond& cond, cChara& chara);
// Command kind 22 (and item command 7) run by `chara`.
int32_t CmdStatusOp(cChara& chara, const cEdCmd& cmd);
