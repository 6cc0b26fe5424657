#include "media/sound/midi_presets.h"

#include <algorithm>
#include <array>
#include <set>

#include "media/sound/midi_file.h"

std::vector<hostsynth::PresetUse> FindPresetUses(const std::vector<uint8_t>& image) {
  std::vector<hostsynth::PresetUse> uses;
  if (image.size() < static_cast<size_t>(kMidiImageHeader)) return uses;
  const uint64_t stored = static_cast<uint64_t>(image[18]) << 24 |
                          static_cast<uint64_t>(image[19]) << 16 |
                          static_cast<uint64_t>(image[20]) << 8 | image[21];
  const size_t end = static_cast<size_t>(
      std::min<uint64_t>(image.size(), static_cast<uint64_t>(kMidiImageHeader) + stored));
  std::array<int32_t, 16> msb;
  std::array<int32_t, 16> lsb;
  msb.fill(-1);
  lsb.fill(-1);
  std::set<hostsynth::PresetUse> seen;
  const uint8_t* b = image.data();
  size_t p = static_cast<size_t>(kMidiImageHeader);
  while (p < end) {
    uint32_t delta = 0;
    const int32_t n = ReadVarLen(b + p, end - p, delta);
    if (n == 0 || p + static_cast<size_t>(n) >= end) break;
    p += static_cast<size_t>(n);
    const uint8_t status = b[p++];
    if (status < 0x80) break;  // the image always states its status
    if (status < 0xF0) {
      const size_t need = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (end - p < need) break;
      const int32_t channel = status & 0x0F;
      if ((status & 0xF0) == 0xB0 && b[p] == 0) msb[static_cast<size_t>(channel)] = b[p + 1] & 0x7F;
      if ((status & 0xF0) == 0xB0 && b[p] == 32)
        lsb[static_cast<size_t>(channel)] = b[p + 1] & 0x7F;
      if ((status & 0xF0) == 0xC0) {
        const hostsynth::PresetUse use{channel, msb[static_cast<size_t>(channel)],
                                       lsb[static_cast<size_t>(channel)], b[p] & 0x7F};
        if (seen.insert(use).second) uses.push_back(use);
      }
      p += need;
      continue;
    }
    if (status != 0xF0 && status != 0xF7 && status != 0xFF) break;
    if (status == 0xFF) {
      if (p >= end) break;
      ++p;  // the meta type
    }
    uint32_t length = 0;
    const int32_t m = p < end ? ReadVarLen(b + p, end - p, length) : 0;
    if (m == 0 || end - p - static_cast<size_t>(m) < length) break;
    p += static_cast<size_t>(m) + length;
  }
  return uses;
}
