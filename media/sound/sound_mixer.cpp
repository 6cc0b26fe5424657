#include "media/sound/sound_mixer.h"

#include <algorithm>
#include <cmath>

int32_t VolumeToGain(int32_t volume) {
  if (volume <= kVolumeMin) return 0;
  if (volume >= kVolumeMax) return kUnityGain;
  const double gain = std::pow(10.0, static_cast<double>(volume) / 2000.0) * kUnityGain;
  return static_cast<int32_t>(std::lround(gain));
}

cSoundMixer::cSoundMixer(int32_t rate) : m_nRate(rate), m_Acc(2 * kChunk) {}

void cSoundMixer::AttachVoice(SOUNDVOICE* voice) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (std::find(m_Voices.begin(), m_Voices.end(), voice) == m_Voices.end())
    m_Voices.push_back(voice);
}

void cSoundMixer::DetachVoice(SOUNDVOICE* voice) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  m_Voices.erase(std::remove(m_Voices.begin(), m_Voices.end(), voice), m_Voices.end());
}

void cSoundMixer::AttachStream(cSoundStream* stream) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (std::find(m_Streams.begin(), m_Streams.end(), stream) == m_Streams.end())
    m_Streams.push_back(stream);
}

void cSoundMixer::DetachStream(cSoundStream* stream) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  m_Streams.erase(std::remove(m_Streams.begin(), m_Streams.end(), stream), m_Streams.end());
}

int32_t cSoundMixer::VoiceCount() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  return static_cast<int32_t>(m_Voices.size());
}

int32_t cSoundMixer::PlayingVoiceCount() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  int32_t n = 0;
  for (const SOUNDVOICE* v : m_Voices) n += v->bPlaying ? 1 : 0;
  return n;
}

namespace {

// Adds `run` frames of `src` to the stereo accumulator at a 16.16 gain; a
// mono source goes to both sides alike.
template <size_t kSourceChannels>
void AddFrames(const int16_t* __restrict src, int32_t* __restrict acc, int32_t run, int32_t gain) {
  const size_t n = static_cast<size_t>(run);
  if (gain == kUnityGain) {
    for (size_t k = 0; k < n; ++k) {
      acc[2 * k] += src[k * kSourceChannels];
      acc[2 * k + 1] += src[k * kSourceChannels + kSourceChannels - 1];
    }
  } else if (gain != 0) {
    for (size_t k = 0; k < n; ++k) {
      acc[2 * k] += (src[k * kSourceChannels] * gain) >> 16;
      acc[2 * k + 1] += (src[k * kSourceChannels + kSourceChannels - 1] * gain) >> 16;
    }
  }
}

}  // namespace

void cSoundMixer::MixVoice(SOUNDVOICE& v, int32_t* acc, int32_t frames) {
  const SOUNDPCM* pcm = v.lpPcm.get();
  const uint32_t size = pcm != nullptr ? pcm->Frames() : 0;
  const int32_t channels = pcm != nullptr && pcm->nChannels == 2 ? 2 : 1;
  const int16_t* samples = size != 0 ? pcm->vSamples.data() : nullptr;
  int32_t i = 0;
  while (i < frames) {
    if (v.nPosition >= size) {
      if (!v.bLooping || size == 0) {
        v.bPlaying = false;
        v.nPosition = size;
        return;
      }
      v.nPosition = 0;
    }
    const int32_t run = static_cast<int32_t>(
        std::min<uint32_t>(static_cast<uint32_t>(frames - i), size - v.nPosition));
    const int16_t* src = samples + static_cast<size_t>(v.nPosition) * static_cast<size_t>(channels);
    if (channels == 2)
      AddFrames<2>(src, acc + 2 * i, run, v.nGain);
    else
      AddFrames<1>(src, acc + 2 * i, run, v.nGain);
    i += run;
    v.nPosition += static_cast<uint32_t>(run);
  }
  // A voice that has just played its last frame ends now, as a buffer
  // played once stops at its end.
  if (v.nPosition >= size && !v.bLooping) v.bPlaying = false;
}

void cSoundMixer::Mix(int16_t* out, int32_t frames) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  while (frames > 0) {
    const int32_t n = std::min(frames, kChunk);
    int32_t* acc = m_Acc.data();
    std::fill(acc, acc + 2 * n, 0);
    for (SOUNDVOICE* v : m_Voices)
      if (v->bPlaying) MixVoice(*v, acc, n);
    // A stream may detach itself or others while it renders: walk by index.
    for (size_t s = 0; s < m_Streams.size(); ++s) m_Streams[s]->Render(acc, n);
    for (int32_t i = 0; i < 2 * n; ++i)
      out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
    m_nClock += static_cast<uint64_t>(n);
    out += 2 * n;
    frames -= n;
  }
}
