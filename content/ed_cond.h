#pragma once
// Conditions: one test that the engine makes before a block, a placed
// character or an item takes effect, before a flow starts, or inside a
// command.  Owners keep their conditions in a counted list after their own
// fields, with a mode (0 all must hold, 1 at least one) and a once flag of
// their own; an owner's empty list always holds.
#include <cstdint>
#include <vector>

#include "core/record.h"

// What a condition tests (`g_CondKindLabels`).
enum : uint8_t {
  kCondNone = 0,
  kCondCommonVar = 1,   // common variable [variable index] against value
  kCondStageVar = 2,    // stage variable [variable index] against value
  kCondCharaVar = 3,    // the tested character's variable against value
  kCondStatus = 4,      // a status or variable against a constant, random, status or variable
  kCondStatus2 = 5,     // a small status of a subject, or a system value, against the variable-index field
  kCondStatus3 = 6,     // a state of a subject, negated by operator 1
  kCondDistance = 7,    // the hero or a target within or outside an area
};

// The lengths of the variable lists a condition names by number: the
// common variables of the save data, the stage variables of the running
// game and a character's own variables.
constexpr int32_t kCondCommonVars = 1001;
constexpr int32_t kCondStageVars = 1000;
constexpr int32_t kCondCharaVars = 9;

// Comparison operators of kinds 1 to 5 (`g_CompareLabels`), V the tested
// value, A the other: 0 V = A, 1 V != A, 2 V >= A, 3 V <= A, 4 V > A,
// 5 V < A, 6 A = 0 or |V| mod A = 0, 7 A != 0 and |V| mod A != 0.

class cEdCond : public cRecord {
 public:
  uint8_t m_nKind = kCondNone;
  // Status condition: 0 a status of a subject, 1 a variable.  Distance
  // condition: whether its area is drawn (`g_CondDisplayLabels`).
  uint8_t m_nLeftSource = 0;
  uint8_t m_nLeftScope = 0;  // left variable: 0 common, 1 stage
  // 0 the owner (the hero for the distance condition), 1 to 4 its targets,
  // 5 the system.
  uint8_t m_nSubject = 0;
  // Which status of the subject; for the distance condition the palette
  // colour of its drawn area.
  uint8_t m_nStatus = 0;
  // The variable number; the comparison value of status conditions 2 and 3.
  int16_t m_sVarIndex = 0;
  // Status condition: 0 the constant, 1 a random number between the bounds,
  // 2 a status of a subject, 3 a variable.  Distance condition: 1 the area
  // is drawn also while the character is inactive.
  uint8_t m_nRightSource = 0;
  // The constant; the distance in 16-pixel units for the distance condition.
  int32_t m_nValue = 0;
  int32_t m_nRandMin = 0;
  int32_t m_nRandMax = 0;
  // Subject of the right-hand status.  Distance condition: 1 the area is
  // drawn whatever the character's state flags.
  uint8_t m_nRightSubject = 0;
  uint8_t m_nRightStatus = 0;
  uint8_t m_nRightScope = 0;
  // Right-hand variable number; for the distance condition extra pixels
  // added to value x 16.
  int16_t m_sRightVarIndex = 0;
  // Comparison operator 0 to 7; distance condition 0 within, 1 outside;
  // status condition 3: 1 negates.
  uint8_t m_nOperator = 0;
  uint8_t m_bPercent = 0;  // the right value is a percentage of the left status's maximum
  uint8_t m_nShape = 0;    // distance condition: `g_CondShapeLabels`

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The base block, then the upgrades of older files.
  void Load(cRecordFile& file) override;
  // Keeps every variable number the kind reads by number inside its list
  // (only a damaged file holds another); the numbers a kind reads some
  // other way, or reads only when they are there, stay as they are.
  void Validate();

 private:
  void Upgrade(int32_t fileVersion);
};

// The conditions of one command, held by the command's shared pointer.
class cCondList : public cRecord {
 public:
  uint8_t m_bEnabled = 0;  // 0: the command runs without testing them
  uint8_t m_nMode = 0;     // 0 all must hold, 1 at least one (`g_CondModeLabels`)
  std::vector<cEdCond> m_Conds;

  // Enabled 0, mode 0, no conditions.
  cCondList();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The base block; the conditions only in files after version 765.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
};

// Reads a count and that many conditions into the emptied list; every
// element starts cleared.  False, with the file damaged, at the first
// failed read.
bool ReadConds(std::vector<cEdCond>& conds, cRecordFile& file);
// Writes the count and each condition.
void WriteConds(std::vector<cEdCond>& conds, cRecordFile& file);
