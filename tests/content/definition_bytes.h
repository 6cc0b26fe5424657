#pragma once
// The stored layouts of block, character and item definitions at any
// version, laid out field by field as the data format gives them, for
// fixtures of older files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/content/record_bytes.h"

namespace record_bytes {

// What follows the base block's fields in every definition.
struct DefTail {
  std::string name;
  uint16_t tileX = 0, tileY = 0;
  int32_t carriedItem = 0;  // characters only
  std::vector<uint8_t> flags;
  std::vector<ByteWriter> conds;
};

inline ByteWriter Flags(const std::vector<uint8_t>& flags) {
  ByteWriter w;
  w.i32(static_cast<int32_t>(flags.size()));
  for (uint8_t f : flags) w.u8(f);
  return w;
}

// Blocks: 18 fields, no version gates.
namespace block {
enum Slot : size_t {
  kInheritSource, kInheritIndex, kCondMode, kCondOnce, kGraphic, kGraphicKind, kPattern, kFront,
  kHidden, kOverlay, kOverlayIndex, kCollision, kPassGroup, kFootEffect, kFootValue, kItemSource,
  kItemIndex, kFixed, kCount
};
}  // namespace block
constexpr std::array<Field, block::kCount> kBlockLayout = {{
    {1, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0},
    {1, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}, {4, 0}, {1, 0}, {2, 0}, {1, 0},
}};
using BlockValues = std::array<double, block::kCount>;

// The base block with the name, the tile, the flags and the conditions.
inline ByteWriter BlockBytes(int32_t version, const BlockValues& v, const DefTail& t) {
  ByteWriter w = BaseBlock(version, kBlockLayout, v);
  w.i32(1).str(t.name).i16(static_cast<int16_t>(t.tileX)).i16(static_cast<int16_t>(t.tileY));
  return w.bytes(Flags(t.flags).data()).bytes(Counted(t.conds).data());
}

// Items: 17 fields, no version gates; the pick-up display before the take
// mode.
namespace item {
enum Slot : size_t {
  kInheritSource, kInheritIndex, kCondMode, kCondOnce, kOffsetX, kOffsetY, kGraphic, kGraphicKind,
  kPattern, kSpare, kHidden, kOverlay, kOverlayIndex, kPickup, kTakeMode, kScale, kSound, kCount
};
}  // namespace item
constexpr std::array<Field, item::kCount> kItemLayout = {{
    {1, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 0}, {2, 0},
    {1, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0},
}};
using ItemValues = std::array<double, item::kCount>;

// The base block with the name, the tile, the flags, the conditions and the
// commands.
inline ByteWriter ItemBytes(int32_t version, const ItemValues& v, const DefTail& t,
                            const std::vector<ByteWriter>& cmds) {
  ByteWriter w = BaseBlock(version, kItemLayout, v);
  w.i32(1).str(t.name).i16(static_cast<int16_t>(t.tileX)).i16(static_cast<int16_t>(t.tileY));
  return w.bytes(Flags(t.flags).data()).bytes(Counted(t.conds).data()).bytes(Counted(cmds).data());
}

// Characters: 53 fields; the list types of the character effects from 196,
// the defence from 168, the hit box from 201, the auto-scroll sync from
// 210, the invincible tint from 285.
namespace chara {
enum Slot : size_t {
  kInheritSource, kInheritIndex, kCondMode, kCondOnce, kFacing, kCopies, kOffsetXBase,
  kOffsetXStep, kOffsetYBase, kOffsetYStep, kMirrorX, kMirrorY, kGraphic, kGraphicKind, kPattern,
  kAnimeSet, kZ, kTransparent, kCharaEffect1, kCharaEffect1Type, kCharaEffect1Start,
  kCharaEffect2, kCharaEffect2Type, kSetting127, kSymbol, kOperation, kPlayer, kSetting132,
  kCharaId, kFlying, kFacingLock, kInvincible, kInvincibleTint, kSetting138, kScale, kScrollSync,
  kViewLimit, kViewRange, kMaxHp, kMaxSp, kStopEase, kHitBox, kRamPower, kRamImpact, kEffect,
  kDefence, kImpactResist, kScore, kSetting176, kGroupMember, kGroup, kActivity, kAppear, kCount
};
}  // namespace chara
constexpr std::array<Field, chara::kCount> kCharaLayout = {{
    {1, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {1, 0},
    {1, 0}, {2, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 196}, {1, 0}, {2, 0},
    {1, 196}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 285},
    {1, 0}, {1, 0}, {1, 210}, {1, 0}, {1, 0}, {4, 0}, {4, 0}, {2, 0}, {1, 201}, {4, 0}, {1, 0},
    {2, 0}, {4, 168}, {1, 0}, {4, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0},
}};
using CharaValues = std::array<double, chara::kCount>;

// The values of a fresh character in file order.
inline CharaValues DefaultCharaValues() {
  CharaValues v{};
  v[chara::kGraphicKind] = 1, v[chara::kZ] = 3, v[chara::kCharaEffect1Start] = 1;
  v[chara::kOperation] = 1, v[chara::kSetting132] = 1, v[chara::kFacingLock] = 1;
  v[chara::kScale] = 1, v[chara::kMaxHp] = 10, v[chara::kStopEase] = 10;
  v[chara::kSetting176] = 1;
  return v;
}

// The base block with the name, the tile, the carried item, the flags, the
// conditions and the flows.
inline ByteWriter CharaBytes(int32_t version, const CharaValues& v, const DefTail& t,
                             const std::vector<ByteWriter>& flows) {
  ByteWriter w = BaseBlock(version, kCharaLayout, v);
  w.i32(1).str(t.name).i16(static_cast<int16_t>(t.tileX)).i16(static_cast<int16_t>(t.tileY));
  w.i32(t.carriedItem);
  return w.bytes(Flags(t.flags).data()).bytes(Counted(t.conds).data())
      .bytes(Counted(flows).data());
}

}  // namespace record_bytes
