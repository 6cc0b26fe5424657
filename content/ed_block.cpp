#include "content/ed_block.h"

#include "content/block_item_labels.h"
#include "content/label_array.h"
#include "content/palette_lookup.h"
#include "core/numeric.h"
#include "core/version.h"

cEdBlock::cEdBlock() { SetDefaults(); }

void cEdBlock::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_nInheritSource);
  AddField(m_sInheritIndex);
  AddField(m_nCondMode);
  AddField(m_bCondOnce);
  AddField(m_sGraphic);
  AddField(m_nGraphicKind);
  AddField(m_sPattern);
  AddField(m_bFront);
  AddField(m_bHidden);
  AddField(m_bOverlay);
  AddField(m_sOverlay);
  AddField(m_nCollision);
  AddField(m_cPassGroup);
  AddField(m_nFootEffect);
  AddField(m_nFootValue);
  AddField(m_nItemSource);
  AddField(m_sItemIndex);
  AddField(m_bFixed);
  AddString(m_strName);
}

void cEdBlock::SetDefaults() {
  Clear();
  m_InheritFlags.assign(kBlockInheritGroups, 0);
  m_nCollision = kBlockSolid;
  m_cPassGroup = -1;
  m_sGraphic = 0;
}

void cEdBlock::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  file.NoteOffset();
  if (!file.Read(&m_wTileX, sizeof m_wTileX) || !file.Read(&m_wTileY, sizeof m_wTileY)) return;
  if (!LoadValueList(file, m_InheritFlags)) return;
  if (!ReadConds(m_Conds, file)) return;
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  Inherit();
  Validate();
}

void cEdBlock::Upgrade(int32_t v) {
  if (v < 219 && m_nGraphicKind == kGraphicShot) m_sGraphic = UpgradeShotGraphic(m_sGraphic);
}

void cEdBlock::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
  file.Write(&m_wTileX, sizeof m_wTileX);
  file.Write(&m_wTileY, sizeof m_wTileY);
  SaveValueList(file, m_InheritFlags);
  WriteConds(m_Conds, file);
}

void cEdBlock::Validate() {
  KeepPaletteRef(m_nInheritSource, m_sInheritIndex, FindPaletteBlock);
  // The kinds the tiles are drawn, hit and stood on by, as their labels
  // name them (only a damaged file holds another).
  KeepValueIn(m_nGraphicKind, 0, kGraphicOwnBmp);
  KeepValueIn(m_nCollision, 0, LabelCount(g_BlockCollisionLabels) - 1);
  KeepValueIn(m_nFootEffect, 0, LabelCount(g_BlockFootEffectLabels) - 1);
  if (m_nFootEffect == kFootCarryLeft || m_nFootEffect == kFootCarryRight)
    KeepValueIn(m_nFootValue, -kMaxCarrySpeed, kMaxCarrySpeed);
  for (cEdCond& cond : m_Conds) cond.Validate();
  if (m_sGraphic == 0) {
    m_nCollision = kBlockPass;
    m_bFixed = 0;
  }
}

void cEdBlock::ValidateItemRef() {
  KeepPaletteRef(m_nItemSource, m_sItemIndex, FindPaletteItem);
}

int32_t cEdBlock::GetHitStrength(int32_t group, bool conditionsHold) const {
  if (!m_Conds.empty() && !conditionsHold) return 0;
  // A negative pass group lets no character through.
  if (m_cPassGroup >= 0 && group == m_cPassGroup) return 0;
  return m_nCollision;
}

int16_t UpgradeShotGraphic(int16_t graphic) {
  constexpr int32_t kLastShotGraphic = 119;
  const int32_t raised = graphic + 1;
  return static_cast<int16_t>(raised < kLastShotGraphic ? raised : kLastShotGraphic);
}
