#pragma once
// The item commands: what taking an item does to the hero.  Item kind 0
// does nothing, kind 1 changes the hero's flows, and kinds 2 to 24 run the
// body of action kind k + 15 with the hero as the character.
#include <array>
#include <cstdint>
#include <vector>

#include "content/cmd_kinds.h"

class cEdCmd;
class cHero;

// One entry per item kind, called with the hero and the command: 1 from
// the stage change, 0 from all others.
using ItemCmdFn = int32_t (*)(cHero& hero, cEdCmd& cmd);
extern const std::array<ItemCmdFn, kItemCmdKindCount> ItemCmdExecTable;

// Item kind 1, p0 operation (0 add, 1 change, 2 delete), p1 flow ID.
// Taken while the hero's own flows run, the command waits on the hero's
// pending list until the pass is over; otherwise add puts the command's
// flows after the hero's, change puts them where the flows of ID p1 were,
// delete only removes those.
enum : int32_t { kItemFlowAdd = 0, kItemFlowChange = 1, kItemFlowDelete = 2 };
int32_t ItemCmdChangeFlow(cHero& hero, const cEdCmd& cmd);
// The pending flow changes, in order, and the list emptied (after the
// hero's flow pass).
void RunPendingFlowChanges(cHero& hero);

// An item's command list run on the hero, in order: before each command
// other than an arrange the hero's queued parameter changes are applied to
// it.  Returns 0, 2 as soon as the hero's HP is 0 or below, else the first
// non-zero result (1 from a stage change).  The message chain starts anew.
int32_t RunItemCmdList(cHero& hero, std::vector<cEdCmd>& cmds);
