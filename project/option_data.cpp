#include "project/option_data.h"

cOptionData g_OptionData;

const int32_t g_SeVolumeTable[kSeVolumeSteps] = {-10000, -3000, -2000, -1300, -800, -500,
                                                  -300,   -150,  -80,   -30,   0};

cOptionData::cOptionData() {
  Clear();
  bBgm = 1;
  nSeVolume = kDefaultSeVolume;
  strRankingName = "aaa";
}

void cOptionData::RegisterFields(int32_t) {
  ClearFields();
  AddField(nHbtPalette);
  AddField(bBgm);
  AddField(nSeVolume);
  AddField(nRankingMode);
  AddString(strRankingName);
}

namespace {

void KeepInRange(int32_t& value, int32_t lowest, int32_t highest, int32_t fallback) {
  if (value < lowest || value > highest) value = fallback;
}

}  // namespace

void cOptionData::Normalize() {
  KeepInRange(nHbtPalette, 0, kHbtPaletteCount - 1, 0);
  KeepInRange(bBgm, 0, 1, 1);
  KeepInRange(nSeVolume, 0, kSeVolumeSteps - 1, kDefaultSeVolume);
  KeepInRange(nRankingMode, 0, kRankingModeCount - 1, 0);
}

int32_t cOptionData::SeAttenuation() const {
  const bool inRange = nSeVolume >= 0 && nSeVolume < kSeVolumeSteps;
  return g_SeVolumeTable[inRange ? nSeVolume : kDefaultSeVolume];
}
