// Fuzz target: a standard MIDI file as music.  The file is checked and
// converted to the one-track image, its presets are found, and it is
// played by a MIDI stream player, looping, for a while of mixed output
// (the sequencer alone: the synthesizer of the output has no soundfont).
// The image's events also go straight to one software synthesizer with a
// real soundfont, made once for the process and reset before every run,
// with the presets the piece selects pinned while it plays.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_sound.h"
#include "media/sound/midi_file.h"
#include "media/sound/midi_presets.h"
#include "media/sound/midi_stream.h"
#include "platform/synth.h"

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// At most this many events reach the synthesizer, rendered in steps.
constexpr int32_t kMaxSynthEvents = 4096;
constexpr int32_t kRenderEvery = 64;

std::unique_ptr<hostsynth::Synth>& SharedSynth() {
  static std::unique_ptr<hostsynth::Synth> synth;
  return synth;
}

// Sends the image's events to the synthesizer as the stream would.
void PlayImage(hostsynth::Synth& synth, const std::vector<uint8_t>& image) {
  std::vector<int32_t> acc(2 * 256);
  size_t p = kMidiImageHeader;
  const size_t end = image.size();
  for (int32_t n = 0; n < kMaxSynthEvents && p < end; ++n) {
    uint32_t delta = 0;
    const int32_t d = ReadVarLen(image.data() + p, end - p, delta);
    if (d == 0 || p + static_cast<size_t>(d) >= end) return;
    p += static_cast<size_t>(d);
    const uint8_t status = image[p++];
    if (status < 0x80) return;
    if (status < 0xF0) {
      const size_t need = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (end - p < need) return;
      synth.ShortMessage(status, image[p], need == 2 ? image[p + 1] : 0);
      p += need;
    } else {
      if (status == 0xFF) {
        if (p >= end) return;
        ++p;  // the meta type
      }
      uint32_t length = 0;
      const int32_t m = ReadVarLen(image.data() + p, end - p, length);
      if (m == 0) return;
      p += static_cast<size_t>(m);
      if (end - p < length) return;
      if (status == 0xF0) {
        std::vector<uint8_t> sysex(1, 0xF0);
        sysex.insert(sysex.end(), image.begin() + static_cast<std::ptrdiff_t>(p),
                     image.begin() + static_cast<std::ptrdiff_t>(p + length));
        synth.SystemExclusive(sysex.data(), static_cast<int32_t>(sysex.size()));
      }
      p += length;
    }
    if (n % kRenderEvery == kRenderEvery - 1) synth.RenderAdd(acc.data(), 256);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(kSoundFont, ec)) {
    hostsynth::SetSoundFontForTest(kSoundFont);
    std::string error;
    SharedSynth() = hostsynth::Synth::Create(44100, &error);
    hostsynth::SetSoundFontForTest("");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginRun();
  fuzz::BeginSound();
  const std::vector<uint8_t> bytes(data, data + size);
  const std::vector<uint8_t> image = cMidiFile::Validate(bytes, "fuzz.mid");
  const std::vector<hostsynth::PresetUse> uses = FindPresetUses(image);

  if (hostsynth::Synth* synth = SharedSynth().get()) {
    synth->Reset();
    const std::vector<int32_t> pinned = synth->PinPresets(uses);
    PlayImage(*synth, image);
    synth->AllSoundsOff();
    synth->UnpinPresets(pinned);
    synth->Reset();
  }

  fuzz::WriteGameFile("bgm/music.mid", data, size);
  {
    cMidiStream stream("bgm\\music.mid");
    if (stream.HasImage()) {
      stream.Restart(1);
      fuzz::MixFrames(11025);
      stream.Stop(1);
      stream.Restart(1);
      fuzz::MixFrames(2205);
      stream.Stop(0);
    }
  }
  fuzz::EndSound();
  return 0;
}
