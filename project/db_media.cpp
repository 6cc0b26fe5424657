#include "project/db_media.h"

#include "project/db_common.h"

void cDbMediaEntry::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  if (version >= 151) AddField(m_nExtra);
  AddString(m_strFile);
}

void cDbMediaEntry::Load(cRecordFile& file) {
  cRecord::Load(file);
  ResetOldExtraValue(m_nExtra);
}
