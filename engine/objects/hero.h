#pragma once
// The character the user operates.  Its input-driven motion, camera and
// item use come with the hero's play; until then it moves by its speeds as
// every character does.
#include <list>

#include "engine/objects/chara.h"
#include "engine/objects/run_flow.h"

class cHero : public cChara {
 public:
  cHero() { m_nOperation = 0; }

  void OnMovedX() override;
  void OnMovedY() override;
  int32_t MoveX() override { return StepMotionX(); }
  int32_t MoveY() override { return StepMotionY(); }

  // The changes the arrange item commands of the running item queued.
  std::list<cParamChange> m_ParamChanges;
  // 2 while a block summoned over the hero holds it (the squeeze and
  // crush tests leave it alone).
  int32_t m_bEmbedded = 0;
};
