#include "content/ed_shot.h"

#include "content/database_view.h"
#include "content/ed_chara.h"
#include "content/ed_move.h"
#include "core/version.h"

cEdShot::cEdShot() { SetDefaults(); }

void cEdShot::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nCount);
  AddField(m_nFormation);
  AddField(m_sFormationValue);
  if (version >= 671) AddField(m_nAimTarget);
  AddField(m_nDirection);
  AddField(m_bAim);
  if (version >= 767) AddField(m_nAimSlot);
  AddField(m_sAngle);
  AddField(m_sAngleStep);
  if (version >= 158) AddField(m_bMirrorAngle);
  AddField(m_sSpread);
  AddField(m_bTurnWithAngle);
  AddField(m_nCloneCount);
  AddField(m_sOffsetX);
  AddField(m_sOffsetXStep);
  AddField(m_sOffsetY);
  AddField(m_sOffsetYStep);
  AddField(m_bMirrorOffsetX);
  AddField(m_bMirrorOffsetY);
  AddField(m_wGraphic);
  AddField(m_nZ);
  AddField(m_bInvisible);
  AddField(m_bShooterSide);
  AddField(m_nSide);
  AddField(m_nSetting25);
  AddField(m_cSize);
  AddField(m_nSetting27);
  AddField(m_nMoveType);
  AddField(m_sMoveTypeValue);
  if (version >= 767) AddField(m_nTargetSlot2);
  if (version >= 211) AddField(m_bHoming);
  AddField(m_sSpeed);
  AddField(m_sSpeedStep);
  if (version >= 213) {
    AddField(m_bAccel);
    AddField(m_sAccel);
    AddField(m_sAccelStep);
  }
  AddField(m_sRange);
  AddField(m_bRangeLimit);
  AddField(m_sRangeStep);
  AddField(m_bStopAtRange);
  AddField(m_bLifeLimit);
  AddField(m_sLife);
  AddField(m_sLifeStep);
  AddField(m_nThroughBlocks);
  AddField(m_nPierce);
  if (version >= 636) AddField(m_nPierceSpecial);
  AddField(m_bShotVsShot);
  AddField(m_nVanishValue);
  AddField(m_nPower);
  AddField(m_wSetting50);
  AddField(m_cImpact);
  AddField(m_wEffect);
  AddField(m_nDropSource);
  AddField(m_wDropIndex);
  AddField(m_nBlockSummonMode);
  AddField(m_nSummonSetting56);
  if (version >= 197) AddField(m_nSummonSetting57);
  AddField(m_nSummonSource);
  AddField(m_wSummonIndex);
  AddField(m_nSummonSide);
  AddField(m_nSummonSetting61);
  AddField(m_nSummonFacing);
  if (version >= 762) {
    AddField(m_nSummonValue1);
    AddField(m_nSummonValue2);
  }
}

void cEdShot::SetDefaults() {
  Clear();
  m_bMirrorAngle = 1;
  m_bMirrorOffsetX = 1;
  m_bShooterSide = 1;
  m_cSize = 1;
}

bool IsHomingMoveType(int32_t moveType) { return moveType >= 4 && moveType <= 7; }

void cEdShot::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  const int32_t v = nFileVersion;
  if (v < kCurrentDataVersion) {
    if (v < 158) m_bMirrorAngle = 0;
    if (v < 197) m_nSummonSetting57 = m_nSummonSetting56;
    if (v < 212) m_bHoming = IsHomingMoveType(m_nMoveType) ? 1 : 0;
    if (v < 213) {
      m_bAccel = 0;
      m_sAccel = 0;
      m_sAccelStep = 0;
    }
    if (v < 636) m_nPierceSpecial = m_nPierce;
    if (v < 671) m_nAimTarget = 0;
  }
  Validate();
}

void cEdShot::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
}

void cEdShot::Validate() {
  if (m_cSize <= 0) m_cSize = 1;
  if (!IsDatabaseIndex(kDbEffect, m_wEffect)) m_wEffect = 0;
  if (m_nAimSlot >= kTargetSlots) m_nAimSlot = 0;
  if (m_nTargetSlot2 >= kTargetSlots) m_nTargetSlot2 = 0;
  m_nSide &= kSideMask;
}

double cEdShot::GetOffsetX(int32_t clone, int32_t facing) const {
  const double x = m_sOffsetXStep * clone + m_sOffsetX;
  return facing == 1 && m_bMirrorOffsetX != 0 ? -x : x;
}

double cEdShot::GetOffsetY(int32_t clone, int32_t facing) const {
  const double y = m_sOffsetYStep * clone + m_sOffsetY;
  return facing == 1 && m_bMirrorOffsetY != 0 ? -y : y;
}
