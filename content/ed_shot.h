#pragma once
// Shot parameters: the optional record of the commands that shoot, swing a
// sword or summon.  Field numbers (in comments) are the file order, one
// descriptor each: fields 3 and 29, three 16-bit values each, are single
// array fields, so a record of the current version holds 64.  A value
// given as base and step is base + step x i for the emitted clone i.
#include <cstdint>

#include "core/record.h"

class cEdShot : public cRecord {
 public:
  uint8_t m_nCount = 0;              // 1: objects emitted; number summoned
  uint8_t m_nFormation = 0;          // 2: `g_ShotFormationLabels`
  int16_t m_sFormationValue[3] = {};  // 3: values 1 to 3 of the formation, one array field
  uint8_t m_nAimTarget = 0;          // 4: "落雷", "包囲": `g_AimTargetLabels` (from 671)
  uint8_t m_nDirection = 0;          // 5: `g_MoveDirectionLabels`
  uint8_t m_bAim = 0;                // 6: aim at the character in the slot of field 7
  uint8_t m_nAimSlot = 0;            // 7: targets 1 to 4 (from 767)
  int16_t m_sAngle = 0;              // 8: degrees
  int16_t m_sAngleStep = 0;          // 9
  uint8_t m_bMirrorAngle = 1;        // 10: 360 - angle for facing 1 (from 158)
  int16_t m_sSpread = 0;             // 11: random degrees either way
  uint8_t m_bTurnWithAngle = 0;      // 12
  uint8_t m_nCloneCount = 0;         // 13: the emitter runs this + 1 times
  int16_t m_sOffsetX = 0;            // 14: pixels
  int16_t m_sOffsetXStep = 0;        // 15
  int16_t m_sOffsetY = 0;            // 16
  int16_t m_sOffsetYStep = 0;        // 17
  uint8_t m_bMirrorOffsetX = 1;      // 18: negate x for facing 1
  uint8_t m_bMirrorOffsetY = 0;      // 19
  uint16_t m_wGraphic = 0;           // 20
  uint8_t m_nZ = 0;                  // 21
  uint8_t m_bInvisible = 0;          // 22
  uint8_t m_bShooterSide = 1;        // 23: the shot takes its shooter's side
  uint8_t m_nSide = 0;               // 24: 0 to 7
  uint8_t m_nSetting25 = 0;          // 25
  int8_t m_cSize = 1;                // 26: half blocks; at least 1
  uint8_t m_nSetting27 = 0;          // 27
  uint8_t m_nMoveType = 0;           // 28: `g_ShotMoveTypeLabels`; "ソード": SwordType index
  int16_t m_sMoveTypeValue[3] = {};  // 29: values 1 to 3 of the movement type, one array field
  uint8_t m_nTargetSlot2 = 0;        // 30 (from 767)
  uint8_t m_bHoming = 0;             // 31 (from 211)
  int16_t m_sSpeed = 0;              // 32: tenths
  int16_t m_sSpeedStep = 0;          // 33
  uint8_t m_bAccel = 0;              // 34 (from 213)
  int16_t m_sAccel = 0;              // 35 (from 213)
  int16_t m_sAccelStep = 0;          // 36 (from 213)
  int16_t m_sRange = 0;              // 37: half blocks; lifetime of summoned characters and items
  uint8_t m_bRangeLimit = 0;         // 38
  int16_t m_sRangeStep = 0;          // 39
  uint8_t m_bStopAtRange = 0;        // 40
  uint8_t m_bLifeLimit = 0;          // 41
  int16_t m_sLife = 0;               // 42: tenths of a second
  int16_t m_sLifeStep = 0;           // 43
  uint8_t m_nThroughBlocks = 0;      // 44: 1 ignores map blocks
  uint8_t m_nPierce = 0;             // 45: 1 goes on after a hit
  uint8_t m_nPierceSpecial = 0;      // 46: field 45 for characters with setting 138 (from 636)
  uint8_t m_bShotVsShot = 0;         // 47
  uint8_t m_nVanishValue = 0;        // 48: 0 to 9
  int32_t m_nPower = 0;              // 49
  uint16_t m_wSetting50 = 0;         // 50
  int8_t m_cImpact = 0;              // 51: -20 to 20
  uint16_t m_wEffect = 0;            // 52: Effect index
  uint8_t m_nDropSource = 0;         // 53: dropped item: 0 none, 1 common palette, 2 stage palette
  uint16_t m_wDropIndex = 0;         // 54
  uint8_t m_nBlockSummonMode = 0;    // 55: `g_BlockSummonLabels`
  uint8_t m_nSummonSetting56 = 0;    // 56
  uint8_t m_nSummonSetting57 = 0;    // 57 (from 197)
  uint8_t m_nSummonSource = 0;       // 58: 0 common palette, 1 stage palette
  uint16_t m_wSummonIndex = 0;       // 59: block, character or item of that palette
  uint8_t m_nSummonSide = 0;         // 60: `g_SummonSideLabels`
  uint8_t m_nSummonSetting61 = 0;    // 61
  uint8_t m_nSummonFacing = 0;       // 62: 0 the summoner's facing, 1 the opposite
  uint8_t m_nSummonValue1 = 0;       // 63 (from 762)
  uint8_t m_nSummonValue2 = 0;       // 64 (from 762)

  // The defaults above (NewShot).
  cEdShot();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  // The base block, the upgrades of older files, then Validate.
  void Load(cRecordFile& file) override;
  // Validate, then the base block.
  void Save(cRecordFile& file) override;
  // A size of 0 or less becomes 1; an effect outside the Effect database
  // becomes 0; an aim or target slot beyond kTargetSlots (content/ed_move.h)
  // becomes 0; the side is one of the eight (kSideMask, content/ed_chara.h).
  void Validate();

  // The start offset of clone i, negated for facing 1 under fields 18 / 19.
  double GetOffsetX(int32_t clone, int32_t facing) const;
  double GetOffsetY(int32_t clone, int32_t facing) const;
};

// The homing movement types 4 to 7.
bool IsHomingMoveType(int32_t moveType);
