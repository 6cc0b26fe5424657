#pragma once
// An item on the stage: a moving object that carries its own copy of an
// item definition.  Placed items sit on the 32-pixel grid; a computer
// character carries one until it dies.
#include <cstdint>

#include "content/ed_item.h"
#include "engine/objects/object.h"

struct DDSURFACEDATA;

// What SetDefinition builds anew before anything reads it: the item's
// definition, which a kept slot (chara_lists.h) keeps with the memory of
// its lists and strings for SetDefinition to overwrite in place.
struct cItemBuilt {
  cItemBuilt();
  cEdItem m_Def;
};

// The rest of an item: a kept slot has it reset whole from a blank item.
struct cItemPlay {
  int32_t m_bCarried = 0;
  int32_t m_bAlive = 0;  // a carried item lives while its carrier does
  // Whether the item's condition list has held once (for lists that hold
  // for good once they held).
  uint8_t m_bCondPassed = 0;
};

// An item's members are those of its two parts: it has none of its own
// (chara_lists.cpp checks).
class cItem : public cObject, public cItemBuilt, public cItemPlay {
 public:
  cItem() = default;

  void AdjustForScale(int32_t scale, int32_t old) override;
  // Copies the definition in and sets up the object around the stage's
  // item box, centred in its cell; a placed item takes its size, a
  // carried one is marked alive.  The item commands' repeats are unrolled.
  void SetDefinition(int32_t key, const cEdItem& def, int32_t carried);
  void PlaceAtTile(int32_t col, int32_t row);
  // The object part, then the definition and the flags.
  void CopyFrom(const cItem& other);
  // Draws the item at its drawn rectangle, with its overlay cell when it
  // has one; `frozen` reads the animation frame without advancing it.
  // Defined with the stage picture (play/draw/object_draw.cpp).
  void Draw(DDSURFACEDATA* surface, int32_t frozen);
};
