// Mixing cost per audio callback: 1024 stereo frames at 44100 Hz (23 ms of
// sound) with 16 sound-effect voices, half of them mono and half stereo;
// and the band-limited conversion of a stereo music stream for one such
// callback.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "media/sound/sound_buffer.h"
#include "media/sound/sound_mixer.h"
#include "media/sound/sound_resample.h"

namespace {

constexpr int32_t kRate = 44100;
constexpr int32_t kCallback = 1024;

// One second of a tone per voice, each at its own pitch and volume, all
// looping so that every voice sounds in every callback.
struct SixteenVoices {
  cSoundMixer mixer{kRate};
  std::vector<std::unique_ptr<cSoundBuffer>> voices;

  SixteenVoices() {
    for (int v = 0; v < 16; ++v) {
      const int32_t channels = v % 2 == 0 ? 1 : 2;
      auto pcm = std::make_shared<SOUNDPCM>();
      pcm->nChannels = channels;
      pcm->vSamples.resize(static_cast<size_t>(kRate * channels));
      for (size_t i = 0; i < pcm->vSamples.size(); ++i)
        pcm->vSamples[i] =
            static_cast<int16_t>(8000.0 * std::sin(0.01 * (v + 1) * static_cast<double>(i)));
      voices.push_back(std::make_unique<cSoundBuffer>(mixer, pcm));
      voices.back()->SetVolume(v == 0 ? 0 : -100 * v);
      voices.back()->Play(DSBPLAY_LOOPING);
    }
  }
};

void BM_Mix16Voices(benchmark::State& state) {
  SixteenVoices s;
  std::vector<int16_t> out(2 * kCallback);
  for (auto _ : state) {
    s.mixer.Mix(out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kCallback);
}
BENCHMARK(BM_Mix16Voices)->Unit(benchmark::kMicrosecond);

// All at full volume: the path without gain.
void BM_Mix16VoicesFullVolume(benchmark::State& state) {
  SixteenVoices s;
  for (auto& v : s.voices) v->SetVolume(0);
  std::vector<int16_t> out(2 * kCallback);
  for (auto _ : state) {
    s.mixer.Mix(out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kCallback);
}
BENCHMARK(BM_Mix16VoicesFullVolume)->Unit(benchmark::kMicrosecond);

// A 44100 Hz stereo stream brought to a 48000 Hz device, one callback's
// worth of output at a time.
void BM_ResampleStereoStream(benchmark::State& state) {
  std::vector<int16_t> in(2 * 4096);
  for (size_t i = 0; i < in.size(); ++i)
    in[i] = static_cast<int16_t>(8000.0 * std::sin(0.05 * static_cast<double>(i)));
  cSincResampler r(44100, 48000, 2);
  std::vector<int16_t> out(2 * kCallback);
  int32_t at = 0;
  for (auto _ : state) {
    int32_t made = 0;
    while (made < kCallback) {
      int32_t used = 0;
      made +=
          r.Process(in.data() + 2 * at, 4096 - at, used, out.data() + 2 * made, kCallback - made);
      at = (at + used) % 4096;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kCallback);
}
BENCHMARK(BM_ResampleStereoStream)->Unit(benchmark::kMicrosecond);

}  // namespace
