#pragma once
// The character the user operates.  Its input-driven motion, camera and
// item use come with the hero's play; until then it moves by its speeds as
// every character does.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/objects/chara.h"
#include "engine/objects/run_flow.h"

class cHero : public cChara {
 public:
  cHero() { m_nOperation = 0; }

  void OnMovedX() override;
  void OnMovedY() override;
  int32_t MoveX() override { return StepMotionX(); }
  int32_t MoveY() override { return StepMotionY(); }

  // The flying state a state command sets (fly type 0 to 3); the hero's
  // motion fills it.
  void SetFlying(int32_t type, int32_t fromCommand);
  // The box display after a change of size; the hero's box display fills
  // it.
  void BuildBoxDisplay();

  // The changes the arrange item commands of the running item queued.
  std::list<cParamChange> m_ParamChanges;

  // Runs an item's command list on the hero: 0, the first non-zero result
  // of a command, or 2 once the hero's HP has run out.  Until the item
  // commands come, a list does nothing and gives 0.
  int32_t RunItemCmds(std::vector<cEdCmd>& cmds);
};
