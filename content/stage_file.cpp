// The stage record's file image: reading, upgrading and writing it.
#include "content/palette_scope.h"
#include "content/stage_file.h"
#include "core/version.h"

namespace {

// A placed list: a count, then per object an ignored word and the
// definition.  Objects are added as they are read, with room made ahead
// for no more than a bounded number of them.
template <class T>
bool ReadPlaced(cRecordFile& file, std::vector<T>& list) {
  int32_t count = 0;
  if (!file.ReadCount(count, 4 + kMinDefinitionBytes<T>)) return false;
  list.clear();
  ReserveForCount(list, count);
  for (int32_t i = 0; i < count; ++i) {
    list.emplace_back();
    uint32_t ignored = 0;
    if (!file.Read(&ignored, sizeof ignored)) return false;
    list.back().Load(file);
    if (file.Damaged()) return false;
  }
  return true;
}

template <class T>
void WritePlaced(cRecordFile& file, std::vector<T>& list) {
  file.WriteInt32(static_cast<int32_t>(list.size()));
  for (T& object : list) {
    file.WriteInt32(0);
    object.Save(file);
  }
}

}  // namespace

void cEdStage::Load(cRecordFile& file) {
  // This stage's palette is the stage palette its definitions name.
  const cPaletteScope scope(kPaletteRefStage, m_Palette);
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!IsPlayableMapSize(m_nWidth, m_nHeight)) {
    file.MarkDamaged();
    return;
  }
  if (!LoadValueList(file, m_RankingSwitches)) return;
  for (cEdStageParam& area : m_Areas) {
    area.Load(file);
    if (file.Damaged()) return;
  }
  if (!m_Palette.ReadBlockDefs(file) || !m_Palette.ReadCharaDefs(file) ||
      !m_Palette.ReadItemDefs(file))
    return;
  // The other entries keep the inherit flags they were stored with.
  m_Palette.ResetDefaultEntries();
  if (!ReadPlaced(file, m_PlacedBlocks) || !ReadPlaced(file, m_PlacedCharas) ||
      !ReadPlaced(file, m_PlacedItems))
    return;
  if (!LoadRecordList(file, m_BgLayers, cEdBgLayer())) return;
  if (!LoadRecordList(file, m_Names, cEdNameEntry())) return;
  if (nFileVersion >= kStageTrailerFrom) {
    uint32_t trailer = 0;  // read, not compared: CheckStageTrailer compares
    if (!file.Read(&trailer, sizeof trailer)) return;
  }
  if (nFileVersion < kCurrentDataVersion) Upgrade(nFileVersion);
  // Every placed character's flows were validated as they were read.
  NormaliseWith(true);
}

void cEdStage::Upgrade(int32_t v) {
  if (v < 155) {
    HitBox(7) = HitBox(5);
    HitBox(8) = HitBox(6);
    HitBox(31) = HitBox(29);
    HitBox(32) = HitBox(30);
    HitBox(15) = HitBox(16) = HitBox(37) = HitBox(38) = 0;
  }
  if (v < 166) m_nBgmLoop = 1;
  if (v < 181) {
    m_RankingSwitches.resize(kStageRankingSwitches, 0);
    m_RankingSwitches[3] = 0;
    m_RankingSwitches[4] = 0;
  }
  if (v < 183) m_nSetting308 = 1;
  if (v < 184) m_nSetting304 = 0;
  if (v < 199) m_bKeepBgm = 0;
  if (v < 200) {
    HitBox(1) = 16, HitBox(2) = 24, HitBox(3) = 16, HitBox(4) = 16;
    HitBox(13) = 1, HitBox(14) = 0, HitBox(17) = 0, HitBox(21) = 5;
    HitBox(25) = 16, HitBox(26) = 30, HitBox(27) = 16, HitBox(28) = 30;
    HitBox(35) = 1, HitBox(36) = 1;
  }
  if (v < 225) m_bStartCaption = 0;
  if (v < 754) m_Names.resize(kStageNameEntries);
}

void cEdStage::SaveSettingsHead(cRecordFile& file) {
  cRecord::Save(file);
  SaveValueList(file, m_RankingSwitches);
  for (cEdStageParam& area : m_Areas) area.Save(file);
}

void cEdStage::SaveSettingsTail(cRecordFile& file) {
  SaveRecordList(file, m_BgLayers);
  SaveRecordList(file, m_Names);
}

void cEdStage::SaveObjects(cRecordFile& file) {
  const cPaletteScope scope(kPaletteRefStage, m_Palette);
  m_Palette.WriteBlockDefs(file);
  m_Palette.WriteCharaDefs(file);
  m_Palette.WriteItemDefs(file);
  WritePlaced(file, m_PlacedBlocks);
  WritePlaced(file, m_PlacedCharas);
  WritePlaced(file, m_PlacedItems);
}

void cEdStage::Save(cRecordFile& file) {
  Normalise();
  SaveSettingsHead(file);
  SaveObjects(file);
  SaveSettingsTail(file);
  const uint32_t trailer = kStageTrailer;
  file.Write(&trailer, sizeof trailer);
}

void cEdStage::SaveMixed(cRecordFile& file, cEdStage& settings) {
  Normalise();
  settings.SaveSettingsHead(file);
  SaveObjects(file);
  settings.SaveSettingsTail(file);
  const uint32_t trailer = kStageTrailer;
  file.Write(&trailer, sizeof trailer);
}
