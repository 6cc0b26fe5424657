#pragma once
// Option.dat: the player's own choices, kept per user.  Start-up loads it
// with LoadRecordFile (core/record.h), so that a missing, newer or damaged
// file leaves the defaults; the option scene changes it and saves it when
// it is left; the game reads it.
#include <cstdint>
#include <string>

#include "core/record.h"
#include "project/interface_texts.h"

constexpr int32_t kHbtPaletteCount = 24;
constexpr int32_t kSeVolumeSteps = 11;
constexpr int32_t kDefaultSeVolume = 7;

// Sound-effect attenuation of each volume step, in hundredths of a decibel
// (0 is full volume).
extern const int32_t g_SeVolumeTable[kSeVolumeSteps];

class cOptionData : public cRecord {
 public:
  int32_t nHbtPalette = 0;   // palette of 8-bit screens, 0 to 23
  int32_t bBgm = 1;          // music on
  int32_t nSeVolume = kDefaultSeVolume;  // step of g_SeVolumeTable, 0 to 10
  int32_t nRankingMode = 0;  // ranking registration mode, 0 to 3
  std::string strRankingName = "aaa";  // name of the modes that use a fixed one

  // Cleared, then music on, volume step 7 and the name "aaa".
  cOptionData();

  // The four numbers, then the name; the same at every version.
  void RegisterFields(int32_t version) override;
  size_t RecordBytes() const override { return sizeof(*this); }
  void Load(cRecordFile& file) override { LoadNormalized(file); }
  void Save(cRecordFile& file) override { SaveNormalized(file); }
  // A value outside the range the option scene keeps it in (a file edited
  // by hand) becomes its default, so that nothing indexes a table with it.
  void Normalize() override;
  // The attenuation of the volume step.
  int32_t SeAttenuation() const;
};

extern cOptionData g_OptionData;
