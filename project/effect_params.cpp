#include "project/effect_params.h"

#include <utility>

#include "core/checked.h"
#include "project/database.h"

std::vector<cCharaEffectParam> g_CharaEffectParams;
std::vector<cCharaEffectParam> g_CharaEffectParams2;
std::vector<cScrEffectParam> g_ScrEffectParams;
std::vector<cScrEffectParam> g_ScrEffectParams2;

namespace {

// One step of a value that only counts tenths of a second (6 frames each).
constexpr double kTenthPerFrame = 1.0 / 6.0;

// The change per frame of a value that runs from `start` to `end` in
// `duration` tenths.  A duration of 0 makes it infinite: the effect ends on
// its first frame.
double StepPerFrame(int32_t start, int32_t end, int32_t duration) {
  const int64_t distance = static_cast<int64_t>(end) - start;
  return static_cast<double>(distance < 0 ? -distance : distance) /
         static_cast<double>(duration * 6);
}

}  // namespace

cDbCharaEffect& cCharaEffectParam::Record() const {
  return CheckedAt(nRecordSet != 0 ? g_Database.m_CharaEffectWork : g_Database.m_CharaEffect,
                   nRecord);
}

void cCharaEffectParam::Set(int32_t index, int32_t reversedSet) {
  sIndex = static_cast<int16_t>(index);
  nRecord = index;
  nRecordSet = reversedSet != 0 ? 1 : 0;
  cDbCharaEffect& record = Record();
  int32_t* p = record.m_nParam;
  switch (record.m_nKind) {
    case 6:   // "点滅"
    case 14:  // "半透明": the value counts time
      m_nStartValue = 0;
      m_dValue = 0.0;
      m_nEndValue = p[0];
      m_nDuration = p[0];
      m_dStep = kTenthPerFrame;
      nWork[0] = 0;
      nWork[1] = 0;
      break;
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9:
    case 10: case 11: case 12: case 13: case 15: case 16:
      m_nDuration = p[0];
      if (nRecordSet != 0) std::swap(p[1], p[2]);
      m_nStartValue = p[1];
      m_nEndValue = p[2];
      m_dValue = m_nStartValue;
      m_dStep = StepPerFrame(m_nStartValue, m_nEndValue, m_nDuration);
      if (record.m_nKind == 4 || record.m_nKind == 5) nWork[0] = 0;  // wave phase
      break;
    default:
      break;
  }
  if (record.m_nKind != 0 && m_nStartValue == m_nEndValue) {
    m_dStep = kTenthPerFrame;
    m_dTimer = 0.0;
  }
}

cDbScrEffect& cScrEffectParam::Record() const {
  return CheckedAt(nRecordSet != 0 ? g_Database.m_ScrEffectWork : g_Database.m_ScrEffect,
                   nRecord);
}

void cScrEffectParam::Set(int32_t index, int32_t reversedSet) {
  sIndex = static_cast<int16_t>(index);
  nRecord = index;
  nRecordSet = reversedSet != 0 ? 1 : 0;
  cDbScrEffect& record = Record();
  int32_t* p = record.m_nParam;
  switch (record.m_nKind) {
    case 1:  // "移動": from the start point to the end point
      if (nRecordSet != 0) {
        std::swap(p[1], p[3]);
        std::swap(p[2], p[4]);
      }
      m_dValue = 0.0;
      m_dStep = kTenthPerFrame;
      nWork[0] = p[1];
      nWork[1] = p[2];
      break;
    case 2:  // "振動（横）"
    case 3:  // "振動（縦）"
      m_dValue = 0.0;
      dOffset = 0.0;
      m_dStep = kTenthPerFrame;
      nWork[0] = 0;
      break;
    case 8:  // "点滅"
      m_dValue = 0.0;
      m_dStep = kTenthPerFrame;
      nWork[0] = 0;
      nWork[1] = 0;
      break;
    case 4: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13:
      if (nRecordSet != 0) std::swap(p[1], p[2]);
      m_dValue = p[1];
      m_dStep = StepPerFrame(p[1], p[2], p[0]);
      if (record.m_nKind == 6 || record.m_nKind == 7) nWork[0] = 0;  // wave phase
      if (p[1] == p[2]) {
        m_bTimeOnly = 1;
        m_dTimer = 0.0;
        m_nDuration = p[0];
        m_dStep = kTenthPerFrame;
      }
      break;
    default:
      break;
  }
}

namespace {

template <class Param, class Entry>
void BuildParams(std::vector<Param>& list, std::vector<Param>& list2, std::vector<Entry>& entries) {
  list.clear();
  list2.clear();
  list.resize(entries.size());
  list2.resize(entries.size());
  const int32_t count = static_cast<int32_t>(entries.size());
  for (int32_t i = 0; i < count; ++i) {
    CheckedAt(list, i).Set(i, 0);
    CheckedAt(list2, i).Set(i, 1);
  }
}

}  // namespace

void BuildCharaEffectInstances(std::vector<cCharaEffectParam>& list,
                               std::vector<cCharaEffectParam>& list2) {
  BuildParams(list, list2, g_Database.m_CharaEffect);
}

void BuildScrEffectInstances(std::vector<cScrEffectParam>& list,
                             std::vector<cScrEffectParam>& list2) {
  BuildParams(list, list2, g_Database.m_ScrEffect);
}
