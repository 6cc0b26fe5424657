// The three kinds of record inside the save data.
#include "project/save_data.h"

void cSaveChara::RegisterFields(int32_t) {
  ClearFields();
  AddField(nValue11);
  AddField(nValue12);
  AddField(nTime);
  AddField(nLives);
  AddField(nBgm);
}

void cSaveChara::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (!file.Damaged()) m_Chara.Load(file);
}

void cSaveChara::Save(cRecordFile& file) {
  cRecord::Save(file);
  m_Chara.Save(file);
}

void cSaveStageRec::RegisterFields(int32_t version) {
  ClearFields();
  if (version >= 759) {
    AddField(bSetVar);
    AddField(nSetVar);
    AddField(nSetValue);
  }
  AddField(nBest);
  AddString(strPath);
  if (version >= 759) AddString(strKey);
}

void cSaveStageRec::Load(cRecordFile& file) {
  cRecord::Load(file);
  if (nFileVersion < 759) strKey = strPath;
}

void cSavePair::RegisterFields(int32_t) {
  ClearFields();
  AddField(bCleared);
  AddField(nBest);
}
