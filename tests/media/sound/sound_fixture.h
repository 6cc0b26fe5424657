#pragma once
// A game folder with the run report and the debug log open, and the sound
// output in manual mode: no device, the mixer runs at the fixture's rate
// (44100 Hz unless a test says otherwise) and moves only when a test mixes.
// Everything the sound and music layers hold is released after each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/winmsg.h"
#include "media/sound/bgm.h"
#include "media/sound/midi_synth_out.h"
#include "media/sound/sound.h"
#include "media/sound/sound_output.h"
#include "media/sound/sound_table.h"
#include "platform/audio_device.h"
#include "platform/message_box.h"
#include "platform/synth.h"
#include "tests/support/temp_dir.h"

class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() : scope_(dir_.path()) {}

  void SetUp() override {
    msgbox::SetTestMode(true);
    msgbox::ClearShownBoxes();
    msgbox::SetScriptedAnswers({});
    DebugLogInit(1, "EC_Game.txt");
    ASSERT_EQ(ReportOpen("Report_Game.txt"), 1);
    g_hMainWindow = CreateWindowHandle(nullptr);
    WindowContext().queue.clear();
    SoundOutputSetManual(true, MixerRate());
  }
  virtual int32_t MixerRate() const { return 44100; }

  void TearDown() override {
    g_BgmPlayer.Release();
    ResetDefaultBgmTables();
    RestoreVoxLibraryForTest();
    DSRelease();
    for (SOUNDENTRY& e : g_SoundEntries) DSReleaseSound(e);
    g_SoundEntries.clear();
    g_SoundParams.clear();
    MidiSynthOut().SetTap(nullptr, nullptr);
    EXPECT_EQ(SoundOutputHolders(), 0);
    while (SoundOutputHolders() > 0) SoundOutputRelease();
    hostsynth::SetSoundFontForTest("");
    hostaudio::SetDriversForTest({});
    SoundOutputSetManual(false);
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
    ReportClose();
    DebugLogInit(0, "EC_Game.txt");
  }

  // Mixes the next `n` frames of the output: interleaved stereo.
  static std::vector<int16_t> MixStereo(int32_t n) {
    std::vector<int16_t> out(2 * static_cast<size_t>(n));
    SoundMixer().Mix(out.data(), n);
    return out;
  }
  // The same, each frame as the mean of its two sides (a sound in the
  // centre: each side as it is).
  static std::vector<int16_t> Mix(int32_t n) {
    const std::vector<int16_t> stereo = MixStereo(n);
    std::vector<int16_t> out(static_cast<size_t>(n));
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<int16_t>((stereo[2 * i] + stereo[2 * i + 1]) / 2);
    return out;
  }

  std::string Report() const { return dir_.ReadFile("Report_Game.txt"); }
  std::string DebugLog() const { return dir_.ReadFile("EC_Game.txt"); }
  void Write(const std::string& name, const std::string& bytes) const {
    dir_.WriteFile(name, bytes);
  }
  void MakeDir(const std::string& name) const { dir_.MakeDir(name); }

  testing_support::TempDir dir_;
  testing_support::GameRootScope scope_;
};

// Root mean square and peak of samples [from, to).
inline double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}
inline int32_t Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int32_t peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int32_t>(s[i])));
  return peak;
}

// One side (0 left, 1 right) of interleaved stereo frames.
inline std::vector<int16_t> Side(const std::vector<int16_t>& stereo, int32_t side) {
  std::vector<int16_t> out(stereo.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i + static_cast<size_t>(side)];
  return out;
}

// The amplitude of the `hz` component of samples [from, from + n) at
// `rate`: a Goertzel filter over a Hann window, scaled so that a sine of
// amplitude A reads A.
inline double ToneAmplitude(const std::vector<int16_t>& s, size_t from, size_t n, double hz,
                            int32_t rate) {
  const double w = 2.0 * M_PI * hz / rate;
  const double coeff = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0, windowSum = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double hann =
        0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n));
    windowSum += hann;
    const double s0 = hann * s[from + i] + coeff * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double re = s1 - s2 * std::cos(w);
  const double im = s2 * std::sin(w);
  return 2.0 * std::sqrt(re * re + im * im) / windowSum;
}

// How often `needle` occurs in `text`.
inline int32_t Count(const std::string& text, const std::string& needle) {
  int32_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}
