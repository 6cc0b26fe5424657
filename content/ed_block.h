#pragma once
// Block definitions: one kind of map block, as a palette entry or as a
// block placed in a stage (then with its tile position).  A block has a
// picture, a collision, an effect on a character standing on it, an item
// it gives when touched, and conditions under which it exists for the hero.
#include <cstdint>
#include <string>
#include <vector>

#include "content/ed_cond.h"
#include "core/record.h"

// The number of property groups a block may inherit.
constexpr int32_t kBlockInheritGroups = 11;

// Graphic kinds of blocks, characters and items
// (`g_BlockGraphicKindLabels`).
enum : uint8_t {
  kGraphicBlock = 0,
  kGraphicChara = 1,
  kGraphicItem = 2,
  kGraphicShot = 3,
  kGraphicOwnBmp = 4,
};

// Collision values (`g_BlockCollisionLabels`).
enum : uint8_t { kBlockPass = 0, kBlockSolid = 1, kBlockDeadly = 2 };

// Foot effects on a character standing on the block
// (`g_BlockFootEffectLabels`), with the foot effect value as X.
enum : uint8_t {
  kFootNone = 0,
  kFootJump = 1,        // jump with height X half blocks
  kFootNoJump = 2,
  kFootSpeed = 3,       // moving speed X percent
  kFootCarryLeft = 4,   // carried left at speed X
  kFootCarryRight = 5,  // carried right at speed X
};

// The fastest carrying block, in tenths of a pixel per frame (the speed of
// the fastest auto-scroll): a damaged file's faster one is kept at it.
constexpr int32_t kMaxCarrySpeed = 480;

class cEdBlock : public cRecord {
 public:
  static constexpr int32_t kOriginalSize = 124;  // in the error lines of bad indexes
  uint16_t m_wTileX = 0;  // column of a placed block, in 32-pixel tiles
  uint16_t m_wTileY = 0;
  uint8_t m_nInheritSource = 0;  // 0 none, 1 common palette, 2 stage palette
  int16_t m_sInheritIndex = 0;   // entry of that palette's block list; 0 none
  std::vector<uint8_t> m_InheritFlags = std::vector<uint8_t>(kBlockInheritGroups);
  std::string m_strName;
  std::vector<cEdCond> m_Conds;  // tested for the hero
  uint8_t m_nCondMode = 0;       // 0 all, 1 at least one
  uint8_t m_bCondOnce = 0;       // once held, held for the rest of the stage
  int16_t m_sGraphic = 0;        // picture number; 0 no picture
  uint8_t m_nGraphicKind = kGraphicBlock;
  int16_t m_sPattern = 0;        // pattern of a character or own-bitmap picture
  uint8_t m_bFront = 0;          // 1: drawn in front of the characters
  uint8_t m_bHidden = 0;         // not drawn during play
  uint8_t m_bOverlay = 0;        // 1: an overlay cell is drawn over the tile
  int16_t m_sOverlay = 0;        // overlay cell: column index / 15, row index mod 15
  uint8_t m_nCollision = kBlockSolid;
  int8_t m_cPassGroup = -1;      // characters of this collision group pass; -1 none
  uint8_t m_nFootEffect = kFootNone;
  int32_t m_nFootValue = 0;
  uint8_t m_nItemSource = 0;     // the item run when the hero touches the block
  int16_t m_sItemIndex = 0;
  uint8_t m_bFixed = 0;          // block summon and erase leave this tile unchanged

  // The defaults (SetDefaults); tile 0, 0.
  cEdBlock();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, 11 inherit flags of 0, solid, no pass group, no picture.
  void SetDefaults();

  // The base block, the tile, the inherit flags and the conditions, then
  // the upgrade of older files, Inherit and Validate.
  void Load(cRecordFile& file) override;
  // Validate, then all of it.
  void Save(cRecordFile& file) override;
  // Copies the flagged groups from the palette entry named by the inherit
  // reference (content/inherit.h).
  void Inherit();
  // An inherit reference outside its palette's block list becomes 0/0; the
  // graphic kind, collision and foot effect are kept among their labels and
  // a carrying block's speed within kMaxCarrySpeed; a block without a
  // picture neither collides nor is fixed.
  void Validate();
  // An item reference outside its palette's item list becomes 0/0, once the
  // palettes are loaded.
  void ValidateItemRef();

  // How hard a character of collision group `group` hits the block: 0 when
  // the block has conditions and `conditionsHold` (the engine's test of
  // them for the hero) is false, 0 for the pass group, else the collision.
  int32_t GetHitStrength(int32_t group, bool conditionsHold) const;

 private:
  void Upgrade(int32_t fileVersion);
};

// The upgrade blocks, characters and items share for files before version
// 219: a shot picture's number moves one up, to at most 119.
int16_t UpgradeShotGraphic(int16_t graphic);
