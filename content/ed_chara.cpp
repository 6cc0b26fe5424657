#include "content/ed_chara.h"

#include <algorithm>

#include "content/chara_labels.h"
#include "content/database_view.h"
#include "content/ed_block.h"
#include "content/editor_switches.h"
#include "content/label_array.h"
#include "content/palette_lookup.h"
#include "core/numeric.h"
#include "core/version.h"

namespace {

// The inherit group of the flows.
constexpr size_t kFlowsInheritGroup = 36;

// Whether Inherit may copy the flows from a palette entry.
bool MayInheritFlows(const cEdChara& chara) {
  return chara.m_sInheritIndex != 0 && chara.m_nInheritSource != kPaletteRefNone &&
         chara.m_InheritFlags.size() > kFlowsInheritGroup &&
         chara.m_InheritFlags[kFlowsInheritGroup] != 0;
}

}  // namespace

cEdChara::cEdChara() { SetDefaults(); }

void cEdChara::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nInheritSource);
  AddField(m_sInheritIndex);
  AddField(m_nCondMode);
  AddField(m_bCondOnce);
  AddField(m_nFacing);
  AddField(m_nCopies);
  AddField(m_sOffsetXBase);
  AddField(m_sOffsetXStep);
  AddField(m_sOffsetYBase);
  AddField(m_sOffsetYStep);
  AddField(m_bMirrorX);
  AddField(m_bMirrorY);
  AddField(m_sGraphic);
  AddField(m_nGraphicKind);
  AddField(m_sPattern);
  AddField(m_sAnimeSet);
  AddField(m_nZ);
  AddField(m_bTransparent);
  AddField(m_sCharaEffect1);
  if (version >= 196) AddField(m_nCharaEffect1Type);
  AddField(m_nCharaEffect1Start);
  AddField(m_sCharaEffect2);
  if (version >= 196) AddField(m_nCharaEffect2Type);
  AddField(m_bBlockChara);
  AddField(m_sSymbol);
  AddField(m_nOperation);
  AddField(m_nPlayer);
  AddField(m_nSide);
  AddField(m_nCharaId);
  AddField(m_nFlying);
  AddField(m_bFacingLock);
  AddField(m_nInvincible);
  if (version >= 285) AddField(m_nInvincibleTint);
  AddField(m_bZeroHitBoxes);
  AddField(m_cScale);
  if (version >= 210) AddField(m_bScrollSync);
  AddField(m_bViewLimit);
  AddField(m_nViewRange);
  AddField(m_nMaxHp);
  AddField(m_nMaxSp);
  AddField(m_sStopEase);
  if (version >= 201) AddField(m_nHitBox);
  AddField(m_nRamPower);
  AddField(m_cRamImpact);
  AddField(m_sEffect);
  if (version >= 168) AddField(m_nDefence);
  AddField(m_nImpactResist);
  AddField(m_nScore);
  AddField(m_nSetting176);
  AddField(m_bGroupMember);
  AddField(m_sGroup);
  AddField(m_nActivity);
  AddField(m_nAppear);
  AddString(m_strName);
}

void cEdChara::SetDefaults() {
  Clear();
  m_nCarriedItem = 0;
  m_InheritFlags.assign(kCharaInheritGroups, 0);
  m_nOperation = kCharaByComputer;
  m_nSide = 1;
  m_nZ = 3;
  m_nCharaEffect1Start = 1;
  m_nMaxHp = 10;
  m_nDefence = 0;
  m_nGraphicKind = kGraphicChara;
  m_sGraphic = 0;
  m_cScale = 1;
  m_sStopEase = 10;
  m_bFacingLock = 1;
  m_nSetting176 = 1;
}

void cEdChara::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  file.NoteOffset();
  if (!file.Read(&m_wTileX, sizeof m_wTileX) || !file.Read(&m_wTileY, sizeof m_wTileY) ||
      !file.Read(&m_nCarriedItem, sizeof m_nCarriedItem))
    return;
  if (!LoadValueList(file, m_InheritFlags)) return;
  if (!ReadConds(m_Conds, file)) return;
  if (!ReadFlows(m_Flows, file)) return;
  if (!KeepTestPlayFlows()) DropTestPlayFlows(m_Flows);
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  // The flows just read were validated by their Load; flows inherited from
  // a palette entry are validated here.
  const bool mayInheritFlows = MayInheritFlows(*this);
  Inherit();
  ValidateWith(!mayInheritFlows);
}

namespace {

// Group `group` came into an older layout of the flags: the flags take the
// current length (new ones 0, surplus dropped), those from `group` on move
// up one place (the last is lost), and the new group is inherited.
void InsertInheritGroup(std::vector<uint8_t>& flags, size_t group) {
  flags.resize(kCharaInheritGroups, 0);
  std::copy_backward(flags.begin() + static_cast<ptrdiff_t>(group), flags.end() - 1, flags.end());
  flags[group] = 1;
}

// A flow with no ID, no group, trigger 0 and nothing in it does nothing.
bool IsEmptyFlow(const cEdFlow& flow) {
  return flow.m_nId == 0 && flow.m_nGroup == 0 && flow.m_nTrigger == 0 && flow.m_Conds.empty() &&
         flow.m_KeyConds.empty() && flow.m_Cmds.empty();
}

}  // namespace

void cEdChara::Upgrade(int32_t v) {
  if (v < 168) {
    m_nDefence = 0;
    InsertInheritGroup(m_InheritFlags, 27);
  }
  if (v < 196) {
    m_nCharaEffect1Type = 0;
    m_nCharaEffect2Type = 0;
  }
  if (v < 201) {
    m_nHitBox = kHitBoxCharaChara;
    InsertInheritGroup(m_InheritFlags, 24);
  }
  if (v < 206 && m_nHitBox > 1) ++m_nHitBox;
  if (v < 210) {
    m_bScrollSync = 0;
    InsertInheritGroup(m_InheritFlags, 21);
  }
  if (v < 219 && m_nGraphicKind == kGraphicShot) m_sGraphic = UpgradeShotGraphic(m_sGraphic);
  if (v < 285) m_nInvincibleTint = 1;
}

void cEdChara::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
  file.Write(&m_wTileX, sizeof m_wTileX);
  file.Write(&m_wTileY, sizeof m_wTileY);
  file.Write(&m_nCarriedItem, sizeof m_nCarriedItem);
  SaveValueList(file, m_InheritFlags);
  WriteConds(m_Conds, file);
  WriteFlows(m_Flows, file);
}

void cEdChara::Validate() { ValidateWith(false); }

void cEdChara::KeepInheritRef() {
  KeepPaletteRef(m_nInheritSource, m_sInheritIndex, FindPaletteChara);
}

void cEdChara::ValidateWith(bool flowsValidated) {
  KeepInheritRef();
  // Entry 1 stands in for an own bitmap that is not there, whatever the
  // list holds: the character keeps a picture (and a hero stays a hero).
  if (m_nGraphicKind == kGraphicOwnBmp && !IsDatabaseIndex(kDbBmpCharaExc, m_sGraphic))
    m_sGraphic = 1;
  KeepValuesInRange();
  if (!IsDatabaseIndex(kDbAnimeSet, m_sAnimeSet)) m_sAnimeSet = 0;
  if (!IsDatabaseIndex(kDbCharaEffect, m_sCharaEffect1)) m_sCharaEffect1 = 0;
  if (!IsDatabaseIndex(kDbCharaEffect, m_sCharaEffect2)) m_sCharaEffect2 = 0;
  if (!IsDatabaseIndex(kDbEffect, m_sEffect)) m_sEffect = 0;
  if (m_nOperation == kCharaByPlayer) {
    m_bZeroHitBoxes = 0;
    m_nCopies = 0;
  }
  // A side beyond the eight reads by its low three bits, as the hero's does.
  m_nSide &= kSideMask;
  for (cEdCond& cond : m_Conds) cond.Validate();
  if (!flowsValidated)
    for (cEdFlow& flow : m_Flows) flow.Validate();
  std::erase_if(m_Flows, IsEmptyFlow);
}

void cEdChara::KeepValuesInRange() {
  KeepValueIn(m_cScale, 1, kCharaMaxScale);
  KeepValueIn(m_sGroup, 0, kCharaActivationGroups - 1);
  KeepValueIn(m_nPlayer, 0, LabelCount(g_CharaPlayerLabels) - 1);
  KeepValueIn(m_nGraphicKind, 0, kGraphicOwnBmp);
  KeepValueIn(m_nFacing, 0, 1);
  KeepValueIn(m_nFlying, 0, LabelCount(g_CharaBlockHitLabels) - 1);
  KeepValueIn(m_nInvincible, 0, LabelCount(g_CharaShotHitLabels) - 1);
  KeepValueIn(m_nHitBox, 0, LabelCount(g_CharaHitBoxLabels) - 1);
  KeepValueIn(m_nActivity, 0, LabelCount(g_CharaScreenLabels) - 1);
  KeepValueIn(m_nAppear, 0, LabelCount(g_CharaAppearLabels) - 1);
  // The statuses, as the status operations keep them.
  KeepValueIn(m_nCharaId, 0, 99);
  KeepValueIn(m_nZ, 0, 7);
  KeepValueIn(m_sSymbol, 0, 119);
  KeepValueIn(m_nViewRange, 0, 40);
  KeepValueIn(m_cRamImpact, -20, 20);
  KeepValueIn(m_nImpactResist, 0, 20);
  KeepValueIn(m_sStopEase, 0, 200);
}

void cEdChara::ValidateFlowCmds() { ValidateFlowCmds(CurrentPaletteCounts()); }

void cEdChara::ValidateFlowCmds(const cPaletteCounts& palettes) {
  for (cEdFlow& flow : m_Flows) flow.ValidateCmdRefs(palettes);
}

namespace {

int32_t Offset(int32_t n, int16_t step, int16_t base, bool negate) {
  // 32-bit arithmetic as stored, without overflow on the way.
  const int64_t offset = static_cast<int64_t>(n) * step + base;
  return static_cast<int32_t>(negate ? -offset : offset);
}

}  // namespace

int32_t cEdChara::GetOffsetX(int32_t n, int32_t facing) const {
  return Offset(n, m_sOffsetXStep, m_sOffsetXBase, facing == 1 && m_bMirrorX != 0);
}

int32_t cEdChara::GetOffsetY(int32_t n, int32_t facing) const {
  return Offset(n, m_sOffsetYStep, m_sOffsetYBase, facing == 1 && m_bMirrorY != 0);
}
