#include "media/sound/bgm_ogg_player.h"

#include <algorithm>

#include "core/report.h"
#include "media/sound/sound_output.h"
#include "platform/host_files.h"
#include "platform/ogg_decoder.h"
#include "platform/text_codec.h"

namespace {

using AudioLock = std::lock_guard<std::recursive_mutex>;

constexpr int32_t kDecodeSamples = 4096;  // interleaved samples per decode
constexpr int32_t kOutSamples = 1024;

}  // namespace

IVoxPlayer* CreateVox() { return new cVoxPlayer; }

cVoxPlayer::cVoxPlayer()
    : m_Decoded(kDecodeSamples), m_Mono(kDecodeSamples), m_Out(kOutSamples) {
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
  m_Resampler.Reset(m_Decoder->Rate(), SoundMixer().Rate());
  m_nMonoPos = 0;
  m_nMonoCount = 0;
  m_bPlaying = false;
  m_bPassHasSound = false;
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
    // the pass gave nothing at all (a stream without samples never loops).
    const bool again = m_nLoop == kVoxLoopEndless || m_nLoopsLeft > 0;
    if (!again || !m_bPassHasSound) return false;
    if (!m_Decoder->Rewind()) {
      m_bDecodeError = true;
      return false;
    }
    if (m_nLoop != kVoxLoopEndless) --m_nLoopsLeft;
    m_bPassHasSound = false;
    m_nMonoPos = 0;
    m_nMonoCount = 0;
    return true;
  }
  const int16_t* in = m_Decoded.data();
  for (int32_t i = 0; i < frames; ++i) {
    int32_t sum = 0;
    for (int32_t c = 0; c < channels; ++c) sum += *in++;
    m_Mono[static_cast<size_t>(i)] = static_cast<int16_t>(sum / channels);
  }
  m_Resampler.SetRates(rate, SoundMixer().Rate());
  m_nMonoPos = 0;
  m_nMonoCount = frames;
  m_bPassHasSound = true;
  return true;
}

void cVoxPlayer::Render(int32_t* acc, int32_t count) {
  if (!m_bPlaying || m_Decoder == nullptr) return;
  int32_t pos = 0;
  while (pos < count) {
    int32_t consumed = 0;
    const int32_t want = std::min(count - pos, static_cast<int32_t>(m_Out.size()));
    const int32_t made = m_Resampler.Process(m_Mono.data() + m_nMonoPos, m_nMonoCount - m_nMonoPos,
                                             consumed, m_Out.data(), want);
    m_nMonoPos += consumed;
    for (int32_t i = 0; i < made; ++i) acc[pos + i] += m_Out[static_cast<size_t>(i)];
    pos += made;
    if (made == 0 && !Decode()) {
      m_bPlaying = false;
      return;
    }
  }
}
