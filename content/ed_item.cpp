#include "content/ed_item.h"

#include "content/block_item_labels.h"
#include "content/database_view.h"
#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_flow.h"
#include "content/label_array.h"
#include "content/palette_lookup.h"
#include "core/numeric.h"
#include "core/version.h"

cEdItem::cEdItem() { SetDefaults(); }

void cEdItem::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_nInheritSource);
  AddField(m_sInheritIndex);
  AddField(m_nCondMode);
  AddField(m_bCondOnce);
  AddField(m_sOffsetX);
  AddField(m_sOffsetY);
  AddField(m_sGraphic);
  AddField(m_nGraphicKind);
  AddField(m_sPattern);
  AddField(m_nSpare);
  AddField(m_bHidden);
  AddField(m_bOverlay);
  AddField(m_sOverlay);
  // The pick-up display is stored before the take mode.
  AddField(m_bPickupDisplay);
  AddField(m_nTakeMode);
  AddField(m_cScale);
  AddField(m_sSound);
  AddString(m_strName);
}

void cEdItem::SetDefaults() {
  Clear();
  m_InheritFlags.assign(kItemInheritGroups, 0);
  m_nGraphicKind = kGraphicItem;
  m_sGraphic = 0;
  m_bPickupDisplay = 1;
  m_cScale = 1;
  m_nSpare = 6;
}

void cEdItem::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  file.NoteOffset();
  if (!file.Read(&m_wTileX, sizeof m_wTileX) || !file.Read(&m_wTileY, sizeof m_wTileY)) return;
  if (!LoadValueList(file, m_InheritFlags)) return;
  if (!ReadConds(m_Conds, file)) return;
  if (!ReadCmds(m_Cmds, file)) return;
  if (nFileVersion < 219 && m_nGraphicKind == kGraphicShot)
    m_sGraphic = UpgradeShotGraphic(m_sGraphic);
  // Every command read was validated as it was read; inherited ones are
  // validated here.
  const bool inherits = m_sInheritIndex != 0 && m_nInheritSource != kPaletteRefNone;
  Inherit();
  ValidateWith(!inherits);
}

void cEdItem::Save(cRecordFile& file) {
  Validate();
  cRecord::Save(file);
  file.Write(&m_wTileX, sizeof m_wTileX);
  file.Write(&m_wTileY, sizeof m_wTileY);
  SaveValueList(file, m_InheritFlags);
  WriteConds(m_Conds, file);
  WriteCmds(m_Cmds, file);
}

void cEdItem::KeepInheritRef() {
  KeepPaletteRef(m_nInheritSource, m_sInheritIndex, FindPaletteItem);
}

void cEdItem::Validate() { ValidateWith(false); }

void cEdItem::ValidateWith(bool cmdsValidated) {
  KeepInheritRef();
  // The scale as a character's (1 to 10), the kinds as their labels name
  // them (only a damaged file holds another).
  KeepValueIn(m_cScale, 1, kCharaMaxScale);
  KeepValueIn(m_nGraphicKind, 0, kGraphicOwnBmp);
  KeepValueIn(m_nTakeMode, 0, LabelCount(g_ItemTakeLabels) - 1);
  if (!IsDatabaseIndex(kDbSound, m_sSound)) m_sSound = 0;
  for (cEdCond& cond : m_Conds) cond.Validate();
  // An item runs item commands (a damaged file's other category, as in a
  // flow).  A command's validation changes nothing the second time: one
  // validated as an item command already is left as it is.
  for (cEdCmd& cmd : m_Cmds) {
    if (cmdsValidated && cmd.m_nCategory == kCmdCategoryItem) continue;
    cmd.m_nCategory = kCmdCategoryItem;
    cmd.Validate();
  }
}

void cEdItem::ValidateCmds() { ValidateCmds(CurrentPaletteCounts()); }

void cEdItem::ValidateCmds(const cPaletteCounts& palettes) {
  for (cEdCmd& cmd : m_Cmds) cmd.ValidateRefs(palettes);
}

const cEdItem* GetPaletteItem(int32_t list, int32_t index) { return FindPaletteItem(list, index); }
