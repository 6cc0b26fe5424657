#pragma once
// The repeat memos (content/repeat_memo.h) of the flows and commands of
// the stage file being read.
#include <cstdint>

#include "content/ed_flow.h"
#include "content/repeat_memo.h"

// While one lives, flow and command lists are read with its memos.  The
// file read meanwhile must be the only one, and the databases must stay as
// they are (a cDatabaseCountsScope lives as long).
class cFlowRepeatsScope {
 public:
  cFlowRepeatsScope();
  ~cFlowRepeatsScope();
  cFlowRepeatsScope(const cFlowRepeatsScope&) = delete;
  cFlowRepeatsScope& operator=(const cFlowRepeatsScope&) = delete;

  cRepeatMemo<cEdFlow> flows;
  cRepeatMemo<cEdCmd> cmds;

 private:
  cFlowRepeatsScope* previous_;
};

// The innermost scope; null outside every one.
cFlowRepeatsScope* CurrentFlowRepeats();
// How many flow lists are being read, one inside the other.
int32_t FlowNesting();
