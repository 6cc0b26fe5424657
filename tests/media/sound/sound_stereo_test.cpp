// Stereo at full quality through the whole output: a stereo WAV effect and
// a stereo Ogg track, each with its own tones on its two sides (one above
// 12 kHz on each), mixed at the device rates we meet, whatever format the
// start-up call asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "media/sound/bgm.h"
#include "media/sound/sound.h"
#include "platform/ogg_writer.h"
#include "tests/media/sound/sound_fixture.h"
#include "tests/media/sound/wav_builder.h"

namespace {

constexpr double kLevel = 8000.0;

// Half a second of stereo: a sine at `leftHz` on the left, `rightHz` on
// the right.
std::vector<int16_t> TwoTones(int32_t rate, double leftHz, double rightHz) {
  const int32_t frames = rate / 2;
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  for (int32_t i = 0; i < frames; ++i) {
    out[2 * static_cast<size_t>(i)] =
        static_cast<int16_t>(std::lround(kLevel * std::sin(2.0 * M_PI * leftHz * i / rate)));
    out[2 * static_cast<size_t>(i) + 1] =
        static_cast<int16_t>(std::lround(kLevel * std::sin(2.0 * M_PI * rightHz * i / rate)));
  }
  return out;
}

using StereoOutput = SoundFixture;

TEST_F(StereoOutput, AStereoWavAndAStereoOggKeepTheirSidesAndTheirHighs) {
  // The WAV: 15 kHz left, 3 kHz right, at 44100 Hz.  The Ogg: 5 kHz left,
  // 13 kHz right, at 48000 Hz.  Each is converted where the mixer's rate
  // differs from its own.
  Write("fx.wav", StereoWav16(TwoTones(44100, 15000, 3000), 44100));
  const std::vector<int16_t> music = TwoTones(48000, 5000, 13000);
  std::string ogg;
  ASSERT_TRUE(hostogg::EncodeVorbis(music.data(), 24000, 2, 48000, 0.9f, ogg));
  MakeDir("bgm");
  Write("bgm/two.ogg", ogg);

  for (int32_t rate : {44100, 48000}) {
    SoundOutputSetManual(true, rate);
    ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));  // the start-up call's format
    std::vector<SOUNDENTRY> entries(1);
    const std::vector<SOUNDPARAM> params = {SOUNDPARAM{"fx.wav", 1, 0}};
    ASSERT_EQ(DSLoadSounds(entries, params, 0), 1);
    ASSERT_EQ(entries[0].nVoices, 1);
    EXPECT_EQ(entries[0].vVoices[0]->Samples()->nChannels, 2);
    ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, kDefaultBgmTracks), 1);
    g_BgmPlayer.SetTrack(4, "bgm\\two.ogg");
    ASSERT_EQ(g_BgmPlayer.Play(0, 4, 0, 0, 1), 1);
    DSPlay(entries[0], 0);

    const std::vector<int16_t> out = MixStereo(rate * 2 / 5);
    const std::vector<int16_t> left = Side(out, 0);
    const std::vector<int16_t> right = Side(out, 1);
    const size_t from = 2000;
    const size_t n = 8192;
    auto at = [&](const std::vector<int16_t>& side, double hz) {
      return ToneAmplitude(side, from, n, hz, rate);
    };
    const std::string what = std::to_string(rate) + " Hz";
    // The WAV's tones, exact but for the conversion.
    EXPECT_NEAR(at(left, 15000), kLevel, kLevel * 0.01) << what;
    EXPECT_NEAR(at(right, 3000), kLevel, kLevel * 0.01) << what;
    EXPECT_LT(at(right, 15000), 8.0) << what;
    EXPECT_LT(at(left, 3000), 8.0) << what;
    // The Ogg's tones, within what the encoder keeps.
    EXPECT_NEAR(at(left, 5000), kLevel, kLevel * 0.05) << what;
    EXPECT_NEAR(at(right, 13000), kLevel, kLevel * 0.05) << what;
    EXPECT_LT(at(right, 5000), kLevel * 0.02) << what;
    EXPECT_LT(at(left, 13000), kLevel * 0.02) << what;

    g_BgmPlayer.Release();
    DSRelease();
    for (SOUNDENTRY& e : entries) DSReleaseSound(e);
  }
}

}  // namespace
