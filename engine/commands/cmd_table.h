#pragma once
// The command kinds' handlers and start functions, indexed by kind 0 to 39.
// A kind outside the tables is ignored.
#include <array>
#include <cstdint>
#include <vector>

#include "content/cmd_kinds.h"

class cChara;
class cRunCmd;
class cEdCmd;
class cEdFlow;
class cEdMove;

using CmdExecFn = int32_t (*)(cChara& chara, cRunCmd& run);
using CmdStartFn = void (*)(cRunCmd& run, cChara& chara);

extern const std::array<CmdExecFn, kCmdKindCount> CmdExecTable;
extern const CmdStartFn CmdStartTable[kCmdKindCount];

// A command's body, run with its definition.
using CmdBodyFn = int32_t (*)(cChara& chara, const cEdCmd& cmd);
// The bodies of the action kinds the item kinds share (kCmdStageClear to
// kCmdLoop; item kind = action kind - kItemCmdKindOffset), by action kind -
// kCmdStageClear.  Null for the message, which each side chains its own
// way, and for the loop, unrolled before it runs.
constexpr int32_t kSharedCmdKindCount = kCmdKindCount - kCmdStageClear;
static_assert(kCmdStageClear == kItemCmdFirstShared + kItemCmdKindOffset &&
              kItemCmdFirstShared + kSharedCmdKindCount == kItemCmdKindCount);
extern const std::array<CmdBodyFn, kSharedCmdKindCount> SharedCmdBodies;

// The movement time or speed from the record's distance (timing modes 1
// and 2); nothing when the divisor is 0.
void CalcMoveTime(cRunCmd& run, const cEdMove& move, int32_t clone);
// Repeat commands unrolled in place; in a flow, in its commands' flows too.
void ExpandRepeats(std::vector<cEdCmd>& cmds);
void ExpandFlowRepeats(cEdFlow& flow);

// Movement handlers (engine/commands/move_cmds.cpp) and the warp body.
int32_t CmdLinearMove(cChara& c, cRunCmd& run);
int32_t CmdGroundTurnMove(cChara& c, cRunCmd& run);
int32_t CmdCircleMove(cChara& c, cRunCmd& run);
int32_t CmdRushMove(cChara& c, cRunCmd& run);
int32_t CmdHomingMove(cChara& c, cRunCmd& run);
int32_t CmdEvadeMove(cChara& c, cRunCmd& run);
int32_t CmdStopMove(cChara& c, cRunCmd& run);
int32_t CmdTurn(cChara& c, cRunCmd& run);
int32_t CmdWarp(cChara& c, const cEdCmd& cmd);
// The circle's start values (the kind-4 start function).
void StartCircleMove(cRunCmd& run, cChara& chara);
// Kind 19: a message through its installed body (engine/commands/
// display_rows.h); `chained` continues the message window left open.
int32_t CmdShowMessage(cChara& c, const cEdCmd& cmd, int32_t chained);
// Kind 35: the sound of p0, unless it only sounds on screen and the
// character is off screen.
int32_t CmdPlaySound(cChara& c, const cEdCmd& cmd);
// The code line of kind 37 (the command's text).
int32_t CmdRunCode(cChara& c, const cEdCmd& cmd);
