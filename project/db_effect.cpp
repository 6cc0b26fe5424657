#include "project/db_effect.h"

#include <cstddef>

#include "project/db_common.h"
#include "project/effect_labels.h"

void cDbEffectFrame::RegisterFields(int32_t) {
  ClearFields();
  AddField(m_nPicture);
  AddField(m_nDuration);
}

cDbEffect::cDbEffect() { SetDefaults(); }

void cDbEffect::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  if (version >= 151) AddField(m_nExtra);
  AddString(m_strFile);
  AddField(m_nCellWidth);
  AddField(m_nCellHeight);
  AddField(m_bScalable);
}

void cDbEffect::SetDefaults() {
  Clear();
  m_nCellWidth = 32;
  m_nCellHeight = 32;
  m_bScalable = 0;
  m_Frames.assign(1, cDbEffectFrame());
}

bool cDbEffect::LoadFrames(std::vector<cDbEffectFrame>& frames, cRecordFile& file) {
  return LoadRecordList(file, frames, cDbEffectFrame());
}

void cDbEffect::Load(cRecordFile& file) {
  cRecord::Load(file);
  LoadFrames(m_Frames, file);
  ResetOldExtraValue(m_nExtra);
  Normalize();
}

void cDbEffect::Save(cRecordFile& file) {
  Normalize();
  cRecord::Save(file);
  SaveRecordList(file, m_Frames);
}

void cDbKindEffect::RegisterFields(int32_t) {
  ClearFields();
  AddString(m_strName);
  AddField(m_nKind);
  AddField(m_nParam);
}

namespace {

// A value that files up to version 510 lacked: records of such files take
// the default the label tables give it.
struct AddedValue {
  int32_t nKind;
  int32_t nParam;  // 0-based
};

// The roughness of the waves and of the circle.
constexpr AddedValue kCharaEffectAdded[] = {{4, 4}, {5, 4}, {10, 3}};
constexpr AddedValue kScrEffectAdded[] = {{6, 4}, {7, 4}, {10, 3}};

template <size_t KindRows, size_t AddedCount>
void FillAddedValues(cDbKindEffect& e, const cParamLabel (&labels)[KindRows][kEffectParamCount],
                     const AddedValue (&added)[AddedCount]) {
  if (nFileVersion > 510) return;
  for (const AddedValue& a : added) {
    if (e.m_nKind == a.nKind) e.m_nParam[a.nParam] = labels[a.nKind][a.nParam].m_sDefault;
  }
}

}  // namespace

void cDbCharaEffect::Load(cRecordFile& file) {
  cRecord::Load(file);
  FillAddedValues(*this, CharaEffectParamLabels, kCharaEffectAdded);
  Normalize();
}

void cDbScrEffect::Load(cRecordFile& file) {
  cRecord::Load(file);
  FillAddedValues(*this, ScrEffectParamLabels, kScrEffectAdded);
  Normalize();
}
