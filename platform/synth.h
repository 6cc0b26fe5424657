#pragma once
// The software MIDI synthesizer: FluidSynth with a General MIDI soundfont,
// rendered on demand (no audio driver of its own).
//
// The soundfont is FluidSynth's default (its `synth.default-soundfont`
// setting, which Debian's GM soundfont packages provide).  FluidSynth's own
// messages never reach the terminal: those written while the synthesizer
// is made are handed back as the reason of a failure, later ones are
// dropped.
//
// A Synth is not locked: its owner calls it from one thread at a time.
#include <cstdint>
#include <memory>
#include <string>

namespace hostsynth {

class Synth {
 public:
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // A synthesizer at `rate` samples per second with the soundfont loaded;
  // null with the reason (UTF-8) when FluidSynth or the soundfont fails.
  static std::unique_ptr<Synth> Create(int32_t rate, std::string* error);

  // The soundfont file in use (UTF-8).
  const std::string& SoundFont() const;

  // A channel message (status 0x80 to 0xEF with its data bytes); any other
  // status is ignored.
  void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2);
  // A system-exclusive message as stored: F0, the data, usually F7.  Other
  // forms are ignored.
  void SystemExclusive(const uint8_t* bytes, int32_t length);
  // Silences every channel at once (no release).
  void AllSoundsOff();
  // General MIDI reset: every note off, programs and controllers back to
  // their defaults.
  void Reset();

  // Renders `count` mono samples and adds them to `acc` (16-bit scale).
  void RenderAdd(int32_t* acc, int32_t count);

 private:
  struct Impl;
  explicit Synth(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Tests: a soundfont file (UTF-8 host path) in place of the default; an
// empty path puts the default back.
void SetSoundFontForTest(const std::string& path);

}  // namespace hostsynth
