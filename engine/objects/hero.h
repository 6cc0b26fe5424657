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
  // 2 while a block summoned over the hero holds it (the squeeze and
  // crush tests leave it alone).
  int32_t m_bEmbedded = 0;

  // Jump state the map's blocks write: airborne (a release no longer cuts
  // the jump), the jump-block flag of a no-jump block, and the apex time
  // of a bounce in sub-steps.
  int32_t m_bJumpAirborne = 0;
  int32_t m_bJumpBlocked = 0;
  int32_t m_nJumpApex = 0;
  // The effect of the block stood on (3 speed factor, 4 and 5 conveyors),
  // its value and the sub-steps it still acts; the block item's timer.
  int32_t m_nBlockEffect = 0;
  double m_dBlockEffect = 0;
  int32_t m_nBlockEffectCount = 0;
  int32_t m_nBlockItemTimer = 0;
  // The tile last landed on, as it stood at the start of the sub-step.
  int32_t m_nSavedSupport = -1;

  void SaveState() { m_nSavedSupport = m_nFrameSupport; }
  // The drawn rectangle from the position and the scroll: while an axis
  // scrolls by itself both are cut to integers before subtracting,
  // otherwise their difference is cut.
  void UpdateScreenRect();

  // Runs an item's command list on the hero: 0, the first non-zero result
  // of a command, or 2 once the hero's HP has run out (item_cmds.h).
  int32_t RunItemCmds(std::vector<cEdCmd>& cmds);
  // The flow-change item commands taken while the hero's own flows ran;
  // they run after the pass (RunPendingFlowChanges).
  std::vector<cEdCmd> m_PendingFlowChanges;
  // Taking an item that shows what was gained: its picture by graphic
  // kind, index and pattern, shown over the hero.
  void AddItemGain(int32_t kind, int32_t index, int32_t pattern);
  void ShowItemMessage(int32_t kind, int32_t index, int32_t pattern);
};
