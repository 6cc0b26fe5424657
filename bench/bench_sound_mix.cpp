// Mixing cost per audio callback (1024 samples at 22050 Hz, 46 ms of
// sound) with 16 sound-effect voices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "media/sound/sound_buffer.h"
#include "media/sound/sound_mixer.h"

namespace {

constexpr int32_t kCallback = 1024;

// One second of a tone per voice, each at its own pitch and volume, all
// looping so that every voice sounds in every callback.
struct SixteenVoices {
  cSoundMixer mixer{22050};
  std::vector<std::unique_ptr<cSoundBuffer>> voices;

  SixteenVoices() {
    for (int v = 0; v < 16; ++v) {
      auto pcm = std::make_shared<SOUNDPCM>(22050);
      for (size_t i = 0; i < pcm->size(); ++i)
        (*pcm)[i] = static_cast<int16_t>(8000.0 * std::sin(0.01 * (v + 1) * static_cast<double>(i)));
      voices.push_back(std::make_unique<cSoundBuffer>(mixer, pcm));
      voices.back()->SetVolume(v == 0 ? 0 : -100 * v);
      voices.back()->Play(DSBPLAY_LOOPING);
    }
  }
};

void BM_Mix16Voices(benchmark::State& state) {
  SixteenVoices s;
  std::vector<int16_t> out(kCallback);
  for (auto _ : state) {
    s.mixer.Mix(out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kCallback);
}
BENCHMARK(BM_Mix16Voices);

// The worst case of the voices: all at full volume, the fast path.
void BM_Mix16VoicesFullVolume(benchmark::State& state) {
  SixteenVoices s;
  for (auto& v : s.voices) v->SetVolume(0);
  std::vector<int16_t> out(kCallback);
  for (auto _ : state) {
    s.mixer.Mix(out.data(), kCallback);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kCallback);
}
BENCHMARK(BM_Mix16VoicesFullVolume);

}  // namespace
