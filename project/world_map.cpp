#include "project/world_map.h"

#include "core/checked.h"
#include "platform/cp932_literal.h"

cWorldMapData g_WorldMapData;

namespace {

constexpr int32_t kDefaultChipCount = 10;
constexpr int32_t kBlockingChipCount = 5;  // chips 0 to 4 of the defaults

}  // namespace

void cWorldChip::RegisterFields(int32_t) {
  ClearFields();
  AddField(nExtra);
  AddField(bBlock);
  AddField(nGraphic);
  AddString(strExtra);
  AddString(strName);
}

cWorldMapData::cWorldMapData() {
  UseLayout(nDataVersion);
  SetDefaults();
}

void cWorldMapData::RegisterFields(int32_t) {
  ClearFields();
  AddField(nWidth);
  AddField(nHeight);
  AddField(nPitch);
  AddField(nPitch_Shift);
  AddField(nStartX);
  AddField(nStartY);
  AddField(nBackColor);
  AddField(bBackPicture);
  AddString(strName);
  AddString(strBackPicture);
}

void cWorldMapData::SetDefaults() {
  Clear();
  strName = "ワールド"_sj;
  nStartX = 9;
  nStartY = 7;
  nBackColor = 16;
  bBackPicture = 0;
  // Chips already there keep what the steps below do not set.
  if (vChip.size() > kDefaultChipCount) vChip.resize(kDefaultChipCount);
  while (vChip.size() < kDefaultChipCount) vChip.push_back(MakeClearedRecord<cWorldChip>());
  for (int32_t i = 0; i < kDefaultChipCount; ++i) {
    cWorldChip& chip = CheckedAt(vChip, i);
    chip.nGraphic = i;
    const bool blocks = i < kBlockingChipCount;
    chip.bBlock = blocks ? 1 : 0;
    chip.strName = blocks ? "通行不可"_sj : "通行可"_sj;
  }
  SetSize(20, 15);
  vIcon.clear();
  vIcon2.assign(1, cWorldIcon());
  vIcon2[0].strName = "デフォルト"_sj;
}

void cWorldMapData::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (file.Damaged()) return;
  if (!LoadRecordList(file, vChip, MakeClearedRecord<cWorldChip>())) return;
  if (!LoadValueList(file, vCell)) return;
  if (!LoadIconList(vIcon, file)) return;
  if (!LoadIconList(vIcon2, file)) return;
  Normalize();
}

void cWorldMapData::Save(cRecordFile& file) {
  Normalize();
  cRecord::Save(file);
  SaveRecordList(file, vChip);
  SaveValueList(file, vCell);
  SaveRecordList(file, vIcon);
  SaveRecordList(file, vIcon2);
}

void cWorldMapData::Normalize() {
  if (nStartX >= nWidth) nStartX = nWidth - 1;
  if (nStartY >= nHeight) nStartY = nHeight - 1;
  for (cWorldChip& chip : vChip) chip.Normalize();
  for (cWorldIcon& icon : vIcon) icon.NormalizeEntries();
  // Removing in one pass keeps the order of the icons that stay.
  std::erase_if(vIcon, [this](const cWorldIcon& icon) {
    return icon.nX >= nWidth || icon.nY >= nHeight;
  });
  for (cWorldIcon& icon : vIcon2) icon.NormalizeEntries();
}
