// The mixer, the volume scale and the rate conversion.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "media/sound/sound_buffer.h"
#include "media/sound/sound_mixer.h"
#include "media/sound/sound_resample.h"

namespace {

std::shared_ptr<const SOUNDPCM> Samples(std::vector<int16_t> v) {
  return std::make_shared<const SOUNDPCM>(std::move(v));
}

std::vector<int16_t> MixOf(cSoundMixer& m, int32_t n) {
  std::vector<int16_t> out(static_cast<size_t>(n));
  m.Mix(out.data(), n);
  return out;
}

TEST(SoundMixer, VolumeInHundredthsOfADecibelMapsToGain) {
  const struct {
    int32_t volume;
    int32_t gain;
  } table[] = {
      {1, 65536},      {0, 65536},     {-1, 65461},  {-100, 58409}, {-600, 32846},
      {-2000, 6554},   {-3000, 2072},  {-6000, 66},  {-9999, 1},    {-10000, 0},
      {-12000, 0},
  };
  for (const auto& row : table) EXPECT_EQ(VolumeToGain(row.volume), row.gain) << row.volume;
}

TEST(SoundMixer, VoicesSumAtTheirGainAndClip) {
  cSoundMixer m(22050);
  cSoundBuffer a(m, Samples({1000, 2000, -3000, 30000}));
  cSoundBuffer b(m, Samples({100, 100, 100, 30000}));
  b.SetVolume(-600);  // gain 32846: 100 -> 50
  a.Play(0);
  b.Play(0);
  EXPECT_EQ(MixOf(m, 6), (std::vector<int16_t>{1050, 2050, -2950, 32767, 0, 0}));
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_EQ(a.GetCurrentPosition(), 4u);
}

TEST(SoundMixer, ALoopingVoiceWrapsAndAOnceVoiceStopsAtItsEnd) {
  cSoundMixer m(22050);
  cSoundBuffer loop(m, Samples({1, 2, 3}));
  loop.Play(DSBPLAY_LOOPING);
  EXPECT_EQ(MixOf(m, 7), (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_TRUE(loop.IsPlaying());
  loop.Stop();
  EXPECT_EQ(MixOf(m, 2), (std::vector<int16_t>{0, 0}));
  loop.Play(0);  // on from where it stopped, once
  EXPECT_EQ(MixOf(m, 4), (std::vector<int16_t>{2, 3, 0, 0}));
  EXPECT_FALSE(loop.IsPlaying());
}

TEST(SoundMixer, DuplicatesShareSamplesButNotState) {
  cSoundMixer m(22050);
  cSoundBuffer first(m, Samples({10, 20, 30, 40}));
  std::unique_ptr<cSoundBuffer> dup = first.Duplicate();
  EXPECT_EQ(dup->Samples().get(), first.Samples().get());
  EXPECT_EQ(m.VoiceCount(), 2);
  first.Play(0);
  MixOf(m, 2);
  dup->SetVolume(-10000);
  dup->Play(0);
  EXPECT_EQ(MixOf(m, 3), (std::vector<int16_t>{30, 40, 0}));
  EXPECT_EQ(dup->GetCurrentPosition(), 3u);
  dup.reset();
  EXPECT_EQ(m.VoiceCount(), 1);
}

TEST(SoundMixer, MixesInPiecesTheSameAsAtOnce) {
  std::vector<int16_t> pcm(5000);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i * 37) % 2000 - 1000);
  cSoundMixer whole(22050), pieces(22050);
  cSoundBuffer a(whole, Samples(pcm)), b(pieces, Samples(pcm));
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

TEST(SoundMixer, ResamplingIsExactLinearInterpolation) {
  const struct {
    const char* name;
    std::vector<int16_t> in;
    int32_t from, to;
    std::vector<int16_t> out;
  } table[] = {
      {"same rate", {5, -5, 7}, 22050, 22050, {5, -5, 7}},
      {"halved", {0, 100, 200, 300, 400}, 44100, 22050, {0, 200, 400}},
      {"doubled", {0, 100, -100}, 11025, 22050, {0, 50, 100, 0, -100, -100}},
      {"2:3", {0, 300, 600}, 22050, 33075, {0, 200, 400, 600, 600}},
      {"one sample", {42}, 8000, 22050, {42, 42, 42}},
  };
  for (const auto& row : table)
    EXPECT_EQ(ResampleAll(row.in, row.from, row.to), row.out) << row.name;
}

TEST(SoundMixer, ResamplingInPiecesMatchesResamplingAtOnce) {
  std::vector<int16_t> in(1000);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<int16_t>(i * 13 % 700);
  cLinearResampler whole(44100, 22050), pieces(44100, 22050);
  std::vector<int16_t> a(600), b;
  int32_t used = 0;
  a.resize(static_cast<size_t>(whole.Process(in.data(), 1000, used, a.data(), 600)));
  int32_t at = 0;
  for (int32_t step : {7, 1, 300, 2, 690}) {
    std::vector<int16_t> out(600);
    const int32_t made = pieces.Process(in.data() + at, step, used, out.data(), 600);
    EXPECT_EQ(used, step);
    b.insert(b.end(), out.begin(), out.begin() + made);
    at += step;
  }
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), 500u);
}

}  // namespace
