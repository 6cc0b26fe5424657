#pragma once
// A game folder with the run report and the debug log open, and the sound
// output in manual mode: no device, the mixer moves only when a test mixes.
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
    SoundOutputSetManual(true);
  }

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

  // Mixes the next `n` samples of the output.
  static std::vector<int16_t> Mix(int32_t n) {
    std::vector<int16_t> out(static_cast<size_t>(n));
    SoundMixer().Mix(out.data(), n);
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

// How often `needle` occurs in `text`.
inline int32_t Count(const std::string& text, const std::string& needle) {
  int32_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}
