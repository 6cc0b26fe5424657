#include "content/ed_stage_parts.h"

void cEdStageParam::RegisterFields(int32_t version) {
  ClearFields();
  AddField(m_bLeft);
  if (version >= 125) {
    AddField(m_bRight);
    AddField(m_bTop);
    AddField(m_bBottom);
  }
  AddField(m_nLeft);
  AddField(m_nRight);
  AddField(m_nTop);
  AddField(m_nBottom);
}

void cEdStageParam::Set(int32_t left, int32_t right, int32_t top, int32_t bottom,
                        int32_t leftDistance, int32_t rightDistance, int32_t topDistance,
                        int32_t bottomDistance) {
  m_bLeft = left;
  m_bRight = right;
  m_bTop = top;
  m_bBottom = bottom;
  m_nLeft = leftDistance;
  m_nRight = rightDistance;
  m_nTop = topDistance;
  m_nBottom = bottomDistance;
}

cEdBgLayer::cEdBgLayer() { SetDefaults(); }

void cEdBgLayer::RegisterFields(int32_t version) {
  ClearFields();
  if (version >= 62) AddField(m_bShown);
  AddField(m_bPlainFill);
  AddField(m_nFillColour);
  AddField(m_nFront);
  if (version >= 61) {
    AddField(m_dFactorX);
    AddField(m_dFactorY);
    AddField(m_bAutoX);
    AddField(m_bAutoY);
  } else {
    // Two int32 values of the first layout, dropped.
    AddDiscard(4);
    AddDiscard(4);
  }
  if (version >= 62) {
    AddField(m_dOffsetX);
    AddField(m_dOffsetY);
  } else if (version == 61) {
    // Two int32 values in their place, dropped.
    AddDiscard(4);
    AddDiscard(4);
  }
  AddString(m_strPicture);
}

void cEdBgLayer::SetDefaults() {
  Clear();
  m_bShown = 1;
  m_nFillColour = 16;
  m_dFactorX = 0.1;
  m_dFactorY = 0.1;
}

void cEdNameEntry::RegisterFields(int32_t) {
  ClearFields();
  AddString(m_strName);
}
