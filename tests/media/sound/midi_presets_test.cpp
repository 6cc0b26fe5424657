// The presets a converted MIDI image selects, found before it plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound/midi_presets.h"
#include "tests/media/sound/midi_builder.h"

namespace {

std::vector<uint8_t> PresetBytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

using Use = hostsynth::PresetUse;

bool Same(const std::vector<Use>& a, const std::vector<Use>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] < b[i] || b[i] < a[i]) return false;
  return true;
}

std::string Show(const std::vector<Use>& uses) {
  std::string out;
  for (const Use& u : uses)
    out += "{" + std::to_string(u.channel) + "," + std::to_string(u.bankMsb) + "," +
           std::to_string(u.bankLsb) + "," + std::to_string(u.program) + "}";
  return out;
}

TEST(MidiPresets, EveryDistinctProgramChangeWithItsChannelsBankSelects) {
  const struct {
    const char* name;
    std::string events;
    std::vector<Use> uses;
  } table[] = {
      {"no program change", Ev(0, {0x90, 60, 1}) + EndOfTrack(), {}},
      {"programs on two channels",
       Ev(0, {0xC0, 5}) + Ev(0, {0xC3, 40}) + Ev(5, {0xC0, 5}) + EndOfTrack(),
       {{0, -1, -1, 5}, {3, -1, -1, 40}}},
      {"bank selects before the change count, after it only for the next",
       Ev(0, {0xB1, 0, 8}) + Ev(0, {0xB1, 32, 2}) + Ev(0, {0xC1, 4}) + Ev(0, {0xB1, 0, 0}) +
           Ev(0, {0xC1, 4}) + EndOfTrack(),
       {{1, 8, 2, 4}, {1, 0, 2, 4}}},
      {"the drum channel",
       Ev(0, {0xB9, 0, 1}) + Ev(0, {0xC9, 25}) + EndOfTrack(),
       {{9, 1, -1, 25}}},
      {"other events and controllers pass by",
       Ev(0, {0xF0, 3, 1, 2, 0xF7}) + Ev(0, {0xFF, 0x01, 2, 'h', 'i'}) + Ev(0, {0xB0, 7, 100}) +
           Ev(0, {0xE0, 0, 64}) + Ev(0, {0xD0, 9}) + Ev(0, {0xC0, 1}) + EndOfTrack(),
       {{0, -1, -1, 1}}},
      {"a cut event ends the reading", Ev(0, {0xC0, 2}) + Ev(0, {0xB0, 0}), {{0, -1, -1, 2}}},
      {"a lying length ends the reading",
       Ev(0, {0xC0, 2}) + Ev(0, {0xFF, 0x01, 100, 'x'}) + Ev(0, {0xC0, 3}),
       {{0, -1, -1, 2}}},
      {"a data byte where a status should be", Ev(0, {0x40, 1}) + Ev(0, {0xC0, 2}), {}},
  };
  for (const auto& row : table) {
    const std::vector<Use> uses = FindPresetUses(PresetBytes(Image(row.events)));
    EXPECT_TRUE(Same(uses, row.uses)) << row.name << ": " << Show(uses);
  }
  EXPECT_TRUE(FindPresetUses({}).empty());
  EXPECT_TRUE(FindPresetUses(PresetBytes("MThd")).empty());
  // A stored track length past the end of the image is read to the end.
  EXPECT_EQ(FindPresetUses(PresetBytes(Track("", 1000).insert(0, SmfHeader(0, 1, 96)) + Ev(0, {0xC0, 9})))
                .size(),
            1u);
}

}  // namespace
