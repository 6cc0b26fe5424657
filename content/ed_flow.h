#pragma once
// Flows: the small programs of a character definition or of an item
// command.  A flow has a trigger that says when it may start, conditions
// and key conditions that must hold, and commands run one after another.
// Include this header for commands too: a command holds flows of its own.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "core/record.h"

// The input states a key condition names, one entry each.
constexpr size_t kKeyCondStates = 19;

// One step of a key sequence.
class cEdKeyCond : public cRecord {
 public:
  // 1: left and right of the direction entries follow the character's facing.
  uint8_t m_bMirror = 0;
  uint16_t m_wMinHold = 0;  // frames a pressed key must have been held, inclusive
  uint16_t m_wMaxHold = 0;
  uint8_t m_bAnyHold = 0;   // a held key passes whatever its hold time
  uint8_t m_nMode = 0;      // `g_KeyCondModeLabels`
  // Entry i is the required state of input state i (`g_KeyStateLabels`):
  // 0 to 9 the directions (neutral, left, right, up, down, up-left,
  // down-left, up-right, down-right, any), 10 no button, 11 to 18 buttons
  // 1 to 8.  The editor writes kKeyCondStates entries.
  std::vector<uint8_t> m_KeyStates;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // The base block, then a count and that many state bytes.
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
  // A damaged file's shorter list is filled up with 0 (state ignored), so
  // that every state the engine reads is there.
  void Normalize() override;
};

// Trigger values: 0 every frame ... 21 before the stage starts, 22 only by
// the flow operation command (`g_FlowTriggerLabels`).
enum : uint8_t { kTriggerAlways = 0, kTriggerBeforeStage = 21, kTriggerByCommand = 22 };

// The exclusive groups 1 to 26, "a" to "z".
constexpr uint8_t kFlowGroups = 26;

class cEdFlow : public cRecord {
 public:
  std::string m_strName;     // from 676; emptied on loading
  uint8_t m_nId = 0;         // 0 none, 1 to 26 "A" to "Z"
  uint8_t m_nGroup = 0;      // exclusive group of trigger-0 flows: 0 none, 1 to 26 "a" to "z"
  uint8_t m_bTestPlay = 0;   // exists only in test play (KeepTestPlayFlows)
  uint8_t m_nCondMode = 0;   // 0 all conditions, 1 at least one
  uint8_t m_bCondOnce = 0;   // once held, held for good
  uint8_t m_nTrigger = kTriggerAlways;
  uint8_t m_bPartnerTarget = 0;  // the event's partner becomes the target (from 762)
  uint8_t m_nTargetSlot = 0;     // 0 to 3: targets 1 to 4 (from 767)
  uint8_t m_nKeyTolerance = 3;   // frames allowed between two key conditions
  uint8_t m_bKeyHold = 0;        // the last key condition holds while it keeps holding
  std::vector<cEdCond> m_Conds;
  std::vector<cEdKeyCond> m_KeyConds;
  std::vector<cEdCmd> m_Cmds;

  // Cleared, key input tolerance 3.
  cEdFlow();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void SetDefaults();
  // The base block, the conditions, key conditions and commands, the
  // upgrades of older files, the name emptied, then Validate.
  void Load(cRecordFile& file) override;
  // Validate, then the base block and the three lists.
  void Save(cRecordFile& file) override;
  // A group beyond kFlowGroups becomes 0 (none) and a target slot beyond
  // kTargetSlots 0; every command becomes an action command and is
  // validated.
  void Validate();
  // Every command's ValidateRefs, once the palettes are loaded.
  void ValidateCmdRefs(const cPaletteCounts& palettes);

 private:
  void Upgrade(int32_t fileVersion);
  // Validate; for a flow just read (`cmdsRead`), a command read as an
  // action command was validated as one by its own Load, which is not
  // repeated.
  void ValidateWith(bool cmdsRead);
};

// Readers of the counted lists: a count, then the emptied list filled with
// that many default elements, each loaded in turn.  False, with the file
// damaged, at the first failed read.  A flow inside more than
// kMaxFlowNesting flow lists (flows of commands of flows ...) damages the
// file.
constexpr int32_t kMaxFlowNesting = 16;
// The general reader of a flow list.
bool ReadFlowList(std::vector<cEdFlow>& flows, cRecordFile& file);
// Most commands have no flows: an empty list is read here, inline, as the
// general reader would read it.
inline bool ReadFlows(std::vector<cEdFlow>& flows, cRecordFile& file) {
  int32_t count = -1;
  if (!file.Damaged() && file.Remaining() >= sizeof count)
    std::memcpy(&count, file.BytesAt(file.Offset()), sizeof count);
  if (count != 0) return ReadFlowList(flows, file);
  file.Skip(sizeof count);
  flows.clear();
  return true;
}
bool ReadKeyConds(std::vector<cEdKeyCond>& keyConds, cRecordFile& file);
// Writers: the count, then each element's Save.
void WriteFlows(std::vector<cEdFlow>& flows, cRecordFile& file);
void WriteKeyConds(std::vector<cEdKeyCond>& keyConds, cRecordFile& file);

// Removes, keeping the order of the rest, every flow flagged for test play.
void DropTestPlayFlows(std::vector<cEdFlow>& flows);
