#pragma once
// Extra character bitmaps (Bmp_CharaExc.dat) and sword types
// (SwordType.dat).
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"

// One extra character bitmap: an image file that a character definition
// may use as its own sheet.  The default entry is cleared with cell size 2.
class cDbBmpCharaExc : public cRecord {
 public:
  std::string m_strName;
  int32_t m_nExtra = 0;
  // 0: 32 x 32 cells, 16 a row; otherwise square cells of cell size x 32
  // pixels, 16 / cell size a row.
  int32_t m_bLargeCells = 0;
  int32_t m_nCellSize = 2;
  std::string m_strFile;

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void Load(cRecordFile& file) override;
};

// Where a sword frame stands against the character's rectangle.
enum : int32_t { kSwordFront = 0, kSwordBehind = 1, kSwordAbove = 2, kSwordBelow = 3 };
constexpr int32_t kSwordPositionLabelCount = 4;
// "前", "後", "上", "下", then the empty end.
extern const char* const g_SwordPositionLabels[kSwordPositionLabelCount + 1];

// One frame of a sword swing.  A default frame is cleared with mirror x 1
// and time 1.
class cDbSwordFrame : public cRecord {
 public:
  int32_t m_nOffsetX = 0;
  int32_t m_nOffsetY = 0;
  int32_t m_bMirrorX = 1;  // subtract the offset while facing right
  int32_t m_bMirrorY = 0;
  int32_t m_nPosition = kSwordFront;
  int32_t m_nSourceX = 0;
  int32_t m_nSourceY = 0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nTime = 1;  // tenths of a second

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// Reads an int32 count and that many frames into a fresh list.  Frames of
// files before version 138 hold mirror x 1 and mirror y 0.
bool LoadSwordFrameList(std::vector<cDbSwordFrame>& frames, cRecordFile& file);

// One sword type: its two images (facing left, facing right) and frames.
class cDbSwordType : public cRecord {
 public:
  std::string m_strName;
  int32_t m_nExtra = 0;
  std::string m_strFile1;
  std::string m_strFile2;
  std::vector<cDbSwordFrame> m_Frames;

  // The default sword type (SetDefaults).
  cDbSwordType();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, with one default frame.
  void SetDefaults();
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
};
