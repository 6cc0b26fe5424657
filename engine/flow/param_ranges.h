#pragma once
// The parameters of each action-command kind that the arrange command may
// change while a stage runs: per kind an ordered list of captions and
// ranges, and a getter and a setter that reach the parameter with a given
// number in a command's definition.
#include <cstdint>
#include <string>
#include <vector>

#include "content/cmd_kinds.h"

class cEdCmd;

struct PARAMRANGE {
  std::string strCaption;
  int32_t nMin = 0;
  int32_t nMax = 0;
  void Set(const std::string& caption, int32_t lo, int32_t hi);
};

// The bounds the formation and movement-type values carry until the
// command's own type gives theirs.
constexpr int32_t kParamPlaceholderMax = 2147483647;

// The value widened with sign into *out; nothing for a number outside the
// kind's list or a command without the record that holds it.
using ParamGetFn = void (*)(int32_t* out, int32_t n, const cEdCmd& cmd);
// The value cut to the field's width.
using ParamSetFn = void (*)(int32_t value, int32_t n, cEdCmd& cmd);

extern std::vector<std::vector<PARAMRANGE>> ParamRangeTable;
extern ParamGetFn ParamGetTable[kCmdKindCount];
extern ParamSetFn ParamSetTable[kCmdKindCount];

// Builds the three tables and installs the loader's count of each kind's
// list (SetArrangeParamCounter); start-up calls it once before any data is
// read.
void InitCmdParamRanges();
