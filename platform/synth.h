#pragma once
// The software MIDI synthesizer: FluidSynth with a General MIDI soundfont,
// rendered on demand in stereo (no audio driver of its own).  The library
// is opened when the first synthesizer is made, not linked: without it,
// making one fails with the reason and MIDI music is silent.
//
// The soundfont is FluidR3_GM.sf2 when it is installed, else FluidSynth's
// default (its `synth.default-soundfont` setting).  Its samples are loaded
// lazily: a preset's samples come in when it is first selected or pinned,
// so a large font starts fast.  A piece pins the presets it will select
// before it plays, so that the rendering thread never reads the font.
// FluidSynth's own messages never reach the terminal: those written while
// the synthesizer is made are handed back as the reason of a failure,
// later ones are dropped.
//
// A Synth is not locked: its owner calls it from one thread at a time,
// except that PinPresets and UnpinPresets may run on another thread than
// the rendering one (FluidSynth serialises them with its own lock).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hostsynth {

// The soundfont preferred over FluidSynth's default.
constexpr const char* kPreferredSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// A program change of a piece: the channel, the bank select controllers
// as they stand then (-1 while never sent), and the program.
struct PresetUse {
  int32_t channel = 0;
  int32_t bankMsb = -1;
  int32_t bankLsb = -1;
  int32_t program = 0;
  bool operator<(const PresetUse& o) const {
    if (channel != o.channel) return channel < o.channel;
    if (bankMsb != o.bankMsb) return bankMsb < o.bankMsb;
    if (bankLsb != o.bankLsb) return bankLsb < o.bankLsb;
    return program < o.program;
  }
};

class Synth {
 public:
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // A synthesizer at `rate` frames per second with the soundfont loaded
  // (every channel's default preset pinned); null with the reason (UTF-8)
  // when FluidSynth (its library) or the soundfont fails.
  static std::unique_ptr<Synth> Create(int32_t rate, std::string* error);

  // The soundfont file in use (UTF-8).
  const std::string& SoundFont() const;

  // A channel message (status 0x80 to 0xEF with its data bytes); any other
  // status is ignored.
  void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2);
  // A system-exclusive message as stored: F0, the data, usually F7.  Other
  // forms are ignored.
  void SystemExclusive(const uint8_t* bytes, int32_t length);
  // Lets every sounding note go: the sustain and sostenuto pedals up, then
  // every note off, so that each voice decays through its release.
  void ReleaseAll();
  // Silences every channel at once (no release).
  void AllSoundsOff();
  // General MIDI reset: every sound off, programs and controllers back to
  // their defaults.
  void Reset();

  // Renders `frames` stereo frames and adds them to `acc` (interleaved,
  // 16-bit scale).  True when any of the samples added is not 0.
  bool RenderAdd(int32_t* acc, int32_t frames);

  // Pins the preset each use selects, found as the synthesizer's program
  // change finds it (its bank select style, the drum channel, the same
  // fallbacks), so that its samples stay loaded.  Returns the presets
  // pinned (bank x 128 + program), for UnpinPresets.
  std::vector<int32_t> PinPresets(const std::vector<PresetUse>& uses);
  void UnpinPresets(const std::vector<int32_t>& presets);
  // Presets pinned now, with their pin counts (tests).
  std::map<int32_t, int32_t> PinnedPresets() const;

 private:
  struct Impl;
  explicit Synth(std::unique_ptr<Impl> impl);
  int32_t Resolve(const PresetUse& use) const;
  std::unique_ptr<Impl> impl_;
};

// Tests: a soundfont file (UTF-8 host path) in place of the preferred and
// the default ones; an empty path puts them back.
void SetSoundFontForTest(const std::string& path);
// Tests: the synthesizer's library file to open in place of the usual one
// (a missing name stands for a machine without it); an empty name puts it
// back.  Takes effect for the next synthesizer made.
void SetSynthLibraryForTest(const std::string& name);

}  // namespace hostsynth
