#include "content/ed_cond.h"

#include "core/numeric.h"
#include "core/version.h"

void cEdCond::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nKind);
  AddField(m_nValue);
  if (version >= 110) {
    AddField(m_nRandMin);
    AddField(m_nRandMax);
    AddField(m_nSubject);
    AddField(m_nStatus);
    AddField(m_nLeftSource);
    AddField(m_nLeftScope);
    AddField(m_sVarIndex);
    AddField(m_nRightSource);
    AddField(m_nRightSubject);
    AddField(m_nRightStatus);
    AddField(m_nRightScope);
    AddField(m_sRightVarIndex);
  } else {
    // Two values of the first layout that nothing reads any more.
    AddDiscard(2);
    AddDiscard(2);
  }
  AddField(m_nOperator);
  if (version >= 43) AddField(m_bPercent);
  AddField(m_nShape);
}

void cEdCond::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
}

void cEdCond::Upgrade(int32_t v) {
  // Kinds 5 and up moved two places when the variable conditions came in.
  if (v < 160 && m_nKind >= 5) m_nKind += 2;
  if (v < 161 && m_nKind == kCondStatus3 && m_nStatus == 2) m_nOperator ^= 1;
  // Status numbers above a new status moved one place, for subjects other
  // than the system (subject 2 in those versions).
  const auto insertStatus = [this](int32_t threshold) {
    if (m_nLeftSource == 0 && m_nSubject != 2 && m_nStatus >= threshold) ++m_nStatus;
    if (m_nRightSource == 2 && m_nRightSubject != 2 && m_nRightStatus >= threshold)
      ++m_nRightStatus;
  };
  if (v < 168 && m_nKind == kCondStatus) insertStatus(10);
  if (v < 203 && m_nKind == kCondStatus) insertStatus(5);
  if (v < 210 && m_nKind == kCondStatus2 && m_nSubject != 2 && m_nStatus >= 6) ++m_nStatus;
  if (m_nKind == kCondDistance) {
    if (v < 657) m_nSubject = 0;
    if (v < 745) m_nLeftSource = 0;
    if (v < 746) {
      m_nRightSource = 1;
      m_nRightSubject = 1;
    }
  }
  // Targets 2 to 4 came in after the owner and target 1, moving the system
  // from 2 to 5.
  if (v < 767 && (m_nKind == kCondStatus || m_nKind == kCondStatus2)) {
    if (m_nSubject >= 2) m_nSubject += 3;
    if (m_nRightSubject >= 2) m_nRightSubject += 3;
  }
}

void cEdCond::Validate() {
  constexpr int32_t kSystemSubject = 5;
  switch (m_nKind) {
    case kCondCommonVar: KeepValueIn(m_sVarIndex, 0, kCondCommonVars - 1); break;
    case kCondStageVar: KeepValueIn(m_sVarIndex, 0, kCondStageVars - 1); break;
    case kCondCharaVar: KeepValueIn(m_sVarIndex, 0, kCondCharaVars - 1); break;
    case kCondStatus:
      // Status 0 of a character is its variable of that number; a variable
      // of the left or right scope that is not there reads as none.
      if (m_nLeftSource != 1 && m_nSubject != kSystemSubject && m_nStatus == 0)
        KeepValueIn(m_sVarIndex, 0, kCondCharaVars - 1);
      if (m_nRightSource == 2 && m_nRightSubject != kSystemSubject && m_nRightStatus == 0)
        KeepValueIn(m_sRightVarIndex, 0, kCondCharaVars - 1);
      break;
    default: break;
  }
}

cCondList::cCondList() { Clear(); }

void cCondList::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_bEnabled);
  AddField(m_nMode);
}

void cCondList::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (nFileVersion > 765) ReadConds(m_Conds, file);
}

void cCondList::Save(cRecordFile& file) {
  cRecord::Save(file);
  WriteConds(m_Conds, file);
}

bool ReadConds(std::vector<cEdCond>& conds, cRecordFile& file) {
  return LoadRecordListMade(file, conds, MakeClearedRecord<cEdCond>);
}

void WriteConds(std::vector<cEdCond>& conds, cRecordFile& file) { SaveRecordList(file, conds); }
