#include "engine/objects/chara_effect.h"

#include "core/checked.h"
#include "engine/objects/chara.h"
#include "project/database.h"

namespace {

constexpr int32_t kWavePhaseEnd = 360;

const std::vector<cCharaEffectParam>& ParamSet(int32_t reversed) {
  return reversed != 0 ? g_CharaEffectParams2 : g_CharaEffectParams;
}

}  // namespace

const cCharaEffectParam& GetCharaEffectParam(const std::vector<cCharaEffectParam>& list,
                                             int32_t i) {
  return CheckedAt(list, i);
}

void cCharaEffectState::CopyParam(const cCharaEffectParam& param) {
  nRecord = param.nRecord;
  nRecordSet = param.nRecordSet;
  m_nStartValue = param.m_nStartValue;
  m_nEndValue = param.m_nEndValue;
  m_dValue = param.m_dValue;
  m_dStep = param.m_dStep;
  m_dTimer = param.m_dTimer;
  m_nDuration = param.m_nDuration;
  nWork[0] = param.nWork[0];
  nWork[1] = param.nWork[1];
}

void cCharaEffectState::Start(int32_t index, int32_t playMode, int32_t loop) {
  m_bReversedSet = playMode == kPlayReversed ? 1 : 0;
  const std::vector<cCharaEffectParam>& set = ParamSet(m_bReversedSet);
  if (set.empty()) {
    // No effect database was loaded: the character draws plainly.
    *this = cCharaEffectState{};
    return;
  }
  CopyParam(GetCharaEffectParam(set, index));
  sIndex = static_cast<int16_t>(index);
  m_nPlayMode = playMode;
  m_bLoop = loop;
}

void cCharaEffectState::Restart() {
  if (m_nPlayMode == kPlayBoth) m_bReversedSet = m_bReversedSet != 0 ? 0 : 1;
  const std::vector<cCharaEffectParam>& set = ParamSet(m_bReversedSet);
  if (set.empty()) return;
  CopyParam(GetCharaEffectParam(set, sIndex));
}

int32_t cCharaEffectState::Step() {
  if (m_nStartValue == m_nEndValue) {
    m_dTimer += m_dStep;
    if (m_dTimer <= m_nDuration) return 0;
  } else if (m_nStartValue < m_nEndValue) {
    m_dValue += m_dStep;
    if (m_dValue <= m_nEndValue) return 0;
  } else {
    m_dValue -= m_dStep;
    if (m_dValue >= m_nEndValue) return 0;
  }
  if (m_bLoop != 0) {
    Restart();
    return 0;
  }
  if (m_nPlayMode == kPlayBoth && m_bReversedSet == 0) {
    Restart();
    return 0;
  }
  return 1;
}

int32_t cCharaEffectState::Kind() const {
  if (sIndex == 0) return 0;
  const std::vector<cDbCharaEffect>& records =
      nRecordSet != 0 ? g_Database.m_CharaEffectWork : g_Database.m_CharaEffect;
  if (records.empty()) return 0;
  return CheckedAt(records, nRecord).m_nKind;
}

int32_t cCharaEffectState::StepMode(int32_t frozen) {
  const int32_t kind = Kind();
  switch (kind) {
    case 4:  // "波（横）"
    case 5:  // "波（縦）": the wave's phase in degrees
      if (frozen) return 0;
      if (++nWork[0] >= kWavePhaseEnd) nWork[0] = 0;
      return Step();
    case 6:    // "点滅"
    case 14: {  // "半透明": shown and hidden (or half) by turns
      const std::vector<cDbCharaEffect>& records =
          nRecordSet != 0 ? g_Database.m_CharaEffectWork : g_Database.m_CharaEffect;
      const int32_t interval = CheckedAt(records, nRecord).m_nParam[1];
      if (nWork[0] >= interval) {
        nWork[0] = 0;
        nWork[1] = nWork[1] != 0 ? 0 : 1;
      }
      if (frozen) return 0;
      ++nWork[0];
      return Step();
    }
    default:
      if (kind < 1 || kind > kCharaEffectKindCount || frozen) return 0;
      return Step();
  }
}

int32_t cChara::StepEffect(int32_t frozen) {
  if (m_CharaEffect.StepMode(frozen) == 0) return 0;
  m_CharaEffect.sIndex = 0;
  return 1;
}
