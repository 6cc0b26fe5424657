#pragma once
// The code lines of command kind 37: one line of assignments and integer
// arithmetic over the characters' variables and statuses, the system
// values and the common and stage variables, with "rand".
#include <cstdint>
#include <string>

class cChara;

// One element of a tokenised line.
struct CODEOPERAND {
  int32_t nKind = 0;  // 0 constant, 1 variable, 2 status, 3 system value, 4 operator
  int32_t nValue = 0;
  void* pDest = nullptr;  // the storage of a variable, status or system value
  int32_t nWidth = 4;     // 4 32-bit, 2 16-bit, 0 8-bit
  int32_t nOperator = 0;
  int32_t nMin = -999999;
  int32_t nMax = 999999;
  int32_t nStatus = 0;
  int32_t nSystem = 0;
  cChara* pOwner = nullptr;

  CODEOPERAND() = default;
  CODEOPERAND(int32_t kind, int32_t value, void* dest) : nKind(kind), nValue(value), pDest(dest) {}
  static int32_t Clamp(int32_t value, int32_t lo, int32_t hi);
};

// Set by every error of a line; RunCode clears it.
extern int32_t bCodeError;
// Deepest nesting of parentheses and calls; deeper fails as a missing ")".
constexpr int32_t kCodeNestLimit = 64;

// Runs `text` for `chara`: 1 without error, 0 after one.  The character's
// own HP and SP gauges start with what the line changed.
int32_t RunCode(const std::string& text, cChara& chara);
// The value of a text with parentheses and calls.
int32_t RunCodeExpand(const std::string& text, cChara& chara, int32_t depth = 0);
// The value of a flat text.
int32_t RunCodeEval(const std::string& text, cChara& chara);
