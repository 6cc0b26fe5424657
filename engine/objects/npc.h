#pragma once
// A character the computer operates: placed enemies, block characters and
// summoned characters, with two hit boxes, the item it carries and its own
// motion and jump.  Its appearance rules and flow pass come with the flows.
#include <cstdint>

#include "content/ed_item.h"
#include "engine/objects/chara.h"

class cNpc : public cChara {
 public:
  cNpc();

  int32_t m_bActivated = 0;
  int32_t m_bVanish = 0;
  int32_t m_bEmbedded = 0;
  int32_t m_bHasItem = 0;
  cEdItem m_CarriedItem;

  const cEdItem* GetDropItem() const override { return m_bHasItem ? &m_CarriedItem : nullptr; }
  void OnMovedX() override;
  void OnMovedY() override;
  int32_t MoveX() override { return StepMotionX(); }
  int32_t MoveY() override { return StepMotionY(); }
  // One tick of the jump command: waits for a chance to jump (giving up
  // after 4 x N ticks), jumps, and ends the command on landing.
  void Jump(cRunCmd& run) override;
};

// The character box and the shot box edges from the position.
void UpdateBoxEdges(cChara& chara);
