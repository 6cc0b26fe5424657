#include "project/system_data_items.h"

void cStatusItem::RegisterFields(int32_t version) {
  ClearFields();
  AddField(bShow);
  AddField(bIcon);
  AddField(nDigits);
  if (version >= 204) AddField(bShowValue);
  if (version >= 587) {
    AddField(nThreshold);
    AddField(bPercent);
  }
  AddString(strName);
}

void cStatusItem::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (nFileVersion < 204) bShowValue = 1;
}

void cMenuFlags::RegisterFields(int32_t) {
  ClearFields();
  AddField(bUse);
}

void cMenuFlags::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (!file.Damaged()) LoadValueList(file, vItems);
}

void cMenuFlags::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveValueList(file, vItems);
}

void cStartOption::RegisterFields(int32_t) {
  ClearFields();
  AddField(nKind);
  AddField(nValue);
  AddString(strName);
  AddString(strText);
}

void cNamedValue::RegisterFields(int32_t) {
  ClearFields();
  AddField(nValue);
  AddString(strText);
}
