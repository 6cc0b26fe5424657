#include "engine/flow/flow_compare.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "content/ed_cmd.h"
#include "content/ed_cond.h"
#include "content/ed_move.h"
#include "content/ed_shot.h"
#include "engine/commands/cmd_table.h"

namespace flowcompare {

// Every member of each record is compared below; a record that gains a
// member changes its size here and must be compared anew.
static_assert(sizeof(cEdCond) == 104 && sizeof(cCondList) == 96 && sizeof(cEdMove) == 136 &&
                  sizeof(cEdShot) == 176 && sizeof(cEdKeyCond) == 104 &&
                  sizeof(cEdCmd) == 216 && sizeof(cEdFlow) == 192,
              "a flow record changed: compare its members anew");

bool Same(const cEdCond& a, const cEdCond& b);
bool Same(const cCondList& a, const cCondList& b);
bool Same(const cEdMove& a, const cEdMove& b);
bool Same(const cEdShot& a, const cEdShot& b);
bool Same(const cEdKeyCond& a, const cEdKeyCond& b);
bool Same(const cEdFlow& a, const cEdFlow& b);
bool Same(const cEdCmd& a, const cEdCmd& b);

template <class T>
bool SameList(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) { return Same(x, y); });
}

template <class T>
bool SamePointee(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (a == nullptr || b == nullptr) return a == b;
  return Same(*a, *b);
}

// Doubles by their bits: 0 and -0 are different definitions.
bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

bool Same(const cEdCond& a, const cEdCond& b) {
  return a.m_nKind == b.m_nKind &&
         a.m_nLeftSource == b.m_nLeftSource &&
         a.m_nLeftScope == b.m_nLeftScope &&
         a.m_nSubject == b.m_nSubject &&
         a.m_nStatus == b.m_nStatus &&
         a.m_sVarIndex == b.m_sVarIndex &&
         a.m_nRightSource == b.m_nRightSource &&
         a.m_nValue == b.m_nValue &&
         a.m_nRandMin == b.m_nRandMin &&
         a.m_nRandMax == b.m_nRandMax &&
         a.m_nRightSubject == b.m_nRightSubject &&
         a.m_nRightStatus == b.m_nRightStatus &&
         a.m_nRightScope == b.m_nRightScope &&
         a.m_sRightVarIndex == b.m_sRightVarIndex &&
         a.m_nOperator == b.m_nOperator &&
         a.m_bPercent == b.m_bPercent &&
         a.m_nShape == b.m_nShape;
}

bool Same(const cCondList& a, const cCondList& b) {
  return a.m_bEnabled == b.m_bEnabled &&
         a.m_nMode == b.m_nMode &&
         SameList(a.m_Conds, b.m_Conds);
}

bool Same(const cEdMove& a, const cEdMove& b) {
  return a.m_nGivenBy == b.m_nGivenBy &&
         a.m_nDirection == b.m_nDirection &&
         a.m_sAngle == b.m_sAngle &&
         a.m_sAngleStep == b.m_sAngleStep &&
         a.m_bMirrorAngle == b.m_bMirrorAngle &&
         a.m_bUseTargetX == b.m_bUseTargetX &&
         a.m_bUseTargetY == b.m_bUseTargetY &&
         a.m_sTargetBlockX == b.m_sTargetBlockX &&
         a.m_sTargetBlockY == b.m_sTargetBlockY &&
         a.m_sTargetDotX == b.m_sTargetDotX &&
         a.m_sTargetDotY == b.m_sTargetDotY &&
         a.m_nCoord == b.m_nCoord &&
         a.m_bEndAtTarget == b.m_bEndAtTarget &&
         a.m_bNoMoveX == b.m_bNoMoveX &&
         a.m_bNoMoveY == b.m_bNoMoveY &&
         a.m_bMirrorTargetX == b.m_bMirrorTargetX &&
         a.m_bMirrorTargetY == b.m_bMirrorTargetY &&
         a.m_bTurnWithChara == b.m_bTurnWithChara &&
         a.m_bStopAtTarget == b.m_bStopAtTarget &&
         a.m_bKeepFacing == b.m_bKeepFacing &&
         a.m_nTiming == b.m_nTiming &&
         a.m_sSpeed == b.m_sSpeed &&
         a.m_sSpeedStep == b.m_sSpeedStep &&
         a.m_sDistance == b.m_sDistance &&
         a.m_sDistanceStep == b.m_sDistanceStep &&
         a.m_nDistanceUnit == b.m_nDistanceUnit &&
         a.m_sHoming == b.m_sHoming &&
         a.m_sHomingStep == b.m_sHomingStep &&
         a.m_bAccel == b.m_bAccel &&
         a.m_wAccel == b.m_wAccel &&
         SameBits(a.m_dTurnFactor, b.m_dTurnFactor) &&
         a.m_bRunAnime == b.m_bRunAnime &&
         a.m_nTargetSlot == b.m_nTargetSlot;
}

bool Same(const cEdShot& a, const cEdShot& b) {
  return a.m_nCount == b.m_nCount &&
         a.m_nFormation == b.m_nFormation &&
         std::equal(std::begin(a.m_sFormationValue), std::end(a.m_sFormationValue), std::begin(b.m_sFormationValue)) &&
         a.m_nAimTarget == b.m_nAimTarget &&
         a.m_nDirection == b.m_nDirection &&
         a.m_bAim == b.m_bAim &&
         a.m_nAimSlot == b.m_nAimSlot &&
         a.m_sAngle == b.m_sAngle &&
         a.m_sAngleStep == b.m_sAngleStep &&
         a.m_bMirrorAngle == b.m_bMirrorAngle &&
         a.m_sSpread == b.m_sSpread &&
         a.m_bTurnWithAngle == b.m_bTurnWithAngle &&
         a.m_nCloneCount == b.m_nCloneCount &&
         a.m_sOffsetX == b.m_sOffsetX &&
         a.m_sOffsetXStep == b.m_sOffsetXStep &&
         a.m_sOffsetY == b.m_sOffsetY &&
         a.m_sOffsetYStep == b.m_sOffsetYStep &&
         a.m_bMirrorOffsetX == b.m_bMirrorOffsetX &&
         a.m_bMirrorOffsetY == b.m_bMirrorOffsetY &&
         a.m_wGraphic == b.m_wGraphic &&
         a.m_nZ == b.m_nZ &&
         a.m_bInvisible == b.m_bInvisible &&
         a.m_bShooterSide == b.m_bShooterSide &&
         a.m_nSide == b.m_nSide &&
         a.m_nSetting25 == b.m_nSetting25 &&
         a.m_cSize == b.m_cSize &&
         a.m_nSetting27 == b.m_nSetting27 &&
         a.m_nMoveType == b.m_nMoveType &&
         std::equal(std::begin(a.m_sMoveTypeValue), std::end(a.m_sMoveTypeValue), std::begin(b.m_sMoveTypeValue)) &&
         a.m_nTargetSlot2 == b.m_nTargetSlot2 &&
         a.m_bHoming == b.m_bHoming &&
         a.m_sSpeed == b.m_sSpeed &&
         a.m_sSpeedStep == b.m_sSpeedStep &&
         a.m_bAccel == b.m_bAccel &&
         a.m_sAccel == b.m_sAccel &&
         a.m_sAccelStep == b.m_sAccelStep &&
         a.m_sRange == b.m_sRange &&
         a.m_bRangeLimit == b.m_bRangeLimit &&
         a.m_sRangeStep == b.m_sRangeStep &&
         a.m_bStopAtRange == b.m_bStopAtRange &&
         a.m_bLifeLimit == b.m_bLifeLimit &&
         a.m_sLife == b.m_sLife &&
         a.m_sLifeStep == b.m_sLifeStep &&
         a.m_nThroughBlocks == b.m_nThroughBlocks &&
         a.m_nPierce == b.m_nPierce &&
         a.m_nPierceSpecial == b.m_nPierceSpecial &&
         a.m_bShotVsShot == b.m_bShotVsShot &&
         a.m_nVanishValue == b.m_nVanishValue &&
         a.m_nPower == b.m_nPower &&
         a.m_wSetting50 == b.m_wSetting50 &&
         a.m_cImpact == b.m_cImpact &&
         a.m_wEffect == b.m_wEffect &&
         a.m_nDropSource == b.m_nDropSource &&
         a.m_wDropIndex == b.m_wDropIndex &&
         a.m_nBlockSummonMode == b.m_nBlockSummonMode &&
         a.m_nSummonSetting56 == b.m_nSummonSetting56 &&
         a.m_nSummonSetting57 == b.m_nSummonSetting57 &&
         a.m_nSummonSource == b.m_nSummonSource &&
         a.m_wSummonIndex == b.m_wSummonIndex &&
         a.m_nSummonSide == b.m_nSummonSide &&
         a.m_nSummonSetting61 == b.m_nSummonSetting61 &&
         a.m_nSummonFacing == b.m_nSummonFacing &&
         a.m_nSummonValue1 == b.m_nSummonValue1 &&
         a.m_nSummonValue2 == b.m_nSummonValue2;
}

bool Same(const cEdKeyCond& a, const cEdKeyCond& b) {
  return a.m_bMirror == b.m_bMirror &&
         a.m_wMinHold == b.m_wMinHold &&
         a.m_wMaxHold == b.m_wMaxHold &&
         a.m_bAnyHold == b.m_bAnyHold &&
         a.m_nMode == b.m_nMode &&
         a.m_KeyStates == b.m_KeyStates;
}

bool Same(const cEdFlow& a, const cEdFlow& b) {
  return a.m_strName == b.m_strName &&
         a.m_nId == b.m_nId &&
         a.m_nGroup == b.m_nGroup &&
         a.m_bTestPlay == b.m_bTestPlay &&
         a.m_nCondMode == b.m_nCondMode &&
         a.m_bCondOnce == b.m_bCondOnce &&
         a.m_nTrigger == b.m_nTrigger &&
         a.m_bPartnerTarget == b.m_bPartnerTarget &&
         a.m_nTargetSlot == b.m_nTargetSlot &&
         a.m_nKeyTolerance == b.m_nKeyTolerance &&
         a.m_bKeyHold == b.m_bKeyHold &&
         SameList(a.m_Conds, b.m_Conds) &&
         SameList(a.m_KeyConds, b.m_KeyConds) &&
         SameList(a.m_Cmds, b.m_Cmds);
}

bool Same(const cEdCmd& a, const cEdCmd& b) {
  return a.m_nCategory == b.m_nCategory &&
         a.m_nKind == b.m_nKind &&
         a.m_Params == b.m_Params &&
         a.m_strName == b.m_strName &&
         SamePointee(a.m_pMove, b.m_pMove) &&
         SamePointee(a.m_pShot, b.m_pShot) &&
         a.m_sDuration == b.m_sDuration &&
         a.m_sDurationStep == b.m_sDurationStep &&
         a.m_bNoWait == b.m_bNoWait &&
         a.m_wSound == b.m_wSound &&
         a.m_bSoundOnScreen == b.m_bSoundOnScreen &&
         a.m_wAnime == b.m_wAnime &&
         SamePointee(a.m_pCondList, b.m_pCondList) &&
         // Most commands hold no flows: that is seen here without a call.
         ((a.m_Flows.empty() && b.m_Flows.empty()) || SameList(a.m_Flows, b.m_Flows));
}

// The key: a mix of members that Same compares, so that lists Same finds
// alike always have one key.  Enough of each record goes in for unlike
// lists to have different keys nearly always; a double goes in by its
// bits, as Same compares it.
class cKey {
 public:
  void Add(uint64_t v) { m_nKey = (std::rotl(m_nKey, 23) ^ v) * 0x9E3779B97F4A7C15ull; }
  // Bytes eight at a time, the last few padded with zeros (the length goes
  // in first).
  void AddBytes(const void* data, size_t bytes) {
    Add(bytes);
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; p += 8, bytes -= 8) {
      uint64_t v = 0;
      std::memcpy(&v, p, 8);
      Add(v);
    }
    if (bytes == 0) return;
    uint64_t v = 0;
    std::memcpy(&v, p, bytes);
    Add(v);
  }
  void Add(const std::string& s) { AddBytes(s.data(), s.size()); }
  uint64_t Value() const { return m_nKey; }

  void Add(const cEdCond& c) {
    Add(uint64_t{c.m_nKind} | uint64_t{c.m_nSubject} << 8 | uint64_t{c.m_nStatus} << 16 |
        uint64_t{c.m_nOperator} << 24 | uint64_t{static_cast<uint16_t>(c.m_sVarIndex)} << 32);
    Add(static_cast<uint32_t>(c.m_nValue));
  }
  void Add(const cEdMove& m) {
    Add(uint64_t{m.m_nGivenBy} | uint64_t{m.m_nDirection} << 8 |
        uint64_t{static_cast<uint16_t>(m.m_sAngle)} << 16 |
        uint64_t{static_cast<uint16_t>(m.m_sSpeed)} << 32 |
        uint64_t{static_cast<uint16_t>(m.m_sDistance)} << 48);
  }
  void Add(const cEdShot& s) {
    Add(uint64_t{s.m_nCount} | uint64_t{s.m_nMoveType} << 8 | uint64_t{s.m_wGraphic} << 16 |
        uint64_t{static_cast<uint16_t>(s.m_sSpeed)} << 32 |
        uint64_t{static_cast<uint16_t>(s.m_sRange)} << 48);
  }
  void Add(const cEdCmd& c) {
    Add(uint64_t{c.m_nCategory} | uint64_t{c.m_nKind} << 8 |
        uint64_t{static_cast<uint16_t>(c.m_sDuration)} << 16 | uint64_t{c.m_wSound} << 32 |
        uint64_t{c.m_wAnime} << 48);
    AddBytes(c.m_Params.data(), c.m_Params.size() * sizeof(int32_t));
    Add(c.m_strName);
    Add(uint64_t{c.m_pMove != nullptr} | uint64_t{c.m_pShot != nullptr} << 1 |
        uint64_t{c.m_pCondList != nullptr} << 2);
    if (c.m_pMove != nullptr) Add(*c.m_pMove);
    if (c.m_pShot != nullptr) Add(*c.m_pShot);
    if (c.m_pCondList != nullptr) {
      Add(c.m_pCondList->m_Conds.size());
      for (const cEdCond& cond : c.m_pCondList->m_Conds) Add(cond);
    }
    Add(c.m_Flows);
  }
  void Add(const cEdFlow& f) {
    Add(uint64_t{f.m_nId} | uint64_t{f.m_nGroup} << 8 | uint64_t{f.m_nTrigger} << 16 |
        uint64_t{f.m_nCondMode} << 24 | uint64_t{f.m_nTargetSlot} << 32);
    Add(f.m_strName);
    Add(f.m_Conds.size());
    for (const cEdCond& c : f.m_Conds) Add(c);
    Add(f.m_KeyConds.size());
    for (const cEdKeyCond& k : f.m_KeyConds) Add(k.m_KeyStates.size());
    Add(f.m_Cmds.size());
    for (const cEdCmd& c : f.m_Cmds) Add(c);
  }
  void Add(const std::vector<cEdFlow>& flows) {
    Add(flows.size());
    for (const cEdFlow& f : flows) Add(f);
  }

 private:
  uint64_t m_nKey = 0;
};

}  // namespace flowcompare

uint64_t FlowListKey(const std::vector<cEdFlow>& flows) {
  flowcompare::cKey key;
  key.Add(flows);
  return key.Value();
}

bool SameFlowLists(const std::vector<cEdFlow>& a, const std::vector<cEdFlow>& b) {
  return flowcompare::SameList(a, b);
}

void cLikeFlows::BeginPlacing() {
  m_Entries.clear();
  m_Last = std::move(m_Taken);
  m_Taken.clear();
  // Definitions placed from one list come in address order already.
  const auto byAddress = [](const cTaken& a, const cTaken& b) { return a.first < b.first; };
  m_bLastInTurn = std::is_sorted(m_Last.begin(), m_Last.end(), byAddress);
  if (!m_bLastInTurn) std::stable_sort(m_Last.begin(), m_Last.end(), byAddress);
}

void cLikeFlows::EndPlacing() {
  m_Entries.clear();
  m_Last.clear();
  m_bLastInTurn = false;
}

std::shared_ptr<std::vector<cEdFlow>> cLikeFlows::For(const cEdChara& def) {
  const auto last = std::lower_bound(
      m_Last.begin(), m_Last.end(), &def,
      [](const cTaken& t, const cEdChara* d) { return t.first < d; });
  const bool found = last != m_Last.end() && last->first == &def;
  // The one taken in the same turn of the last placing, when it was not
  // this definition's own.
  const size_t turn = m_Taken.size();
  const cTaken* inTurn =
      m_bLastInTurn && turn < m_Last.size() && m_Last[turn].first != &def ? &m_Last[turn] : nullptr;
  std::shared_ptr<std::vector<cEdFlow>> list;
  if (found && SameFlowLists(*last->second, def.m_Flows))
    list = last->second;
  else if (inTurn != nullptr && SameFlowLists(*inTurn->second, def.m_Flows))
    list = inTurn->second;
  else
    list = Made(def);
  m_Taken.emplace_back(&def, list);
  return list;
}

std::shared_ptr<std::vector<cEdFlow>> cLikeFlows::Made(const cEdChara& def) {
  const uint64_t key = FlowListKey(def.m_Flows);
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    // Only a list of the same key can be the same; the comparison decides.
    if (m_Entries[i].nKey != key || !SameFlowLists(m_Entries[i].lpFrom->m_Flows, def.m_Flows))
      continue;
    std::rotate(m_Entries.begin(), m_Entries.begin() + static_cast<std::ptrdiff_t>(i),
                m_Entries.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return m_Entries.front().lpList;
  }
  std::vector<cEdFlow> flows = def.m_Flows;
  for (cEdFlow& f : flows) ExpandFlowRepeats(f);
  if (m_Entries.size() == kKept) m_Entries.pop_back();
  m_Entries.insert(m_Entries.begin(),
                   cEntry{&def, key, std::make_shared<std::vector<cEdFlow>>(std::move(flows))});
  return m_Entries.front().lpList;
}
