#include "content/ed_move.h"

#include "core/version.h"

cEdMove::cEdMove() { SetDefaults(); }

void cEdMove::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nGivenBy);
  AddField(m_nDirection);
  AddField(m_sAngle);
  AddField(m_sAngleStep);
  if (version >= 158) AddField(m_bMirrorAngle);
  AddField(m_bUseTargetX);
  AddField(m_bUseTargetY);
  AddField(m_sTargetBlockX);
  AddField(m_sTargetBlockY);
  AddField(m_sTargetDotX);
  AddField(m_sTargetDotY);
  AddField(m_nCoord);
  AddField(m_bEndAtTarget);
  AddField(m_bNoMoveX);
  AddField(m_bNoMoveY);
  AddField(m_bMirrorTargetX);
  AddField(m_bMirrorTargetY);
  AddField(m_bTurnWithChara);
  AddField(m_bStopAtTarget);
  if (version >= 162) AddField(m_bKeepFacing);
  AddField(m_nTiming);
  AddField(m_sSpeed);
  AddField(m_sSpeedStep);
  AddField(m_sDistance);
  AddField(m_sDistanceStep);
  if (version >= 159) AddField(m_nDistanceUnit);
  AddField(m_sHoming);
  AddField(m_sHomingStep);
  AddField(m_bAccel);
  AddField(m_wAccel);
  AddField(m_dTurnFactor);
  if (version >= 162) AddField(m_bRunAnime);
  if (version >= 767) AddField(m_nTargetSlot);
}

void cEdMove::SetDefaults() {
  Clear();
  m_bMirrorAngle = 1;
  m_bUseTargetX = 1;
  m_bUseTargetY = 1;
  m_bEndAtTarget = 1;
  m_bMirrorTargetX = 1;
  m_bTurnWithChara = 1;
  m_sSpeed = 10;
  m_dTurnFactor = 1.0;
}

void cEdMove::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  const int32_t v = nFileVersion;
  if (v < kCurrentDataVersion) {
    if (v < 158) m_bMirrorAngle = 0;
    if (v < 159) m_nDistanceUnit = 0;
    if (v < 162) {
      m_bKeepFacing = 0;
      m_bRunAnime = 0;
    }
  }
  Normalize();
}

void cEdMove::Save(cRecordFile& file) { SaveNormalized(file); }

void cEdMove::Normalize() {
  if (m_nTargetSlot >= kTargetSlots) m_nTargetSlot = 0;
}

int32_t cEdMove::GetAngle(int32_t clone, int32_t mirrored) const {
  int32_t a = m_sAngleStep * clone + m_sAngle;
  if (m_bMirrorAngle != 0 && mirrored != 0) a = 360 - a;
  if (a >= 360) a %= 360;
  return a;
}

int32_t cEdMove::GetTargetX(int32_t mirrored) const {
  const int32_t x = m_sTargetDotX + m_sTargetBlockX * 32;
  return mirrored != 0 && m_bMirrorTargetX != 0 ? -x : x;
}

int32_t cEdMove::GetTargetY(int32_t mirrored) const {
  const int32_t y = m_sTargetDotY + m_sTargetBlockY * 32;
  return mirrored != 0 && m_bMirrorTargetY != 0 ? -y : y;
}

int32_t cEdMove::GetDistance(int32_t clone) const {
  const int32_t d = m_sDistanceStep * clone + m_sDistance;
  return m_nDistanceUnit == 0 ? d * 16 : d;
}

double cEdMove::GetSpeed(int32_t clone) const { return (m_sSpeedStep * clone + m_sSpeed) * 0.1; }

int32_t cEdMove::GetCircleRadius(int32_t clone) const {
  const int32_t r = m_sHomingStep * clone + m_sHoming;
  return r < 0 ? 0 : r > 20 ? 20 : r;
}

int32_t cEdMove::GetCircleStartAngle(int32_t clone, int32_t mirrored) const {
  const int32_t a = m_sAngleStep * clone + m_sAngle;
  return mirrored != 0 && m_bMirrorTargetX != 0 ? a + 180 : a;
}

int32_t cEdMove::GetCircleEndAngle(int32_t clone, int32_t mirrored) const {
  const int32_t a = m_sDistanceStep * clone + m_sDistance;
  return mirrored != 0 && m_bMirrorTargetX != 0 ? a + 180 : a;
}
