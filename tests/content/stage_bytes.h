#pragma once
// The stored layouts of palette and stage files at any version, laid out
// field by field as the data format gives them, for fixtures of older and
// of damaged files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp932_literal.h"
#include "tests/content/definition_bytes.h"

namespace record_bytes {

// The stage's base block: 98 fields after the name.
namespace stage {
enum Slot : size_t {
  kWidth, kSetting184, kSetting188, kHeight, kXStartLimit, kXEndLimit, kYStartLimit, kYEndLimit,
  kXStartTile, kXEndTile, kYStartTile, kYEndTile, kFrameRate, kTimeLimitOn, kTimeLimit,
  kTimeWarning, kXAutoScroll, kYAutoScroll, kXAutoSpeed, kYAutoSpeed, kGravity, kHitLevel,
  kAttackChecks, kBgm, kBgmLoop, kKeepBgm, kDrawLayers, kCarryIn, kCarryOut, kSetting308,
  kSetting304, kStageCaption, kStartCaption, kSetting320, kSetting324,
  kHitBox1,  // hit-box value n at kHitBox1 + n - 1
  kExtentX = kHitBox1 + 49, kExtentY, kSubSteps, kSubStepsD, kSubStepsSquared, kSpeedLimit,
  kGravityStep, kSpeedLimitStep, kAirFrames, kSetting972, kRepeatGuardCom, kInvincibleCom,
  kRepeatGuardPlayer, kInvinciblePlayer, kCount
};
constexpr size_t HitBox(int32_t n) { return kHitBox1 + static_cast<size_t>(n) - 1; }
}  // namespace stage

using StageValues = std::array<double, stage::kCount>;

inline std::array<Field, stage::kCount> StageLayout() {
  using namespace stage;
  std::array<Field, kCount> layout;
  layout.fill(Field{4, 0});
  for (size_t s : {kGravity, kSubStepsD, kSubStepsSquared, kSpeedLimit, kGravityStep,
                   kSpeedLimitStep})
    layout[s].width = 8;
  layout[kBgmLoop].from = 166;
  layout[kKeepBgm].from = 199;
  layout[kSetting308].from = 183;
  layout[kSetting304].from = 184;
  layout[kStartCaption].from = 225;
  for (int32_t n : {1, 2, 3, 4, 13, 14, 17, 21, 25, 26, 27, 28, 35, 36}) layout[HitBox(n)].from = 200;
  for (int32_t n : {7, 8, 15, 16, 31, 32, 37, 38}) layout[HitBox(n)].from = 155;
  return layout;
}

// The values of a new stage, as its table of settings gives them (the
// derived values 0).
inline StageValues DefaultStageValues() {
  using namespace stage;
  StageValues v{};
  v[kFrameRate] = 60, v[kTimeLimit] = 200, v[kTimeWarning] = 20, v[kGravity] = 0.4;
  v[kHitLevel] = 10, v[kDrawLayers] = 1, v[kSetting308] = 1, v[kStartCaption] = 1;
  v[kSetting320] = 1, v[kSetting324] = 1, v[kSetting972] = 1;
  v[kRepeatGuardCom] = 30, v[kRepeatGuardPlayer] = 30;
  const int32_t hitBoxes[49] = {16, 24, 16, 16, 16, 24, 16, 16, 12, 8,  16, 16, 1,  0,  1,  0, 0,
                                0,  0,  0,  0,  0,  0,  0,  16, 24, 16, 16, 12, 24, 12, 16, 30, 30,
                                1,  0,  1,  0,  28, 28, 16, 16, 16, 16, 16, 16, 16, 16, 1};
  for (int32_t n = 1; n <= 49; ++n) v[HitBox(n)] = hitBoxes[n - 1];
  return v;
}

// Eight int32 values; before version 125 the right, top and bottom flags
// are not stored.
using Area = std::array<int32_t, 8>;
inline ByteWriter AreaBytes(int32_t version, const Area& a) {
  ByteWriter w;
  w.i32(version >= 125 ? 8 : 5).i32(a[0]);
  if (version >= 125) w.i32(a[1]).i32(a[2]).i32(a[3]);
  return w.i32(a[4]).i32(a[5]).i32(a[6]).i32(a[7]).i32(0);
}

struct Layer {
  int32_t shown = 1, plainFill = 0, fillColour = 16, front = 0;
  double factorX = 0.1, factorY = 0.1;
  int32_t autoX = 0, autoY = 0;
  double offsetX = 0, offsetY = 0;
  std::string picture;
};
// Shown from 62; the factors as doubles from 61, two int32 before; auto x
// and y from 61; the offsets from 62, two int32 in version 61.
inline ByteWriter LayerBytes(int32_t version, const Layer& l) {
  ByteWriter w;
  w.i32(version >= 62 ? 10 : version == 61 ? 9 : 5);
  if (version >= 62) w.i32(l.shown);
  w.i32(l.plainFill).i32(l.fillColour).i32(l.front);
  if (version >= 61)
    w.f64(l.factorX).f64(l.factorY).i32(l.autoX).i32(l.autoY);
  else
    w.i32(7).i32(8);
  if (version >= 62)
    w.f64(l.offsetX).f64(l.offsetY);
  else if (version == 61)
    w.i32(9).i32(10);
  return w.i32(1).str(l.picture);
}

inline ByteWriter NameBytes(const std::string& name) { return ByteWriter().i32(0).i32(1).str(name); }

// A whole stage file, the version word first.
struct StageFile {
  int32_t version = 809;
  std::string name;
  StageValues values = DefaultStageValues();
  std::vector<int32_t> ranking = {1, 1, 1, 1, 1};
  std::array<Area, 5> areas = {{{}, {}, {}, {1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 10, 10, 10, 10}}};
  std::vector<ByteWriter> blocks, charas, items;                    // the stage palette
  std::vector<ByteWriter> placedBlocks, placedCharas, placedItems;  // without their prefix
  std::vector<ByteWriter> layers;
  std::vector<std::string> names;
  bool trailer = true;  // written from version 173
  uint32_t trailerValue = 123456789;
};

inline ByteWriter Placed(const std::vector<ByteWriter>& objects) {
  ByteWriter w;
  w.i32(static_cast<int32_t>(objects.size()));
  for (const ByteWriter& o : objects) w.u32(0).bytes(o.data());
  return w;
}

inline ByteWriter StageFileBytes(const StageFile& s) {
  ByteWriter w;
  w.i32(s.version).bytes(BaseBlock(s.version, StageLayout(), s.values).data());
  w.i32(1).str(s.name);
  w.i32(static_cast<int32_t>(s.ranking.size()));
  for (int32_t r : s.ranking) w.i32(r);
  for (const Area& a : s.areas) w.bytes(AreaBytes(s.version, a).data());
  w.bytes(Counted(s.blocks).data()).bytes(Counted(s.charas).data()).bytes(Counted(s.items).data());
  w.bytes(Placed(s.placedBlocks).data()).bytes(Placed(s.placedCharas).data());
  w.bytes(Placed(s.placedItems).data());
  w.bytes(Counted(s.layers).data());
  std::vector<ByteWriter> names;
  for (const std::string& n : s.names) names.push_back(NameBytes(n));
  w.bytes(Counted(names).data());
  if (s.trailer && s.version >= 173) w.u32(s.trailerValue);
  return w;
}

// A placed character operated by the player with a picture: the hero.
inline ByteWriter HeroBytes(int32_t version, uint16_t tileX = 3, uint16_t tileY = 4) {
  CharaValues v = DefaultCharaValues();
  v[chara::kOperation] = 0, v[chara::kGraphic] = 1;
  DefTail t;
  t.name = "主人公"_sj, t.tileX = tileX, t.tileY = tileY, t.carriedItem = -1;
  t.flags.assign(37, 0);
  return CharaBytes(version, v, t, {});
}

}  // namespace record_bytes
