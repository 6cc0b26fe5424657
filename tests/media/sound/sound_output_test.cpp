// The audio device: opened by the first holder, shared, closed by the last;
// without a device the game runs on silently with a report line.  These
// tests open SDL's dummy driver, whose thread mixes in real time beside the
// test; nothing here depends on how far it gets.
#include <gtest/gtest.h>

#include "media/sound/bgm.h"
#include "media/sound/sound.h"
#include "platform/audio_device.h"
#include "platform/ogg_writer.h"
#include "tests/media/sound/midi_builder.h"
#include "tests/media/sound/sound_fixture.h"
#include "tests/media/sound/wav_builder.h"

namespace {

class AudioDevice : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    SoundOutputSetManual(false);
  }
};

TEST_F(AudioDevice, TheFirstHolderOpensTheDeviceAndTheLastClosesIt) {
  hostaudio::SetDriversForTest({"dummy"});
  ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  EXPECT_TRUE(SoundOutputDeviceOpen());
  EXPECT_TRUE(hostaudio::IsOpen());
  EXPECT_EQ(hostaudio::DriverName(), "dummy");
  // The device's own rate (the dummy driver takes what it is asked: the
  // fallback), not the one of the start-up call, which is only recorded.
  const int32_t rate = hostaudio::Rate();
  EXPECT_TRUE(rate == 44100 || rate == 48000) << rate;
  EXPECT_EQ(SoundMixer().Rate(), rate);
  EXPECT_EQ(g_DSound.wfPrimary.nSamplesPerSec, 22050u);
  EXPECT_EQ(g_DSound.wfPrimary.wBitsPerSample, 8u);
  EXPECT_EQ(g_DSound.wfPrimary.nChannels, 1u);
  ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, 5), 1);
  EXPECT_EQ(SoundOutputHolders(), 2);
  EXPECT_EQ(Count(Report(), "Sound : dummy " + std::to_string(rate) + " Hz stereo"), 1);

  // Sounds play while the device pulls samples on its own thread.
  Write("fx.wav", MonoWav16(Flat(2000, 100)));
  std::vector<SOUNDENTRY> entries(1);
  const std::vector<SOUNDPARAM> params = {SOUNDPARAM{"fx.wav", 4, 0}};
  DSLoadSounds(entries, params, 0);
  for (int i = 0; i < 50; ++i) DSPlay(entries[0], i % 2 == 0 ? 0 : DSBPLAY_LOOPING);
  DSReleaseSound(entries[0]);
  // So does music, switched back and forth.
  hostsynth::SetSoundFontForTest("/nonexistent/none.sf2");
  MakeDir("bgm");
  Write("bgm/m.mid", Smf0(Ev(0, {0x90, 60, 100}) + Ev(1, {0x80, 60, 0}) + EndOfTrack(1)));
  std::vector<int16_t> tone(22050);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>((i % 50) * 200);
  std::string ogg;
  ASSERT_TRUE(hostogg::EncodeVorbis(tone.data(), 22050, 1, 22050, 0.2f, ogg));
  Write("bgm/o.ogg", ogg);
  g_BgmPlayer.SetTrack(0, "bgm\\m.mid");
  g_BgmPlayer.SetTrack(1, "bgm\\o.ogg");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(g_BgmPlayer.Play(0, i % 2, 1, i % 3 == 0 ? 1 : 0, 1), 1);
  g_BgmPlayer.Stop();

  DSRelease();
  EXPECT_TRUE(hostaudio::IsOpen());
  g_BgmPlayer.Release();
  EXPECT_FALSE(hostaudio::IsOpen());
  EXPECT_EQ(SoundOutputHolders(), 0);
}

TEST_F(AudioDevice, WithoutAnyDeviceOneLineSaysTheGameIsSilent) {
  // ALSA without a sound card writes eight lines of its own; none of them
  // reach stderr.
  for (const std::vector<std::string>& drivers :
       {std::vector<std::string>{"no-such-driver"}, {"alsa", "no-such-driver"}}) {
    SCOPED_TRACE(drivers.front());
    hostaudio::SetDriversForTest(drivers);
    const std::string before = Report();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
    ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, 5), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    if (SoundOutputDeviceOpen()) {
      g_BgmPlayer.Release();
      DSRelease();
      GTEST_SKIP() << "this machine has a sound card";
    }
    EXPECT_EQ(err, "no audio device: the game is silent\n");
    EXPECT_EQ(Count(Report().substr(before.size()), "no audio device"), 1);
    EXPECT_EQ(Count(Report(), "Sound : no audio device: the game is silent (" + drivers.front()),
              1);
    g_BgmPlayer.Release();
    DSRelease();
  }
}

TEST_F(AudioDevice, WithoutAnyDriverSoundStartsAndStaysSilent) {
  hostaudio::SetDriversForTest({"no-such-driver"});
  ASSERT_TRUE(DS_Init(g_hMainWindow, 22050, 8, 1));
  EXPECT_FALSE(SoundOutputDeviceOpen());
  EXPECT_EQ(Count(Report(), "Sound : no audio device: the game is silent (no-such-driver: "), 1);
  EXPECT_EQ(Count(DebugLog(), "DIRECTSOUNDCREATE_ERR!"), 1);
  // Effects still load and play; the mixer simply is not pulled.
  Write("fx.wav", MonoWav16({1, 2}));
  std::vector<SOUNDENTRY> entries(1);
  const std::vector<SOUNDPARAM> params = {SOUNDPARAM{"fx.wav", 1, 0}};
  EXPECT_EQ(DSLoadSounds(entries, params, 0), 1);
  EXPECT_EQ(entries[0].nVoices, 1);
  DSPlay(entries[0], 0);
  DSRelease();
  EXPECT_EQ(entries[0].nVoices, 0);
}

TEST_F(AudioDevice, ADriverThatFailsFallsBackToTheNextAndSaysSo) {
  hostaudio::SetDriversForTest({"no-such-driver", "dummy"});
  ASSERT_EQ(g_BgmPlayer.Init(1, &g_BgmOggPaths, &g_BgmMidiPaths, 5), 1);
  EXPECT_TRUE(SoundOutputDeviceOpen());
  EXPECT_EQ(hostaudio::DriverName(), "dummy");
  EXPECT_EQ(Count(Report(), "Sound : no audio device: the game is silent (no-such-driver: "), 1);
}

}  // namespace
