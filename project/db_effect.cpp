#include "project/db_effect.h"

#include "project/db_common.h"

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

// Files up to version 510 lacked the parameters below; they take the
// defaults the editor offers for them.
void cDbCharaEffect::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (nFileVersion <= 510) {
    switch (m_nKind) {
      case 4:  // "波（横）": roughness
      case 5:  // "波（縦）"
        m_nParam[4] = 2;
        break;
      case 10:  // "円": roughness
        m_nParam[3] = 2;
        break;
      default:
        break;
    }
  }
  Normalize();
}

void cDbScrEffect::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (nFileVersion <= 510) {
    switch (m_nKind) {
      case 6:  // "波（横）": roughness
        m_nParam[4] = 8;
        break;
      case 7:  // "波（縦）"
        m_nParam[4] = 10;
        break;
      case 10:  // "円": roughness
        m_nParam[3] = 8;
        break;
      default:
        break;
    }
  }
  Normalize();
}
