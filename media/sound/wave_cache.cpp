#include "media/sound/wave_cache.h"

#include <atomic>
#include <map>
#include <new>
#include <utility>

#include "media/sound/sound_wave.h"
#include "platform/host_files.h"

namespace {

// Loads run on the program's thread; a copy may be freed on any thread
// that drops the last voice over it, so the count is atomic.
std::atomic<uint64_t> g_nHeld{0};
std::atomic<uint64_t> g_nBound{kMaxSoundBytesHeld};
uint64_t g_nConversions = 0;

// The file found (every spelling of it shares a copy) and the rate.
using Key = std::pair<host::FileIdentity, int32_t>;
std::map<Key, std::weak_ptr<const SOUNDPCM>>& Copies() {
  static std::map<Key, std::weak_ptr<const SOUNDPCM>> copies;
  return copies;
}

// Forgets the copies no voice holds any more.
void DropExpired() {
  auto& copies = Copies();
  for (auto it = copies.begin(); it != copies.end();)
    it = it->second.expired() ? copies.erase(it) : std::next(it);
}

// A copy whose bytes count while it lives.  (Should the shared pointer's
// own memory fail, its deleter runs at once.)
std::shared_ptr<const SOUNDPCM> Held(std::unique_ptr<SOUNDPCM> pcm) {
  const uint64_t bytes = pcm->vSamples.size() * sizeof(int16_t);
  g_nHeld += bytes;
  return std::shared_ptr<const SOUNDPCM>(pcm.release(), [bytes](const SOUNDPCM* p) {
    g_nHeld -= bytes;
    delete p;
  });
}

}  // namespace

WaveLoad LoadSharedWave(const std::string& file, int32_t rate,
                        std::shared_ptr<const SOUNDPCM>& out) {
  out.reset();
  Key key{host::FileIdentity{}, rate};
  // A file that cannot be found is read as such, and shares nothing.
  const bool found = host::IdentifyFile(file, key.first);
  auto& copies = Copies();
  if (auto held = found ? copies.find(key) : copies.end(); held != copies.end()) {
    out = held->second.lock();
    if (out) return WaveLoad::kLoaded;
  }
  DropExpired();
  const uint64_t held = g_nHeld;
  const uint64_t bound = g_nBound;
  WAVEDATA wave;
  if (!DSLoadWave(file, wave, rate, held < bound ? bound - held : 0)) return WaveLoad::kUnreadable;
  ++g_nConversions;
  auto pcm = std::make_unique<SOUNDPCM>();
  const bool converted = WaveToPcm(wave, rate, *pcm);
  DSFreeWave(wave);
  if (!converted) return WaveLoad::kUnplayable;
  out = Held(std::move(pcm));
  if (found) copies[key] = out;
  return WaveLoad::kLoaded;
}

uint64_t SoundBytesHeld() { return g_nHeld; }

uint64_t WaveConversions() { return g_nConversions; }

void SetSoundBytesBoundForTest(uint64_t bytes) {
  g_nBound = bytes != 0 ? bytes : kMaxSoundBytesHeld;
}
