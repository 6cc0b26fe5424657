#pragma once
// The stored layouts of the condition, flow, command, movement and shot
// records at any version, laid out field by field as the data format
// gives them, for fixtures of older files.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/byte_writer.h"

namespace record_bytes {

// A stored value: its width in bytes and the first version that has it.
// A value marked as a further element belongs to the array field of the
// value before it: its bytes follow that value's, and it adds nothing to
// the field count.
struct Field {
  int32_t width;
  int32_t from;
  bool furtherElement = false;
};

// Writes a base block of plain fields: the count of the fields the version
// has, then their values (width 8 as a double).
template <size_t N>
ByteWriter BaseBlock(int32_t version, const std::array<Field, N>& layout,
                     const std::array<double, N>& values) {
  ByteWriter w;
  int32_t count = 0;
  for (const Field& f : layout)
    if (version >= f.from && !f.furtherElement) ++count;
  w.i32(count);
  for (size_t i = 0; i < N; ++i) {
    if (version < layout[i].from) continue;
    const double v = values[i];
    switch (layout[i].width) {
      case 1: w.u8(static_cast<uint8_t>(static_cast<int32_t>(v))); break;
      case 2: w.i16(static_cast<int16_t>(static_cast<int32_t>(v))); break;
      case 4: w.i32(static_cast<int32_t>(v)); break;
      default: w.f64(v); break;
    }
  }
  return w;
}

// Movement parameters: 33 fields.
constexpr std::array<Field, 33> kMoveLayout = {{
    {1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 158}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0},
    {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 162}, {1, 0}, {2, 0},
    {2, 0}, {2, 0}, {2, 0}, {1, 159}, {2, 0}, {2, 0}, {1, 0}, {2, 0}, {8, 0}, {1, 162},
    {1, 767},
}};
using MoveValues = std::array<double, 33>;
// Field n (1 to 33) holds values[n - 1]; no strings follow.
inline ByteWriter MoveBytes(int32_t version, const MoveValues& values) {
  return BaseBlock(version, kMoveLayout, values).i32(0);
}

// Shot parameters: 64 fields; fields 3 and 29 are arrays of three 16-bit
// values, so 68 stored values.
constexpr std::array<Field, 68> kShotLayout = {{
    {1, 0},       {1, 0},   {2, 0},   {2, 0, true}, {2, 0, true}, {1, 671}, {1, 0},   {1, 0},
    {1, 767},     {2, 0},   {2, 0},   {1, 158},     {2, 0},       {1, 0},   {1, 0},   {2, 0},
    {2, 0},       {2, 0},   {2, 0},   {1, 0},       {1, 0},       {2, 0},   {1, 0},   {1, 0},
    {1, 0},       {1, 0},   {1, 0},   {1, 0},       {1, 0},       {1, 0},   {2, 0},   {2, 0, true},
    {2, 0, true}, {1, 767}, {1, 211}, {2, 0},       {2, 0},       {1, 213}, {2, 213}, {2, 213},
    {2, 0},       {1, 0},   {2, 0},   {1, 0},       {1, 0},       {2, 0},   {2, 0},   {1, 0},
    {1, 0},       {1, 636}, {1, 0},   {1, 0},       {4, 0},       {2, 0},   {1, 0},   {2, 0},
    {1, 0},       {2, 0},   {1, 0},   {1, 0},       {1, 197},     {1, 0},   {2, 0},   {1, 0},
    {1, 0},       {1, 0},   {1, 762}, {1, 762},
}};
using ShotValues = std::array<double, 68>;
// The stored position (0 to 67) of shot field n (1 to 64).
constexpr size_t ShotSlot(int32_t field) {
  return static_cast<size_t>(field - 1 + (field > 3 ? 2 : 0) + (field > 29 ? 2 : 0));
}
inline ByteWriter ShotBytes(int32_t version, const ShotValues& values) {
  return BaseBlock(version, kShotLayout, values).i32(0);
}

// A condition's values, in the order of the record's members.
struct Cond {
  uint8_t kind = 0, leftSource = 0, leftScope = 0, subject = 0, status = 0;
  int16_t varIndex = 0;
  uint8_t rightSource = 0;
  int32_t value = 0, randMin = 0, randMax = 0;
  uint8_t rightSubject = 0, rightStatus = 0, rightScope = 0;
  int16_t rightVarIndex = 0;
  uint8_t op = 0, percent = 0, shape = 0;
};

// From version 110 all 17 fields; before it kind, value, two 16-bit values
// no longer kept, operator, the percent flag from version 43, shape.
inline ByteWriter CondBytes(int32_t version, const Cond& c) {
  ByteWriter w;
  if (version >= 110) {
    w.i32(17).u8(c.kind).i32(c.value).i32(c.randMin).i32(c.randMax).u8(c.subject).u8(c.status);
    w.u8(c.leftSource).u8(c.leftScope).i16(c.varIndex).u8(c.rightSource).u8(c.rightSubject);
    w.u8(c.rightStatus).u8(c.rightScope).i16(c.rightVarIndex).u8(c.op).u8(c.percent).u8(c.shape);
  } else {
    w.i32(version >= 43 ? 7 : 6).u8(c.kind).i32(c.value).i16(0x1234).i16(-2).u8(c.op);
    if (version >= 43) w.u8(c.percent);
    w.u8(c.shape);
  }
  return w.i32(0);
}

inline ByteWriter Counted(const std::vector<ByteWriter>& elements) {
  ByteWriter w;
  w.i32(static_cast<int32_t>(elements.size()));
  for (const ByteWriter& e : elements) w.bytes(e.data());
  return w;
}

// A condition list: enabled, mode; its conditions after version 765.
inline ByteWriter CondListBytes(int32_t version, uint8_t enabled, uint8_t mode,
                                const std::vector<ByteWriter>& conds) {
  ByteWriter w;
  w.i32(2).u8(enabled).u8(mode).i32(0);
  if (version > 765) w.bytes(Counted(conds).data());
  return w;
}

inline ByteWriter KeyCondBytes(uint8_t mirror, uint16_t minHold, uint16_t maxHold, uint8_t anyHold,
                               uint8_t mode, const std::string& states) {
  ByteWriter w;
  w.i32(5).u8(mirror).i16(static_cast<int16_t>(minHold)).i16(static_cast<int16_t>(maxHold));
  return w.u8(anyHold).u8(mode).i32(0).i32(static_cast<int32_t>(states.size())).bytes(states);
}

struct Flow {
  uint8_t id = 0, group = 0, testPlay = 0, condMode = 0, condOnce = 0, trigger = 0;
  uint8_t partnerTarget = 0, targetSlot = 0, keyTolerance = 3, keyHold = 0;
  std::string name;
};

// The ten bytes (partner target from 762, target slot from 767), the name
// from 676, then conditions, key conditions and commands.
inline ByteWriter FlowBytes(int32_t version, const Flow& f, const std::vector<ByteWriter>& conds,
                            const std::vector<ByteWriter>& keyConds,
                            const std::vector<ByteWriter>& cmds) {
  ByteWriter w;
  w.i32(8 + (version >= 762 ? 1 : 0) + (version >= 767 ? 1 : 0));
  w.u8(f.id).u8(f.group).u8(f.testPlay).u8(f.condMode).u8(f.condOnce).u8(f.trigger);
  if (version >= 762) w.u8(f.partnerTarget);
  if (version >= 767) w.u8(f.targetSlot);
  w.u8(f.keyTolerance).u8(f.keyHold);
  if (version >= 676)
    w.i32(1).str(f.name);
  else
    w.i32(0);
  return w.bytes(Counted(conds).data()).bytes(Counted(keyConds).data())
      .bytes(Counted(cmds).data());
}

struct Cmd {
  uint8_t category = 0, kind = 0;
  int16_t duration = 0, durationStep = 0;
  uint8_t noWait = 0;
  uint16_t sound = 0;
  uint8_t soundOnScreen = 1;
  uint16_t anime = 0;
  std::string name;
  std::optional<ByteWriter> move, shot, condList;
  std::vector<ByteWriter> flows;
  std::vector<int32_t> params;
};

inline void Optional(ByteWriter& w, const std::optional<ByteWriter>& record) {
  w.i32(record ? 1 : 0);
  if (record) w.bytes(record->data());
}

// Eight fields and the name; the movement and shot flags; the condition
// list flag from 764; the flows; the parameters.
inline ByteWriter CmdBytes(int32_t version, const Cmd& c) {
  ByteWriter w;
  w.i32(8).u8(c.category).u8(c.kind).i16(c.duration).i16(c.durationStep).u8(c.noWait);
  w.i16(static_cast<int16_t>(c.sound)).u8(c.soundOnScreen).i16(static_cast<int16_t>(c.anime));
  w.i32(1).str(c.name);
  Optional(w, c.move);
  Optional(w, c.shot);
  if (version >= 764) Optional(w, c.condList);
  w.bytes(Counted(c.flows).data()).i32(static_cast<int32_t>(c.params.size()));
  for (int32_t p : c.params) w.i32(p);
  return w;
}

}  // namespace record_bytes
