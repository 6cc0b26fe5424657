#pragma once
// The commands that act on flows and on the course of the game: the flow
// operation, the stage change, taking a palette item's effect and queuing
// a parameter change for the next command.  The bodies that take a command
// definition are shared with the item commands.
#include <cstdint>
#include <vector>

class cChara;
class cEdCmd;
class cHero;
class cRunCmd;

// Flow operations (p0) and scopes (p1) of the flow operation.
enum : int32_t {
  kFlowOpStart = 0,
  kFlowOpEnd = 1,
  kFlowOpPause = 2,
  kFlowOpResume = 3,
  kFlowOpDelete = 4,
  kFlowOpStopForever = 5,
};
enum : int32_t { kFlowScopeThis = 0, kFlowScopeOthers = 1, kFlowScopeId = 2 };

// Kind 16: p0 operation, p1 scope, p2 flow ID, p3 subject (0 self, 1 to 4
// the target slots).  The command's condition list, when it has one and
// it is enabled, must hold for the executing character.
int32_t CmdFlowOp(cChara& c, cRunCmd& run);

// Kind 17: records the next stage, the world-map position and the next
// start position; returns 1.  The table entry stores the 1 as the game's
// end request; an item list takes it as its result.
int32_t CmdStageClear(cChara& c, const cEdCmd& cmd);
int32_t CmdStageClearEntry(cChara& c, cRunCmd& run);

// Kind 25: runs the item list of entry p1 of the common (p0 = 0) or stage
// palette on the hero and makes its result the game's end request.  A
// get-item nested deeper than kMaxGetItemDepth (an item list that gets
// itself, directly or in a cycle) runs nothing and stores 0.
constexpr int32_t kMaxGetItemDepth = 16;
int32_t CmdGetItem(cChara& c, const cEdCmd& cmd);

// Kind 38: the command's parameters as one queued change: the hero's list
// for an item command, else the running flow's (nothing without one).
int32_t CmdArrange(cChara& c, const cEdCmd& cmd);

// What runs an item list for the get-item command: the hero's own item
// command run, unless a test puts its own in (null puts the hero's back).
using ItemListRunner = int32_t (*)(cHero& hero, std::vector<cEdCmd>& cmds);
void SetItemListRunner(ItemListRunner runner);
