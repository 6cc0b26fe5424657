#include "content/ed_flow.h"

#include <algorithm>

#include "content/flow_repeats.h"
#include "core/fresh_record.h"
#include "core/version.h"

void cEdKeyCond::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_bMirror);
  AddField(m_wMinHold);
  AddField(m_wMaxHold);
  AddField(m_bAnyHold);
  AddField(m_nMode);
}

void cEdKeyCond::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  LoadValueList(file, m_KeyStates);
}

void cEdKeyCond::Normalize() {
  if (m_KeyStates.size() < kKeyCondStates) m_KeyStates.resize(kKeyCondStates, 0);
}

void cEdKeyCond::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveValueList(file, m_KeyStates);
}

namespace {

// How many flow lists are being read, one inside the other.  One file is
// read at a time, so one counter serves.
int32_t g_nFlowNesting = 0;

class cNestingScope {
 public:
  cNestingScope() { ++g_nFlowNesting; }
  ~cNestingScope() { --g_nFlowNesting; }
  cNestingScope(const cNestingScope&) = delete;
  cNestingScope& operator=(const cNestingScope&) = delete;
};

}  // namespace

cEdFlow::cEdFlow() { SetDefaults(); }

void cEdFlow::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nId);
  AddField(m_nGroup);
  AddField(m_bTestPlay);
  AddField(m_nCondMode);
  AddField(m_bCondOnce);
  AddField(m_nTrigger);
  if (version >= 762) AddField(m_bPartnerTarget);
  if (version >= 767) AddField(m_nTargetSlot);
  AddField(m_nKeyTolerance);
  AddField(m_bKeyHold);
  if (version >= 676) AddString(m_strName);
}

void cEdFlow::SetDefaults() {
  Clear();
  m_nKeyTolerance = 3;
}

void cEdFlow::Load(cRecordFile& file) {
  // Flows inside commands inside flows go only a few levels deep; a file
  // that goes on nesting would only exhaust the stack.
  if (g_nFlowNesting > kMaxFlowNesting) {
    file.MarkDamaged();
    return;
  }
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!ReadConds(m_Conds, file)) return;
  if (!ReadKeyConds(m_KeyConds, file)) return;
  if (!ReadCmds(m_Cmds, file)) return;
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  // The player never keeps a flow's name.
  m_strName.clear();
  ValidateWith(true);
}

void cEdFlow::Upgrade(int32_t v) {
  // Each step sees the trigger the steps before it left.
  if (v <= 131 && m_nTrigger >= 11) ++m_nTrigger;
  if (v < 163 && m_nTrigger != kTriggerAlways) m_nGroup = 0;
  if (v < 164 && m_nTrigger >= 5) m_nTrigger += 2;
  if (v < 762 && m_nTrigger >= 18) m_nTrigger += 3;
}

void cEdFlow::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
  WriteConds(m_Conds, file);
  WriteKeyConds(m_KeyConds, file);
  WriteCmds(m_Cmds, file);
}

void cEdFlow::Validate() { ValidateWith(false); }

void cEdFlow::ValidateWith(bool cmdsRead) {
  // Only a damaged file holds a group or a target slot beyond them.
  if (m_nGroup > kFlowGroups) m_nGroup = 0;
  if (m_nTargetSlot >= kTargetSlots) m_nTargetSlot = 0;
  for (cEdCond& cond : m_Conds) cond.Validate();
  for (cEdKeyCond& keyCond : m_KeyConds) keyCond.Normalize();
  // A flow runs action commands: a damaged file's other category would
  // give a command the parameters of another kind.
  for (cEdCmd& cmd : m_Cmds) {
    if (cmdsRead && cmd.m_nCategory == kCmdCategoryAction) continue;
    cmd.m_nCategory = kCmdCategoryAction;
    cmd.Validate();
  }
}

void cEdFlow::ValidateCmdRefs(const cPaletteCounts& palettes) {
  for (cEdCmd& cmd : m_Cmds) cmd.ValidateRefs(palettes);
}


int32_t FlowNesting() { return g_nFlowNesting; }

bool ReadFlowList(std::vector<cEdFlow>& flows, cRecordFile& file) {
  const cNestingScope scope;
  // A flow starts with the defaults it is constructed with.
  if (cFlowRepeatsScope* repeats = CurrentFlowRepeats())
    return LoadRecordListRepeats(file, flows, FreshRecord<cEdFlow>(), repeats->flows,
                                 g_nFlowNesting);
  return LoadRecordListMade(file, flows, []() -> const cEdFlow& { return FreshRecord<cEdFlow>(); });
}

bool ReadKeyConds(std::vector<cEdKeyCond>& keyConds, cRecordFile& file) {
  return LoadRecordListMade(file, keyConds, MakeClearedRecord<cEdKeyCond>);
}

void WriteFlows(std::vector<cEdFlow>& flows, cRecordFile& file) { SaveRecordList(file, flows); }

void WriteKeyConds(std::vector<cEdKeyCond>& keyConds, cRecordFile& file) {
  SaveRecordList(file, keyConds);
}

void DropTestPlayFlows(std::vector<cEdFlow>& flows) {
  if (flows.empty()) return;  // most commands have no flows
  std::erase_if(flows, [](const cEdFlow& flow) { return flow.m_bTestPlay != 0; });
}
