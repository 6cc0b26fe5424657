#include "play/draw/scr_effect.h"

#include <cmath>

#include "core/checked.h"
#include "core/numeric.h"
#include "project/database.h"

const double Sqrt2 = std::sqrt(2.0);

namespace {

const std::vector<cScrEffectParam>& ParamSet(int32_t reversed) {
  return reversed != 0 ? g_ScrEffectParams2 : g_ScrEffectParams;
}

}  // namespace

const cScrEffectParam& GetScrEffectParam(const std::vector<cScrEffectParam>& list, int32_t i) {
  return CheckedAt(list, i);
}

void cScrEffectState::CopyParam(const cScrEffectParam& param) {
  nRecord = param.nRecord;
  nRecordSet = param.nRecordSet;
  m_dValue = param.m_dValue;
  dOffset = param.dOffset;
  m_dStep = param.m_dStep;
  nWork[0] = param.nWork[0];
  nWork[1] = param.nWork[1];
  m_bTimeOnly = param.m_bTimeOnly;
  m_dTimer = param.m_dTimer;
  m_nDuration = param.m_nDuration;
}

void cScrEffectState::Start(int32_t index, int32_t playMode, int32_t loop) {
  m_bReversedSet = playMode == kPlayReversed ? 1 : 0;
  const std::vector<cScrEffectParam>& set = ParamSet(m_bReversedSet);
  if (set.empty()) {
    // No screen-effect database was loaded: the picture stays as it is.
    *this = cScrEffectState{};
    return;
  }
  CopyParam(GetScrEffectParam(set, index));
  sIndex = static_cast<int16_t>(index);
  m_nPlayMode = playMode;
  m_bLoop = loop;
  nCounter = 0;
}

void cScrEffectState::Restart() {
  if (m_nPlayMode == kPlayBoth) m_bReversedSet = m_bReversedSet != 0 ? 0 : 1;
  const std::vector<cScrEffectParam>& set = ParamSet(m_bReversedSet);
  if (set.empty()) return;
  CopyParam(GetScrEffectParam(set, sIndex));
  nCounter = 0;
}

int32_t cScrEffectState::Step(int32_t start, int32_t end, double step) {
  if (m_bTimeOnly != 0) {
    m_dTimer += step;
    if (m_dTimer <= m_nDuration) return 0;
  } else if (end < start) {
    m_dValue -= step;
    if (DoubleToInt32(m_dValue) >= end) return 0;
  } else {
    m_dValue += step;
    if (end >= DoubleToInt32(m_dValue)) return 0;
  }
  if (m_bLoop != 0 || (m_nPlayMode == kPlayBoth && m_bReversedSet == 0)) {
    Restart();
    return 0;
  }
  return 1;
}

const cDbScrEffect* cScrEffectState::Record() const {
  const std::vector<cDbScrEffect>& records =
      nRecordSet != 0 ? g_Database.m_ScrEffectWork : g_Database.m_ScrEffect;
  if (records.empty()) return nullptr;
  return &CheckedAt(records, nRecord);
}

int32_t cScrEffectState::Kind() const {
  if (sIndex == 0) return 0;
  const cDbScrEffect* record = Record();
  return record != nullptr ? record->m_nKind : 0;
}
