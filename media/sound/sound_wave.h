#pragma once
// WAV files: the RIFF reader of the sound effects and the conversion of
// their samples to the mixer's form.
#include <cstdint>
#include <string>
#include <vector>

#include "media/sound/sound_mixer.h"

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// The "fmt " chunk as stored (at most 18 bytes; cbSize only when there).
struct WAVEFORMATEX {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;
  uint16_t cbSize = 0;
};

// One WAV file in memory.
struct WAVEDATA {
  WAVEFORMATEX wfx;
  std::vector<uint8_t> lpData;  // the "data" chunk
  uint32_t dwSize = 0;          // its size in bytes
};

// Reads a WAV file through the host file service: the RIFF chunk of form
// "WAVE" (failure: a report line "...不正なファイルです。"), its "fmt "
// chunk (none: false; more than 18 bytes, fewer than 16 or cut short: "...
// 対応していない形式か、不正なwavファイルです。..."; a format tag other
// than PCM: "...PCM形式以外の形式です。..."), then the "data" chunk after
// it (none, empty, running past the end of the file, or no memory: false
// without a line).  A file that cannot be opened gives false without a line.
// Other chunks are skipped; chunks are word-aligned as RIFF lays them out.
bool DSLoadWave(const std::string& file, WAVEDATA& wave);
void DSFreeWave(WAVEDATA& wave);

// The formats a sound buffer takes: PCM, 1 or 2 channels, 8 or 16 bits,
// 100 to 200000 samples per second, block align = channels x bits / 8.
bool IsPlayableWaveFormat(const WAVEFORMATEX& wfx);

// The samples as 16-bit frames at `rate`, with the file's channels (1 or
// 2): 8-bit samples are unsigned around 128, a partial last frame is
// dropped, another rate is converted by the band-limited resampler.  False
// for a format that is not playable or data without one whole frame.
bool WaveToPcm(const WAVEDATA& wave, int32_t rate, SOUNDPCM& out);
