#include "project/db_sword.h"

#include "platform/cp932_literal.h"
#include "project/db_common.h"

const char* const g_SwordPositionLabels[kSwordPositionLabelCount + 1] = {"前"_sj, "後"_sj,
                                                                          "上"_sj, "下"_sj, ""};

void cDbBmpCharaExc::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  if (version >= 152) AddField(m_nExtra);
  AddString(m_strFile);
  if (version >= 172) {
    AddField(m_bLargeCells);
    AddField(m_nCellSize);
  }
}

void cDbBmpCharaExc::Load(cRecordFile& file) {
  cRecord::Load(file);
  ResetOldExtraValue(m_nExtra);
}

void cDbSwordFrame::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_nOffsetX);
  AddField(m_nOffsetY);
  if (version >= 138) {
    AddField(m_bMirrorX);
    AddField(m_bMirrorY);
  }
  AddField(m_nPosition);
  AddField(m_nSourceX);
  AddField(m_nSourceY);
  AddField(m_nWidth);
  AddField(m_nHeight);
  AddField(m_nTime);
}

namespace {

// Cleared with mirror x 1: what a frame holds before it is read.
cDbSwordFrame ListFrame() {
  cDbSwordFrame frame;
  frame.Clear();
  frame.m_bMirrorX = 1;
  return frame;
}

}  // namespace

bool LoadSwordFrameList(std::vector<cDbSwordFrame>& frames, cRecordFile& file) {
  return LoadRecordList(file, frames, ListFrame());
}

cDbSwordType::cDbSwordType() { SetDefaults(); }

void cDbSwordType::RegisterFields(int32_t version) {
  ClearFields();
  AddString(m_strName);
  if (version >= 151) AddField(m_nExtra);
  AddString(m_strFile1);
  AddString(m_strFile2);
}

void cDbSwordType::SetDefaults() {
  Clear();
  cDbSwordFrame frame = ListFrame();
  frame.m_nTime = 1;
  m_Frames.assign(1, frame);
}

void cDbSwordType::Load(cRecordFile& file) {
  cRecord::Load(file);
  LoadSwordFrameList(m_Frames, file);
  ResetOldExtraValue(m_nExtra);
}

void cDbSwordType::Save(cRecordFile& file) {
  cRecord::Save(file);
  SaveRecordList(file, m_Frames);
}
