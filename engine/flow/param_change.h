#pragma once
// Changes of command parameters queued by arrange commands: applied to the
// command definition the character (or item) holds, so they last and add
// up over later runs.
#include <cstdint>

class cChara;
class cEdCmd;
class cHero;
class cRunFlow;
struct cParamChange;

// Applies `change` to `cmd` when it names the command's kind (an item
// command of kind k counts as kind k + 15).
void ApplyParamChange(cEdCmd& cmd, const cParamChange& change, cChara* chara);
// Every change queued in the flow, in order.
void ApplyFlowParamChanges(cEdCmd& cmd, cChara* chara, cRunFlow& flow);
// The hero's queued changes, in order, then its list emptied; the item
// command run calls it before each command that is not an arrange.
void ApplyHeroParamChanges(cEdCmd& cmd, cHero& hero);
