#include "media/sound/sound_table.h"

#include <algorithm>

#include "core/checked.h"
#include "core/report.h"

std::vector<SOUNDENTRY> g_SoundEntries;
std::vector<SOUNDPARAM> g_SoundParams;

void BuildSoundTable(const std::vector<std::string>& builtIn,
                     const std::vector<std::string>& database,
                     std::vector<SOUNDENTRY>& entries, std::vector<SOUNDPARAM>& params) {
  // An empty database would leave no place 16 for the last built-in sound.
  const size_t places = std::max<size_t>(kBuiltInSoundCount - 1 + database.size(),
                                         kBuiltInSoundCount);
  for (SOUNDENTRY& e : entries) DSReleaseSound(e);
  entries.clear();
  entries.resize(places);
  params.assign(places, SOUNDPARAM{});
  auto set = [&](size_t place, const std::string& file) {
    params[place].strFile = file;
    TruncateText(params[place].strFile, 259);
    params[place].nVoices = 1;
    params[place].nVolume = 0;
  };
  for (size_t i = 0; i < static_cast<size_t>(kBuiltInSoundCount); ++i)
    set(i, i < builtIn.size() ? builtIn[i] : std::string());
  for (size_t i = 1; i < database.size(); ++i) set(kBuiltInSoundCount - 1 + i, database[i]);
}

int32_t SeVolumeOf(int32_t step) {
  if (step < 0 || step >= static_cast<int32_t>(kSeVolumeTable.size())) step = kDefaultSeVolumeStep;
  return kSeVolumeTable[static_cast<size_t>(step)];
}

int32_t LoadSoundTable(const std::vector<std::string>& builtIn,
                       const std::vector<std::string>& database, int32_t seVolumeStep) {
  BuildSoundTable(builtIn, database, g_SoundEntries, g_SoundParams);
  return DSLoadSounds(g_SoundEntries, g_SoundParams, SeVolumeOf(seVolumeStep));
}

void PlaySoundTableEntry(int32_t index) {
  if (g_SoundEntries.empty()) return;
  DSPlay(CheckedAt(g_SoundEntries, index), 0);
}

void SetSoundTableVolume(std::vector<SOUNDENTRY>& entries, int32_t volume) {
  for (SOUNDENTRY& e : entries)
    for (int32_t v = 0; v < e.nVoices; ++v) DSSetVolume(e, v, volume, 0);
}
