#include "media/sound/bgm_ogg_player.h"

#include <algorithm>
#include <cmath>

#include "core/report.h"
#include "media/sound/sound_output.h"
#include "platform/host_files.h"
#include "platform/ogg_decoder.h"
#include "platform/text_codec.h"

namespace {

using AudioLock = std::lock_guard<std::recursive_mutex>;

constexpr int32_t kDecodeSamples = 4096;  // interleaved samples per decode
constexpr int32_t kOutFrames = 1024;
constexpr float kHalf = 0.70710678f;  // a centre or surround channel on each side

// How much of channel `c` of `channels` (Vorbis order) goes to the left
// side; the right side is the mirror image.
float LeftWeight(int32_t channels, int32_t c) {
  static const float k3[] = {1, kHalf, 0};                         // L C R
  static const float k4[] = {1, 0, kHalf, 0};                      // FL FR RL RR
  static const float k5[] = {1, kHalf, 0, kHalf, 0};               // FL C FR RL RR
  static const float k6[] = {1, kHalf, 0, kHalf, 0, 0};            // ... LFE
  static const float k7[] = {1, kHalf, 0, kHalf, 0, 0.5f, 0};      // FL C FR SL SR RC LFE
  static const float k8[] = {1, kHalf, 0, kHalf, 0, kHalf, 0, 0};  // FL C FR SL SR RL RR LFE
  switch (channels) {
    case 3: return k3[c];
    case 4: return k4[c];
    case 5: return k5[c];
    case 6: return k6[c];
    case 7: return k7[c];
    case 8: return k8[c];
    default: return 1.0f;  // no known layout: every channel on both sides
  }
}

float RightWeight(int32_t channels, int32_t c) {
  // The mirror image: FL and FR swapped, and the pairs behind them.
  static const int32_t m3[] = {2, 1, 0};
  static const int32_t m4[] = {1, 0, 3, 2};
  static const int32_t m5[] = {2, 1, 0, 4, 3};
  static const int32_t m6[] = {2, 1, 0, 4, 3, 5};
  static const int32_t m7[] = {2, 1, 0, 4, 3, 5, 6};
  static const int32_t m8[] = {2, 1, 0, 4, 3, 6, 5, 7};
  switch (channels) {
    case 3: return LeftWeight(3, m3[c]);
    case 4: return LeftWeight(4, m4[c]);
    case 5: return LeftWeight(5, m5[c]);
    case 6: return LeftWeight(6, m6[c]);
    case 7: return LeftWeight(7, m7[c]);
    case 8: return LeftWeight(8, m8[c]);
    default: return 1.0f;
  }
}

}  // namespace

void FoldToStereo(const int16_t* in, int32_t channels, int32_t frames, int16_t* out) {
  if (channels == 1) {
    for (int32_t i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = in[i];
    return;
  }
  if (channels == 2) {
    std::copy(in, in + 2 * frames, out);
    return;
  }
  float left[256];
  float right[256];
  float sumL = 0.0f;
  float sumR = 0.0f;
  const int32_t n = std::min(channels, 256);
  for (int32_t c = 0; c < n; ++c) {
    left[c] = LeftWeight(channels, c);
    right[c] = RightWeight(channels, c);
    sumL += left[c];
    sumR += right[c];
  }
  // Scaled so that a full-scale signal on every channel stays in range.
  for (int32_t c = 0; c < n; ++c) {
    left[c] /= sumL;
    right[c] /= sumR;
  }
  for (int32_t i = 0; i < frames; ++i, in += channels) {
    float l = 0.0f;
    float r = 0.0f;
    for (int32_t c = 0; c < n; ++c) {
      l += in[c] * left[c];
      r += in[c] * right[c];
    }
    out[2 * i] = static_cast<int16_t>(std::lround(std::clamp(l, -32768.0f, 32767.0f)));
    out[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(r, -32768.0f, 32767.0f)));
  }
}

IVoxPlayer* CreateVox() { return new cVoxPlayer; }

cVoxPlayer::cVoxPlayer()
    : m_Decoded(kDecodeSamples), m_Stereo(2 * kDecodeSamples), m_Out(2 * kOutFrames) {
  SoundMixer().AttachStream(this);
}

cVoxPlayer::~cVoxPlayer() = default;

void cVoxPlayer::Destroy() {
  Reset();
  SoundMixer().DetachStream(this);
  delete this;
}

void cVoxPlayer::ReportDecodeError() {
  bool error = false;
  {
    AudioLock lock(SoundMixer().Lock());
    error = m_bDecodeError;
    m_bDecodeError = false;
  }
  if (error) ReportPrintf("Ogg %s : the stream is damaged; the music stops", m_strPath.c_str());
}

bool cVoxPlayer::Load(const std::string& path) {
  Reset();
  if (!host::IsFile(path)) return false;
  std::string error;
  std::unique_ptr<hostogg::Decoder> decoder = hostogg::Decoder::Open(path, &error);
  if (decoder == nullptr) {
    ReportPrintf("Ogg %s : %s", path.c_str(), text::Utf8ToCp932(error).c_str());
    return false;
  }
  AudioLock lock(SoundMixer().Lock());
  m_Decoder = std::move(decoder);
  m_strPath = path;
  m_Resampler.Reset(m_Decoder->Rate(), SoundMixer().Rate(), 2);
  m_nStereoPos = 0;
  m_nStereoCount = 0;
  m_bPlaying = false;
  m_bPassHasSound = false;
  m_bDraining = false;
  return true;
}

void cVoxPlayer::Play() {
  ReportDecodeError();
  AudioLock lock(SoundMixer().Lock());
  m_bPlaying = m_Decoder != nullptr;
}

void cVoxPlayer::Stop() {
  {
    AudioLock lock(SoundMixer().Lock());
    m_bPlaying = false;
  }
  ReportDecodeError();
}

void cVoxPlayer::Reset() {
  std::unique_ptr<hostogg::Decoder> old;
  {
    AudioLock lock(SoundMixer().Lock());
    m_bPlaying = false;
    old = std::move(m_Decoder);
  }
  ReportDecodeError();
}

void cVoxPlayer::SetLoop(int32_t count) {
  AudioLock lock(SoundMixer().Lock());
  m_nLoop = std::max(count, 0);
  m_nLoopsLeft = m_nLoop;
}

bool cVoxPlayer::Playing() {
  AudioLock lock(SoundMixer().Lock());
  return m_bPlaying;
}

bool cVoxPlayer::Decode() {
  if (m_bDraining) return false;
  int32_t channels = 1;
  int32_t rate = 0;
  const int32_t frames =
      m_Decoder->Read(m_Decoded.data(), static_cast<int32_t>(m_Decoded.size()), channels, rate);
  if (frames < 0) {
    m_bDecodeError = true;
    return false;
  }
  if (frames == 0) {
    // The end of a pass: again from the start while loops are left, unless
    // the pass gave nothing at all (a stream without frames never loops).
    const bool again = m_nLoop == kVoxLoopEndless || m_nLoopsLeft > 0;
    if (again && m_bPassHasSound) {
      if (!m_Decoder->Rewind()) {
        m_bDecodeError = true;
        return false;
      }
      if (m_nLoop != kVoxLoopEndless) --m_nLoopsLeft;
      m_bPassHasSound = false;
      m_nStereoPos = 0;
      m_nStereoCount = 0;
      return true;
    }
    // The last frames still sit in the resampler's reach: silence after
    // them lets them out.
    m_bDraining = true;
    const int32_t room = static_cast<int32_t>(m_Stereo.size() / 2);
    const int32_t tail = std::min(m_Resampler.Reach() + 1, room);
    std::fill(m_Stereo.begin(), m_Stereo.begin() + 2 * tail, static_cast<int16_t>(0));
    m_nStereoPos = 0;
    m_nStereoCount = tail;
    return true;
  }
  FoldToStereo(m_Decoded.data(), channels, frames, m_Stereo.data());
  m_Resampler.SetRates(rate, SoundMixer().Rate());
  m_nStereoPos = 0;
  m_nStereoCount = frames;
  m_bPassHasSound = true;
  return true;
}

void cVoxPlayer::Render(int32_t* acc, int32_t frames) {
  if (!m_bPlaying || m_Decoder == nullptr) return;
  int32_t pos = 0;
  while (pos < frames) {
    int32_t consumed = 0;
    const int32_t want = std::min(frames - pos, kOutFrames);
    const int32_t made =
        m_Resampler.Process(m_Stereo.data() + 2 * m_nStereoPos, m_nStereoCount - m_nStereoPos,
                            consumed, m_Out.data(), want);
    m_nStereoPos += consumed;
    for (int32_t i = 0; i < 2 * made; ++i) acc[2 * pos + i] += m_Out[static_cast<size_t>(i)];
    pos += made;
    if (made == 0 && !Decode()) {
      m_bPlaying = false;
      m_bDraining = false;
      return;
    }
  }
}
