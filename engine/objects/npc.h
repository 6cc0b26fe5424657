#pragma once
// A character the computer operates: placed enemies, block characters and
// summoned characters, with two hit boxes, the item it carries (and the
// blinking badge of that item), its appearance and activation tests, its
// flow pass and its own motion and jump.
#include <cstdint>
#include <memory>
#include <vector>

#include "content/ed_item.h"
#include "engine/objects/chara.h"
#include "engine/objects/item.h"

// The character box and the shot box edges along one axis, from the
// whole-pixel part of the position (as the hero's and the shots' are).
void UpdateBoxEdgesX(cChara& chara);
void UpdateBoxEdgesY(cChara& chara);

// Tells the block-character index (chara_lists.h) whenever a computer
// character is made, copied or destroyed.
struct cNpcPresence {
  cNpcPresence();
  cNpcPresence(const cNpcPresence&);
  cNpcPresence& operator=(const cNpcPresence&);
  ~cNpcPresence();
};

// What a computer character holds beyond a character's: a kept slot
// (chara_lists.h) has it reset whole from a blank character.
struct cNpcPlay {
  int32_t m_bAppeared = 0;
  int32_t m_bActiveNow = 0;
  int32_t m_bBadgeIcon = 0;   // 1: the carried item's pick-up display is on (Create)
  int32_t m_nBadgeBlink = 0;  // the badge's count, 0 to 95 (StepBadge)
  int32_t m_bAppearSkipX = 0;
  int32_t m_bAppearSkipY = 0;
  int32_t m_bActivated = 0;
  int32_t m_nActivatedAfter = 0;
  int32_t m_bVanish = 0;
  int32_t m_bEmbedded = 0;
  cItem m_Item;  // the carried item; none while its kind is 0
  cNpcPresence m_Presence;
};

// Its members beyond a character's are those of cNpcPlay: it has none of
// its own (chara_lists.cpp checks).
class cNpc : public cChara, public cNpcPlay {
 public:
  cNpc();

  // Builds the character from its definition (scale 0 taken as 1), with
  // its boxes from the stage's sizes, its carried item (may be null; the
  // item's pick-up display byte turns its badge on) and its own flows
  // installed (`flows`, when given, an unrolled list of the definition's
  // flows shared with like characters; the definition's own are then not
  // copied).  The character is a new one or one NewNpcSlot gave back,
  // blank but for what Create sets before reading it.
  // The caller links the hero and the parent.
  void Create(int32_t key, const cEdChara& def, const cEdItem* item, int32_t place0, int32_t place1,
              int32_t place2, int32_t place3, int16_t clone,
              std::shared_ptr<std::vector<cEdFlow>> flows = nullptr);
  void PlaceAtTile(int32_t col, int32_t row);
  // The appearance test on the screen axes it tests; on success the
  // definition's activation group is raised in `groups`.
  int32_t CheckAppear(std::vector<uint8_t>& groups);
  int32_t CheckActive(std::vector<uint8_t>& groups);
  // One drawn frame of the carried item's badge: counts while the badge is
  // on, the character is on screen and neither it nor the item is hidden;
  // 1 when the icon shows this frame (the last 33 of every 96 counted).
  int32_t StepBadge();
  // StepBadge, and the carried item's icon above the character while it
  // shows (play/draw/chara_badge.cpp).
  void DrawBadgeIcon(DDSURFACEDATA* dst);
  int32_t RunFlows(int32_t dying) override { return RunFlowPass(dying); }
  int32_t HasVanished() const override { return m_bVanish; }
  void OnScaleChanged(int32_t scale) override;
  void UpdateRectX() override { UpdateBoxEdgesX(*this); }
  void UpdateRectY() override { UpdateBoxEdgesY(*this); }

  cItem* GetDropItem() override { return m_Item.m_bCarried ? &m_Item : nullptr; }
  void OnMovedX() override;
  void OnMovedY() override;
  int32_t MoveX() override { return StepMotionX(); }
  int32_t MoveY() override { return StepMotionY(); }
  // One tick of the jump command: waits for a chance to jump (giving up
  // after 4 x N ticks), jumps, and ends the command on landing.
  void Jump(cRunCmd& run) override;
};
