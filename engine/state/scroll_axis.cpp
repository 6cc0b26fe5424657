#include "engine/state/scroll_axis.h"

#include <cstdint>

#include "content/ed_stage.h"

void cScrollAxis::Clamp() {
  if (m_dPos < m_nMin) {
    m_dPos = m_nMin;
    m_bClamped = 1;
  } else if (m_dPos + m_nView >= m_nMax) {
    m_dPos = static_cast<double>(int64_t{m_nMax} - m_nView);
    if (m_dPos < m_nMin) m_dPos = m_nMin;
    m_bClamped = 1;
  } else {
    m_bClamped = 0;
  }
}

void cScrollAxis::Advance() {
  m_dPos += m_dAutoSpeed;
  Clamp();
}

void cScrollAxis::SetAutoScroll(int32_t on, int32_t value) {
  if (on == 0) {
    m_dAutoSpeed = 0;
    m_bAuto = 0;
    return;
  }
  // A stage without sub-steps moves nothing rather than dividing by 0.
  const int32_t n = g_Stage.m_nFrameScale;
  m_dAutoSpeed = n > 0 ? value * 0.1 / n : 0;
  m_bAuto = 1;
}

void cScrollAxis::SetRange(int32_t first, int32_t last, int32_t useFirst, int32_t useLast) {
  const int64_t lo = useFirst ? int64_t{m_nBaseMin} + int64_t{first} * 32 : m_nBaseMin;
  const int64_t hi = useLast ? int64_t{m_nBaseMin} + (int64_t{last} + 1) * 32 : m_nBaseMax;
  m_nMin = static_cast<int32_t>(lo);
  m_nMax = static_cast<int32_t>(hi);
  if (m_nMax < m_nMin) m_nMax = m_nMin;
}
