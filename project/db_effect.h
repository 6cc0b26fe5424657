#pragma once
// Effect records: animated effects (Effect.dat), and the kinds with five
// parameters of character effects (CharaEffect.dat) and screen effects
// (ScrEffect.dat).
#include <cstdint>
#include <string>
#include <vector>

#include "core/record.h"

// One frame of an effect.  A default frame is cleared with duration 1.
class cDbEffectFrame : public cRecord {
 public:
  int32_t m_nPicture = 0;   // cell of the effect's strip
  int32_t m_nDuration = 1;  // tenths of a second

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// One animated effect: a strip of equal cells and its frames.  Cell n is at
// x = n x cell width, y = 0.
class cDbEffect : public cRecord {
 public:
  static constexpr int32_t kOriginalSize = 100;

  std::string m_strName;
  int32_t m_nExtra = 0;
  std::string m_strFile;
  int32_t m_nCellWidth = 32;
  int32_t m_nCellHeight = 32;
  int32_t m_bScalable = 0;  // drawn enlarged by the scale it is started with
  std::vector<cDbEffectFrame> m_Frames;

  // The default effect (SetDefaults).
  cDbEffect();

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  // Cleared, 32 x 32 cells, one default frame.
  void SetDefaults();
  void Load(cRecordFile& file) override;
  void Save(cRecordFile& file) override;
  // Reads an int32 count and that many frames into a fresh list.
  static bool LoadFrames(std::vector<cDbEffectFrame>& frames, cRecordFile& file);
};

constexpr int32_t kEffectParamCount = 5;
constexpr int32_t kCharaEffectKindCount = 16;  // kinds 1 to 16; 0 is none
constexpr int32_t kScrEffectKindCount = 13;    // kinds 1 to 13; 0 is none

// What character and screen effects share: a name, a kind and five
// parameters.  Parameter 1 is the run time in tenths of a second; for most
// kinds parameters 2 and 3 are the values at the start and at the end.
// The default entry is cleared (kind 0, no effect).
class cDbKindEffect : public cRecord {
 public:
  static constexpr int32_t kOriginalSize = 76;

  std::string m_strName;
  int32_t m_nKind = 0;
  int32_t m_nParam[kEffectParamCount] = {};

  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
};

// Kinds 1 "破裂" to 16 "ぼかし"; a kind outside them draws plainly.
class cDbCharaEffect : public cDbKindEffect {
 public:
  void Load(cRecordFile& file) override;
};

// Kinds 1 "移動" to 13 "モザイク"; a kind outside them does nothing.
class cDbScrEffect : public cDbKindEffect {
 public:
  void Load(cRecordFile& file) override;
};
