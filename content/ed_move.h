#pragma once
// Movement parameters: the optional record of the movement commands and of
// the warp command.  Its field numbers (in comments) are its file order.
// Several fields serve different kinds differently; "ワープ" reads field 1
// and field 12 with tables of their own.
//
// Many values come as a base and a step per clone value n of the character:
// the effective value is base + step x n.
#include <cstdint>

#include "core/record.h"

// A character's targets 1 to 4, the target slots 0 to 3 of flows,
// movements and shots.  A damaged file's slot beyond them reads as slot 0.
constexpr uint8_t kTargetSlots = 4;

class cEdMove : public cRecord {
 public:
  // 1: movement kinds 0 a direction, 1 a target point; "ワープ" 0 a
  // direction and distance, 1 to 4 from targets 1 to 4, 5 a target point.
  uint8_t m_nGivenBy = 0;
  uint8_t m_nDirection = 0;     // 2: `g_MoveDirectionLabels`
  int16_t m_sAngle = 0;         // 3: degrees; start angle of "円移動"
  int16_t m_sAngleStep = 0;     // 4
  uint8_t m_bMirrorAngle = 1;   // 5: 360 - angle while mirrored (from 158)
  uint8_t m_bUseTargetX = 1;    // 6: 0 makes the horizontal distance to the target 0
  uint8_t m_bUseTargetY = 1;    // 7
  int16_t m_sTargetBlockX = 0;  // 8: blocks of 32 pixels
  int16_t m_sTargetBlockY = 0;  // 9
  int16_t m_sTargetDotX = 0;    // 10: pixels
  int16_t m_sTargetDotY = 0;    // 11
  uint8_t m_nCoord = 0;         // 12: `g_CoordLabels`; "ワープ" `g_CoordLabels2`
  uint8_t m_bEndAtTarget = 1;   // 13: the time becomes the frames needed to reach the target
  uint8_t m_bNoMoveX = 0;       // 14: a linear movement holds its horizontal speed at 0
  uint8_t m_bNoMoveY = 0;       // 15
  uint8_t m_bMirrorTargetX = 1; // 16
  uint8_t m_bMirrorTargetY = 0; // 17
  uint8_t m_bTurnWithChara = 1; // 18: a running linear movement reverses when the facing changes
  uint8_t m_bStopAtTarget = 0;  // 19
  uint8_t m_bKeepFacing = 0;    // 20: 0 turns the character toward its movement (from 162)
  uint8_t m_nTiming = 0;        // 21: `g_MoveTimingLabels`
  int16_t m_sSpeed = 10;        // 22: tenths of a pixel per frame
  int16_t m_sSpeedStep = 0;     // 23
  int16_t m_sDistance = 0;      // 24: unit by field 26; end angle of "円移動"
  int16_t m_sDistanceStep = 0;  // 25
  uint8_t m_nDistanceUnit = 0;  // 26: 0 half blocks of 16 pixels, 1 pixels (from 159)
  int16_t m_sHoming = 0;        // 27: homing sluggishness; radius of "円移動" in half blocks
  int16_t m_sHomingStep = 0;    // 28
  uint8_t m_bAccel = 0;         // 29
  uint16_t m_wAccel = 0;        // 30: tenths
  double m_dTurnFactor = 1.0;   // 31: a speed change against the current speed is multiplied by it
  uint8_t m_bRunAnime = 0;      // 32: the command's animation runs with the movement (from 162)
  uint8_t m_nTargetSlot = 0;    // 33: "突撃移動", "誘導移動": targets 1 to 4 (from 767)

  // The defaults above (NewMove).
  cEdMove();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  // The base block, then the upgrades of older files, then Normalize.
  void Load(cRecordFile& file) override;
  // Normalize, then the base block.
  void Save(cRecordFile& file) override;
  // A target slot beyond kTargetSlots becomes 0.
  void Normalize() override;

  // The shared arithmetic of the movement kinds, for clone value n and the
  // character's mirror state.
  // Angle in degrees, mirrored to 360 - a under field 5, then brought below
  // 360 (only values of 360 and more are reduced).
  int32_t GetAngle(int32_t clone, int32_t mirrored) const;
  // The target point's offsets in pixels, negated while mirrored under
  // fields 16 and 17.
  int32_t GetTargetX(int32_t mirrored) const;
  int32_t GetTargetY(int32_t mirrored) const;
  // The distance in pixels.
  int32_t GetDistance(int32_t clone) const;
  // The speed in pixels per frame.
  double GetSpeed(int32_t clone) const;
  // "円移動": the radius in half blocks, limited to 0 to 20, and the start
  // and end angles, each plus 180 while mirrored under field 16.
  int32_t GetCircleRadius(int32_t clone) const;
  int32_t GetCircleStartAngle(int32_t clone, int32_t mirrored) const;
  int32_t GetCircleEndAngle(int32_t clone, int32_t mirrored) const;
};
