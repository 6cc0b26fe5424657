#pragma once
// MIDI playback tests: every message that reaches the synthesizer is
// recorded with its frame, counted from the clock a test starts from.
// The soundfont is a missing file unless a test asks for the real one, so
// the sequencer runs without FluidSynth and fast.  The sequencer's timing
// is checked at 22050 Hz (a quarter of 500000 us is 11025 frames); the real
// synthesizer runs at 44100 Hz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/sound/midi_stream.h"
#include "media/sound/midi_synth_out.h"
#include "tests/media/sound/midi_builder.h"
#include "tests/media/sound/sound_fixture.h"

struct MidiSent {
  int64_t sample;
  uint32_t message;
  std::string bytes;  // a long message's
  bool operator==(const MidiSent& o) const {
    return sample == o.sample && message == o.message && bytes == o.bytes;
  }
};

inline std::ostream& operator<<(std::ostream& os, const MidiSent& m) {
  return os << "{" << m.sample << ", 0x" << std::hex << m.message << std::dec << "}";
}

class MidiFixture : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    MidiSynthShutdown();
    hostsynth::SetSoundFontForTest(RealSynth() ? "" : "/nonexistent/none.sf2");
    hostsynth::SetSynthLibraryForTest("");
    MidiSynthOut().SetTap(&MidiFixture::Tap, this);
    MakeDir("bgm");
  }
  void TearDown() override {
    MidiSynthShutdown();
    hostsynth::SetSynthLibraryForTest("");
    SoundFixture::TearDown();
  }
  virtual bool RealSynth() const { return false; }
  int32_t MixerRate() const override { return RealSynth() ? 44100 : 22050; }

  // Counts samples from now on.
  void StartClock() {
    start_ = static_cast<int64_t>(SoundMixer().Clock());
    sent_.clear();
  }

  static void Tap(void* user, uint64_t sample, uint32_t message, const uint8_t* bytes,
                  uint32_t length) {
    auto* self = static_cast<MidiFixture*>(user);
    self->sent_.push_back({static_cast<int64_t>(sample) - self->start_, message,
                           bytes != nullptr ? std::string(bytes, bytes + length) : std::string()});
  }

  // A short message word: status, data 1, data 2 from the lowest byte.
  static uint32_t Msg(int status, int d1, int d2) {
    return static_cast<uint32_t>(status | d1 << 8 | d2 << 16);
  }

  int64_t start_ = 0;
  std::vector<MidiSent> sent_;
};
