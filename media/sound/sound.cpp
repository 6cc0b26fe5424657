#include "media/sound/sound.h"

#include <algorithm>
#include <new>

#include "core/checked.h"
#include "core/load_stop.h"
#include "core/report.h"
#include "media/sound/sound_output.h"
#include "media/sound/wave_cache.h"
#include "platform/cp932_literal.h"

DSOUNDGLOBAL g_DSound;

bool DS_Init(HWND hWnd, int32_t samplesPerSec, int32_t bitsPerSample, int32_t channels) {
  if (g_DSound.lpDS == nullptr) {
    // The output runs in stereo at the device's rate; the format asked for
    // here is only recorded as the primary buffer's.
    SoundOutputAcquire();
    if (!SoundOutputManual() && !SoundOutputDeviceOpen()) DebugLogPrintf("DIRECTSOUNDCREATE_ERR!");
    g_DSound.lpDS = &SoundMixer();
  }
  WAVEFORMATEX& f = g_DSound.wfPrimary;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = static_cast<uint16_t>(channels);
  f.nSamplesPerSec = static_cast<uint32_t>(samplesPerSec);
  f.wBitsPerSample = static_cast<uint16_t>(bitsPerSample);
  f.nBlockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
  f.nAvgBytesPerSec = f.nBlockAlign * f.nSamplesPerSec;
  g_DSound.hWnd = hWnd;
  g_DSound.lpEntries = nullptr;
  g_DSound.lpParams = nullptr;
  return true;
}

void DSRelease() {
  if (g_DSound.lpDS == nullptr) return;
  if (g_DSound.lpEntries != nullptr)
    for (SOUNDENTRY& e : *g_DSound.lpEntries) DSReleaseSound(e);
  g_DSound = DSOUNDGLOBAL{};
  SoundOutputRelease();
}

int32_t DSLoadSounds(std::vector<SOUNDENTRY>& entries, const std::vector<SOUNDPARAM>& params,
                     int32_t volumeOverride) {
  if (g_DSound.lpDS == nullptr) return 1;
  g_DSound.lpEntries = &entries;
  g_DSound.lpParams = &params;
  if (params.empty()) return 1;  // no descriptor to give any entry
  const int32_t count = static_cast<int32_t>(entries.size());
  for (int32_t i = 0; i < count; ++i) {
    if (CloseStopsLoad()) break;  // the rest are never made
    SOUNDENTRY& entry = entries[static_cast<size_t>(i)];
    if (entry.nVoices > 0) continue;
    const SOUNDPARAM& p = CheckedAt(params, i);
    DSCreateSound(entry, p.strFile, p.nVoices, volumeOverride != 0 ? volumeOverride : p.nVolume);
  }
  return 1;
}

bool DSCreateSound(SOUNDENTRY& entry, const std::string& file, int32_t voices, int32_t volume) {
  if (g_DSound.lpDS == nullptr) return true;
  DSReleaseSound(entry);
  if (voices < 1 || voices > kMaxSoundVoices) {
    ReportPrintfDebug("%s%s", file.c_str(), "のメモリ確保失敗！"_sj);
    return false;
  }
  try {
    entry.vVoices.resize(static_cast<size_t>(voices));
  } catch (const std::bad_alloc&) {
    ReportPrintfDebug("%s%s", file.c_str(), "のメモリ確保失敗！"_sj);
    return false;
  }
  if (!DSCreateBuffer(entry.vVoices[0], file)) {
    entry.vVoices.clear();
    return false;
  }
  for (int32_t i = 1; i < voices; ++i) {
    if (!DSDuplicateBuffer(entry.vVoices[static_cast<size_t>(i)], *entry.vVoices[0])) {
      DebugLogPrintf("%s%s", file.c_str(), "のメモリ共用バッファの生成失敗！"_sj);
      entry.vVoices.clear();
      return false;
    }
  }
  entry.nVoices = voices;
  entry.strName = file;
  TruncateText(entry.strName, 259);
  if (volume != 0)
    for (int32_t i = 0; i < voices; ++i) DSSetVolume(entry, i, volume, 0);
  return true;
}

void DSReleaseSound(SOUNDENTRY& entry) {
  // The duplicates first, then the buffer they share samples with.
  for (size_t i = entry.vVoices.size(); i > 1; --i) entry.vVoices[i - 1].reset();
  entry.vVoices.clear();
  entry.nVoices = 0;
  entry.nNext = 0;
}

bool DSCreateBuffer(std::unique_ptr<cSoundBuffer>& out, const std::string& file) {
  // A file that cannot be read, is beyond the samples' bound at the output
  // rate or beyond what the effects may hold together, or runs out of
  // memory while it is read or converted gets the same line: the effect
  // stays silent and the game goes on.  Effects that name the same file
  // share its converted samples (wave_cache.h).
  WaveLoad loaded = WaveLoad::kUnreadable;
  try {
    std::shared_ptr<const SOUNDPCM> pcm;
    loaded = LoadSharedWave(file, g_DSound.lpDS->Rate(), pcm);
    if (loaded == WaveLoad::kLoaded)
      out = std::make_unique<cSoundBuffer>(*g_DSound.lpDS, std::move(pcm));
  } catch (const std::bad_alloc&) {
    loaded = WaveLoad::kUnreadable;
  }
  // A conversion a close stopped is no unreadable file.
  if (LoadStoppedForClose()) return false;
  if (loaded == WaveLoad::kUnreadable) {
    ReportPrintfDebug("%s%s", file.c_str(), " の読み込みに失敗しました！"_sj);
    return false;
  }
  if (loaded == WaveLoad::kUnplayable) {
    // A format no buffer takes (channels, bits, rate or block align): the
    // file is named in the report too, so that a silent effect is explained.
    ReportPrintfDebug("%s%s", file.c_str(), "生成失敗！"_sj);
    return false;
  }
  return true;
}

bool DSDuplicateBuffer(std::unique_ptr<cSoundBuffer>& out, const cSoundBuffer& source) {
  out = source.Duplicate();
  return out != nullptr;
}

void DSPlay(SOUNDENTRY& entry, uint32_t flags) {
  if (g_DSound.lpDS == nullptr || entry.nVoices <= 0) return;
  const int32_t next = entry.nNext;
  if (next >= 0 && next < static_cast<int32_t>(entry.vVoices.size())) {
    cSoundBuffer* voice = entry.vVoices[static_cast<size_t>(next)].get();
    if (voice != nullptr) {
      voice->Stop();
      voice->SetCurrentPosition(0);
      voice->Play(flags);
    }
  }
  entry.nNext = next + 1 >= entry.nVoices || next < 0 ? 0 : next + 1;
}

namespace {

cSoundBuffer* Voice(const SOUNDENTRY& entry, int32_t voice) {
  if (voice < 0 || voice >= entry.nVoices || voice >= static_cast<int32_t>(entry.vVoices.size()))
    return nullptr;
  return entry.vVoices[static_cast<size_t>(voice)].get();
}

}  // namespace

int32_t DSSetVolume(SOUNDENTRY& entry, int32_t voice, int32_t volume, int32_t relative) {
  cSoundBuffer* v = Voice(entry, voice);
  if (v == nullptr) return 0;
  int64_t value = volume;
  if (relative != 0) value += v->GetVolume();
  const int32_t set = static_cast<int32_t>(std::clamp<int64_t>(value, kVolumeMin, kVolumeMax));
  v->SetVolume(set);
  return set;
}

int32_t DSGetVolume(const SOUNDENTRY& entry, int32_t voice) {
  const cSoundBuffer* v = Voice(entry, voice);
  return v != nullptr ? v->GetVolume() : 0;
}

void DSPlayCursor(uint16_t direction, int32_t axes, int32_t sound) {
  if (g_DSound.lpDS == nullptr || g_DSound.lpEntries == nullptr) return;
  const int32_t plays = ((axes & 1) != 0 && (direction & 3) != 0 ? 1 : 0) +
                        ((axes & 2) != 0 && (direction & 12) != 0 ? 1 : 0);
  if (plays == 0 || g_DSound.lpEntries->empty()) return;
  SOUNDENTRY& entry = CheckedAt(*g_DSound.lpEntries, sound);
  for (int32_t i = 0; i < plays; ++i) DSPlay(entry, 0);
}
