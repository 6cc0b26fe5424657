// The mixer, the volume scale and the rate conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "media/sound/sound_buffer.h"
#include "media/sound/sound_mixer.h"
#include "media/sound/sound_resample.h"
#include "tests/media/sound/sound_fixture.h"

namespace {

std::shared_ptr<const SOUNDPCM> Samples(std::vector<int16_t> v, int32_t channels = 1) {
  return std::make_shared<const SOUNDPCM>(SOUNDPCM{channels, std::move(v)});
}

std::vector<int16_t> MixOf(cSoundMixer& m, int32_t frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  m.Mix(out.data(), frames);
  return out;
}

// Mono samples as the mixer plays them: the same on both sides.
std::vector<int16_t> Centre(const std::vector<int16_t>& mono) {
  std::vector<int16_t> out;
  for (int16_t s : mono) out.insert(out.end(), {s, s});
  return out;
}

TEST(SoundMixer, VolumeInHundredthsOfADecibelMapsToGain) {
  const struct {
    int32_t volume;
    int32_t gain;
  } table[] = {
      {1, 65536},    {0, 65536},  {-1, 65461}, {-100, 58409}, {-600, 32846}, {-2000, 6554},
      {-3000, 2072}, {-6000, 66}, {-9999, 1},  {-10000, 0},   {-12000, 0},
  };
  for (const auto& row : table) EXPECT_EQ(VolumeToGain(row.volume), row.gain) << row.volume;
}

TEST(SoundMixer, VoicesSumAtTheirGainOnTheirSidesAndClip) {
  cSoundMixer m(44100);
  cSoundBuffer mono(m, Samples({1000, 2000, -3000, 30000}));
  cSoundBuffer quiet(m, Samples({100, 100, 100, 30000}));
  cSoundBuffer stereo(m, Samples({7, -7, 8, -8, 9, -9}, 2));
  quiet.SetVolume(-600);  // gain 32846: 100 -> 50
  mono.Play(0);
  quiet.Play(0);
  stereo.Play(0);
  EXPECT_EQ(MixOf(m, 5),
            (std::vector<int16_t>{1057, 1043, 2058, 2042, -2941, -2959, 32767, 32767, 0, 0}));
  EXPECT_FALSE(mono.IsPlaying());
  EXPECT_FALSE(stereo.IsPlaying());
  EXPECT_EQ(mono.GetCurrentPosition(), 4u);
  EXPECT_EQ(stereo.GetCurrentPosition(), 3u);
  EXPECT_EQ(stereo.Length(), 3u);

  stereo.SetVolume(-600);  // both sides at the gain
  stereo.SetCurrentPosition(1);
  stereo.Play(0);
  EXPECT_EQ(MixOf(m, 3), (std::vector<int16_t>{4, -5, 4, -5, 0, 0}));
}

TEST(SoundMixer, ALoopingVoiceWrapsAndAOnceVoiceStopsAtItsEnd) {
  cSoundMixer m(44100);
  cSoundBuffer loop(m, Samples({1, 2, 3}));
  loop.Play(DSBPLAY_LOOPING);
  EXPECT_EQ(MixOf(m, 7), Centre({1, 2, 3, 1, 2, 3, 1}));
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_EQ(MixOf(m, 2), Centre({0, 0}));
  loop.Play(0);  // on from where it stopped, once
  EXPECT_EQ(MixOf(m, 4), Centre({2, 3, 0, 0}));
  EXPECT_FALSE(loop.IsPlaying());
}

TEST(SoundMixer, DuplicatesShareSamplesButNotState) {
  cSoundMixer m(44100);
  cSoundBuffer first(m, Samples({10, 20, 30, 40}));
  std::unique_ptr<cSoundBuffer> dup = first.Duplicate();
  EXPECT_EQ(dup->Samples().get(), first.Samples().get());
  EXPECT_EQ(m.VoiceCount(), 2);
  first.Play(0);
  MixOf(m, 2);
  dup->SetVolume(-10000);
  dup->Play(0);
  EXPECT_EQ(MixOf(m, 3), Centre({30, 40, 0}));
  EXPECT_EQ(dup->GetCurrentPosition(), 3u);
  dup.reset();
  EXPECT_EQ(m.VoiceCount(), 1);
}

TEST(SoundMixer, MixesInPiecesTheSameAsAtOnce) {
  std::vector<int16_t> pcm(5000);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i * 37) % 2000 - 1000);
  cSoundMixer whole(44100), pieces(44100);
  cSoundBuffer a(whole, Samples(pcm, 2)), b(pieces, Samples(pcm, 2));
  a.SetVolume(-300);
  b.SetVolume(-300);
  a.Play(DSBPLAY_LOOPING);
  b.Play(DSBPLAY_LOOPING);
  const std::vector<int16_t> all = MixOf(whole, 9000);
  std::vector<int16_t> joined;
  for (int32_t n : {1, 1023, 1024, 3000, 3952}) {
    const std::vector<int16_t> part = MixOf(pieces, n);
    joined.insert(joined.end(), part.begin(), part.end());
  }
  EXPECT_EQ(joined, all);
  EXPECT_EQ(pieces.Clock(), 9000u);
}

// `frames` frames of a sine of amplitude 10000 at `hz` (on the left side
// only of a stereo signal, the right one silent).
std::vector<int16_t> Sine(int32_t frames, double hz, int32_t rate, int32_t channels) {
  std::vector<int16_t> out(static_cast<size_t>(frames * channels), 0);
  for (int32_t i = 0; i < frames; ++i)
    out[static_cast<size_t>(i * channels)] =
        static_cast<int16_t>(std::lround(10000.0 * std::sin(2.0 * M_PI * hz * i / rate)));
  return out;
}

TEST(SoundResample, EqualRatesPassTheFramesThroughAndLengthsRoundUp) {
  const std::vector<int16_t> in = {5, -5, 7, 9, 11, -12};
  EXPECT_EQ(ResampleAll(in, 1, 22050, 22050), in);
  EXPECT_EQ(ResampleAll(in, 2, 48000, 48000), in);
  const struct {
    int32_t frames, channels, from, to, length;
  } table[] = {
      {100, 1, 22050, 44100, 200}, {100, 2, 44100, 22050, 50}, {101, 1, 44100, 22050, 51},
      {3, 1, 8000, 48000, 18},     {1, 2, 11025, 44100, 4},    {1000, 2, 44100, 48000, 1089},
  };
  for (const auto& row : table) {
    const std::vector<int16_t> src(static_cast<size_t>(row.frames * row.channels), 100);
    EXPECT_EQ(ResampleAll(src, row.channels, row.from, row.to).size(),
              static_cast<size_t>(row.length * row.channels))
        << row.frames << " " << row.from << " " << row.to;
  }
  // A steady level stays that level away from the ends.
  const std::vector<int16_t> flat = ResampleAll(std::vector<int16_t>(2000, 1000), 1, 22050, 48000);
  for (size_t i = 200; i < 4000; ++i) ASSERT_NEAR(flat[i], 1000, 1) << i;
}

TEST(SoundResample, AToneInThePassBandKeepsItsLevelAndImagesAreStopped) {
  const struct {
    int32_t from, to;
    double hz;     // the tone
    bool kept;     // below the lower Nyquist frequency
    double image;  // where an image or alias of it would show (below the new Nyquist)
  } table[] = {
      {22050, 44100, 8000, true, 14050},  // the image of a rise in rate
      {22050, 48000, 5000, true, 17050},   {11025, 48000, 4000, true, 7025},
      {44100, 48000, 15000, true, 18900},   // 44100 - 15000, folded at 24000
      {48000, 44100, 15000, true, 20000},   // nothing new appears
      {48000, 44100, 23500, false, 20600},  // above the new Nyquist: its alias
      {48000, 22050, 3000, true, 8000},    {48000, 22050, 15000, false, 7050},
      {96000, 44100, 30000, false, 14100},
  };
  for (const auto& row : table) {
    for (int32_t channels : {1, 2}) {
      const std::vector<int16_t> in = Sine(row.from, row.hz, row.from, channels);
      const std::vector<int16_t> out = ResampleAll(in, channels, row.from, row.to);
      const std::vector<int16_t> left = channels == 2 ? Side(out, 0) : out;
      const size_t n = 8192;
      const size_t from = 2000;
      ASSERT_GE(left.size(), from + n);
      const double tone = ToneAmplitude(left, from, n, row.hz, row.to);
      const double image = ToneAmplitude(left, from, n, row.image, row.to);
      const std::string what = std::to_string(row.from) + " -> " + std::to_string(row.to) + " at " +
                               std::to_string(row.hz) + " Hz, " + std::to_string(channels) + " ch";
      if (row.kept) {
        EXPECT_NEAR(20.0 * std::log10(tone / 10000.0), 0.0, 0.05) << what;
      }
      EXPECT_LT(image, 10000.0 * 3.2e-4) << what;  // at least 70 dB down
      if (channels == 2) {
        EXPECT_LT(Peak(Side(out, 1), 0, out.size() / 2), 2) << what;
      }
    }
  }
}

TEST(SoundResample, FedInPiecesItGivesWhatItGivesAtOnce) {
  const std::vector<int16_t> in = Sine(3000, 1234.5, 22050, 2);
  const std::vector<int16_t> whole = ResampleAll(in, 2, 22050, 48000);
  cSincResampler r(22050, 48000, 2);
  std::vector<int16_t> joined;
  int32_t at = 0;
  int32_t turn = 0;
  std::vector<int16_t> out(2 * 700);
  while (at < 3000) {
    const int32_t piece = std::min(3000 - at, 1 + (turn * 37) % 300);
    int32_t used = 0;
    const int32_t want = 1 + (turn * 53) % 700;
    const int32_t made = r.Process(in.data() + 2 * at, piece, used, out.data(), want);
    joined.insert(joined.end(), out.begin(), out.begin() + 2 * made);
    at += used;
    ++turn;
  }
  ASSERT_LE(joined.size(), whole.size());
  EXPECT_GT(joined.size(), whole.size() - 2 * 64);  // all but the reach past the end
  EXPECT_TRUE(std::equal(joined.begin(), joined.end(), whole.begin()));
}

}  // namespace
