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

// The most bytes a sound effect's samples may take as 16-bit samples, both
// at the file's rate and converted to the output rate.  Every sound effect
// is converted whole at start-up, so that a small file at a low rate would
// swell: 2 MB at 100 samples a second become 1.7 GB at 44,100.  64 MiB is
// nearly 6 minutes of 16-bit stereo at 48 kHz (87 seconds at 192 kHz, the
// highest output rate taken), far beyond any sound effect, which lasts
// seconds; music is streamed by its own players and never converted whole.
constexpr uint64_t kMaxWaveSampleBytes = uint64_t{64} << 20;

// Whether `dataBytes` bytes of samples in `wfx` (a playable format) stay
// within kMaxWaveSampleBytes as 16-bit samples at the file's rate and once
// converted to `rate` (their whole frames x rate / the file's rate, rounded
// up, as the resampler makes them).  False for a format that is not
// playable or a rate below 1.
bool WaveFitsBound(const WAVEFORMATEX& wfx, uint64_t dataBytes, int32_t rate);
// The bytes `dataBytes` bytes of samples in `wfx` take converted to 16-bit
// frames at `rate`, as WaveToPcm makes them; 0 for a format that is not
// playable or a rate below 1.
uint64_t ConvertedWaveBytes(const WAVEFORMATEX& wfx, uint64_t dataBytes, int32_t rate);

// Reads a WAV file through the host file service: the RIFF chunk of form
// "WAVE" (failure: a report line "...不正なファイルです。"), its "fmt "
// chunk (none: false; more than 18 bytes, fewer than 16 or cut short: "...
// 対応していない形式か、不正なwavファイルです。..."; a format tag other
// than PCM: "...PCM形式以外の形式です。..."), then the "data" chunk after
// it (none, empty, running past the end of the file, above
// kMaxWaveSampleBytes, or no memory: false without a line).  A playable
// format whose samples pass the bound (WaveFitsBound, at the file's rate
// and, with `rate` above 0, converted to it) is refused the same way,
// before its samples are read, and so, with `rate` above 0, is one whose
// converted samples (ConvertedWaveBytes) would take more than `room`
// bytes.  A file that cannot be opened gives false without a line, and so
// does a read that a close stopped (core/load_stop.h).  Other chunks are
// skipped; chunks are word-aligned as RIFF lays them out.
bool DSLoadWave(const std::string& file, WAVEDATA& wave, int32_t rate = 0,
                uint64_t room = UINT64_MAX);
void DSFreeWave(WAVEDATA& wave);

// The formats a sound buffer takes: PCM, 1 or 2 channels, 8 or 16 bits,
// 100 to 200000 samples per second, block align = channels x bits / 8.
bool IsPlayableWaveFormat(const WAVEFORMATEX& wfx);

// The samples as 16-bit frames at `rate`, with the file's channels (1 or
// 2): 8-bit samples are unsigned around 128, a partial last frame is
// dropped, another rate is converted by the band-limited resampler.  False
// for a format that is not playable, data without one whole frame, or
// samples beyond the bound (WaveFitsBound), and when a close stopped the
// conversion (core/load_stop.h).
bool WaveToPcm(const WAVEDATA& wave, int32_t rate, SOUNDPCM& out);
